/*
 * Writes the design as text in Hungarian or English: the repair when one is needed, then the
 * cover, the keys, the normal forms, the synthesis and last the BCNF part. The wording sits in two
 * tables of the same type, and one writer class goes through the results with whichever table was
 * chosen, so layout and conditions are the same in both languages. The writer changes nothing but
 * the string it appends to. Derivation steps, where they were computed, follow directly after the
 * section they explain.
 */
#include "report/terv_szoveg.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "report/bcnf_szoveg.h"
#include "report/iras_sorrend.h"
#include "report/lepesek_szoveg.h"

namespace megorzes {

namespace {

// Every sentence of the design sections in one language.
struct terv_mondatok {
  // The two tables below fill these fields by position, so the order here must match theirs. Most
  // neighbours have the same type, and a swapped pair would still compile and print the wrong
  // sentence.
  const char* javitas;        // the repair, checked
  const char* javitas_hibas;  // the check failed
  const char* helyreallit;
  const char* senkit;  // restores nothing the others do not
  // This field and the next are for the added sub-schema that is there for the key; kulcs_kesz
  // decides between them.
  const char* kulcs;
  const char* szuperkulcs;
  // Printed when it is unknown what each sub-schema restores. egyutt_ismeretlen is for the
  // narrower gap, where that is known but not what each restores alone.
  const char* nem_ismert;
  const char* kisebb;
  const char* kulcsot_is;   // an added sub-schema that restores also holds a key
  const char* nem_bcnf;     // "not BCNF" before the reason
  const char* tartalmaz;    // the input sub-schemas it holds
  const char* elhagyhatok;  // they may be dropped
  const char* csak_egyutt;  // restored only together with
  const char* a_tobbivel;   // ... the other added sub-schemas
  const char* egyutt_ismeretlen;
  const char* veszteseget_javit;
  // Exactly one of this, nem_szukitett and legszukebb closes a repair.
  const char* szukitett;
  const char* nem_szukitett;
  const char* legszukebb;
  const char* nincs_bcnf;
  const char* van_bcnf;
  const char* tervezes;
  const char* fedes;
  const char* fedes_csonka;
  const char* fedes_ures;
  // Sentences with a number or name inside are functions, because its place in the sentence
  // differs between the languages. Lambdas without captures convert to these plain pointers.
  std::string (*kulcsok)(std::size_t nevek);
  const char* kulcsok_csonka;
  const char* nincs_kulcs;
  const char* elsodleges;
  const char* elsodleges_csonka;
  const char* nincs;
  const char* normalformak;
  // Takes the name of the form that is broken, not of the form that holds.
  std::string (*serti)(const char* forma);
  const char* nem_szuperkulcs;
  const char* es;
  const char* nem_elsodleges;
  std::string (*kulcs_resze)(const std::string& x, const std::string& kulcs);
  const char* vetitett;
  const char* vetitett_resz;
  const char* vetitett_ures;
  // nevek is the size of the sub-schema, balon how many of its names stand on a left side, and
  // hatar the largest such count that is decided exactly.
  std::string (*szeles)(std::size_t nevek, std::size_t balon, std::size_t hatar);
  const char* nf_keret;
  std::string (*nf_sok_fugg)(std::size_t hatar);
  std::string (*nf_sok_kulcs)(std::size_t hatar);
  const char* szintezis;
  const char* szintezis_hibas;
  // Stands for a synthesis that was not made; szintezis_ures is for one that was made and has no
  // parts.
  const char* szintezis_nincs;
  const char* szintezis_ures;
  const char* szintezis_kulcs;
  const char* szintezis_szuperkulcs;
};

// A new sentence needs an entry at the same place in both tables; if the last entries were left
// out, their pointers would silently be null. Several entries are fragments joined to text on the
// same line, so their leading and trailing spaces and punctuation count.
const terv_mondatok kMagyar = {
    "Javítás: vegye fel ezeket a részsémákat; így a felbontás függőségőrző (a motor ellenőrizte), az "
    "összekapcsolása veszteségmentes (a veszteségmentesség vizsgálata ellenőrizte):",
    "Javítás (az ellenőrzés szerint NEM jó, ez a mi hibánk, kérjük, jelezze):",
    "helyreállítja: ",
    "a többi nélküle is mindent helyreállít",
    "kulcsot tartalmaz, a veszteségmentes összekapcsoláshoz",
    "szuperkulcsot tartalmaz, a veszteségmentes összekapcsoláshoz (kulcsot a munkakeretben nem talált)",
    "Hogy melyik részséma mit állít helyre, azt a munkakeretben nem dolgozta ki.",
    "Lehet szűkebb javítás is: a legszűkebbet csak legfeljebb 7 nevű bemenetre keresi, a munkakereten belül.",
    "kulcsot is tartalmaz, ezen át veszteségmentes az összekapcsolás",
    ", nem BCNF: ",
    "magában foglalja: ",
    " (ezek elhagyhatók)",
    " (csak együtt ezzel: ",
    "a többi hozzáadott részsémával",
    "Hogy mit állít helyre egy-egy részséma egymagában, azt a munkakeretben nem dolgozta ki.",
    "A javítás az összekapcsolást is veszteségmentessé teszi (eddig veszteséges volt).",
    "Redukált javítás: egyik hozzáadott részséma sem hagyható el, és egyikből sem hagyható el név úgy, hogy "
    "a "
    "felbontás függőségőrző és veszteségmentes maradjon.",
    "A javítást a munkakeretben nem sikerült végig redukálni: lehet, hogy egy hozzáadott részséma vagy egy "
    "neve még elhagyható.",
    "Ez a legszűkebb (a legkevesebb nevet felvevő) redukált javítás, amelynek minden hozzáadott részsémája "
    "3NF-ben van; az összes ilyen részsémagyűjteményt végignézte.",
    "Csak BCNF-ben lévő részsémák felvételével nincs javítás: a függőségőrzéshez itt 3NF-re kell "
    "megelégedni.",
    "Csak BCNF-ben lévő részsémák felvételével is van javítás, de egyik sem ilyen szűk és redukált.",
    "Tervezés (a függőségek egészéből: minimális fedés, kulcsok, a részsémák normálformája, 3NF szintézis, "
    "BCNF felbontás)",
    "Minimális fedés (bal oldalanként egy sor, redukált bal oldalakkal; egyik jobb oldali név sem "
    "következik a többi függőségből):",
    "Minimális fedés: a munkakeret elfogyott; egy vele ekvivalens lista, amelyben nem minden bal oldal és "
    "jobb oldali név redukált:",
    "Minimális fedés: üres (egyik függőség sem mond semmit).",
    [](std::size_t n) { return "A teljes séma (mind a " + std::to_string(n) + " név) jelöltkulcsai: "; },
    "Jelöltkulcsok (az elsők, amelyeket talált; lehet több is): ",
    "Jelöltkulcs: a munkakeretben egyet sem talált.",
    "Elsődleges attribútumok: ",
    "Elsődleges attribútumok (a felsorolt kulcsokból; lehet több is): ",
    "nincs",
    "Normálformák (a részsémára vetített függőségek szerint):",
    [](const char* f) { return std::string("; a ") + f + " feltételét sérti: "; },
    " nem szuperkulcs",
    ", ",
    " nem elsődleges attribútum",
    [](const std::string& x, const std::string& k) { return x + " valódi része ennek a kulcsnak: " + k; },
    "vetített függőségek: ",
    "vetített függőségek (egy részük; a munkakeret vagy a korlát miatt nem mind): ",
    "vetített függőségek: nincs (csak triviális)",
    [](std::size_t n, std::size_t bal, std::size_t hatar) {
      return "nincs eldöntve: " + std::to_string(n) + " név, ebből " + std::to_string(bal) +
             " bal oldalon (legfeljebb " + std::to_string(hatar) + " ilyen névig dönt pontosan)";
    },
    "nincs eldöntve: elfogyott a munkakeret",
    [](std::size_t h) {
      return "nincs eldöntve: a vetülethez több mint " + std::to_string(h) + " függőség kell";
    },
    [](std::size_t h) { return "nincs eldöntve: több mint " + std::to_string(h) + " kulcsa van"; },
    "3NF szintézis (Bernstein; függőségőrző és veszteségmentes, a motor és a veszteségmentesség vizsgálata "
    "ellenőrizte):",
    "3NF szintézis (az ellenőrzés szerint NEM jó, ez a mi hibánk, kérjük, jelezze):",
    "3NF szintézis: nem készült, mert a minimális fedés nem készült el a munkakeretben.",
    "3NF szintézis: nincs egyetlen név sem, nem kell részséma.",
    "kulcsot tartalmaz",
    "szuperkulcsot tartalmaz (kulcsot a munkakeretben nem talált, ezért lehet, hogy nincs 3NF-ben)",
};

// Same order as kMagyar. The fragments are split so that one sequence of appends reads well in
// both languages: the joining word es, for instance, is " and " here and a comma there.
const terv_mondatok kAngol = {
    "Repair: add these sub-schemas; the decomposition then preserves every dependency (checked by the "
    "engine) "
    "and its join is lossless (checked by the lossless-join test):",
    "Repair (the check found it WRONG: a fault of ours, please report it):",
    "restores: ",
    "the others restore everything without it",
    "holds a key, for a lossless join",
    "holds a superkey, for a lossless join (no key was found within the budget)",
    "What each sub-schema restores was not worked out within the budget.",
    "A narrower repair may exist: the narrowest is searched for on inputs of at most 7 names only, within "
    "the "
    "budget.",
    "also holds a key, through which the join is lossless",
    ", not BCNF: ",
    "holds: ",
    " (they may be dropped)",
    " (only together with ",
    "the other added sub-schemas",
    "What each sub-schema restores on its own was not worked out within the budget.",
    "The repair also makes the join lossless (it was lossy).",
    "A reduced repair: no added sub-schema can go, and no name can leave one, with the decomposition still "
    "preserving and lossless.",
    "The budget did not let the repair be reduced to the end: an added sub-schema or a name of one may still "
    "go.",
    "This is the narrowest (fewest names added) reduced repair whose added sub-schemas are all in 3NF; every "
    "such collection of sub-schemas was looked at.",
    "No repair adds sub-schemas in BCNF only: preserving the dependencies here takes 3NF.",
    "A repair adding sub-schemas in BCNF only exists too, but none as narrow and reduced as this one.",
    "Design (from the dependencies as a whole: a minimal cover, keys, the normal form of each sub-schema, a "
    "3NF synthesis, a BCNF decomposition)",
    "Minimal cover (one line per left side, left sides reduced; no right name follows from the other "
    "dependencies):",
    "Minimal cover: the budget ran out; an equivalent list, whose left sides and right names may not all be "
    "reduced:",
    "Minimal cover: empty (no dependency says anything).",
    [](std::size_t n) { return "Candidate keys (of all " + std::to_string(n) + " names): "; },
    "Candidate keys (the first found; more may exist): ",
    "Candidate keys: none found within the budget.",
    "Prime attributes: ",
    "Prime attributes (from the keys listed; there may be more): ",
    "none",
    "Normal forms (under the dependencies projected onto each sub-schema):",
    [](const char* f) { return std::string("; breaks ") + f + ": "; },
    " is not a superkey",
    " and ",
    " is not prime",
    [](const std::string& x, const std::string& k) { return x + " is a proper part of the key " + k; },
    "projected dependencies: ",
    "projected dependencies (some of them; the budget or the cap stopped the rest): ",
    "projected dependencies: none (trivial ones only)",
    [](std::size_t n, std::size_t bal, std::size_t hatar) {
      // With n = 12, bal = 9 and hatar = 8 this reads "not decided: 12 names, 9 of them on a left
      // side (decided exactly up to 8)".
      return "not decided: " + std::to_string(n) + " names, " + std::to_string(bal) +
             " of them on a left side (decided exactly up to " + std::to_string(hatar) + ")";
    },
    "not decided: the budget ran out",
    [](std::size_t h) {
      return "not decided: its projection needs more than " + std::to_string(h) + " dependencies";
    },
    [](std::size_t h) { return "not decided: it has more than " + std::to_string(h) + " keys"; },
    "3NF synthesis (Bernstein; dependency-preserving and lossless, checked by the engine and the "
    "lossless-join "
    "test):",
    "3NF synthesis (the check found it WRONG: a fault of ours, please report it):",
    "3NF synthesis: not made, since the minimal cover was not finished within the budget.",
    "3NF synthesis: there is no name, no sub-schema is needed.",
    "holds a key",
    "holds a superkey (no key was found within the budget, so it may not be in 3NF)",
};

// Not decided shows as nothing.
const char* forma_nev(normalforma f) { return megorzes::forma_nev(f, ""); }

// The form one step above f, which the reason breaks.
const char* felette(normalforma f) {
  // Everything but third and second normal form falls to 2NF, which fits first normal form alone.
  // The caller therefore asks only for a decided form that comes with a reason.
  switch (f) {
    case normalforma::harmadik:
      return "BCNF";
    case normalforma::masodik:
      return "3NF";
    default:
      return "2NF";
  }
}

// Bound to one input, one design and one language. It keeps references to them, so they must
// outlive it. javitas and tervezes are the entry points for the sections, and the private methods
// each append one section or one piece of a line.
class iro {
 public:
  iro(const bemenet& b, const terv& t, const utf8_nevek& nevek, const terv_mondatok& m, jelentes_nyelv ny)
      : b_(b), t_(t), nevek_(nevek), m_(m), ny_(ny), sorrend_(b, nevek) {}

