/*
 * Turns the finished BCNF results of a design into UTF-8 text, appended to the caller's string; it
 * decides nothing itself about normal forms. The entry point picks one of two sentence tables by
 * language, hands it to a small writer object, and lets that write first the textbook
 * decomposition, then the answer on a dependency-preserving one. Both of these end in the same
 * proof printer when a dependency is lost, which receives the list of parts just printed, so that
 * a label such as B2 means the same set in the list and in the proof. An input without names gets
 * a single sentence instead.
 */
#include "report/bcnf_szoveg.h"

#include <algorithm>
#include <vector>

#include "report/elemzes.h"

namespace megorzes {

namespace {

// Every sentence of the BCNF part in one language.
struct bcnf_mondatok {
  // The two tables below fill these members by position, so a member added or moved here has to be
  // added or moved in both. Two neighbouring const char* members swapped in one table still
  // compile and simply print the wrong sentence. Members that need a number inside the sentence
  // are function pointers, which works because their lambdas capture nothing.
  std::string (*cim)(std::size_t nevek);
  const char* nincs_nev;
  // The sentence opens a bracket that nem_minden's user closes, after the source of the dependency
  // and its closure have been written between them.
  const char* serti;                       // "X->Y" then this: breaks BCNF
  std::string (*fuggoseg)(std::size_t d);  // the input's dependency d (from 1)
  const char* vetuletbol;                  // from the projection
  const char* nem_minden;                  // the closure is not every name of the part
  const char* es;                          // "P1 and P2"
  const char* elhagyva;
  const char* eredmeny;
  const char* eredmeny_csonka;
  std::string (*szeles)(std::size_t balon, std::size_t hatar);
  const char* keret;
  std::string (*sok_fugg)(std::size_t hatar);
  const char* veszteseg_igen;
  const char* veszteseg_nem;  // the chase says no: a fault of ours
  const char* veszteseg_nincs;
  const char* elveszett_nincs;
  std::string (*elveszett)(std::size_t k, std::size_t n);
  const char* elveszett_nem_ismert;
  const char* hianyzik;
  const char* miert;
  const char* miert_sok;
  const char* ellenpelda;
  const char* ellenpelda_szoban;
  const char* ellenpelda_szoban2;
  const char* megorzo;
  const char* van;
  const char* van_hibas;
  const char* nincs;
  std::string (*legnagyobbak_db)(std::size_t db);
  const char* tul_sok;
  std::string (*nem_eldontott_nevek)(std::size_t nevek, std::size_t hatar);
  const char* nem_eldontott_keret;
};

// A translation may order the words around a number freely, but the pieces that are glued together
// (serti, es, hianyzik, the two halves of ellenpelda_szoban) must keep their leading and trailing
// spaces, since the writer adds none there.
const bcnf_mondatok kMagyar = {
    [](std::size_t n) {
      return "BCNF felbontás (a tankönyvi algoritmus, mind a " + std::to_string(n) +
             " névből):\n  Minden lépés az első, BCNF-ben nem lévő R részt bontja X+ ∩ R és R \\ (X+ \\ X) "
             "részre, az első olyan bemeneti X->Y függőség mentén, amely R-ben sérti a BCNF-et (ha nincs "
             "ilyen, "
             "R vetületéből az első ilyen mentén); más választás más felbontást adhat.";
    },
    "BCNF felbontás: nincs egyetlen név sem, nem kell részséma.",
    " sérti a BCNF-et (",
    [](std::size_t d) { return "a bemenet " + std::to_string(d) + ". függősége"; },
    "a rész vetületéből",
    " nem a rész minden neve",
    " és ",
    "Elhagyva, mert egy másik rész tartalmazza: ",
    "Eredmény (minden rész BCNF-ben van): ",
    "Eredmény (nincs befejezve): ",
    [](std::size_t bal, std::size_t hatar) {
      return "nincs eldöntve, BCNF-ben van-e: " + std::to_string(bal) + " neve bal oldalon (legfeljebb " +
             std::to_string(hatar) + " ilyen névig dönt pontosan)";
    },
    "nincs eldöntve, BCNF-ben van-e: elfogyott a munkakeret",
    [](std::size_t h) {
      return "nincs eldöntve, BCNF-ben van-e: a vetülethez több mint " + std::to_string(h) + " függőség kell";
    },
    "Veszteségmentes összekapcsolás: igen (minden vágásnál a két rész közös része X, amely meghatározza az "
    "elsőt; a tábla követése is ezt adja)",
    "Veszteségmentes összekapcsolás: a tábla követése szerint NEM (ez a mi hibánk, kérjük, jelezze)",
    "Veszteségmentes összekapcsolás: a munkakeretben nem ellenőrizte",
    "A bemenet minden függősége megőrződik (a motor ellenőrizte).",
    [](std::size_t k, std::size_t n) {
      return "A bemenet " + std::to_string(n) + " függőségéből " + std::to_string(k) +
             " nem őrződik meg (a motor szerint):";
    },
    "Hogy mely függőségek vesznek el, azt a munkakeretben nem vizsgálta.",
    "hiányzik (Y \\ Z): ",
    "Miért bizonyíték: egyik rész sem ad újat Z-hez, mert minden Bi-re (Z ∩ Bi)+ ∩ Bi ⊆ Z:",
    "Miért bizonyíték: Z fixpont, egyik rész sem ad újat hozzá: minden Bi-re (Z ∩ Bi)+ ∩ Bi ⊆ Z.",
    "Ellenpélda: ez a két sor pontosan Z-n egyezik; teljesít minden függőséget, amely a részeken belül "
    "érvényes, de megsérti ezt: ",
    "Ellenpélda: két sor, amely Z minden attribútumán megegyezik (mindkettőben 0), a többi ",
    " attribútumon különbözik (0 és 1); teljesít minden függőséget, amely a részeken belül érvényes, de "
    "megsérti ezt: ",
    "Függőségőrző BCNF felbontás: ",
    "van, például ez (minden része BCNF-ben van; függőségőrző, a motor ellenőrizte; veszteségmentes, a tábla "
    "követése ellenőrizte): ",
    "van, de az ellenőrzés szerint ez NEM jó (ez a mi hibánk, kérjük, jelezze): ",
    "nincs. Minden BCNF-ben lévő részséma benne van a legnagyobbak egyikében (BCNF-ben lévő séma minden "
    "része is BCNF-ben van, és nagyobb vagy több részséma csak többet őriz meg), ezek pedig még mind együtt "
    "is elveszítik ezt: ",
    [](std::size_t db) { return "A legnagyobb BCNF-ben lévő részsémák (" + std::to_string(db) + "): "; },
    "(túl sok a kiíráshoz)",
    [](std::size_t n, std::size_t h) {
      return "nincs eldöntve: " + std::to_string(n) + " név (legfeljebb " + std::to_string(h) +
             " névig dönt pontosan).";
    },
    "nincs eldöntve: elfogyott a munkakeret.",
};

const bcnf_mondatok kAngol = {
    [](std::size_t n) {
      return "BCNF decomposition (the textbook algorithm, from all " + std::to_string(n) +
             " names):\n  Each step splits the first part R not in BCNF into X+ ∩ R and R \\ (X+ \\ X) on "
             "the "
             "first dependency X->Y of the input that breaks BCNF in R (else the first of R's projection "
             "that "
             "does); other choices can give other decompositions.";
    },
    "BCNF decomposition: there is no name, no sub-schema is needed.",
    " breaks BCNF (",
    [](std::size_t d) { return "dependency " + std::to_string(d) + " of the input"; },
    "from the part's projection",
    " is not every name of the part",
    " and ",
    "Dropped, as another part holds it: ",
    "Result (every part in BCNF): ",
    "Result (not finished): ",
    [](std::size_t bal, std::size_t hatar) {
      return "not decided whether in BCNF: " + std::to_string(bal) +
             " of its names on a left side (decided "
             "exactly up to " +
             std::to_string(hatar) + ")";
    },
    "not decided whether in BCNF: the budget ran out",
    [](std::size_t h) {
      return "not decided whether in BCNF: its projection needs more than " + std::to_string(h) +
             " dependencies";
    },
    "Lossless join: yes (the two parts of each split share X, which determines the first; the chase agrees)",
    "Lossless join: the chase says NO (a fault of ours, please report it)",
    "Lossless join: not checked within the budget",
    "It preserves every dependency of the input (checked by the engine).",
    [](std::size_t k, std::size_t n) {
      return "Not preserved (as the engine decides): " + std::to_string(k) + " of the " + std::to_string(n) +
             " dependencies of the input:";
    },
    "Which dependencies it loses was not checked within the budget.",
    "missing (Y \\ Z): ",
    "Why this is a proof: no part adds anything to Z, since (Z ∩ Bi)+ ∩ Bi ⊆ Z for every Bi:",
    "Why this is a proof: Z is a fixpoint, no part adds anything to it: (Z ∩ Bi)+ ∩ Bi ⊆ Z for every Bi.",
    "Counterexample: these two rows agree exactly on Z; they satisfy every dependency that holds inside the "
    "parts, yet break ",
    "Counterexample: two rows that agree on every attribute of Z (0 in both) and differ on the other ",
    " attributes (0 and 1); they satisfy every dependency that holds inside the parts, yet break ",
    "A BCNF decomposition that preserves every dependency: ",
    "exists, for example (every part in BCNF; preserving, checked by the engine; lossless, checked by the "
    "chase): ",
    "exists, but the check found this one WRONG (a fault of ours, please report it): ",
    "none exists. Every sub-schema in BCNF lies inside one of the largest ones (every part of a sub-schema "
    "in BCNF is in BCNF, and larger or more sub-schemas only preserve more), and even all of them together "
    "lose ",
    [](std::size_t db) { return "The largest sub-schemas in BCNF (" + std::to_string(db) + "): "; },
    "(too many to list)",
    [](std::size_t n, std::size_t h) {
      return "not decided: " + std::to_string(n) + " names (decided exactly up to " + std::to_string(h) +
             ").";
    },
    "not decided: the budget ran out.",
};

// Width of a UTF-8 string in characters.
std::size_t szelesseg(std::string_view s) {
  // Counts the bytes that are not of the form 10xxxxxx, which UTF-8 uses just for the continuation
  // of a character. "név" is 4 bytes, C3 A9 standing for é; A9 & C0 is 80 and is skipped, so the
  // width is 3.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// At most this many characters make a line for the counterexample table,
// and at most this many sets are listed in a proof.
constexpr std::size_t kSorHossz = 100;
// Inclusive: 12 sets are still listed, 13 are not. The list of the largest sub-schemas and the
// witness lines test the same constant, so witnesses never refer to labels that were not printed.
constexpr std::size_t kListaHossz = 12;

// Holds references only, so the input, the names and the sentence table must outlive it. Its
// methods are const and append to the string they are given, without clearing it.
class iro {
 public:
  iro(const bemenet& b, const utf8_nevek& nevek, const bcnf_mondatok& m) : b_(b), nevek_(nevek), m_(m) {}

  std::string halmaz(const id_halmaz& h) const { return "{" + nevek_.lista(h) + "}"; }
  std::string fugg(const halmaz_fugg& f) const { return nevek_.lista(f.bal) + "->" + nevek_.lista(f.jobb); }
  // Dependencies are indexed from 0 in the data and numbered from 1 in the text: d = 0 is printed
  // as "1. ".
  std::string input_fugg(std::size_t d) const {
    return std::to_string(d + 1) + ". " + nevek_.lista(b_.bal(d)) + "->" + nevek_.lista(b_.jobb(d));
  }
  // The label is nothing but the position in a list, so a proof has to be given the same list, in
  // the same order, as the one printed with labels.
  static std::string resz_nev(std::size_t i) { return "B" + std::to_string(i + 1); }
  // With nevvel each set gets its label in front, needed where a proof refers to it later. An
  // empty list gives an empty string.
  std::string halmazok(const std::vector<id_halmaz>& l, bool nevvel) const {
    std::string s;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i > 0) s += ", ";
      if (nevvel) s += resz_nev(i) + " = ";
      s += halmaz(l[i]);
    }
    return s;
  }

