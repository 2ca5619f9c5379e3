/*
 * Turns the text of an answer into one record per line that is not blank once its comment is cut.
 * valasz_olvas decodes the bytes, numbers the lines and hands those without a control character to
 * sort_olvas, which splits key from value at the first colon, finds the item and picks the
 * matching method of ertek_olvaso. That reader fills the record it was built on and returns false
 * after storing a reason in hiba. A failed line can still hold the part read before the error, so
 * check olvashato before using the value fields.
 */
#include "ellenorzes/valasz_olvaso.h"

#include <utility>

#include "ellenorzes/jelek.h"
#include "io/kodolas.h"

namespace megorzes {

const char* valasz_elem_kulcs(valasz_elem e) {
  switch (e) {
    case valasz_elem::kulcsok:
      return "keys";
    case valasz_elem::elsodleges:
      return "prime";
    case valasz_elem::fedes:
      return "cover";
    case valasz_elem::nf:
      return "nf";
    case valasz_elem::megorzo:
      return "preserving";
    case valasz_elem::elveszett:
      return "lost";
    case valasz_elem::vesztesegmentes:
      return "lossless";
    case valasz_elem::felbontas:
      return "decomposition";
    case valasz_elem::bcnf:
      return "bcnf";
    case valasz_elem::bcnf_megorzo:
      return "bcnf_preserving";
    case valasz_elem::javitas:
      return "repair";
    case valasz_elem::lezart:
      return "closure";
  }
  // The switch has no default, so a compiler can warn when a new enumerator lacks its case; this
  // return serves a value that is none of them.
  return "";
}

namespace {

// s without the blanks at its ends (valid UTF-8).
std::string_view levag(std::string_view s) {
  std::size_t eleje = 0;
  std::size_t hossz = 0;
  while (eleje < s.size() && ures_jel(karakter(s, eleje, hossz))) eleje += hossz;
  // The end is found by walking forward over whole characters, as a blank may take several bytes:
  // vege moves past each character that is not blank and so stops after the last one. " A B "
  // gives eleje 1 and vege 4, hence "A B"; a text of blanks leaves both at its end and gives an
  // empty view.
  std::size_t vege = eleje;
  for (std::size_t i = eleje; i < s.size(); i += hossz) {
    if (!ures_jel(karakter(s, i, hossz))) vege = i + hossz;
  }
  return s.substr(eleje, vege - eleje);
}

// Changes ASCII letters only and keeps the byte length, so an offset found in the result also fits
// the original text; sort_olvas relies on this. Bytes of accented letters stay as they are, so "Ő"
// does not become "ő".
std::string kisbetus(std::string_view s) {
  std::string ki(s);
  for (char& c : ki) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return ki;
}

std::string idez(std::string_view s) { return "\"" + std::string(s) + "\""; }

struct kulcs_nev {
  const char* nev;
  valasz_elem elem;
};

// Spellings must be in lower case here, as they are compared with the result of kisbetus. Keys
// that take something after them, nf and closure, are matched by halmazos_kulcs instead.
const kulcs_nev kKulcsok[] = {
    {"keys", valasz_elem::kulcsok},
    {"kulcsok", valasz_elem::kulcsok},
    {"prime", valasz_elem::elsodleges},
    {"elsodleges", valasz_elem::elsodleges},
    {"elsődleges", valasz_elem::elsodleges},
    {"cover", valasz_elem::fedes},
    {"fedes", valasz_elem::fedes},
    {"fedés", valasz_elem::fedes},
    {"preserving", valasz_elem::megorzo},
    {"megorzo", valasz_elem::megorzo},
    {"megőrző", valasz_elem::megorzo},
    {"lost", valasz_elem::elveszett},
    {"elveszett", valasz_elem::elveszett},
    {"lossless", valasz_elem::vesztesegmentes},
    {"vesztesegmentes", valasz_elem::vesztesegmentes},
    {"veszteségmentes", valasz_elem::vesztesegmentes},
    {"decomposition", valasz_elem::felbontas},
    {"felbontas", valasz_elem::felbontas},
    {"felbontás", valasz_elem::felbontas},
    {"bcnf", valasz_elem::bcnf},
    {"bcnf_preserving", valasz_elem::bcnf_megorzo},
    {"bcnf_megorzo", valasz_elem::bcnf_megorzo},
    {"bcnf_megőrző", valasz_elem::bcnf_megorzo},
    {"repair", valasz_elem::javitas},
    {"javitas", valasz_elem::javitas},
    {"javítás", valasz_elem::javitas},
};

// Keys that carry a set after them ("closure A,B"), in any case for ASCII.
const kulcs_nev kHalmazosKulcsok[] = {
    {"closure", valasz_elem::lezart},
    {"lezart", valasz_elem::lezart},
    {"lezárt", valasz_elem::lezart},
};

// The length of the word of a key that carries a set when kulcs (in lower
// case) starts with it and a blank or "{" follows, or nothing does; else 0.
std::size_t halmazos_kulcs(const std::string& kulcs, const char* szo) {
  const std::string_view s(szo);
  if (kulcs.compare(0, s.size(), s) != 0) return 0;
  // A bare key still counts as a match, so that the caller can report the missing set rather than
  // an unknown key. "closure a,b" gives 7, "nf{a,b}" gives 2 and "closures" gives 0.
  if (kulcs.size() == s.size()) return s.size();
  const char c = kulcs[s.size()];
  return c == ' ' || c == '\t' || c == '{' ? s.size() : 0;
}

// The value of a line, read into the item; false (with the reason in
// s.hiba) when it cannot be read.
class ertek_olvaso {
 public:
  explicit ertek_olvaso(valasz_sor& s) : s_(s) {}

