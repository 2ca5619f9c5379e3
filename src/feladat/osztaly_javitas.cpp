/*
 * Grades a folder of answer files against a folder of exercises. osztalyt_javit takes the student
 * and the exercise number from each file name, analyses an exercise when its first answer turns
 * up, and keeps the result for later answers. A file that cannot be graded becomes an entry with a
 * state and a message, and the run goes on. Column names such as "nf R2" tie the parts together:
 * graded lines, asked items and the final table are matched by that text, so oszlop_nev, kert and
 * oszlop_rend must spell them alike.
 */
#include "feladat/osztaly_javitas.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <tuple>
#include <utility>

#include "feladat/feladat.h"
#include "io/platform.h"
#include "report/beolvasas.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

// Splits "csoport-2-07.TXT" into "csoport-2" and 7: the last dash counts, so an id may hold dashes
// itself. The two outputs are written only on success.
bool valaszfajl_nev(std::string_view nev, std::string& hallgato, int& feladat) {
  if (nev.size() < 4) return false;
  std::string veg(nev.substr(nev.size() - 4));
  for (char& c : veg) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  if (veg != ".txt") return false;
  const std::string_view alap = nev.substr(0, nev.size() - 4);
  const std::size_t kotojel = alap.rfind('-');
  if (kotojel == std::string_view::npos || kotojel == 0 || kotojel + 1 == alap.size()) return false;
  const std::string_view szam = alap.substr(kotojel + 1);
  if (szam.size() > 4) return false;  // keeps the number an int
  int n = 0;
  for (const char c : szam) {
    if (c < '0' || c > '9') return false;
    n = n * 10 + (c - '0');
  }
  // Numbers start at 1, so "0" and "00" are refused as names.
  if (n == 0) return false;
  hallgato = std::string(alap.substr(0, kotojel));
  feladat = n;
  return true;
}

// 3 gives "03.txt", 12 "12.txt" and 123 "123.txt". An answer named with 7, 07 or 007 thus leads to
// the same exercise file.
std::string feladatfajl_nev(int nn) {
  std::string ki = std::to_string(nn);
  if (ki.size() < 2) ki.insert(0, 2 - ki.size(), '0');
  return ki + ".txt";
}

namespace {

// Sorts its own copy and drops repeats, so that B,A,B and A,B come out as "A,B" and share a
// column.
std::string osszefuz(nev_lista l) {
  std::sort(l.begin(), l.end());
  l.erase(std::unique(l.begin(), l.end()), l.end());
  std::string ki;
  for (const std::string& n : l) ki += (ki.empty() ? "" : ",") + n;
  return ki;
}

// "R12", "r3": the sub-schema's number; 0 when not of that form.
std::size_t resz_szam(std::string_view c) {
  // At most seven digits, so the number cannot overflow. "R0" also gives 0 and counts as no
  // number.
  if (c.size() < 2 || (c[0] != 'R' && c[0] != 'r') || c.size() > 8) return 0;
  std::size_t n = 0;
  for (std::size_t i = 1; i < c.size(); ++i) {
    if (c[i] < '0' || c[i] > '9') return 0;
    n = n * 10 + static_cast<std::size_t>(c[i] - '0');
  }
  return n;
}

// Gives different spellings of one item the same column: "r3" and "R03" both become "nf R3". A set
// is normalised by osszefuz when the line was readable, else the target stays as written. An
// unknown key gives an empty name, which gets no column.
std::string oszlop_nev(const valasz_sor& s) {
  if (!s.ismert_kulcs) return "";
  std::string ki = valasz_elem_kulcs(s.elem);
  if (s.elem == valasz_elem::nf) {
    if (const std::size_t r = resz_szam(s.cel); r > 0) return ki + " R" + std::to_string(r);
    return ki + " " + (s.olvashato && !s.halmazok.empty() ? osszefuz(s.halmazok.front()) : s.cel);
  }
  if (s.elem == valasz_elem::lezart) {
    return ki + " " + (s.olvashato && !s.halmazok.empty() ? osszefuz(s.halmazok.front()) : s.cel);
  }
  return ki;
}

// The order of the columns: the items as valasz_elem lists them, a normal
// form's sub-schemas by number before sets, sets by their names.
std::tuple<int, std::size_t, std::string> oszlop_rend(const std::string& o) {
  // A key missing from this list gets the rank after the last one, so its column goes to the end.
  static const char* const kSorrend[] = {"keys",   "prime",    "cover",         "nf",   "preserving",
                                         "lost",   "lossless", "decomposition", "bcnf", "bcnf_preserving",
                                         "repair", "closure"};
  const std::size_t szokoz = o.find(' ');
  const std::string kulcs = o.substr(0, szokoz);
  const std::string cel = szokoz == std::string::npos ? "" : o.substr(szokoz + 1);
  int rang = 0;
  for (const char* k : kSorrend) {
    if (kulcs == k) break;
    ++rang;
  }
  const std::size_t r = resz_szam(cel);
  // The number is compared as a number, so R2 comes before R10. A set gets the largest value and
  // follows them: "nf R2" gives {3, 2, "R2"}, "nf A,B" gives {3, largest, "A,B"}.
  return {rang, r == 0 ? static_cast<std::size_t>(-1) : r, cel};
}

// An exercise read and analysed once, as megorzes-elemez --answer does.
class feladat_ertekelo {
 public:
  explicit feladat_ertekelo(beolvasott be)
      : be_(std::move(be)), e_(elemez(be_.b, false)), t_(valasz_terve(be_.b, e_)), nevek_(be_.b, be_.utf8) {}