  void felbontas(std::string& ki, const bcnf_felbontas& f) const {
    ki += m_.cim(b_.nevek.size());
    ki += "\n";
    for (std::size_t i = 0; i < f.lepesek.size(); ++i) {
      const bcnf_lepes& l = f.lepesek[i];
      ki += "  " + std::to_string(i + 1) + ". " + halmaz(l.resz) + ": " + fugg(l.sertes) + m_.serti;
      // kNincs marks a dependency found in the part's projection, which has no number in the
      // input. It must be tested before the + 1 that turns the index into the printed number.
      ki += l.fugg == kNincs ? std::string(m_.vetuletbol) : m_.fuggoseg(l.fugg + 1);
      ki += "; " + halmaz(l.sertes.bal) + "+ = " + halmaz(l.lezart) + m_.nem_minden + "): ";
      ki += halmaz(l.elso) + m_.es + halmaz(l.masodik) + "\n";
    }
    if (!f.elhagyott.empty()) {
      ki += "  ";
      ki += m_.elhagyva + halmazok(f.elhagyott, false) + "\n";
    }
    ki += "  ";
    ki += f.teljes ? m_.eredmeny : m_.eredmeny_csonka;
    ki += halmazok(f.reszek, true) + "\n";
    if (!f.teljes) {
      // The limits quoted come from a default-constructed nf_korlatok, so the sentences hold for a
      // decomposition that was computed with the default limits; a caller with other limits would
      // have to pass them here.
      const nf_korlatok korlat;
      ki += "    " + resz_nev(f.eldontetlen_resz) + ": ";
      switch (f.eldontetlen) {
        case bcnf_felbontas::miert::szeles:
          ki += m_.szeles(f.szelesseg, korlat.szelesseg);
          break;
        case bcnf_felbontas::miert::sok_fugg:
          ki += m_.sok_fugg(korlat.max_fugg);
          break;
        case bcnf_felbontas::miert::keret:
        // Shares the budget's sentence, so an unfinished result is followed by some reason in each
        // case of the switch.
        case bcnf_felbontas::miert::semmi:
          ki += m_.keret;
          break;
      }
      ki += "\n";
    }
    ki += "  ";
    // Whether the check was made is asked first: veszteseg_mentes says something only once
    // ellenorizve is true, and reading it alone would report an unchecked join as a lossy one.
    ki += !f.ellenorizve ? m_.veszteseg_nincs : f.veszteseg_mentes ? m_.veszteseg_igen : m_.veszteseg_nem;
    ki += "\n  ";
    // An unfinished search must leave before the test for an empty list, because an empty list
    // then would be announced as every dependency being preserved.
    if (!f.elveszett.kesz) {
      ki += m_.elveszett_nem_ismert;
      ki += "\n";
      return;
    }
    if (f.elveszett.fuggosegek.empty()) {
      ki += m_.elveszett_nincs;
      ki += "\n";
      return;
    }
    ki += m_.elveszett(f.elveszett.fuggosegek.size(), b_.fugg_szam());
    ki += "\n";
    // Passes f.reszek, the list printed above with labels, so that B1, B2 in the proofs are the
    // parts of the result.
    for (const elveszett_fugg& e : f.elveszett.fuggosegek) elveszett(ki, e, f.reszek, "    ");
  }

