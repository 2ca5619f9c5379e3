// The repair of a given decomposition: sub-schemas to add so that it
// preserves the dependencies and its join is lossless. The dependencies of
// a minimal cover that the decomposition loses (or, without a minimal cover,
// the input's lost dependencies with their missing names, left sides
// reduced as the cover reduces them) are grouped by left side into
// X ∪ Y1 ∪ Y2 ...; a group that another group or an existing sub-schema
// holds is dropped, and so is each group (in order) without which the rest
// still preserves everything. When the join is still lossy, one sub-schema
// holding a key is added. The result is checked by the engine and the
// lossless-join test of felbontas_proba.h;
// for each added sub-schema it says which lost dependencies it restores.
// The grouping is a heuristic: with more than one sub-schema added, a repair
// with fewer could exist. Cost: one engine run with the cover (none without
// a cover when the missing names are known), the closures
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

// What the caller knows of b's decomposition already (the report does).
struct ismert_itelet {
  std::vector<char> megorzott;  // for each dependency of b, whether it is preserved
  // For each dependency of b, its right names outside the fixpoint of its
  // left side (null: the engine finds them when needed).
  const std::vector<id_halmaz>* hianyzo = nullptr;
  bool veszteseg_mentes = false;
};

// The repair of b's decomposition; F: b's dependencies as sets. G: a minimal
// cover of them (null: repair from the input's lost dependencies). kulcs: a
// key of all names to use when one is needed (null: one is looked for here;
// kulcs_kesz false: the given one is a superkey). An input without names
// needs no repair.
javitas javit(const bemenet& b, const std::vector<halmaz_fugg>& F, const ismert_itelet& it, const fedes* G,
              const id_halmaz* kulcs, bool kulcs_kesz, munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_JAVITAS_H_
