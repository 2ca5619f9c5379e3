/*
 * Recomputes the facts of a JSON report from the skeleton with the biro functions and throws
 * feladat_hiba at the first difference. Names of the report become bits by their position in
 * nevek, so sets compare as integers whatever order their names are listed in. ujraellenoriz first
 * runs the checks common to all kinds, which also prove that the report read the same dependencies
 * and sub-schemas as the skeleton holds, then the check of the exercise's own kind, and last the
 * claimed properties, which look at the skeleton alone.
 */
#include "feladat/ujraellenorzes.h"

#include <algorithm>
#include <map>

#include "api/linearis_lezaras.h"
#include "feladat/tulajdonsagok.h"
#include "model/attr_lista.h"
#include "model/fugg.h"

namespace megorzes {

using biro::maszk;
using biro::mfugg;
using nlohmann::json;

namespace {

// Keeps references to the skeleton, the names and the report, so it must not outlive them;
// ujraellenoriz builds one per call.
class ellenor {
 public:
  ellenor(const feladat_vaz& v, const std::vector<std::string>& nevek, const json& j)
      : v_(v), nevek_(nevek), j_(j) {
    // The position is the bit number used in the skeleton's masks, so nevek must follow the same
    // numbering and hold distinct names: a repeated one would keep its last position only.
    for (std::size_t i = 0; i < nevek.size(); ++i) index_[nevek[i]] = i;
  }

  [[noreturn]] static void hiba(const std::string& mi) {
    throw feladat_hiba("the library's answer and the plain check differ: " + mi);
  }
  static void elvar(bool jo, const std::string& mi) {
    if (!jo) hiba(mi);
  }

  // Tests for the key first so that the error names it; a bare at() would throw the JSON library's
  // own exception.
  const json& mezo(const char* kulcs) const {
    if (!j_.is_object() || !j_.contains(kulcs)) hiba(std::string("the report has no \"") + kulcs + "\"");
    return j_.at(kulcs);
  }

  // With nevek A, B, C the list ["C", "A"] gives binary 101, that is 5. An empty list gives 0, and
  // a repeated name sets the same bit again.
  maszk halmaz(const json& lista) const {
    maszk m = 0;
    if (!lista.is_array()) hiba("a set of the report is not a list");
    for (const json& n : lista) {
      const auto it = index_.find(n.get<std::string>());
      if (it == index_.end()) hiba("the report names an unknown name");
      m |= maszk{1} << it->second;
    }
    return m;
  }

  // Keeps the order of the list; alap relies on it, while kulcsok sorts.
  std::vector<maszk> halmazok(const json& lista) const {
    std::vector<maszk> ki;
    if (!lista.is_array()) hiba("a list of sets of the report is not a list");
    for (const json& h : lista) ki.push_back(halmaz(h));
    return ki;
  }

  bool lefedi(const std::vector<maszk>& reszek) const {
    maszk m = 0;
    for (const maszk r : reszek) m |= r;
    return m == v_.mind();
  }

  // Every kind: the verdict, each dependency's, the lossless join.
  void alap() const {
    const bool megorzo = biro::megorzo(v_.reszek, v_.F);
    elvar(mezo("preserving").get<bool>() == megorzo, "the verdict");
    const json& fk = mezo("dependencies");
    // Must come before the loop: indexing a const JSON array past its end is undefined.
    elvar(fk.size() == v_.F.size(), "the number of dependencies");
    for (std::size_t d = 0; d < v_.F.size(); ++d) {
      elvar(halmaz(fk[d].at("left")) == v_.F[d].bal && halmaz(fk[d].at("right")) == v_.F[d].jobb,
            "dependency " + std::to_string(d + 1) + " as read");
      elvar(fk[d].at("preserved").get<bool>() == biro::megorzott(v_.reszek, v_.F, d),
            "whether dependency " + std::to_string(d + 1) + " is preserved");
    }
    const bool vesztesegmentes = biro::vesztesegmentes(v_.reszek, v_.n, v_.F);
    elvar(mezo("lossless").get<bool>() == vesztesegmentes, "the lossless join");
    if (v_.reszek.size() == 2) {
      // Two sub-schemas: lossless exactly when their common names determine one of them.
      const maszk kozos = biro::lezart(v_.reszek[0] & v_.reszek[1], v_.F);
      // Both sides come from the judge, so this tests its chase against a second rule. AB and BC
      // with B -> C: the closure of B is BC, which holds the second part, so the join is lossless.
      elvar(vesztesegmentes == (biro::resze(v_.reszek[0], kozos) || biro::resze(v_.reszek[1], kozos)),
            "the lossless join of two sub-schemas by their common names");
    }
    const std::vector<maszk> reszek = halmazok(mezo("subschemas"));
    elvar(reszek == v_.reszek, "the sub-schemas as read");
  }