  void megorzo(std::string& ki, const bcnf_megorzo& m) const {
    ki += m_.megorzo;
    switch (m.v) {
      case bcnf_megorzo::valasz::van:
        // Existence alone is not enough for the good sentence: the example must have passed both
        // the preservation and the lossless-join check. The parts are listed in either case,
        // without labels, as no proof follows.
        ki += m.megorzo && m.veszteseg_mentes ? m_.van : m_.van_hibas;
        ki += halmazok(m.reszek, false) + "\n";
        return;
      case bcnf_megorzo::valasz::nincs:
        ki += m_.nincs;
        // The dependency named here is the one proved lost below against the largest sub-schemas
        // together; its proof takes their list in place of a decomposition's parts.
        ki += input_fugg(m.bizonyitek.fugg) + ".\n";
        ki += "  ";
        ki += m_.legnagyobbak_db(m.legnagyobbak.size());
        ki += m.legnagyobbak.size() <= kListaHossz ? halmazok(m.legnagyobbak, true) : m_.tul_sok;
        ki += "\n";
        elveszett(ki, m.bizonyitek, m.legnagyobbak, "  ");
        return;
      case bcnf_megorzo::valasz::nem_eldontott:
        // Too many names is the one reason that has numbers to show; another reason is reported as
        // the budget running out.
        if (m.eldontetlen == bcnf_megorzo::miert::nevek) {
          ki += m_.nem_eldontott_nevek(b_.nevek.size(), bcnf_megorzo::kMaxNevek);
        } else {
          ki += m_.nem_eldontott_keret;
        }
        ki += "\n";
        return;
    }
  }