  bool ures_lista(std::string_view v) const {
    const std::string k = kisbetus(v);
    return k.empty() || k == "-" || k == "none" || k == "nincs";
  }

  // Names separated by ",", the whole optionally in braces.
  bool halmaz(std::string_view v, nev_lista& ki) {
    v = levag(v);
    if (!v.empty() && v.front() == '{') {
      // A lone "{" fails here too, since its last character is not "}". Past this test v has at
      // least two characters, so size() - 2 below cannot wrap.
      if (v.back() != '}')
        return hiba("a " + idez(v) + " halmaznál hiányzik a záró }",
                    "the set " + idez(v) + " has no closing }");
      v = levag(v.substr(1, v.size() - 2));
    }
    if (v.empty()) return true;  // {}: the empty set
    std::size_t i = 0;
    while (true) {
      const std::size_t j = v.find(',', i);
      const std::string_view nev = levag(v.substr(i, j == std::string_view::npos ? j : j - i));
      // Catches "A,,B" and also "A,": after the last comma i equals the size, and the rest is an
      // empty name. Repeated names are not filtered: "A,A" appends two.
      if (nev.empty()) {
        return hiba("üres név ebben: " + idez(v), "an empty name in " + idez(v));
      }
      if (nev.find_first_of("{};") != std::string_view::npos) {
        return hiba("nem olvasható név: " + idez(nev), "not a name: " + idez(nev));
      }
      ki.emplace_back(nev);
      if (j == std::string_view::npos) break;
      i = j + 1;
    }
    return true;
  }