  std::string halmaz(const id_halmaz& h) const { return "{" + nevek_.lista(h) + "}"; }
  std::string fugg(const halmaz_fugg& f) const { return nevek_.lista(f.bal) + "->" + nevek_.lista(f.jobb); }
  // d counts from zero and is printed from one, so d = 0 starts with "1. ".
  std::string input_fugg(std::size_t d) const {
    return std::to_string(d + 1) + ". " + nevek_.lista(b_.bal(d)) + "->" + nevek_.lista(b_.jobb(d));
  }
  // A bare list without braces, for the line of prime attributes; halmaz is the form with braces.
  std::string nevsor(const id_halmaz& h) const {
    std::string s;
    for (std::size_t i = 0; i < h.size(); ++i) {
      if (i > 0) s += ", ";
      s += nevek_[h[i]];
    }
    return s;
  }

  void javitas(std::string& ki) const {
    // The namespace is spelled out because inside the class the plain name finds this method, not
    // the type.
    const megorzes::javitas& j = t_.javitasa;
    if (!j.kell) return;
    ki += "\n";
    // The heading claims both preservation and losslessness, so both checks must have passed;
    // otherwise the sentence admitting a fault is printed.
    ki += j.megorzo && j.veszteseg_mentes ? m_.javitas : m_.javitas_hibas;
    ki += "\n";
    // Added sub-schemas continue the numbering of the input ones. With 3 in the input, the first
    // added one is nev(3 + 0), which is "R4".
    const std::size_t elotte = b_.dekompok.size();
    const auto nev = [&](std::size_t i) { return "R" + std::to_string(i + 1); };
    // Remembers whether some added sub-schema is decided and below BCNF; the last sentence of the
    // repair depends on it.
    bool nem_bcnf = false;
    for (std::size_t i = 0; i < j.hozzaadott.size(); ++i) {
      // Each fact after ": ", separated by "; ".
      std::vector<std::string> r;
      const nf_eredmeny& f = j.formak[i];
      if (f.forma != normalforma::nincs_eldontve) {
        std::string s = forma_nev(f.forma);
        if (f.forma != normalforma::bcnf) {
          nem_bcnf = true;
          // One wording serves every form below BCNF: a left side that breaks 2NF or 3NF is not a
          // superkey either, so it breaks BCNF too.
          if (f.van_ok) {
            s += m_.nem_bcnf;
            s += fugg(f.ok) + ", " + halmaz(f.ok.bal) + m_.nem_szuperkulcs;
          }
        }
        r.push_back(s);
      }
      // These indexes point at input sub-schemas, so nev takes them without the offset elotte. The
      // added one holds all their names, which is why they may be dropped.
      if (!j.tartalmaz[i].empty()) {
        std::string s = m_.tartalmaz;
        for (std::size_t k = 0; k < j.tartalmaz[i].size(); ++k)
          s += (k > 0 ? ", " : "") + nev(j.tartalmaz[i][k]);
        r.push_back(s + m_.elhagyhatok);
      }
      // The sub-schema added for the key, if there is one, is the last of the list.
      const bool kulcs = j.kulcs_resz && i + 1 == j.hozzaadott.size();
      if (kulcs) r.emplace_back(j.kulcs_kesz ? m_.kulcs : m_.szuperkulcs);
      // For the others, holding a key is a side effect and gets its own sentence; the test on
      // kulcs keeps the key from being mentioned twice on one line.
      if (!kulcs && j.kulcsot_tart[i] != 0) r.emplace_back(m_.kulcsot_is);
      if (!j.helyreallit[i].empty()) {
        std::string s = m_.helyreallit;
        for (std::size_t k = 0; k < j.helyreallit[i].size(); ++k) {
          const std::uint32_t d = j.helyreallit[i][k];
          if (k > 0) s += ", ";
          s += input_fugg(d);
          // The dependencies that this sub-schema does not restore alone. The list must be sorted
          // for the binary search, and a d not found in it needs no remark.
          const std::vector<std::uint32_t>& e = j.egyutt[i];
          if (!std::binary_search(e.begin(), e.end(), d)) continue;
          // The others that it needs as well, or all of them.
          std::string tobbi;
          // The partners are the other added sub-schemas that list d as well, and those lists must
          // be sorted too. With 3 input sub-schemas and 2 added ones that both list d = 4, where
          // egyutt[0] holds 4, the line of R4 says of dependency 5 that it is restored only
          // together with R5.
          for (std::size_t x = 0; x < j.hozzaadott.size(); ++x) {
            const std::vector<std::uint32_t>& h = j.helyreallit[x];
            if (x != i && std::binary_search(h.begin(), h.end(), d))
              tobbi += (tobbi.empty() ? "" : ", ") + nev(elotte + x);
          }
          s += m_.csak_egyutt;
          // When no other sub-schema lists d, no partner can be named, and the general wording
          // about the other added ones is used.
          s += tobbi.empty() ? std::string(m_.a_tobbivel) : tobbi;
          s += ")";
        }
        r.push_back(s);
      } else if (!kulcs && j.helyreallit_ismert && j.kulcsot_tart[i] == 0) {
        // Reached only with an empty list that is known to be right, for a sub-schema without any
        // key. Otherwise it could still have a use, and the sentence would claim too much.
        r.emplace_back(m_.senkit);
      }
      // The line is put together only now, when all facts are in r: the separator depends on the
      // position, and a sub-schema without facts ends after its names.
      ki += "  " + nev(elotte + i) + " = " + halmaz(j.hozzaadott[i]);
      for (std::size_t k = 0; k < r.size(); ++k) ki += (k == 0 ? ": " : "; ") + r[k];
      ki += "\n";
    }
    const auto mondat = [&ki](const char* m) {
      ki += m;
      ki += "\n";
    };
    // If it is unknown what is restored at all, the next sentence would add nothing, so its
    // condition excludes this case.
    if (!j.helyreallit_ismert) mondat(m_.nem_ismert);
    if (j.helyreallit_ismert && !j.egyutt_ismert) mondat(m_.egyutt_ismeretlen);
    if (j.veszteseget_javit) mondat(m_.veszteseget_javit);
    // The narrowest reduced repair is reduced too.
    mondat(j.keresett ? m_.legszukebb : j.szukitett ? m_.szukitett : m_.nem_szukitett);
    if (j.lehet_kisebb) mondat(m_.kisebb);
    // A negative bcnf_van means undecided, and then neither this sentence nor the next appears.
    if (j.bcnf_van == 0) mondat(m_.nincs_bcnf);
    // The sentence says that no BCNF repair is as narrow and reduced as this one. That makes sense
    // only if this is the narrowest one searched for and it is not itself made of BCNF sub-schemas
    // alone, hence the three conditions.
    if (j.bcnf_van == 1 && j.keresett && nem_bcnf) mondat(m_.van_bcnf);
  }