 private:
  // A lost dependency with its proof: Z, the missing names, each part's
  // witness (when listed) and the counterexample.
  void elveszett(std::string& ki, const elveszett_fugg& e, const std::vector<id_halmaz>& reszek,
                 const std::string& behuz) const {
    const std::size_t d = e.fugg;
    ki += behuz + input_fugg(d) + "\n";
    const std::string bb = behuz + "   ";
    // With AB->C lost on the parts {B, C} and {A, C} under AB->C and C->B, this gives X = {A, B},
    // Y = {C}, Z = {A, B} and the missing set {C}.
    ki += bb + "X = " + halmaz(halmazza(b_.bal(d))) + ", Y = " + halmaz(halmazza(b_.jobb(d))) +
          ", Z = " + halmaz(e.z) + ", " + m_.hianyzik + halmaz(e.hianyzo) + "\n";
    // Witness i belongs to part i, so equal sizes are what makes e.tanuk[i] a valid index in the
    // loop. When witnesses were not kept, or there are too many parts, the general sentence stands
    // in for them. In the example above, B1 = {B, C} meets Z in {B} and B2 = {A, C} meets it in
    // {A}; neither closure brings C.
    if (e.tanuk.size() == reszek.size() && reszek.size() <= kListaHossz) {
      ki += bb + m_.miert + "\n";
      for (std::size_t i = 0; i < reszek.size(); ++i) {
        const std::string bi = resz_nev(i);
        ki += bb;
        ki += "  " + bi + " = ";
        ki += halmaz(reszek[i]);
        ki += ": Z ∩ " + bi + " = ";
        ki += halmaz(e.tanuk[i].metszet);
        ki += ", (Z ∩ " + bi + ")+ ∩ ";
        ki += bi + " = ";
        ki += halmaz(e.tanuk[i].lezart);
        ki += "\n";
      }
    } else {
      ki += bb + m_.miert_sok + "\n";
    }
    ellenpelda(ki, e, bb);
  }