  // Sets separated by ";", or written one after the other in braces.
  bool halmazok(std::string_view v) {
    v = levag(v);
    // No sets and one empty set are different answers: "none" leaves s_.halmazok empty, while "{}"
    // goes on and adds a set without names. This return also makes v.front() below valid.
    if (ures_lista(v)) return true;
    // The first character settles the style for the whole value. "{A,B},{C}" is cut at the closing
    // braces, "A,B; C" at the semicolons; "{A};B" fails, because after a braced start each set
    // needs its own braces.
    const bool kapcsos = v.front() == '{';
    std::size_t i = 0;
    while (i < v.size()) {
      std::size_t j;
      if (kapcsos) {
        while (i < v.size() && (v[i] == ' ' || v[i] == '\t' || v[i] == ',' || v[i] == ';')) ++i;
        if (i == v.size()) break;
        if (v[i] != '{') {
          return hiba("a halmazokat { } közé vagy ; közé írja: " + idez(v),
                      "write the sets between { } or separate them by ;: " + idez(v));
        }
        j = v.find('}', i);
        if (j == std::string_view::npos) {
          return hiba("hiányzik a záró }: " + idez(v.substr(i)), "no closing }: " + idez(v.substr(i)));
        }
        // Steps past the "}", so that the piece given to halmaz has both its braces.
        ++j;
      } else {
        j = v.find(';', i);
        if (j == std::string_view::npos) j = v.size();
        if (levag(v.substr(i, j - i)).empty()) {  // a ";" at the end
          i = j + 1;
          continue;
        }
      }
      nev_lista h;
      if (!halmaz(v.substr(i, j - i), h)) return false;
      s_.halmazok.push_back(std::move(h));
      // In the braced style j is already past the set, and separators are skipped at the top of
      // the loop; in the other style j is at the ";" or at the end.
      i = kapcsos ? j : j + 1;
    }
    return true;
  }

  // Dependencies separated by ";".
  bool fuggosegek(std::string_view v) {
    v = levag(v);
    if (ures_lista(v)) return true;
    std::size_t i = 0;
    while (i <= v.size()) {
      std::size_t j = v.find(';', i);
      if (j == std::string_view::npos) j = v.size();
      const std::string_view f = levag(v.substr(i, j - i));
      i = j + 1;
      // Empty pieces are skipped, so "A->B;" gives one dependency.
      if (f.empty()) continue;
      nyil ny{};
      if (!elso_eros_nyil(f, 0, ny)) {
        return hiba("nincs nyíl (->) ebben a függőségben: " + idez(f),
                    "no arrow (->) in the dependency " + idez(f));
      }
      nyil masik{};
      // The search starts after the first arrow, so whatever it finds is a second one: "A->B->C"
      // is refused rather than split in some order.
      if (elso_eros_nyil(f, ny.vege, masik)) {
        return hiba("egy függőségben két nyíl: " + idez(f) + " (a függőségeket ; választja el)",
                    "two arrows in one dependency: " + idez(f) + " (dependencies are separated by ;)");
      }
      // The look-alike is accepted, but the note quotes it as written. It is stored before the two
      // sides are read, so it stays even if one of them then fails.
      if (ny.t != nyil::valodi) {
        const std::string jel(f.substr(ny.eleje, ny.vege - ny.eleje));
        s_.megjegyzesek.push_back({"a " + idez(jel) + " jelet nyílnak (->) olvastam: " + idez(f),
                                   "read " + idez(jel) + " as the arrow ->: " + idez(f)});
      }
      valasz_fugg d;
      if (!halmaz(f.substr(0, ny.eleje), d.bal) || !halmaz(f.substr(ny.vege), d.jobb)) return false;
      // Only the right side must have names. An empty left side is accepted: "->A" and "{}->A"
      // both give an empty bal.
      if (d.jobb.empty()) {
        return hiba("üres jobb oldal: " + idez(f), "an empty right side: " + idez(f));
      }
      s_.fuggosegek.push_back(std::move(d));
    }
    return true;
  }

  bool igen_nem(std::string_view v) {
    const std::string k = kisbetus(levag(v));
    if (k == "yes" || k == "igen") {
      s_.igen = true;
      return true;
    }
    if (k == "no" || k == "nem") {
      s_.igen = false;
      return true;
    }
    return hiba("igen vagy nem (yes vagy no) kell, nem " + idez(v),
                "expected yes or no (igen or nem), not " + idez(v));
  }