  const beolvasott& be() const { return be_; }
  const elemzes& e() const { return e_; }

  std::vector<tetel_jegy> ertekel(std::string_view valasz) const {
    const std::vector<valasz_sor> sorok = valasz_olvas(valasz);
    std::vector<valasz_itelet> itt = valasz_ertekel(be_.b, e_, t_, nevek_, sorok);
    std::vector<tetel_jegy> ki;
    ki.reserve(itt.size());
    // Verdicts and lines are paired by index, which relies on valasz_ertekel keeping the order of
    // the lines and returning no more verdicts than lines.
    for (std::size_t i = 0; i < itt.size(); ++i) ki.push_back({oszlop_nev(sorok[i]), std::move(itt[i])});
    return ki;
  }

 private:
  // The order of these members matters: they are initialised as declared, and each later one is
  // built from be_ or e_.
  beolvasott be_;
  elemzes e_;
  terv t_;
  utf8_nevek nevek_;
};

// The bytes of a file; false when it cannot be opened or read.
bool fajlt_olvas(const std::string& ut, std::string& ki) {
  platform::fajl f = platform::megnyit_olvasasra(ut.c_str());
  if (!f) return false;
  char puffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(puffer, 1, sizeof puffer, f.get())) > 0) ki.append(puffer, n);
  // fread returns 0 at the end and on an error alike; only ferror tells them apart. On an error ki
  // may already hold part of the file.
  return std::ferror(f.get()) == 0;
}

std::string utvonal(const std::string& mappa, const std::string& nev) {
  if (mappa.empty()) return nev;
  const char v = mappa.back();
  return v == '/' || v == '\\' ? mappa + nev : mappa + "/" + nev;
}

// The columns an exercise of this kind expects, none for an unknown kind. Part of it depends on
// the analysis: lost dependencies are asked only when some are lost, and three sub-schemas ask for
// "nf R1" to "nf R3".
std::vector<std::string> kert(std::string_view fajta_nev, const feladat_ertekelo& fe) {
  feladat_fajta f;
  if (!feladat_fajta_olvas(fajta_nev, f)) return {};
  switch (f) {
    case feladat_fajta::megorzo:
      if (fe.e().megorzo) return {"preserving"};
      return {"preserving", "lost"};
    case feladat_fajta::vesztesegmentes:
      return {"lossless"};
    case feladat_fajta::kulcsok:
      return {"keys"};
    case feladat_fajta::fedes:
      return {"cover"};
    case feladat_fajta::nf: {
      std::vector<std::string> ki;
      for (std::size_t i = 1; i <= fe.be().b.dekompok.size(); ++i) ki.push_back("nf R" + std::to_string(i));
      return ki;
    }
    case feladat_fajta::bcnf:
      return {"bcnf", "bcnf_preserving"};
    case feladat_fajta::szintezis:
      return {"decomposition"};
    case feladat_fajta::javitas:
      return {"repair"};
    case feladat_fajta::lezart:
      return {"closure"};
  }
  return {};
}

