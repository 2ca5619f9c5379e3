// The repair of a given decomposition: sub-schemas to add so that it
// preserves the dependencies and its join is lossless. A first repair: the
// dependencies of a minimal cover that the decomposition loses (or, without
// a minimal cover, the input's lost dependencies with their missing names,
// left sides reduced as the cover reduces them) grouped by left side into
// X ∪ Y1 ∪ Y2 ...; a group that another group or an existing sub-schema
// holds is dropped, and so is each group (in order) without which the rest
// still preserves everything; a sub-schema holding a key when the join is
// still lossy. Then it is reduced: an added sub-schema goes, or one of its
// names (in ascending order), while the rest still repairs, until nothing
// can go; the result is irredundant and reduced. For an input of at most
// javitas_keresese::kMaxNevek (7) names the search of javitas_kereses.h
// replaces it with the narrowest reduced repair whose added sub-schemas are
// all in 3NF (all the names in one only when the first repair is that),
// looked for up to the width of the first (twice that when it has a
// sub-schema below 3NF), and decides whether one in BCNF only exists. The
// result is checked by the engine and the lossless-join test of
// felbontas_proba.h;
// for each added sub-schema it says which lost dependencies it restores
// (and which only together with another), which input sub-schemas it holds
// (they may be dropped) and its normal form.
// Cost: one engine run with the cover (none without a cover when the missing
// names are known), the closures of the reductions, one engine run (each
// counted as felbontas_proba::futas_koltseg()) per group tried and per
// sub-schema or name the reduction tries, the search (small inputs only),
// up to three runs per added sub-schema for what it restores and one normal
// form each (normalforma.h), all within the budget: what it cut short is
// flagged; then the final checks: the engine on the lost dependencies alone
// (the others stay preserved when sub-schemas are added) and the
// lossless-join test.
#ifndef MEGORZES_TERVEZES_JAVITAS_H_
#define MEGORZES_TERVEZES_JAVITAS_H_

#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/munkakeret.h"
#include "tervezes/normalforma.h"

namespace megorzes {

struct javitas {
  bool kell = false;  // the decomposition loses a dependency or its join is lossy
  std::vector<id_halmaz> hozzaadott;
  // For each added sub-schema, ascending: the input's lost dependencies that
  // need it (without it they would be lost again); a dependency that can do
  // without each one is listed under the first that completes it in order.
  std::vector<std::vector<std::uint32_t>> helyreallit;
  bool helyreallit_ismert = true;  // false: the budget did not allow finding them
  // Of helyreallit[i], those that the input's sub-schemas with the i-th
  // added one alone still lose: restored only together with another.
  std::vector<std::vector<std::uint32_t>> egyutt;
  bool egyutt_ismert = true;
  // For each added sub-schema: the input's sub-schemas (indices) it holds,
  // which may then be dropped; its normal form under the projection; whether
  // it holds a key of all names where the input's join was lossy.
  std::vector<std::vector<std::uint32_t>> tartalmaz;
  std::vector<nf_eredmeny> formak;
  std::vector<char> kulcsot_tart;
  bool kulcs_resz = false;  // the last added sub-schema is there only to hold a key
  bool kulcs_kesz = true;   // and that is a key, not only a superkey
  // The engine's and the chase's verdicts on the repaired decomposition.
  bool megorzo = false;
  bool veszteseg_mentes = false;
  bool veszteseget_javit = false;  // the input's join was lossy, the repaired one is not
  bool szukitett = false;          // the reduction finished: irredundant and reduced
  // The search of javitas_kereses.h finished and found the repair: no
  // narrower reduced one with every added sub-schema in 3NF (none of all
  // the names) exists.
  bool keresett = false;
  int bcnf_van = -1;          // a repair adding BCNF sub-schemas only: 1 exists, 0 none, -1 not decided
  bool lehet_kisebb = false;  // not searched: a narrower repair may exist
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