  // Each step writer runs right after the section it explains, and only when the steps were
  // computed. The synthesis steps need their own flag as well, since the synthesis can be absent
  // while the other steps exist.
  void tervezes(std::string& ki) const {
    if (!t_.tervezve) return;
    ki += "\n";
    ki += m_.tervezes;
    ki += "\n";
    const terv_lepesek& l = t_.lepesei;
    fedes(ki);
    if (l.kiszamolva) fedes_lepesek_szoveg(ki, l.fedes, sorrend_, ny_);
    kulcsok(ki);
    if (l.kiszamolva) kulcs_lepesek_szoveg(ki, l.kulcsok, b_.nevek.size(), sorrend_, ny_);
    normalformak(ki);
    szintezis(ki);
    if (l.kiszamolva && l.szintezis_van) szintezis_lepesek_szoveg(ki, l.szintezis, sorrend_, ny_);
  }

 private:
  void fedes(std::string& ki) const {
    if (t_.fedese.fuggosegek.empty()) {
      ki += m_.fedes_ures;
      ki += "\n";
      return;
    }
    ki += t_.fedese.minimalis ? m_.fedes : m_.fedes_csonka;
    ki += "\n";
    for (const halmaz_fugg& f : t_.fedese.fuggosegek) ki += "  " + fugg(f) + "\n";
  }