// The kind in an exercise's NN.json; empty when there is none.
std::string json_fajta(const std::string& bajtok) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // ends as "no kind".
  const nlohmann::json j = nlohmann::json::parse(bajtok, nullptr, false);
  if (!j.is_object()) return "";
  const auto e = j.find("exercise");
  if (e == j.end() || !e->is_object()) return "";
  const auto k = e->find("kind");
  return k != e->end() && k->is_string() ? k->get<std::string>() : "";
}

// The asked items no line answers.
std::vector<std::string> hianyzo_tetelek(const std::vector<std::string>& kertek,
                                         const std::vector<tetel_jegy>& tetelek) {
  std::vector<std::string> ki;
  for (const std::string& k : kertek) {
    const bool van = std::any_of(tetelek.begin(), tetelek.end(), [&](const tetel_jegy& t) {
      // A closure's column also names its set, as in "closure A,B", while the asked item is plain
      // "closure"; hence the match on the first eight characters.
      return t.oszlop == k || (k == "closure" && t.oszlop.compare(0, 8, "closure ") == 0);
    });
    if (!van) ki.push_back(k);
  }
  return ki;
}

}  // namespace

std::vector<std::string> kert_tetelek(std::string_view fajta, std::string_view feladat) {
  return kert(fajta, feladat_ertekelo(beolvas_bajtokbol(feladat)));
}

std::vector<tetel_jegy> valaszt_javit(std::string_view feladat, std::string_view valasz) {
  return feladat_ertekelo(beolvas_bajtokbol(feladat)).ertekel(valasz);
}