  void kulcsok() const {
    // A search cut short could list true keys and still miss some, so the flag is required before
    // the lists are compared.
    elvar(mezo("keys_complete").get<bool>(), "the keys are not complete");
    std::vector<maszk> konyvtar = halmazok(mezo("keys"));
    std::vector<maszk> biro_szerint = biro::kulcsok(v_.mind(), v_.F);
    // The order in which keys are found is no part of the answer, so both lists are sorted.
    std::sort(konyvtar.begin(), konyvtar.end());
    std::sort(biro_szerint.begin(), biro_szerint.end());
    elvar(konyvtar == biro_szerint, "the candidate keys");
  }

  void fedes() const {
    elvar(mezo("cover_minimal").get<bool>(), "the cover is not minimal");
    std::vector<mfugg> G;
    for (const json& f : mezo("cover")) {
      const maszk bal = halmaz(f.at("left"));
      const maszk jobb = halmaz(f.at("right"));
      // Splits the right side into single names, the form a minimal cover is judged in: t & (~t +
      // 1) is the lowest set bit and t & (t - 1) clears it, so 6 gives 2, then 4.
      for (maszk t = jobb; t != 0; t &= t - 1) G.push_back({bal, t & (~t + 1)});
    }
    // Both tests are needed: an equivalent set may carry superfluous parts, and a minimal one may
    // say something else.
    elvar(biro::ekvivalens(v_.F, G), "the cover is not equivalent to the dependencies");
    elvar(biro::minimalis(G), "the cover is not minimal by the definition");
  }

  void normalformak() const {
    const json& nf = mezo("normal_forms");
    elvar(nf.size() == v_.reszek.size(), "the number of normal forms");
    // Indexed by the number normalforma returns, 1 to 4; the empty entry fills place 0.
    static const char* const kNevek[] = {"", "1NF", "2NF", "3NF", "BCNF"};
    for (std::size_t i = 0; i < v_.reszek.size(); ++i) {
      const int forma = biro::normalforma(v_.reszek[i], v_.F);
      elvar(nf[i].at("form").is_string() && nf[i].at("form").get<std::string>() == kNevek[forma],
            "the normal form of sub-schema " + std::to_string(i + 1));
    }
  }

  // Decompositions are not unique, so the report's is tested for the properties it must have
  // instead of being compared with one of the judge's. min_forma is 3 for 3NF, 4 for BCNF.
  void felbontas_jo(const std::vector<maszk>& reszek, int min_forma, bool megorzo, const char* mi) const {
    elvar(lefedi(reszek), std::string(mi) + ": not every name");
    elvar(biro::vesztesegmentes(reszek, v_.n, v_.F), std::string(mi) + ": not lossless");
    if (megorzo) elvar(biro::megorzo(reszek, v_.F), std::string(mi) + ": not preserving");
    for (const maszk r : reszek)
      elvar(biro::normalforma(r, v_.F) >= min_forma, std::string(mi) + ": a part's form");
  }

  void bcnf() const {
    const json& b = mezo("bcnf");
    elvar(b.at("complete").get<bool>(), "the BCNF decomposition is not complete");
    // Preservation is not asked here, since a lossless BCNF decomposition may have to lose
    // dependencies.
    felbontas_jo(halmazok(b.at("subschemas")), 4, false, "the BCNF decomposition");
    const json& m = mezo("bcnf_preserving");
    const bool van = biro::bcnf_megorzo_letezik(v_.n, v_.F);
    elvar(m.at("exists").is_boolean() && m.at("exists").get<bool>() == van,
          "whether a preserving BCNF decomposition exists");
    // The sub-schemas are read only when such a decomposition exists.
    if (van) felbontas_jo(halmazok(m.at("subschemas")), 4, true, "the preserving BCNF decomposition");
  }