  // Without a key there can be no line of prime attributes, so the method ends early. teljes picks
  // the wording of both lines: if keys may be missing, the attributes gathered from them may be
  // incomplete too.
  void kulcsok(std::string& ki) const {
    const kulcs_lista& k = t_.kulcsok;
    if (k.kulcsok.empty()) {
      ki += m_.nincs_kulcs;
      ki += "\n";
      return;
    }
    ki += k.teljes ? m_.kulcsok(b_.nevek.size()) : std::string(m_.kulcsok_csonka);
    for (std::size_t i = 0; i < k.kulcsok.size(); ++i) {
      if (i > 0) ki += ", ";
      ki += halmaz(k.kulcsok[i]);
    }
    ki += "\n";
    ki += k.teljes ? m_.elsodleges : m_.elsodleges_csonka;
    ki += k.elsodleges.empty() ? std::string(m_.nincs) : nevsor(k.elsodleges);
    ki += "\n";
  }

  void normalformak(std::string& ki) const {
    if (t_.normalformak.empty()) return;
    ki += m_.normalformak;
    ki += "\n";
    // Default limits, used only to quote numbers in the "not decided" sentences. Those numbers are
    // right as long as the forms were computed with the same defaults.
    const nf_korlatok korlat;
    for (std::size_t i = 0; i < t_.normalformak.size(); ++i) {
      const nf_eredmeny& e = t_.normalformak[i];
      // The results run parallel to the sub-schemas of the input, so entry i is R(i + 1); added
      // sub-schemas do not appear in this section.
      ki += "  R" + std::to_string(i + 1) + " = " + halmaz(halmazza(b_.dekompok[i])) + ": ";
      if (e.forma == normalforma::nincs_eldontve) {
        switch (e.eldontetlen) {
          case nf_eredmeny::miert::szeles:
            ki += m_.szeles(halmazza(b_.dekompok[i]).size(), e.vetites.szelesseg, korlat.szelesseg);
            break;
          case nf_eredmeny::miert::sok_fugg:
            ki += m_.nf_sok_fugg(korlat.max_fugg);
            break;
          case nf_eredmeny::miert::sok_kulcs:
            ki += m_.nf_sok_kulcs(korlat.max_kulcs);
            break;
          // semmi shares the budget sentence here, while the JSON report writes null for it.
          case nf_eredmeny::miert::keret:
          case nf_eredmeny::miert::semmi:
            ki += m_.nf_keret;
            break;
        }
      } else {
        ki += forma_nev(e.forma);
        if (e.van_ok) ok(ki, e);
      }
      ki += "\n";
      // Also written for an undecided form, since part of the projection may have been found.
      vetites(ki, e.vetites);
      const terv_lepesek& l = t_.lepesei;
      // The list of steps may be shorter than the list of forms, so the index is checked before
      // the entry is read; an empty entry has nothing to explain.
      if (l.kiszamolva && i < l.nf_bal_lezart.size() && !l.nf_bal_lezart[i].empty()) {
        nf_lepes_szoveg(ki, "R" + std::to_string(i + 1), e, l.nf_bal_lezart[i], sorrend_, ny_);
      }
    }
  }

