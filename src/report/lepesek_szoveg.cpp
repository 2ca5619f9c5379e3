/*
 * Turns the recorded steps of the key search, the minimal cover, the normal form check and the
 * synthesis into indented sentences in Hungarian or English. The four public functions don't
 * depend on each other: each appends to ki and reads a finished record, so no closure is computed
 * here. Sets and dependencies are printed through iras_sorrend, while the sets themselves stay in
 * id order. The key, cover and synthesis texts say so when their record was cut short by the
 * budget.
 */
#include "report/lepesek_szoveg.h"

#include <algorithm>

namespace megorzes {

namespace {

// The sentence in the report's language.
const char* v(jelentes_nyelv ny, const char* hu, const char* en) {
  return ny == jelentes_nyelv::angol ? en : hu;
}

// An empty set is written as the word for none, so that the sentence around it still reads as one.
std::string nevsor(const id_halmaz& h, const iras_sorrend& s, jelentes_nyelv ny) {
  if (h.empty()) return v(ny, "nincs", "none");
  std::string ki;
  for (const std::uint32_t a : s.rendez(h)) {
    if (!ki.empty()) ki += ", ";
    ki += s.nevek()[a];
  }
  return ki;
}

}  // namespace

// nevek is the number of names in the whole schema; the closure of the core is measured against
// it.
void kulcs_lepesek_szoveg(std::string& ki, const kulcs_lepesek& k, std::size_t nevek, const iras_sorrend& s,
                          jelentes_nyelv ny) {
  ki += v(ny, "  Lépések:\n", "  Steps:\n");
  ki += "    ";
  ki +=
      v(ny,
        "egyik jobb oldalon sincs, ezért minden kulcsban benne van: ", "on no right side, so in every key: ");
  ki += nevsor(k.minden_kulcsban, s, ny) + "\n    ";
  ki += v(ny, "jobb oldalon van, bal oldalon nincs, ezért egyik kulcsban sincs: ",
          "on a right side and on no left side, so in no key: ");
  ki += nevsor(k.egyikben_sem, s, ny) + "\n    ";
  const std::string mag = s.halmaz(k.minden_kulcsban);
  ki += mag + "+ = " + s.halmaz(k.mag_lezart);
  // A closure holds no names from outside the schema, so comparing sizes is enough. With A->B and
  // B->C, A is on no right side and A+ has 3 of the 3 names. The core lies in every key, so once
  // it determines everything no other key can exist, and the candidates and the closing sentence
  // are left out.
  if (k.mag_lezart.size() == nevek) {
    ki += v(ny, ": minden név, tehát ez az egyetlen kulcs\n", ": every name, so it is the only key\n");
    return;
  }
  ki += v(ny, ": nem minden név; a jelöltek ", ": not every name; the candidates add ");
  ki += v(ny, "ehhez adnak 1, 2, ... nevet ezek közül: ", "1, 2, ... of these to it: ");
  ki += nevsor(k.tobbi, s, ny) + "\n";
  for (const kulcs_jelolt& j : k.jeloltek) {
    // Such an entry sums up db candidates of the same size and has no set to print, so it must be
    // dealt with before the line that prints j.halmaz.
    if (j.e == kulcs_jelolt::eredmeny::kulcsot_tartalmaz) {
      const std::string db = std::to_string(j.db);
      const std::string meret = std::to_string(j.meret);
      if (ny == jelentes_nyelv::angol) {
        ki += "    ";
        ki += db;
        ki += " more candidates of ";
        ki += meret;
        ki += " names hold a key found: skipped\n";
      } else {
        ki += "    további ";
        ki += db;
        ki += " jelölt (";
        ki += meret;
        ki += " névvel) tartalmaz egy megtalált kulcsot: kihagyva\n";
      }
      continue;
    }
    ki += "    " + s.halmaz(j.halmaz);
    switch (j.e) {
      // Already handled above with continue, so this value does not get here.
      case kulcs_jelolt::eredmeny::kulcsot_tartalmaz:
        break;
      case kulcs_jelolt::eredmeny::kulcs:
        ki += "+ = " + s.halmaz(j.lezart) + v(ny, ": minden név, kulcs\n", ": every name, a key\n");
        break;
      case kulcs_jelolt::eredmeny::nem_szuperkulcs:
        ki += "+ = " + s.halmaz(j.lezart) + v(ny, ": nem szuperkulcs\n", ": not a superkey\n");
        break;
    }
  }
  ki += "    ";
  // Completeness is tested first: the cap is mentioned only when the search was not complete, and
  // the budget is named as the reason when neither flag is set.
  if (k.teljes) {
    ki +=
        v(ny, "Minden további jelölt tartalmaz egy megtalált kulcsot (vagy nincs több): a keresés teljes.\n",
          "Every further candidate holds a key found (or there is none): the search is complete.\n");
  } else if (k.sapka) {
    const std::string db = std::to_string(k.jeloltek.size());
    ki += ny == jelentes_nyelv::angol
              ? "The search stopped after " + db + " candidates (the cap); more keys may exist.\n"
              : "A keresés " + db + " jelölt után leállt (korlát); lehet több kulcs is.\n";
  } else {
    ki += v(ny, "A keresés leállt, mert elfogyott a munkakeret; lehet több kulcs is.\n",
            "The search stopped, the budget ran out; more keys may exist.\n");
  }
}

// Follows the usual order of building a minimal cover: split right sides, drop left names, drop
// dependencies, combine by left side. A stage without entries still gets its heading with a word
// for none or empty, so the numbering stays 1 to 4.
void fedes_lepesek_szoveg(std::string& ki, const fedes_lepesek& f, const iras_sorrend& s, jelentes_nyelv ny) {
  ki += v(ny, "  Lépések:\n", "  Steps:\n");
  ki += v(ny, "    1. A jobb oldalak szétbontva: ", "    1. Right sides split: ");
  for (std::size_t i = 0; i < f.szetbontva.size(); ++i) {
    if (i > 0) ki += "; ";
    ki += s.fugg(f.szetbontva[i]);
  }
  if (f.szetbontva.empty()) ki += v(ny, "nincs (csak triviális)", "none (trivial ones only)");
  ki += v(ny, "\n    2. Felesleges bal oldali nevek:", "\n    2. Extraneous left names:");
  ki += f.bal_lepesek.empty() ? v(ny, " nincs\n", " none\n") : "\n";
  for (const fedes_lepesek::felesleges_nev& l : f.bal_lepesek) {
    // The left side without the dropped name is rebuilt from a copy, as the record keeps the
    // dependency as it was before. For A,B->C with B extraneous this leaves A, and the line shows
    // that A+ holds C. The name must occur in that left side, since erasing at end() is undefined.
    id_halmaz maradek = l.fugg.bal;
    maradek.erase(std::find(maradek.begin(), maradek.end(), l.nev));
    ki += "       " + s.fugg(l.fugg) + ": ";
    ki += s.nevek()[l.nev];
    ki += v(ny, " elhagyható, mert ", " can go, since ");
    ki += s.halmaz(maradek) + "+ = " + s.halmaz(l.lezart);
    ki += v(ny, " tartalmazza ezt: ", " holds ");
    ki += s.lista(l.fugg.jobb) + "\n";
  }
  ki += v(ny, "    3. Redundáns függőségek:", "    3. Redundant dependencies:");
  ki += f.redundansak.empty() ? v(ny, " nincs\n", " none\n") : "\n";
  for (const fedes_lepesek::felesleges_fugg& r : f.redundansak) {
    // The closure shown was taken with this dependency left out. For A->C beside A->B and B->C, A+
    // is still A, B, C, which is why it can go.
    ki += "       " + s.fugg(r.fugg) + v(ny, ": nélküle ", ": without it ");
    ki += s.halmaz(r.fugg.bal) + "+ = " + s.halmaz(r.lezart);
    ki += v(ny, " tartalmazza ezt: ", " holds ");
    ki += s.lista(r.fugg.jobb) + "\n";
  }
  ki += v(ny, "    4. Bal oldal szerint összevonva: ", "    4. Combined by left side: ");
  for (std::size_t i = 0; i < f.eredmeny.size(); ++i) {
    if (i > 0) ki += "; ";
    ki += s.fugg(f.eredmeny[i]);
  }
  if (f.eredmeny.empty()) ki += v(ny, "üres", "empty");
  ki += "\n";
  if (!f.teljes) {
    ki += v(ny, "    A lépések itt megálltak: elfogyott a munkakeret.\n",
            "    The steps stop here: the budget ran out.\n");
  }
}

// Explains one violating dependency of the sub-schema called nev. bal_lezart is the closure of its
// left side within that sub-schema. When there is no violation nothing is written; otherwise the
// right side must have at least one name, and the first is the one explained.
void nf_lepes_szoveg(std::string& ki, const std::string& nev, const nf_eredmeny& e,
                     const id_halmaz& bal_lezart, const iras_sorrend& s, jelentes_nyelv ny) {
  if (!e.van_ok) return;
  const std::uint32_t a = e.ok.jobb[0];
  ki += "     ";
  ki += v(ny, "lépések: ", "steps: ");
  // First normal form means a partial dependency: with key A,B and A->C, the left side A is a
  // proper part of the key. For the higher forms the argument is instead that the left side does
  // not determine the whole sub-schema.
  if (e.forma == normalforma::elso) {
    ki += s.halmaz(e.ok.bal) + v(ny, " valódi része a(z) ", " is a proper part of the key ") +
          s.halmaz(e.kulcs);
    ki += v(ny, " kulcsnak, és ", ", and ");
    ki += s.halmaz(e.ok.bal) + "+ ∩ " + nev + " = " + s.halmaz(bal_lezart);
    ki += v(ny, " tartalmazza ezt: ", " holds ");
  } else {
    ki += s.halmaz(e.ok.bal) + "+ ∩ " + nev + " = " + s.halmaz(bal_lezart);
    ki += v(ny, " nem a részséma minden neve, így ", " is not every name of it, so ");
    ki += s.halmaz(e.ok.bal) + v(ny, " nem szuperkulcs; ", " is not a superkey; ");
  }
  ki += s.nevek()[a];
  const std::vector<id_halmaz>& kulcsok = e.kulcsok.kulcsok;
  // Looks for the first key that holds the name. The binary search needs the ids of each key in
  // ascending order.
  const auto kulcsa = std::find_if(kulcsok.begin(), kulcsok.end(), [&](const id_halmaz& k) {
    return std::binary_search(k.begin(), k.end(), a);
  });
  // A name that is part of a key breaks BCNF but not 3NF. With A,B->C and C->B the keys are A,B
  // and A,C; in C->B the left side is no superkey, but B is in a key.
  if (e.forma == normalforma::harmadik && kulcsa != kulcsok.end()) {
    ki += v(ny, " elsődleges (benne van a(z) ", " is prime (in the key ") + s.halmaz(*kulcsa);
    ki += v(ny, " kulcsban), ezért 3NF, de nem BCNF", "), so 3NF but not BCNF");
  } else {
    ki += v(ny, " nem elsődleges (a részséma kulcsai: ", " is not prime (the keys of the sub-schema: ");
    for (std::size_t i = 0; i < kulcsok.size(); ++i) {
      if (i > 0) ki += ", ";
      ki += s.halmaz(kulcsok[i]);
    }
    ki += ")";
  }
  ki += "\n";
}

void szintezis_lepesek_szoveg(std::string& ki, const szintezis_lepesek& sz, const iras_sorrend& s,
                              jelentes_nyelv ny) {
  // With neither a group nor an added key there is nothing to explain, so even the heading is left
  // out.
  if (sz.csoportok.empty() && !sz.kulcs_hozzaadva) return;
  ki += v(ny, "  Lépések:\n", "  Steps:\n");
  ki += v(ny, "    csoportok a minimális fedés bal oldalai szerint: ",
          "    groups by the left sides of the minimal cover: ");
  for (std::size_t i = 0; i < sz.csoportok.size(); ++i) {
    if (i > 0) ki += "; ";
    // Group i and left side i belong together. The left side is followed by a bare arrow, as the
    // group in front already shows the names it brings together.
    ki += s.halmaz(sz.csoportok[i]) + " (" + s.lista(sz.bal_oldalak[i]) + "->)";
  }
  ki += "\n    ";
  // A decomposition needs a sub-schema that holds a key. Either a group already determines every
  // name, or the key is added on its own, and the sentence tells which.
  if (sz.szuperkulcs_csoport != kNincs) {
    ki += s.halmaz(sz.csoportok[sz.szuperkulcs_csoport]);
    ki += v(ny, " lezártja minden név: kulcsot tartalmaz, nem kell kulcs-részséma\n",
            " determines every name: it holds a key, no key sub-schema is needed\n");
  } else if (sz.kulcs_hozzaadva) {
    ki += v(ny, "egyik csoport lezártja sem minden név: a(z) ", "no group determines every name: the key ");
    ki += s.halmaz(sz.kulcs);
    ki += v(ny, " kulcs külön részsémaként hozzáadva\n", " is added as a sub-schema of its own\n");
  }
  for (const szintezis_lepesek::elhagyas& e : sz.elhagyottak) {
    // An index past the groups means the added key: with two groups, 0 and 1 are groups and 2 is
    // the key. Both the dropped set and the one containing it are looked up this way.
    const auto halmaz = [&](std::uint32_t i) { return i < sz.csoportok.size() ? sz.csoportok[i] : sz.kulcs; };
    ki += "    " + s.halmaz(halmaz(e.csoport));
    ki += v(ny, " elhagyva: része ennek: ", " dropped: it lies in ") + s.halmaz(halmaz(e.tartalmazo)) + "\n";
  }
  if (!sz.teljes) {
    ki += v(ny, "    A lépések itt megálltak: elfogyott a munkakeret.\n",
            "    The steps stop here: the budget ran out.\n");
  }
}

}  // namespace megorzes
