// The repair of a given decomposition: sub-schemas to add so that it
// preserves the dependencies and its join is lossless. The dependencies of
// a minimal cover that the decomposition loses (or, when the cover could not
// be finished within its budget, the input's lost dependencies with their
// missing names, left sides reduced) are grouped by left side into
// X ∪ Y1 ∪ Y2 ...; a group that another group or an existing sub-schema
// holds is dropped, and so is each group (in order) without which the rest
// still preserves everything. When the join is still lossy, one sub-schema
// holding a key is added. The result is checked by the engine and the
// lossless-join test of felbontas_proba.h;
// for each added sub-schema it says which lost dependencies it restores.
// The grouping is a heuristic: with more than one sub-schema added, a repair
// with fewer could exist. Cost: one engine run with the cover, the closures
// of the reductions (within the budget), one engine run per group tried and
// up to two per added sub-schema for what it restores (while the budget
// allows, each counted as felbontas_proba::futas_koltseg()), then the final
// checks: the engine on the lost dependencies alone (the others stay
// preserved when sub-schemas are added) and the lossless-join test of
// felbontas_proba.h.
#ifndef MEGORZES_TERVEZES_JAVITAS_H_
#define MEGORZES_TERVEZES_JAVITAS_H_

#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct javitas {
  bool kell = false;  // the decomposition loses a dependency or its join is lossy
  std::vector<id_halmaz> hozzaadott;
  // For each added sub-schema, ascending: the input's lost dependencies that
  // need it (without it they would be lost again); a dependency that can do
  // without each one is listed under the first that completes it in order.
  std::vector<std::vector<std::uint32_t>> helyreallit;
  bool helyreallit_ismert = true;  // false: the budget did not allow finding them
  bool kulcs_resz = false;         // the last added sub-schema is there to hold a key
  bool kulcs_kesz = true;          // and that is a key, not only a superkey
  // The engine's and the chase's verdicts on the repaired decomposition.
  bool megorzo = false;
  bool veszteseg_mentes = false;
  bool lehet_kisebb = false;  // more than one sub-schema added: fewer could do
};

// The repair of b's decomposition, given which of b's dependencies it
// preserves and whether its join is lossless, and a minimal cover G of b's
// dependencies. kulcs: a key of all names to use when one is needed (null:
// one is looked for here; kulcs_kesz false: the given one is a superkey).
// An input without names needs no repair.
javitas javit(const bemenet& b, const std::vector<char>& megorzott, bool veszteseg_mentes, const fedes& G,
              const id_halmaz* kulcs, bool kulcs_kesz, munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_JAVITAS_H_