  // Shows two rows as a table under the names if the line is short enough, otherwise describes
  // them in words. For Z = {A, B} out of A, B, C the rows are 0 0 0 and 0 0 1: equal on A and B,
  // different on C.
  void ellenpelda(std::string& ki, const elveszett_fugg& e, const std::string& behuz) const {
    const std::size_t n = b_.nevek.size();
    std::vector<std::size_t> szeles(n);
    // Adds up the full line before writing any of it: the indent, 2 more spaces, and each column
    // with one space after it. With an indent of 7 and one-letter names, 45 names give 9 + 90 = 99
    // and fit, 46 give 101 and do not.
    std::size_t sor = behuz.size() + 2;
    for (std::uint32_t a = 0; a < n; ++a) {
      // At least 1, because the digit below needs a place even under an empty name.
      szeles[a] = std::max<std::size_t>(1, szelesseg(nevek_[a]));
      sor += szeles[a] + 1;
    }
    const std::string f = nevek_.lista(b_.bal(e.fugg)) + "->" + nevek_.lista(b_.jobb(e.fugg));
    if (sor > kSorHossz) {
      // The subtraction counts the names outside Z and relies on Z holding distinct ids below n;
      // otherwise the unsigned result could wrap around.
      ki += behuz + m_.ellenpelda_szoban + std::to_string(n - e.z.size()) + m_.ellenpelda_szoban2 + f + ".\n";
      return;
    }
    ki += behuz + m_.ellenpelda + f + "\n";
    std::vector<std::string> sorok(3, behuz + "  ");
    // The qualification is required: inside the class the plain name finds this member function,
    // which hides the free function that makes the rows.
    const std::vector<std::vector<int>> ertekek = megorzes::ellenpelda(b_, e.z);
    for (std::uint32_t a = 0; a < n; ++a) {
      // The header and both rows get the same width for a column, which keeps each digit under the
      // start of its name.
      igazit(sorok[0], nevek_[a], szeles[a] + 1);
      igazit(sorok[1], std::to_string(ertekek[0][a]), szeles[a] + 1);
      igazit(sorok[2], std::to_string(ertekek[1][a]), szeles[a] + 1);
    }
    // Removes the padding after the last column, which igazit adds to it as to the others.
    for (std::string& s : sorok) {
      while (!s.empty() && s.back() == ' ') s.pop_back();
      ki += s + "\n";
    }
  }

  // Pads by characters, not bytes, so accented names stay aligned. A text already as wide as the
  // column is written whole and gets no space.
  static void igazit(std::string& ki, std::string_view s, std::size_t szeles) {
    ki += s;
    for (std::size_t w = szelesseg(s); w < szeles; ++w) ki += ' ';
  }

  const bemenet& b_;
  const utf8_nevek& nevek_;
  const bcnf_mondatok& m_;
};

}  // namespace

void bcnf_szoveg(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek,
                 jelentes_nyelv nyelv) {
  // Hungarian is the fallback for a value other than angol.
  const bcnf_mondatok& m = nyelv == jelentes_nyelv::angol ? kAngol : kMagyar;
  const iro w(b, nevek, m);
  // Leaves before either result in t is read, so the writer's methods can count on at least one
  // name.
  if (b.nevek.size() == 0) {
    ki += m.nincs_nev;
    ki += "\n";
    return;
  }
  w.felbontas(ki, t.bcnf);
  w.megorzo(ki, t.bcnf_megorzese);
}

}  // namespace megorzes
