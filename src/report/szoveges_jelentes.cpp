/*
 * Turns the finished analysis of a decomposition into a plain-text report in Hungarian or English.
 * The entry function picks one table of sentences, and a writer object appends each section to a
 * single string in the order it is read. The section on dependencies hands that string to the
 * output after each dependency it writes and empties it, so the title, findings and header must
 * already be in it by then. What follows (lossless join, design, questions and answers) gathers in
 * the same string and goes out in one last write. Derivations of preserved dependencies are
 * computed during the writing, and only when steps were asked for.
 */
#include "report/szoveges_jelentes.h"

#include <algorithm>
#include <memory>

#include "report/kerdes_szoveg.h"
#include "report/levezetes.h"
#include "report/terv_szoveg.h"
#include "report/valasz_jelentes.h"

namespace megorzes {

namespace {

// Every sentence of the report in one language.
struct mondatok {
  const char* cim;
  const char* kodolas;
  const char* kodolas_utf8;
  const char* kodolas_1250;
  const char* meretek;  // followed by three numbers
  const char* reszsemak;
  const char* attributumok;
  const char* fuggosegek;
  const char* kivul;
  const char* nincs;
  const char* megorzes;
  const char* orzo;
  const char* nem_orzo;
  // A function rather than a text because the two languages put the numbers in opposite order:
  // Hungarian names the total n first, English the lost count k.
  std::string (*elveszett)(std::size_t k, std::size_t n);  // k of n dependencies lost
  const char* mind_megvan;
  const char* megorzott;
  const char* nem_megorzott;
  const char* z_magyarazat;
  const char* hianyzik;
  const char* miert;
  const char* miert_sok;  // for many sub-schemas, no list
  const char* igy;
  const char* ellenpelda;
  // The number of attributes outside Z is written between this and the next text, and the broken
  // dependency after both.
  const char* ellenpelda_szoban;
  const char* ellenpelda_szoban2;
  // The round number stands between this and kor. Hungarian leaves this one empty and gives "1.
  // kör, ", English gives "round 1, ".
  const char* kor_elott;
  const char* kor;
  const char* hozzaadva;
  const char* mar_benne;
  const char* ures_dekomp;
  const char* veszteseg;
  const char* igen;
  const char* nem;
  // The name of the fully distinguished row goes between this and sor_lett2.
  const char* sor_lett;
  const char* sor_lett2;
  const char* nincs_sor;
  const char* kivul_miatt;
  const char* tabla;
  const char* tabla_nagy;
  const char* kovetes_lepesei;
  const char* nincs_lepes;
  // The findings of the input checks.
  std::string (*eszrevetelek)(std::size_t db);
  std::string (*hely)(std::size_t sor, std::size_t oszlop);  // oszlop 0: none
  const char* tipp;
  const char* javasolt_sor;
  const char* javasolt_sorok;
  const char* torles;
  const char* ures_sor;
};

// The entries are matched to the fields of mondatok by position alone. Two neighbouring texts
// swapped here still compile and show up only as a wrong sentence, so a new field needs its text
// at the same place in both tables. Literals that follow each other without a comma are one text.
const mondatok kMagyar = {
    "megorzes-elemez: jelentés",
    "Kódolás: ",
    "UTF-8",
    "Windows-1250 (UTF-8-ra alakítva)",
    "Részsémák: ",
    ", különböző attribútumok: ",
    ", függőségek: ",
    "",
    "Egyik részsémában sem szereplő nevek: ",
    "nincs",
    "Függőségőrzés: ",
    "függőségőrző",
    "nem függőségőrző",
    [](std::size_t k, std::size_t n) {
      return std::to_string(n) + " függőségből " + std::to_string(k) + " nem őrződik meg";
    },
    "minden függőség megőrződik",
    "megőrződik",
    "nem őrződik meg",
    "  (X lezártja a részsémákra vetített függőségek uniója szerint)",
    "hiányzik (Y \\ Z): ",
    "Miért bizonyíték: egyik részséma sem ad újat Z-hez, mert minden Ri-re (Z ∩ Ri)+ ∩ Ri ⊆ Z:",
    "Miért bizonyíték: Z fixpont, egyik részséma sem ad újat hozzá: minden Ri-re (Z ∩ Ri)+ ∩ Ri ⊆ Z.",
    "Így a részsémákon belül ellenőrizhető függőségek sohasem adhatják hozzá a hiányzó attribútumokat.",
    "Ellenpélda: ez a két sor pontosan Z-n egyezik; teljesít minden függőséget, amely a részsémákon belül "
    "érvényes, de megsérti ezt: ",
    "Ellenpélda: két sor, amely Z minden attribútumán megegyezik (mindkettőben 0), a többi ",
    " attribútumon különbözik (0 és 1); teljesít minden függőséget, amely a részsémákon belül érvényes, de "
    "megsérti ezt: ",
    "",
    ". kör, ",
    "hozzáadva: ",
    "Y már X része, nincs mit levezetni.",
    "Nincs részséma: csak az X-ben már benne lévő attribútumok őrződnek meg.",
    "Veszteségmentes összekapcsolás: ",
    "igen",
    "nem",
    " (a követés után az ",
    " sora csupa megkülönböztetett szimbólum)",
    " (a követés végén egyik sor sem csupa megkülönböztetett szimbólum)",
    "A következő nevek egyik részsémában sem szerepelnek, ezért egyik sor sem lehet csupa "
    "megkülönböztetett: ",
    "A tábla a követés végén (a: megkülönböztetett szimbólum, bK: a K. sor szimbóluma az oszlopban):",
    "A tábla túl nagy a kiíráshoz.",
    "A követés lépései (egy függőség, két sor, amely a bal oldalán egyezik, és az oszlopok, ahol a "
    "szimbólumaik eggyé válnak; velük együtt minden cella, amely valamelyiküket tartalmazta):",
    "A követés egyetlen szimbólumot sem tesz egyenlővé.",
    [](std::size_t db) {
      return "Figyelem: a bemenet valószínűleg nem azt jelenti, amit a program kiolvas belőle (" +
             std::to_string(db) + " észrevétel):";
    },
    [](std::size_t sor, std::size_t oszlop) {
      std::string s = std::to_string(sor) + ". sor";
      if (oszlop != 0) s += ", " + std::to_string(oszlop) + ". oszlop";
      return s;
    },
    "tipp: ",
    "javasolt sor: ",
    "javasolt sorok:",
    "javaslat: a sor törlése",
    "(üres sor)",
};

// Same order of entries as the struct and the Hungarian table. Texts that are empty in one
// language keep their place, since leaving one out would shift all that follow.
const mondatok kAngol = {
    "megorzes-elemez: report",
    "Encoding: ",
    "UTF-8",
    "Windows-1250 (converted to UTF-8)",
    "Sub-schemas: ",
    ", distinct attributes: ",
    ", dependencies: ",
    "",
    "Names in no sub-schema: ",
    "none",
    "Dependency preservation: ",
    "preserving",
    "not preserving",
    [](std::size_t k, std::size_t n) {
      return std::to_string(k) + " of " + std::to_string(n) + " dependencies not preserved";
    },
    "every dependency is preserved",
    "preserved",
    "not preserved",
    "  (the closure of X under the union of the projections onto the sub-schemas)",
    "missing (Y \\ Z): ",
    "Why this is a proof: no sub-schema adds anything to Z, since (Z ∩ Ri)+ ∩ Ri ⊆ Z for every Ri:",
    "Why this is a proof: Z is a fixpoint, no sub-schema adds anything to it: (Z ∩ Ri)+ ∩ Ri ⊆ Z for every "
    "Ri.",
    "So no dependency that can be checked inside the sub-schemas can ever add the missing attributes.",
    "Counterexample: these two rows agree exactly on Z; they satisfy every dependency that holds inside the "
    "sub-schemas, yet break ",
    "Counterexample: two rows that agree on every attribute of Z (0 in both) and differ on the other ",
    " attributes (0 and 1); they satisfy every dependency that holds inside the sub-schemas, yet break ",
    "round ",
    ", ",
    "added: ",
    "Y already lies in X: nothing to derive.",
    "No sub-schema: only the attributes already in X are preserved.",
    "Lossless join: ",
    "yes",
    "no",
    " (after the chase the row of ",
    " is fully distinguished)",
    " (at the end of the chase no row is fully distinguished)",
    "These names occur in no sub-schema, so no row can become fully distinguished: ",
    "The tableau at the end of the chase (a: distinguished symbol, bK: the symbol of row K in that column):",
    "The tableau is too large to show.",
    "The steps of the chase (a dependency, two rows that agree on its left side, and the columns where their "
    "symbols become one, and with them every cell that held either):",
    "The chase makes no symbols equal.",
    [](std::size_t db) {
      // Only English needs the plural: 1 gives "(1 finding):", 3 gives "(3 findings):". The
      // Hungarian noun stays singular after a number.
      return "Warning: the input probably does not mean what the program reads from it (" +
             std::to_string(db) + (db == 1 ? " finding):" : " findings):");
    },
    [](std::size_t sor, std::size_t oszlop) {
      std::string s = "line " + std::to_string(sor);
      if (oszlop != 0) s += ", column " + std::to_string(oszlop);
      return s;
    },
    "hint: ",
    "suggested line: ",
    "suggested lines:",
    "suggestion: delete the line",
    "(empty line)",
};

// Width of a UTF-8 string in characters.
std::size_t szelesseg(std::string_view s) {
  // Counts the bytes that are not continuation bytes (10xxxxxx), so each code point counts once:
  // "kör" is four bytes but has width 3. Padding by byte length would push columns with accented
  // names out of line.
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Pads s with blanks to szeles characters. A longer s is written whole, not cut, so callers add
// the gap between columns to the width they pass.
void igazit(std::string& ki, std::string_view s, std::size_t szeles) {
  ki += s;
  for (std::size_t w = szelesseg(s); w < szeles; ++w) ki += ' ';
}

// At most this many characters make a line for the counterexample table.
constexpr std::size_t kSorHossz = 100;

// Writes the sections of the report. It changes nothing in the analysis and keeps no text of its
// own: each section is appended to the caller's string. It holds only references, so the input,
// the results, the names and the sentences must outlive it.
class iro {
 public:
  iro(const bemenet& b, const elemzes& e, const utf8_nevek& nevek, const mondatok& m)
      : b_(b), e_(e), nevek_(nevek), m_(m) {
    // The counterexample table's line: an indent and every name's column.
    for (std::uint32_t a = 0; a < b.nevek.size() && ellenpelda_sor_ <= kSorHossz; ++a) {
      // A column is at least one wide, for the digit 0 or 1, plus a blank. With names three wide,
      // 23 columns give 5 + 23 * 4 = 97 and fit, and a 24th gives 101. The loop stops once the
      // limit is passed, so a larger value says only that the table is too wide, not how wide it
      // is.
      ellenpelda_sor_ += std::max<std::size_t>(1, szelesseg(nevek_[a])) + 1;
    }
  }

  // A template because sets arrive both as slices of the input and as vectors of ids.
  template <class Ids>
  std::string halmaz(const Ids& ids) const {
    return "{" + nevek_.lista(ids) + "}";
  }
  // Ids count from 0, names in the report from 1: sub-schema 0 is R1. The rows of the chase
  // tableau use the same numbering.
  std::string resz_nev(std::size_t i) const { return "R" + std::to_string(i + 1); }
  std::string fugg(std::size_t d) const { return nevek_.lista(b_.bal(d)) + "->" + nevek_.lista(b_.jobb(d)); }

  // The findings of the input checks, each with its place, its message and
  // the suggested rewrite; nothing when there are none.
  void eszrevetelek(std::string& ki, const std::vector<eszrevetel>& ek, bool magyar) const {
    if (ek.empty()) return;
    ki += "\n" + m_.eszrevetelek(ek.size()) + "\n";
    for (std::size_t i = 0; i < ek.size(); ++i) {
      const eszrevetel& e = ek[i];
      ki += "  " + m_.hely(e.sor, e.oszlop) + ": ";
      if (e.s == sulyossag::tipp) ki += m_.tipp;
      ki += magyar ? e.uzenet_hu : e.uzenet_en;
      ki += "\n";
      // A finding without a rewrite ends with its message. This differs from a rewrite that is
      // present but empty, which means that the line is to be deleted.
      if (!e.javaslat) continue;
      // A line's findings share its rewrite: it follows the last of them.
      bool kesobb = false;
      for (std::size_t k = i + 1; k < ek.size() && ek[k].sor == e.sor && !kesobb; ++k)
        kesobb = ek[k].javaslat.has_value();
      if (kesobb) continue;
      const std::string& j = *e.javaslat;
      if (j.empty()) {
        ki += "    ";
        ki += m_.torles;
        ki += "\n";
      } else if (j.find('\n') == std::string::npos) {
        ki += "    ";
        ki += m_.javasolt_sor + j + "\n";
      } else {
        ki += "    ";
        ki += m_.javasolt_sorok;
        ki += "\n";
        std::size_t eleje = 0;
        // Writes one output line per piece between line feeds, including the piece after the last
        // one. An empty piece gets a visible placeholder, since a blank line in the report would
        // not be seen as part of the suggestion.
        for (;;) {
          const std::size_t lf = j.find('\n', eleje);
          const std::string_view sor(j.data() + eleje, (lf == std::string::npos ? j.size() : lf) - eleje);
          ki += "      ";
          ki += sor.empty() ? std::string_view(m_.ures_sor) : sor;
          ki += "\n";
          if (lf == std::string::npos) break;
          eleje = lf + 1;
        }
      }
    }
  }

  void fejlec(std::string& ki, bool utf8) const {
    ki += m_.kodolas;
    // The flag chooses only which label is written and has no effect on the text that follows.
    ki += utf8 ? m_.kodolas_utf8 : m_.kodolas_1250;
    ki += "\n";
    ki += m_.meretek + std::to_string(b_.dekompok.size()) + m_.reszsemak + std::to_string(b_.nevek.size()) +
          m_.attributumok + std::to_string(b_.fugg_szam()) + m_.fuggosegek + "\n";
    for (std::size_t i = 0; i < b_.dekompok.size(); ++i) {
      ki += "  " + resz_nev(i) + " = " + halmaz(b_.dekompok[i]) + "\n";
    }
    ki += m_.kivul;
    if (e_.kivul.empty()) {
      ki += m_.nincs;
    } else {
      for (std::size_t i = 0; i < e_.kivul.size(); ++i) {
        if (i > 0) ki += ", ";
        ki += nevek_[e_.kivul[i]];
      }
    }
    ki += "\n";
  }

  // The verdict and the dependencies, each dependency's text written into k
  // once made; with lv the preserved ones too, each with its derivation,
  // made as it is written.
  void megorzes(std::string& ki, kimenet& k, levezeto* lv) const {
    std::size_t elveszett = 0;
    for (const fugg_eredmeny& r : e_.fuggosegek) elveszett += r.megorzott ? 0 : 1;
    ki += "\n";
    ki += m_.megorzes;
    ki += e_.megorzo ? m_.orzo : m_.nem_orzo;
    ki += " (";
    if (elveszett == 0) {
      ki += m_.mind_megvan;
    } else {
      ki += m_.elveszett(elveszett, b_.fugg_szam());
    }
    ki += ")\n";
    // Stops at the first failed write, so that no further derivations are computed for an output
    // that can't take them.
    for (std::size_t d = 0; d < b_.fugg_szam() && !k.hibas(); ++d) {
      const fugg_eredmeny& r = e_.fuggosegek[d];
      // Without a deriver only the lost dependencies are listed. This check also guarantees that
      // lv is not null where the derivation is asked for below.
      if (r.megorzott && lv == nullptr) continue;
      ki += "\n" + std::to_string(d + 1) + ". " + fugg(d) + ": ";
      ki += r.megorzott ? m_.megorzott : m_.nem_megorzott;
      ki += "\n";
      if (r.megorzott) {
        levezetes(ki, d, lv->levezet(d));
      } else {
        elveszett_fugg(ki, d, r);
      }
      // Emptying the string after each write keeps only one dependency's text in memory. The first
      // write also carries the title, header and verdict. If no dependency is listed, nothing is
      // written here and all of that stays in ki for the caller's final write.
      k.ir(ki);
      ki.clear();
    }
  }

  void levezetes(std::string& ki, std::size_t d, const std::vector<lepes>& lepesek) const {
    ki += "   X = " + halmaz(b_.bal(d)) + ", Y = " + halmaz(b_.jobb(d)) + "\n";
    if (lepesek.empty()) {
      ki += "   ";
      // A preserved dependency has no steps when Y already lies in X. With no sub-schemas at all
      // that is the only way to be preserved, and the other sentence says so.
      ki += b_.dekompok.size() == 0 ? m_.ures_dekomp : m_.mar_benne;
      ki += "\n";
      return;
    }
    for (const lepes& l : lepesek) {
      // With sub-schema 1 meeting Z in A and adding B in the first round, the English line reads
      // "round 1, R2: Z ∩ R2 = {A}, added: {B}".
      ki += "   " + std::string(m_.kor_elott) + std::to_string(l.kor) + m_.kor + resz_nev(l.resz) + ": Z ∩ " +
            resz_nev(l.resz) + " = " + halmaz(l.metszet) + ", " + m_.hozzaadva + halmaz(l.hozzaadott) + "\n";
    }
    // True because only preserved dependencies get here: their derivation ends once nothing of Y
    // is missing.
    ki += "   Y ⊆ Z\n";
  }

  void elveszett_fugg(std::string& ki, std::size_t d, const fugg_eredmeny& r) const {
    ki += "   X = " + halmaz(b_.bal(d)) + ", Y = " + halmaz(b_.jobb(d)) + "\n";
    ki += "   Z = " + halmaz(r.z) + m_.z_magyarazat + "\n   ";
    ki += m_.hianyzik + halmaz(r.hianyzo) + "\n   ";
    // The list pairs witness i with sub-schema i, so it needs exactly one witness for each. When
    // the counts differ, or there are more sub-schemas than kTanuReszek, the general sentence
    // stands in for the list and no witness is indexed.
    if (b_.dekompok.size() > elemzes::kTanuReszek || r.tanuk.size() != b_.dekompok.size()) {
      ki += m_.miert_sok;
      ki += "\n";
    } else {
      ki += m_.miert;
      ki += "\n";
      for (std::size_t i = 0; i < r.tanuk.size(); ++i) {
        const std::string ri = resz_nev(i);
        ki += "     " + ri + " = ";
        ki += halmaz(b_.dekompok[i]);
        ki += ": Z ∩ " + ri + " = ";
        // This set and the closure below it are the evidence: the reader can check that the
        // closure within Ri holds nothing outside Z.
        ki += halmaz(r.tanuk[i].metszet);
        ki += ", (Z ∩ " + ri + ")+ ∩ ";
        ki += ri + " = ";
        ki += halmaz(r.tanuk[i].lezart);
        ki += "\n";
      }
    }
    ki += "   ";
    ki += m_.igy;
    ki += "\n";
    ellenpelda(ki, d, r);
  }

  void ellenpelda(std::string& ki, std::size_t d, const fugg_eredmeny& r) const {
    const std::size_t n = b_.nevek.size();
    // Too wide for a table, so the two rows are described in words. Only the number of attributes
    // on which they differ is given: with 30 names and 12 of them in Z, that is 18.
    if (ellenpelda_sor_ > kSorHossz) {
      ki += "   ";
      ki += m_.ellenpelda_szoban + std::to_string(n - r.z.size()) + m_.ellenpelda_szoban2 + fugg(d) + ".\n";
      return;
    }
    std::vector<std::size_t> szeles(n);
    for (std::uint32_t a = 0; a < n; ++a) szeles[a] = std::max<std::size_t>(1, szelesseg(nevek_[a]));
    ki += "   ";
    ki += m_.ellenpelda + fugg(d) + "\n";
    std::string fej = "     ";
    for (std::uint32_t a = 0; a < n; ++a) {
      igazit(fej, nevek_[a], szeles[a] + 1);
    }
    vegere(ki, fej);
    // The namespace is spelled out because the member function of the same name hides the free one
    // that builds the rows. Each row is indexed by name id, as the header is, so the digits fall
    // under their names.
    for (const std::vector<int>& s : megorzes::ellenpelda(b_, r.z)) {
      std::string l = "     ";
      for (std::uint32_t a = 0; a < n; ++a) igazit(l, std::to_string(s[a]), szeles[a] + 1);
      vegere(ki, l);
    }
  }

  void veszteseg(std::string& ki) const {
    ki += "\n";
    ki += m_.veszteseg;
    if (e_.veszteseg_mentes) {
      ki += m_.igen;
      // teljes_sor is read only in the lossless case, where there is such a row to name.
      ki += m_.sor_lett + resz_nev(e_.teljes_sor) + m_.sor_lett2;
    } else {
      ki += m_.nem;
      ki += m_.nincs_sor;
    }
    ki += "\n";
    if (!e_.kivul.empty()) {
      ki += m_.kivul_miatt;
      for (std::size_t i = 0; i < e_.kivul.size(); ++i) {
        if (i > 0) ki += ", ";
        ki += nevek_[e_.kivul[i]];
      }
      ki += "\n";
    }
    // An empty tableau has two readings: with sub-schemas present it was too large to keep, and
    // with none there are no rows, so nothing is said. Either way the chase steps are left out
    // too.
    if (e_.tabla.empty()) {
      if (b_.dekompok.size() > 0) {
        ki += m_.tabla_nagy;
        ki += "\n";
      }
      return;
    }
    // Keeps apart a chase that was not recorded, about which nothing is written, and one that was
    // recorded but made no symbols equal, which gets its own sentence.
    if (e_.kovetes_rogzitve) {
      if (e_.kovetes_lepesek.empty()) {
        ki += m_.nincs_lepes;
        ki += "\n";
      } else {
        ki += m_.kovetes_lepesei;
        ki += "\n";
        for (std::size_t i = 0; i < e_.kovetes_lepesek.size(); ++i) {
          const tabla_kovetes::lepes& l = e_.kovetes_lepesek[i];
          ki += "  " + std::to_string(i + 1) + ". " + fugg(l.fugg) + ": " + resz_nev(l.sor1) + ", " +
                resz_nev(l.sor2) + ": " + halmaz(l.oszlopok) + "\n";
        }
      }
    }
    ki += m_.tabla;
    ki += "\n";
    const std::size_t n = b_.nevek.size();
    std::vector<std::size_t> szeles(n);
    for (std::uint32_t a = 0; a < n; ++a) {
      // At least three wide, so that symbols up to b99 fit, with two blanks between columns. A
      // b100 takes one of those blanks and still stands apart from the next cell.
      szeles[a] = std::max<std::size_t>(3, szelesseg(nevek_[a]));
    }
    // Seven blanks match the start of each row below: an indent of two and the row's name padded
    // to five. Changing one without the other shifts the header off its columns.
    std::string fej = "       ";
    for (std::uint32_t a = 0; a < n; ++a) igazit(fej, nevek_[a], szeles[a] + 2);
    vegere(ki, fej);
    for (std::size_t i = 0; i < e_.tabla.size(); ++i) {
      std::string l = "  ";
      igazit(l, resz_nev(i), 5);
      for (std::uint32_t a = 0; a < n; ++a) {
        const tabla_cella& c = e_.tabla[i][a];
        // The symbol keeps the number of the row it came from, which after the chase need not be
        // the row it stands in: a cell with sor 0 is written b1 wherever it is.
        igazit(l, c.megkulonboztetett ? std::string("a") : "b" + std::to_string(c.sor + 1), szeles[a] + 2);
      }
      vegere(ki, l);
    }
  }

 private:
  // A line without its trailing blanks.
  static void vegere(std::string& ki, std::string l) {
    while (!l.empty() && l.back() == ' ') l.pop_back();
    ki += l;
    ki += "\n";
  }

  const bemenet& b_;
  const elemzes& e_;
  const utf8_nevek& nevek_;
  const mondatok& m_;
  // Starts at the indent of five blanks that ellenpelda puts before each line, so the two must
  // change together.
  std::size_t ellenpelda_sor_ = 5;
};

}  // namespace

// Writes the whole report to k. The order of the calls is the order of the sections, and the
// string must not be written out or emptied before megorzes, which sends off what has gathered so
// far.
void szoveges_jelentes(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek, bool utf8,
                       const elemzes_beallitas& beallitas, const std::vector<eszrevetel>& eszrevetelek,
                       kimenet& k) {
  // Hungarian is the fallback: any language value other than angol selects it.
  const bool magyar = beallitas.nyelv != jelentes_nyelv::angol;
  const iro w(b, e, nevek, magyar ? kMagyar : kAngol);
  std::unique_ptr<levezeto> lv;
  // The deriver builds its index over the whole input when constructed, so it is made only when
  // the steps are wanted. A null pointer tells megorzes to list the lost dependencies alone.
  if (beallitas.lepesek) lv = std::make_unique<levezeto>(b);
  std::string ki = std::string(magyar ? kMagyar.cim : kAngol.cim) + "\n";
  w.eszrevetelek(ki, eszrevetelek, magyar);
  if (!eszrevetelek.empty()) ki += "\n";
  w.fejlec(ki, utf8);
  w.megorzes(ki, k, lv.get());
  // Frees the deriver's indexes and remembered closures, which can reach several times the size of
  // the input, before the remaining sections are built.
  lv.reset();
  // After a failed write the rest would be built for nothing.
  if (k.hibas()) return;
  w.veszteseg(ki);
  terv_szoveg(ki, b, t, nevek, beallitas.nyelv);
  // The questions' answers and the single answer are optional, and a null pointer leaves the
  // section out.
  if (beallitas.valaszok != nullptr) kerdes_szoveg(ki, *beallitas.valaszok, beallitas.nyelv);
  if (beallitas.valasz != nullptr) valasz_szoveg(ki, b, e, t, nevek, *beallitas.valasz, beallitas.nyelv);
  k.ir(ki);
}

}  // namespace megorzes