  void szintezis() const {
    elvar(mezo("synthesis_checked").get<bool>(), "the synthesis was not checked");
    felbontas_jo(halmazok(mezo("synthesis")), 3, true, "the 3NF synthesis");
  }

  void javitas() const {
    std::vector<maszk> reszek = v_.reszek;
    const std::vector<maszk> uj = halmazok(megorzest_javito_reszek(j_));
    elvar(!uj.empty(), "no repair");
    reszek.insert(reszek.end(), uj.begin(), uj.end());
    elvar(biro::megorzo(reszek, v_.F), "the repair is not preserving");
    // Starts after the original sub-schemas, as only added ones must be indispensable: with 3
    // given and 2 added, i is 3, then 4. Each is left out alone, and preservation must then fail.
    for (std::size_t i = v_.reszek.size(); i < reszek.size(); ++i) {
      std::vector<maszk> nelkule = reszek;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
      elvar(!biro::megorzo(nelkule, v_.F), "a sub-schema of the repair can go");
    }
  }

  // The closure by the library's closure over the value lists.
  void lezart() const {
    // Reads nothing from the report: the skeleton is turned back into named lists and
    // linearis_lezaras is called directly, then its result is mapped to bits for the comparison.
    std::vector<fugg> F;
    attr_lista R;
    for (const std::string& n : nevek_) R.push_back(n);
    for (const mfugg& f : v_.F) {
      fugg g;
      g.set_fugg(lista(f.bal), lista(f.jobb), 0);
      F.push_back(g);
    }
    const attr_lista z = linearis_lezaras(R, F, lista(v_.kerdezett));
    maszk m = 0;
    for (const std::string_view n : z) m |= maszk{1} << index_.at(std::string(n));
    elvar(m == biro::lezart(v_.kerdezett, v_.F), "the closure of the set asked");
  }

 private:
  // The inverse of halmaz, with names in ascending bit order.
  attr_lista lista(maszk m) const {
    attr_lista l;
    for (std::size_t a = 0; a < v_.n; ++a) {
      if (((m >> a) & 1U) != 0) l.push_back(nevek_[a]);
    }
    return l;
  }

  const feladat_vaz& v_;
  const std::vector<std::string>& nevek_;
  const json& j_;
  std::map<std::string, std::size_t> index_;
};

}  // namespace

nlohmann::json megorzest_javito_reszek(const nlohmann::json& jelentes) {
  const json& j = jelentes.at("repair");
  json reszek = j.at("added");
  // The part that holds a key is last in "added". Left in, it could fail the test in javitas that
  // no added sub-schema can go, as preservation may not need it. The list is a copy, so the report
  // stays unchanged.
  if (j.at("key").get<bool>() && !reszek.empty()) reszek.erase(reszek.size() - 1);
  return reszek;
}

void ujraellenoriz(feladat_fajta f, const feladat_vaz& v, const std::vector<std::string>& nevek,
                   const nlohmann::json& jelentes, const std::vector<std::string>& tulajdonsagok) {
  const ellenor e(v, nevek, jelentes);
  // Turns missing fields and wrong types in the report into feladat_hiba; a feladat_hiba thrown by
  // the checks is no JSON exception and passes through unchanged.
  try {
    e.alap();
    switch (f) {
      case feladat_fajta::kulcsok:
        e.kulcsok();
        break;
      case feladat_fajta::fedes:
        e.fedes();
        break;
      case feladat_fajta::nf:
        e.normalformak();
        break;
      case feladat_fajta::bcnf:
        e.bcnf();
        break;
      case feladat_fajta::szintezis:
        e.szintezis();
        break;
      case feladat_fajta::javitas:
        e.javitas();
        break;
      case feladat_fajta::lezart:
        e.lezart();
        break;
      // alap has already compared the verdict and the lossless join, which are the answers of
      // these two kinds.
      case feladat_fajta::megorzo:
      case feladat_fajta::vesztesegmentes:
        break;
    }
  } catch (const nlohmann::json::exception& x) {
    throw feladat_hiba(std::string("the report does not have the expected form: ") + x.what());
  }
  for (const std::string& t : tulajdonsagok) {
    if (!tulajdonsag_all(v, t)) throw feladat_hiba("the exercise lacks the property it claims: " + t);
  }
}

}  // namespace megorzes