  // Continues the line after the name of the form. For first normal form with a->c and a key made
  // of a and b, it says that 2NF is broken, gives a->c, and adds that {a} is a proper part of that
  // key and that c is not prime.
  void ok(std::string& ki, const nf_eredmeny& e) const {
    const std::string x = halmaz(e.ok.bal);
    ki += m_.serti(felette(e.forma));
    ki += fugg(e.ok) + ", ";
    if (e.forma == normalforma::elso) {
      ki += m_.kulcs_resze(x, halmaz(e.kulcs));
    } else {
      ki += x + m_.nem_szuperkulcs;
    }
    // In third normal form the right name is prime, and the left side alone breaks BCNF. For the
    // lower forms the non-prime right name is half of the reason. Only the first right name is
    // shown, so the right side must not be empty.
    if (e.forma != normalforma::harmadik) {
      ki += m_.es;
      ki += nevek_[e.ok.jobb[0]];
      ki += m_.nem_elsodleges;
    }
  }

  // Writes no line when the projection was too wide, nor for an empty list that is not complete:
  // "none (trivial ones only)" is a claim that only a finished projection supports.
  void vetites(std::string& ki, const vetulet& v) const {
    if (v.all == vetulet::allapot::szeles) return;
    if (v.fuggosegek.empty()) {
      if (v.all == vetulet::allapot::teljes) {
        ki += "     ";
        ki += m_.vetitett_ures;
        ki += "\n";
      }
      return;
    }
    ki += "     ";
    ki += v.all == vetulet::allapot::teljes ? m_.vetitett : m_.vetitett_resz;
    for (std::size_t i = 0; i < v.fuggosegek.size(); ++i) {
      if (i > 0) ki += "; ";
      ki += fugg(v.fuggosegek[i]);
    }
    ki += "\n";
  }

