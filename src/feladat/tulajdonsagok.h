// The properties a teacher asks of each kind of exercise, and their test by
// the plain judge (maszkos_biro.h). Odd-numbered and even-numbered
// exercises of a kind differ where a kind has two sides (variant 0 and 1):
//   preserving: "one_lost" + "not_preserving" | "recovered_by_union" + "preserving"
//     (a dependency that no single sub-schema's projection implies, implied by
//     their union)
//   lossless:   "lossy" | "lossless"
//   keys:       "two_keys" (two or more candidate keys)
//   cover:      "extraneous_left" (+ "redundant_dependency" above easy)
//   nf:         "3nf_not_bcnf" (a sub-schema in 3NF but not in BCNF)
//   bcnf:       "not_bcnf" + "bcnf_not_preserving" | "not_bcnf" + "bcnf_preserving"
//   synthesis:  "not_3nf"
//   repair:     "not_preserving" (+ "one_lost" in variant 0)
//   closure:    "compound_left" (a left side of two or more names fires),
//               "not_all" (X+ is not every name), "grows" (X+ adds two or more)
// Cost: one property costs what its judge does (exponential in the names).
#ifndef MEGORZES_FELADAT_TULAJDONSAGOK_H_
#define MEGORZES_FELADAT_TULAJDONSAGOK_H_

#include <string>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/feladat_vaz.h"

namespace megorzes {

// 0 for odd exercise numbers, 1 for even ones.
int valtozat(int sorszam);

std::vector<std::string> kert_tulajdonsagok(feladat_fajta f, feladat_szint sz, int sorszam);

// True when the skeleton has property t (one of the names above); false for
// an unknown name.
bool tulajdonsag_all(const feladat_vaz& v, const std::string& t);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_TULAJDONSAGOK_H_
