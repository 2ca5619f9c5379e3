// The textbook BCNF decomposition of every name of an input: while a part R
// is not in BCNF, take a dependency X->Y that breaks BCNF in R (X ⊆ R, X+
// adds a name of R to X, X+ is not all of R) and split R into X+ ∩ R and
// R \ (X+ \ X). Both parts are smaller than R and share X, which determines
// the first, so every split, and the whole result, is a lossless join.
// The choice is fixed, so that the answer can be followed: the first part in
// the list that is not in BCNF (a split puts its two parts, X+ ∩ R first, in
// the place of R), and in it the first dependency of the input (in input
// order) that breaks BCNF there as written: its left side lies in R, its
// right side has a name of R outside the left, and the left side's closure
// is not all of R; the split then takes the whole closure. When none does, the
// first dependency of the cover of R's projection (vetulet.h: smaller left
// sides first) that does. Other choices give other decompositions: each in
// BCNF and lossless, but they may lose other dependencies.
// A part is in BCNF when no dependency of its projection breaks it; decided
// exactly when its projection is found whole (nf_korlatok: at most 20 names
// of R on a left side), otherwise the part stays, the result is flagged not
// complete, never guessed. Parts that another part holds are dropped at the
// end. Then the input's dependencies (as written) that the result loses, as
// the engine decides them, each with its proof (elveszett_bizonyitek.h),
// and the chase's verdict on the join (tabla_kovetes.h).
// Cost: one closure under F (O(size of F)) per distinct left side of F that
// some part holds, once; per part a pass over F (O(size of F) plus |X+|
// per left side inside R, the budget asked before each dependency) and,
// when no dependency of F breaks it, its
// projection (vetulet.h: up to 2^w closures); per split O(|R| + |X+|); then
// the engine run and the chase (rows x columns cells) on the result. All
// within the work budget, past which the parts not yet decided stay as they
// are (flagged); the checks run only when the budget still holds them.
#ifndef MEGORZES_TERVEZES_BCNF_FELBONTAS_H_
#define MEGORZES_TERVEZES_BCNF_FELBONTAS_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/elveszett_bizonyitek.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"
#include "tervezes/normalforma.h"

namespace megorzes {

struct bcnf_lepes {
  id_halmaz resz;      // R, the part split
  halmaz_fugg sertes;  // X -> (X+ ∩ R) \ X: holds on R, X is no superkey of R
  std::uint32_t fugg;  // the input's dependency (from 0) whose left side is X, or kNincs: from the projection
  id_halmaz lezart;    // X+ under every dependency of the input
  id_halmaz elso;      // X+ ∩ R
  id_halmaz masodik;   // R \ (X+ \ X)
};

struct bcnf_felbontas {
  std::vector<id_halmaz> reszek;     // in the order the splits leave them
  std::vector<bcnf_lepes> lepesek;   // every split, in order
  std::vector<id_halmaz> elhagyott;  // parts dropped at the end, as another part holds them
  // Every part was shown to be in BCNF; otherwise eldontetlen says why the
  // first part not decided (eldontetlen_resz, index into reszek) was not.
  bool teljes = true;
  enum class miert { semmi, szeles, keret, sok_fugg };
  miert eldontetlen = miert::semmi;
  std::size_t eldontetlen_resz = 0;
  std::size_t szelesseg = 0;  // names of that part on a left side (miert::szeles)
  // The checks of the result: the lost dependencies (elveszett.kesz false:
  // not run, the budget was spent) and the chase (ellenorizve).
  elveszett_lista elveszett;
  bool ellenorizve = false;
  bool veszteseg_mentes = false;
};

// The decomposition of every name of b (F: b's dependencies as sets).
bcnf_felbontas bcnf_felbont(const bemenet& b, const std::vector<halmaz_fugg>& F, const nf_korlatok& korlat,
                            munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_BCNF_FELBONTAS_H_