  // Three outcomes are kept apart: not made, made without any sub-schema, and a list whose heading
  // depends on both checks having passed.
  void szintezis(std::string& ki) const {
    if (!t_.szintetizalva) {
      ki += m_.szintezis_nincs;
      ki += "\n";
      return;
    }
    const megorzes::szintezis& sz = t_.szintezise;
    if (sz.reszek.empty()) {
      ki += m_.szintezis_ures;
      ki += "\n";
      return;
    }
    ki += sz.megorzo && sz.veszteseg_mentes ? m_.szintezis : m_.szintezis_hibas;
    ki += "\n";
    for (std::size_t i = 0; i < sz.reszek.size(); ++i) {
      ki += "  S" + std::to_string(i + 1) + " = " + halmaz(sz.reszek[i]);
      // As in the repair, the sub-schema added for the key comes last. If third normal form is not
      // established, the wording falls back to a superkey.
      if (sz.kulcs_resz && i + 1 == sz.reszek.size()) {
        ki += ": ";
        ki += sz.harmadik_nf ? m_.szintezis_kulcs : m_.szintezis_szuperkulcs;
      }
      ki += "\n";
    }
  }

  const bemenet& b_;
  const terv& t_;
  const utf8_nevek& nevek_;
  const terv_mondatok& m_;
  jelentes_nyelv ny_;
  iras_sorrend sorrend_;
};

}  // namespace

// Any language other than English gets the Hungarian table. The BCNF part has its own writer and
// comes last, under the design heading that tervezes prints, so it is skipped by the same test of
// tervezve.
void terv_szoveg(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek,
                 jelentes_nyelv nyelv) {
  const iro w(b, t, nevek, nyelv == jelentes_nyelv::angol ? kAngol : kMagyar, nyelv);
  w.javitas(ki);
  w.tervezes(ki);
  if (t.tervezve) bcnf_szoveg(ki, b, t, nevek, nyelv);
}

}  // namespace megorzes
