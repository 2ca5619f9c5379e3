// Whether every name of an input has a lossless decomposition into
// sub-schemas in BCNF that preserves every dependency, decided exactly for
// inputs of at most kMaxNevek names; beyond that, or when the work budget
// runs out, not decided (never guessed).
// Why a search over the largest BCNF sub-schemas is exact: BCNF passes to
// every subset of a sub-schema (a dependency X->a of the projection onto
// T ⊆ S holds on S, where X must be a superkey of S, so of T too), and a
// decomposition only preserves and joins more when a sub-schema grows or
// one is added. So if any BCNF decomposition preserves every dependency and
// is lossless, the largest BCNF sub-schemas, all of them together, do too;
// and together they are always lossless, since the textbook decomposition
// lies inside them. If they lose a dependency, every BCNF decomposition
// loses it: that dependency with its proof (elveszett_bizonyitek.h) is the
// proof by search that none exists. If they lose none, a few of them do the
// same: the answer is a small set of them, picked by the dependencies (for
// each one not yet preserved, the first largest sub-schema that holds its
// names; then one whose closure is every name, for the join), else all of
// them; then each is dropped whose removal keeps both properties. The answer
// is checked again by the engine and the chase.
// Cost, n names: the closure of each of the 2^n sets (bit masks, O(|F|) per
// pass, few passes since a set starts from the closure of itself without
// its lowest name), at most n^2/4 marks per set of the sets it keeps out of
// BCNF and n per set to spread them upwards and to find the largest; then
// per set dropped or tried a bit-mask fixpoint (O(|F| · sets · passes)), one
// engine run over the largest sets when they lose something, and one engine
// run and one chase on the answer. All counted into the work budget.
#ifndef MEGORZES_TERVEZES_BCNF_MEGORZO_H_
#define MEGORZES_TERVEZES_BCNF_MEGORZO_H_

#include <cstddef>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/elveszett_bizonyitek.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct bcnf_megorzo {
  static constexpr std::size_t kMaxNevek = 12;

  enum class valasz { van, nincs, nem_eldontott };
  valasz v = valasz::nem_eldontott;
  enum class miert { semmi, nevek, keret };
  miert eldontetlen = miert::semmi;  // nem_eldontott: too many names, or the budget ran out
  // The largest sub-schemas in BCNF, ascending by their names (when decided).
  std::vector<id_halmaz> legnagyobbak;
  // van: a lossless, dependency-preserving decomposition into BCNF
  // sub-schemas, and the engine's and the chase's verdicts on it.
  std::vector<id_halmaz> reszek;
  bool megorzo = false;
  bool veszteseg_mentes = false;
  // nincs: the first dependency of the input (as written) that all the
  // largest BCNF sub-schemas together lose, with its proof.
  elveszett_fugg bizonyitek;
};

// The answer for every name of b (F: b's dependencies as sets).
bcnf_megorzo bcnf_megorzot_keres(const bemenet& b, const std::vector<halmaz_fugg>& F, munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_BCNF_MEGORZO_H_
