/*
 * Turns an exercise's kind, level and number into the property names it must show, and tests a
 * skeleton for one such name with the biro functions. The two halves meet only through the
 * strings: a name returned by kert_tulajdonsagok needs a branch of the same spelling in
 * tulajdonsag_all, or the test yields false for it. Nothing is kept between calls.
 */
#include "feladat/tulajdonsagok.h"

#include <algorithm>

namespace megorzes {

using biro::maszk;

int valtozat(int sorszam) { return sorszam % 2 == 0 ? 1 : 0; }

std::vector<std::string> kert_tulajdonsagok(feladat_fajta f, feladat_szint sz, int sorszam) {
  const int v = valtozat(sorszam);
  switch (f) {
    case feladat_fajta::megorzo:
      // Both arms spell out the vector type because a braced list cannot be an operand of the
      // conditional operator.
      return v == 0 ? std::vector<std::string>{"one_lost", "not_preserving"}
                    : std::vector<std::string>{"recovered_by_union", "preserving"};
    case feladat_fajta::vesztesegmentes:
      return {v == 0 ? "lossy" : "lossless"};
    case feladat_fajta::kulcsok:
      return {"two_keys"};
    case feladat_fajta::fedes:
      if (sz == feladat_szint::konnyu) return {"extraneous_left"};
      return {"extraneous_left", "redundant_dependency"};
    case feladat_fajta::nf:
      return {"3nf_not_bcnf"};
    case feladat_fajta::bcnf:
      return {"not_bcnf", v == 0 ? "bcnf_not_preserving" : "bcnf_preserving"};
    case feladat_fajta::szintezis:
      return {"not_3nf"};
    case feladat_fajta::javitas:
      if (v == 0) return {"not_preserving", "one_lost"};
      return {"not_preserving"};
    case feladat_fajta::lezart:
      return {"compound_left", "not_all", "grows"};
  }
  return {};
}

namespace {

std::size_t elveszett_szam(const feladat_vaz& v) {
  std::size_t n = 0;
  for (std::size_t d = 0; d < v.F.size(); ++d) n += biro::megorzott(v.reszek, v.F, d) ? 0 : 1;
  return n;
}

// A dependency that the projection of no single sub-schema implies while
// the union of the projections does.
bool unio_hozza_vissza(const feladat_vaz& v) {
  for (std::size_t d = 0; d < v.F.size(); ++d) {
    const biro::mfugg& f = v.F[d];
    // With A -> B, B -> C, C -> A split into AB and BC, neither part holds C -> A, yet BC gives C
    // -> B and AB gives B -> A, so the union brings it back.
    const bool egyben = std::any_of(v.reszek.begin(), v.reszek.end(), [&](maszk r) {
      return biro::resze(f.jobb, biro::egy_vetulet_lezartja(f.bal, r, v.F));
    });
    if (!egyben && biro::megorzott(v.reszek, v.F, d)) return true;
  }
  return false;
}

bool redundans(const feladat_vaz& v) {
  for (std::size_t d = 0; d < v.F.size(); ++d) {
    // A copy without dependency d, taken out by position, so two equal dependencies make each
    // other redundant. Of A -> B, B -> C, A -> C the last is redundant: A still reaches C.
    std::vector<biro::mfugg> tobbi = v.F;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(d));
    if (biro::resze(v.F[d].jobb, biro::lezart(v.F[d].bal, tobbi))) return true;
  }
  return false;
}

// The closure of the set asked, dependency by dependency as they fire: true
// when one with two or more left names adds a name.
bool osszetett_bal_tuzel(const feladat_vaz& v) {
  // x grows within a pass, so the order of F matters: from AB, A -> C listed before AB -> C adds C
  // first and the compound one never fires; listed after it, the result is true. A further pass
  // needs a new name in x, so the loop ends.
  maszk x = v.kerdezett;
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (const biro::mfugg& f : v.F) {
      if (biro::resze(f.bal, x) && !biro::resze(f.jobb, x)) {
        if (biro::elemszam(f.bal) >= 2) return true;
        x |= f.jobb;
        valtozott = true;
      }
    }
  }
  return false;
}

}  // namespace

bool tulajdonsag_all(const feladat_vaz& v, const std::string& t) {
  if (t == "one_lost") return elveszett_szam(v) == 1;
  if (t == "not_preserving") return !biro::megorzo(v.reszek, v.F);
  if (t == "preserving") return biro::megorzo(v.reszek, v.F);
  if (t == "recovered_by_union") return unio_hozza_vissza(v);
  if (t == "lossy") return !biro::vesztesegmentes(v.reszek, v.n, v.F);
  if (t == "lossless") return biro::vesztesegmentes(v.reszek, v.n, v.F);
  if (t == "two_keys") return biro::kulcsok(v.mind(), v.F).size() >= 2;
  if (t == "extraneous_left") {
    for (std::size_t d = 0; d < v.F.size(); ++d) {
      if (biro::folosleges_bal_nev(v.F, d)) return true;
    }
    return false;
  }
  if (t == "redundant_dependency") return redundans(v);
  if (t == "3nf_not_bcnf") {
    // Exactly 3: a sub-schema in BCNF gives 4 and does not count.
    return std::any_of(v.reszek.begin(), v.reszek.end(),
                       [&](maszk r) { return biro::normalforma(r, v.F) == 3; });
  }
  if (t == "not_bcnf") return biro::normalforma(v.mind(), v.F) < 4;
  if (t == "bcnf_not_preserving") return !biro::bcnf_megorzo_letezik(v.n, v.F);
  if (t == "bcnf_preserving") return biro::bcnf_megorzo_letezik(v.n, v.F);
  if (t == "not_3nf") return biro::normalforma(v.mind(), v.F) < 3;
  if (t == "compound_left") return osszetett_bal_tuzel(v);
  if (t == "not_all") return biro::lezart(v.kerdezett, v.F) != v.mind();
  // The asked names are masked out before counting: X = AB with closure ABCD adds two.
  if (t == "grows") return biro::elemszam(biro::lezart(v.kerdezett, v.F) & ~v.kerdezett) >= 2;
  return false;
}

}  // namespace megorzes