bool osztalyt_javit(const std::string& feladat_mappa, const std::string& valasz_mappa, osztaly_eredmeny& ki,
                    ketnyelvu& hiba) {
  // Tested up front, so that a mistyped folder gives one error instead of a "no such exercise" for
  // every answer.
  if (!platform::mappa_e(feladat_mappa.c_str())) {
    hiba = {"nem mappa vagy nem olvasható: " + feladat_mappa + " (a feladatok mappája)",
            "not a folder or cannot be read: " + feladat_mappa + " (the exercises folder)"};
    return false;
  }
  std::vector<platform::mappa_bejegyzes> bejegyzesek;
  if (!platform::mappa_listaz(valasz_mappa.c_str(), bejegyzesek)) {
    hiba = {"nem mappa vagy nem olvasható: " + valasz_mappa + " (a válaszok mappája)",
            "not a folder or cannot be read: " + valasz_mappa + " (the answers folder)"};
    return false;
  }
  // Each exercise once; null when its file cannot be read.
  std::map<int, std::unique_ptr<feladat_ertekelo>> feladatok;
  // Stays empty for an exercise without a readable kind; its answers are graded, but nothing is
  // reported as missing.
  std::map<int, std::vector<std::string>> kertek;
  // Whether the exercise's file could be opened, which tells an unreadable one from an absent one.
  std::map<int, bool> van;
  for (const platform::mappa_bejegyzes& be : bejegyzesek) {
    javitott_fajl f;
    f.fajl = be.nev;
    using A = javitott_fajl::allapot;
    if (!valaszfajl_nev(be.nev, f.hallgato, f.feladat)) {
      f.a = A::rossz_nev;
      f.megallapitas = {"a név nem HALLGATÓ-NN.txt alakú (a hallgató azonosítója, kötőjel, a feladat száma)",
                        "the name is not of the form STUDENT-NN.txt (a student's id, a dash, the exercise's "
                        "number)"};
      ki.fajlok.push_back(std::move(f));
      continue;
    }
    const std::string fnev = feladatfajl_nev(f.feladat);
    auto it = feladatok.find(f.feladat);
    if (it == feladatok.end()) {
      std::unique_ptr<feladat_ertekelo> e;
      const std::string ut = utvonal(feladat_mappa, fnev);
      std::string bajtok;
      // A folder opens for reading on some systems; it is no exercise.
      if (!platform::mappa_e(ut.c_str()) && fajlt_olvas(ut, bajtok)) {
        e = std::make_unique<feladat_ertekelo>(beolvas_bajtokbol(bajtok));
        van[f.feladat] = true;
        std::string leiras;
        const std::string json_ut = utvonal(feladat_mappa, fnev.substr(0, fnev.size() - 4) + ".json");
        if (!platform::mappa_e(json_ut.c_str()) && fajlt_olvas(json_ut, leiras)) {
          kertek[f.feladat] = kert(json_fajta(leiras), *e);
        }
      } else {
        // What opens here but was not read above is reported as unreadable, the rest as absent.
        platform::fajl probe = platform::megnyit_olvasasra(ut.c_str());
        van[f.feladat] = probe != nullptr;
      }
      // A null result is stored as well, so a failed exercise is not tried again for the next
      // student.
      it = feladatok.emplace(f.feladat, std::move(e)).first;
    }
    if (!it->second) {
      if (van[f.feladat]) {
        f.a = A::feladat_hibas;
        f.megallapitas = {"a feladat fájlja (" + fnev + ") nem olvasható",
                          "the exercise's file (" + fnev + ") cannot be read"};
      } else {
        f.a = A::nincs_feladat;
        f.megallapitas = {"nincs ilyen feladat: " + fnev + " nincs a feladatok mappájában",
                          "no such exercise: " + fnev + " is not in the exercises folder"};
      }
      ki.fajlok.push_back(std::move(f));
      continue;
    }
    std::string valasz;
    if (!be.fajl || !fajlt_olvas(utvonal(valasz_mappa, be.nev), valasz)) {
      f.a = A::olvashatatlan;
      f.megallapitas = {be.fajl ? "a válaszfájl nem olvasható" : "nem fájl (mappa vagy más)",
                        be.fajl ? "the answer file cannot be read" : "not a file (a folder or another kind)"};
      ki.fajlok.push_back(std::move(f));
      continue;
    }
    f.tetelek = it->second->ertekel(valasz);
    f.hianyzok = hianyzo_tetelek(kertek[f.feladat], f.tetelek);
    ki.fajlok.push_back(std::move(f));
  }
  // Badly named files go last, as they have no student or number to sort by. The file name settles
  // ties such as x-7.txt and x-07.txt. an and bn are variables because std::tie needs something to
  // refer to.
  std::sort(ki.fajlok.begin(), ki.fajlok.end(), [](const javitott_fajl& a, const javitott_fajl& b) {
    const bool an = a.a == javitott_fajl::allapot::rossz_nev;
    const bool bn = b.a == javitott_fajl::allapot::rossz_nev;
    return std::tie(an, a.hallgato, a.feladat, a.fajl) < std::tie(bn, b.hallgato, b.feladat, b.fajl);
  });
  std::vector<std::string> oszlopok;
  for (const javitott_fajl& f : ki.fajlok) {
    for (const tetel_jegy& t : f.tetelek) {
      if (!t.oszlop.empty()) oszlopok.push_back(t.oszlop);
    }
    // An item that nobody answered still gets its column this way.
    oszlopok.insert(oszlopok.end(), f.hianyzok.begin(), f.hianyzok.end());
  }
  std::sort(oszlopok.begin(), oszlopok.end(),
            [](const std::string& a, const std::string& b) { return oszlop_rend(a) < oszlop_rend(b); });
  // unique removes only neighbours, so it has to follow the sort.
  oszlopok.erase(std::unique(oszlopok.begin(), oszlopok.end()), oszlopok.end());
  ki.oszlopok = std::move(oszlopok);
  return true;
}

}  // namespace megorzes
