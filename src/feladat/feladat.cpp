/*
 * Makes one exercise from the run's settings and its number. A random stream fixed by seed, kind,
 * level and number draws skeletons of bit masks until one has the wanted properties; only then is
 * it given names and written out as input text. The report is computed from that text, rechecked
 * against the masks, and turned into the statement and the answer key. Draws share one stream, so
 * moving, adding or dropping one changes the exercises that existing seeds give.
 */
#include "feladat/feladat.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "feladat/feladat_meretek.h"
#include "feladat/feladat_szoveg.h"
#include "feladat/feladat_vaz.h"
#include "feladat/maszkos_biro.h"
#include "feladat/megorzo_javitas.h"
#include "feladat/szokincs.h"
#include "feladat/tulajdonsagok.h"
#include "feladat/ujraellenorzes.h"
#include "feladat/veletlen_sor.h"
#include "report/beallitas.h"
#include "report/beolvasas.h"
#include "report/jelentes.h"

namespace megorzes {

namespace {
// Indexed by the value of feladat_fajta, so the order must be that of the enum: lezart is 8 and
// gives "closure". A new kind needs its entry here and a higher bound in feladat_fajta_olvas.
constexpr const char* kFajtak[] = {"preserving", "lossless",  "keys",   "cover",  "nf",
                                   "bcnf",       "synthesis", "repair", "closure"};
constexpr const char* kSzintek[] = {"easy", "medium", "hard"};
}  // namespace

const char* feladat_fajta_azonosito(feladat_fajta f) { return kFajtak[static_cast<int>(f)]; }

bool feladat_fajta_olvas(std::string_view s, feladat_fajta& f) {
  // The bound is the length of kFajtak. When no entry matches, f keeps the caller's value.
  for (int i = 0; i < 9; ++i) {
    if (s == kFajtak[i]) {
      f = static_cast<feladat_fajta>(i);
      return true;
    }
  }
  return false;
}

const char* feladat_szint_azonosito(feladat_szint sz) { return kSzintek[static_cast<int>(sz)]; }

bool feladat_szint_olvas(std::string_view s, feladat_szint& sz) {
  for (int i = 0; i < 3; ++i) {
    if (s == kSzintek[i]) {
      sz = static_cast<feladat_szint>(i);
      return true;
    }
  }
  return false;
}

namespace {

// Draws of a random skeleton before the fixed construction is taken.
constexpr int kMaxHuzas = 200;

// The report with its repair as a repair exercise's key gives it: reduced
// for preservation alone (megorzo_javitas.h), so that no added sub-schema
// and no name of one can go, as the answer checking asks.
nlohmann::json megorzo_javitassal(const std::string& szoveg, nlohmann::json j) {
  // A report without a repair object has nothing to reduce and goes back as it came.
  if (!j.contains("repair") || !j["repair"].is_object()) return j;
  const beolvasott be = beolvas_bajtokbol(szoveg);
  std::map<std::string, std::uint32_t, std::less<>> id;
  // The report names attributes, megorzo_javitas works on numbers: this maps each name back to its
  // number in the parsed input. A name the input does not have makes id.at throw below.
  for (std::uint32_t i = 0; i < be.b.nevek.size(); ++i) id.emplace(std::string(be.b.nevek.nev(i)), i);
  std::vector<id_halmaz> A;
  for (const nlohmann::json& h : megorzest_javito_reszek(j)) {
    id_halmaz s;
    for (const nlohmann::json& n : h) s.push_back(id.at(n.get<std::string>()));
    std::sort(s.begin(), s.end());
    A.push_back(std::move(s));
  }
  nlohmann::json hozzaadott = nlohmann::json::array();
  const std::vector<id_halmaz> szukitett = megorzo_javitas(be.b, std::move(A));
  for (const id_halmaz& s : szukitett) {
    nlohmann::json l = nlohmann::json::array();
    for (const std::uint32_t x : s) l.push_back(std::string(be.b.nevek.nev(x)));
    hozzaadott.push_back(std::move(l));
  }
  // The reduced list replaces the report's own in j alone; the caller keeps the report's text in
  // f.jelentes apart, so that stays byte for byte.
  j["repair"]["added"] = std::move(hozzaadott);
  j["repair"]["key"] = false;
  return j;
}

std::vector<std::string> nevek_nyelven(std::size_t n, const feladat_beallitas& b, veletlen_sor& v,
                                       std::string& tema) {
  // Drawn whatever the names, so that letters and words give the same exercise.
  const std::size_t t = v.also(static_cast<std::uint32_t>(kTemaSzam));
  // A permutation gives each name a different word; n must not exceed kTemaSzavak, or szavak[i]
  // reads past its end.
  const std::vector<std::uint32_t> szavak = v.permutacio(static_cast<std::uint32_t>(kTemaSzavak));
  std::vector<std::string> ki;
  for (std::size_t i = 0; i < n; ++i) {
    if (b.nevek == nev_mod::betuk) {
      ki.emplace_back(1, static_cast<char>('A' + i));
    } else {
      ki.emplace_back(tema_szo(t, szavak[i], b.nyelv == "en"));
    }
  }
  tema = b.nevek == nev_mod::betuk ? std::string() : std::string(tema_azonosito(t));
  return ki;
}

// Bit a stands for nevek[a], and names come out in index order: mask 5 (binary 101) over A, B, C
// gives "A,C". An empty mask gives an empty string.
std::string nev_lista(biro::maszk m, const std::vector<std::string>& nevek) {
  std::string ki;
  for (std::size_t a = 0; a < nevek.size(); ++a) {
    if (((m >> a) & 1U) == 0) continue;
    if (!ki.empty()) ki += ',';
    ki += nevek[a];
  }
  return ki;
}

std::vector<std::string> nevei(biro::maszk m, const std::vector<std::string>& nevek) {
  std::vector<std::string> ki;
  for (std::size_t a = 0; a < nevek.size(); ++a) {
    if (((m >> a) & 1U) != 0) ki.push_back(nevek[a]);
  }
  return ki;
}

// Sub-schemas one a line, an empty line, then the dependencies: {A,B}, {B,C} with A->B gives the
// lines "A,B", "B,C", "" and "A->B".
std::string bemenet_szoveg(const feladat_vaz& v, const std::vector<std::string>& nevek) {
  std::string ki;
  for (const biro::maszk r : v.reszek) ki += nev_lista(r, nevek) + "\n";
  ki += "\n";
  for (const biro::mfugg& f : v.F) ki += nev_lista(f.bal, nevek) + "->" + nev_lista(f.jobb, nevek) + "\n";
  return ki;
}

}  // namespace

feladat feladat_keszit(const feladat_beallitas& b, int sorszam) {
  if (sorszam < 1) throw std::invalid_argument("exercise numbers start at 1");
  if (b.nyelv != "hu" && b.nyelv != "en") throw std::invalid_argument("the language is hu or en");
  feladat f;
  f.sorszam = sorszam;
  f.fajta = b.fajta;
  f.szint = b.szint;
  f.mag = b.mag;
  f.nyelv = b.nyelv;
  f.tulajdonsagok = kert_tulajdonsagok(b.fajta, b.szint, sorszam);

  // One stream per kind, level and number: changing one never changes the others.
  const std::uint64_t folyam =
      (static_cast<std::uint64_t>(b.fajta) * 4 + static_cast<std::uint64_t>(b.szint)) * 0x100000000ULL +
      static_cast<std::uint64_t>(sorszam);
  // The level is below 4 and the number fits in the low 32 bits, so no two exercises share a
  // stream: a hard closure exercise has (8 * 4 + 2) = 34 in the high half and its number in the
  // low one.
  veletlen_sor v(b.mag, folyam);
  const feladat_meretek m = szint_meretei(b.szint);
  const bool egy = egy_reszsema(b.fajta);
  feladat_vaz vaz;
  bool megvan = false;
  for (int huzas = 0; huzas < kMaxHuzas && !megvan; ++huzas) {
    vaz = veletlen_vaz(v, m, egy, b.fajta == feladat_fajta::lezart);
    // The shape is tested first, so that the properties are judged only on skeletons that rendes
    // accepts.
    megvan = rendes(vaz) && std::all_of(f.tulajdonsagok.begin(), f.tulajdonsagok.end(),
                                        [&](const std::string& t) { return tulajdonsag_all(vaz, t); });
  }
  if (!megvan) {
    // The fixed construction uses the first names for its core; the random renaming spreads that
    // core over all the names. The permutation has m.nevek entries, as the skeleton has names.
    f.szerkesztett = true;
    vaz = atnevez(tartalek_vaz(b.fajta, valtozat(sorszam), m.nevek),
                  v.permutacio(static_cast<std::uint32_t>(m.nevek)));
  }
  // Names draw from the stream only after the skeleton is final, so they cannot influence it.
  const std::vector<std::string> nevek = nevek_nyelven(vaz.n, b, v, f.tema);
  f.bemenet = bemenet_szoveg(vaz, nevek);
  f.kerdezett = nevei(vaz.kerdezett, nevek);

  f.jelentes = elemzes_json(f.bemenet, elemzes_beallitas());
  nlohmann::json j = nlohmann::json::parse(f.jelentes);
  if (b.fajta == feladat_fajta::javitas) j = megorzo_javitassal(f.bemenet, std::move(j));
  // Must run before the key is written: it throws when the report's answers fail the second check,
  // and the key below copies them from j.
  ujraellenoriz(b.fajta, vaz, nevek, j, f.tulajdonsagok);
  const bool angol = b.nyelv == "en";
  f.kerdes = feladat_kerdes(b.fajta, angol, f.kerdezett);
  // The closure is computed here from the masks, not read from the report; only a closure
  // exercise's key uses it.
  f.valaszkulcs =
      feladat_valaszkulcs(b.fajta, angol, j, f.kerdezett, nevei(biro::lezart(vaz.kerdezett, vaz.F), nevek));
  return f;
}

}  // namespace megorzes