  bool forma(std::string_view v) {
    // Blanks and dots are dropped wherever they stand, so "3. NF" and "B.C.N.F." read as "3nf" and
    // "bcnf".
    std::string k;
    for (const char c : levag(v)) {
      if (c != ' ' && c != '.' && c != '\t') k += c;
    }
    k = kisbetus(k);
    if (k == "bcnf") {
      s_.forma = nf_ertek::bcnf;
    } else if (k == "3nf") {
      s_.forma = nf_ertek::harmadik;
    } else if (k == "2nf") {
      s_.forma = nf_ertek::masodik;
    } else if (k == "1nf") {
      s_.forma = nf_ertek::elso;
    } else {
      return hiba("normálforma kell (BCNF, 3NF, 2NF vagy 1NF), nem " + idez(v),
                  "expected a normal form (BCNF, 3NF, 2NF or 1NF), not " + idez(v));
    }
    return true;
  }

  // Returns false so that a reading method can store its reason and fail in one return statement.
  bool hiba(std::string hu, std::string en) {
    s_.hiba = {std::move(hu), std::move(en)};
    return false;
  }

 private:
  valasz_sor& s_;
};

// "R1", "r12": a sub-schema by its number.
bool resz_jele(std::string_view c) {
  // At least one digit must follow the letter: "R1" and "r12" pass, while "R" and "RA" are left to
  // be read as names.
  if (c.size() < 2 || (c[0] != 'R' && c[0] != 'r')) return false;
  for (std::size_t i = 1; i < c.size(); ++i) {
    if (c[i] < '0' || c[i] > '9') return false;
  }
  return true;
}

// Reads one line (without its comment, trimmed, not empty) into s.
void sort_olvas(std::string_view t, valasz_sor& s) {
  ertek_olvaso o(s);
  const std::size_t kettospont = t.find(':');
  if (kettospont == std::string_view::npos) {
    o.hiba("nincs kettőspont ebben: " + idez(t) + "; egy sor alakja KULCS: ÉRTÉK, például kulcsok: A,B",
           "no colon in " + idez(t) + "; a line reads KEY: VALUE, for example keys: A,B");
    return;
  }
  const std::string kulcs = kisbetus(levag(t.substr(0, kettospont)));
  const std::string_view ertek = levag(t.substr(kettospont + 1));
  bool ismert = false;
  // The key as written, for cutting out cel and for messages: names keep their case. The offset h
  // is found in kulcs but valid here, as both have the same bytes but for the case of letters. "NF
  // R1" gives h = 2 and cel "R1".
  const std::string_view kulcs_szoveg = levag(t.substr(0, kettospont));
  if (const std::size_t h = halmazos_kulcs(kulcs, "nf"); h > 0) {
    s.elem = valasz_elem::nf;
    s.cel = std::string(levag(kulcs_szoveg.substr(h)));
    // On this return elem is already set but ismert_kulcs is still false; the same holds for a
    // closure without its set.
    if (s.cel.empty()) {
      o.hiba("az nf után a részséma kell, például nf R1: 3NF",
             "nf needs its sub-schema, for example nf R1: 3NF");
      return;
    }
    ismert = true;
  }
  for (const kulcs_nev& k : kHalmazosKulcsok) {
    const std::size_t h = ismert ? 0 : halmazos_kulcs(kulcs, k.nev);
    if (h == 0) continue;
    s.elem = k.elem;
    s.cel = std::string(levag(kulcs_szoveg.substr(h)));
    if (s.cel.empty()) {
      o.hiba("a lezárt után a halmaz kell, például lezart A,B: A,B,C",
             "closure needs its set, for example closure A,B: A,B,C");
      return;
    }
    ismert = true;
  }
  for (const kulcs_nev& k : kKulcsok) {
    if (!ismert && kulcs == k.nev) {
      s.elem = k.elem;
      ismert = true;
    }
  }
  if (!ismert) {
    o.hiba(
        "ismeretlen kulcs: " + idez(kulcs_szoveg) +
            " (ismertek: kulcsok, elsodleges, fedes, nf R1, megorzo, elveszett, vesztesegmentes, felbontas, "
            "bcnf, bcnf_megorzo, javitas, lezart X)",
        "unknown key " + idez(kulcs_szoveg) +
            " (known: keys, prime, cover, nf R1, preserving, lost, lossless, decomposition, bcnf, "
            "bcnf_preserving, repair, closure X)");
    return;
  }
  // Set before the value is read, so a line with a bad value still tells which item it was meant
  // for.
  s.ismert_kulcs = true;
  bool jo = false;
  switch (s.elem) {
    case valasz_elem::kulcsok:
    case valasz_elem::felbontas:
    case valasz_elem::bcnf:
    case valasz_elem::javitas:
      jo = o.halmazok(ertek);
      break;
    case valasz_elem::lezart: {
      nev_lista x;
      nev_lista y;
      jo = o.halmaz(s.cel, x) && o.halmaz(ertek, y);
      // Two sets are stored whatever happens, X first and the written closure second. If X cannot
      // be read, the value is not tried and the second set is empty.
      s.halmazok.clear();
      s.halmazok.push_back(std::move(x));
      s.halmazok.push_back(std::move(y));
      break;
    }
    case valasz_elem::elsodleges: {
      jo = o.halmazok(ertek);
      // "A,B", "A;B" and "{A}{B}" all end as the one set A, B, and "none" as one empty set, so
      // halmazok has exactly one element here. Names written twice stay twice.
      nev_lista egy;  // one set: the union of what was written
      for (nev_lista& h : s.halmazok) egy.insert(egy.end(), h.begin(), h.end());
      s.halmazok.clear();
      s.halmazok.push_back(std::move(egy));
      break;
    }
    case valasz_elem::fedes:
    case valasz_elem::elveszett:
      jo = o.fuggosegek(ertek);
      break;
    case valasz_elem::megorzo:
    case valasz_elem::vesztesegmentes:
    case valasz_elem::bcnf_megorzo:
      jo = o.igen_nem(ertek);
      break;
    case valasz_elem::nf:
      jo = o.forma(ertek);
      // A sub-schema given by number stays in cel alone, with halmazok empty. Otherwise cel is
      // read as names: "nf A,B: 3NF" stores the set A, B.
      if (jo && !resz_jele(s.cel)) {
        nev_lista h;
        jo = o.halmaz(s.cel, h);
        s.halmazok.clear();
        s.halmazok.push_back(std::move(h));
      }
      break;
  }
  s.olvashato = jo;
}

}  // namespace

std::vector<valasz_sor> valasz_olvas(std::string_view bajtok) {
  // Owns the decoded text that t and sor point into, so it must live until the loop ends; the
  // records take copies.
  const std::string szoveg = utf8_vagy_cp1250(bajtok);
  std::string_view t = szoveg;
  // Without this the byte order mark would stand in front of the first line's key.
  if (t.substr(0, 3) == "\xEF\xBB\xBF") t.remove_prefix(3);
  std::vector<valasz_sor> ki;
  std::size_t sorszam = 0;
  std::size_t i = 0;
  while (i < t.size()) {
    std::size_t j = t.find('\n', i);
    if (j == std::string_view::npos) j = t.size();
    std::string_view sor = t.substr(i, j - i);
    i = j + 1;
    // Counted before blank and comment lines are skipped, so the numbers match the file.
    ++sorszam;
    if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
    // A "#" cuts the line wherever it stands, so a name cannot contain one: "keys: A#B" is read as
    // "keys: A".
    const std::size_t megjegyzes = sor.find('#');
    if (megjegyzes != std::string_view::npos) sor = sor.substr(0, megjegyzes);
    sor = levag(sor);
    if (sor.empty()) continue;
    valasz_sor s;
    s.sor = sorszam;
    s.szoveg = std::string(sor);
    // Checked before the key is looked at, so such a line keeps ismert_kulcs false and the default
    // elem. It is still added to the result, with its number and text.
    if (const std::size_t v = elso_vezerlo(sor, 0); v < sor.size()) {
      s.hiba = {"vezérlőkarakter a sorban", "a control character in the line"};
    } else {
      sort_olvas(sor, s);
    }
    ki.push_back(std::move(s));
  }
  return ki;
}

}  // namespace megorzes
