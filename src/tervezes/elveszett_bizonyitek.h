// The dependencies of an input that a decomposition loses, each with what
// proves it: Z, the fixpoint of its left side over the sub-schemas (its
// closure under the union of the projections), the names of its right side
// outside Z, and, for up to kTanuReszek sub-schemas, each one's witness that
// it adds nothing to Z: Z ∩ Ri and (Z ∩ Ri)+ ∩ Ri. The verdicts are those of
// the preservation engine (megorzes_vizsgalo), as megorzes gives them.
// Cost: a copy of the input with the sub-schemas, one engine run over it
// (megorzes_vizsgalo.h), and per lost dependency one fixpoint plus one
// closure under F (O(size of F)) per sub-schema for the witnesses; all
// counted into the work budget (the engine's own steps as it counts them),
// which is asked before the run and before each dependency: past it the
// list is not given at all.
#ifndef MEGORZES_TERVEZES_ELVESZETT_BIZONYITEK_H_
#define MEGORZES_TERVEZES_ELVESZETT_BIZONYITEK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

// A sub-schema's part in the proof that Z is closed.
struct resz_tanu {
  id_halmaz metszet;  // Z ∩ Ri
  id_halmaz lezart;   // (Z ∩ Ri)+ ∩ Ri, which lies in Z
};

struct elveszett_fugg {
  std::uint32_t fugg = 0;  // the input's dependency, from 0
  id_halmaz z;
  id_halmaz hianyzo;             // Y \ Z
  std::vector<resz_tanu> tanuk;  // one per sub-schema; none beyond kTanuReszek of them
};

struct elveszett_lista {
  static constexpr std::size_t kTanuReszek = 12;
  bool kesz = false;  // false: the budget did not allow the engine's verdicts and proofs
  std::vector<elveszett_fugg> fuggosegek;
};

// The input b with the sub-schemas R instead of its own.
bemenet reszekkel(const bemenet& b, const std::vector<id_halmaz>& R);

// What the engine charges for one run over b, in the steps of a work budget
// (as felbontas_proba.h counts it).
std::uint64_t motor_koltseg(const bemenet& b);

// The dependencies of b (F: the same as sets) that the decomposition R
// loses, in input order, at most max_db of them, each with its proof.
elveszett_lista elveszettek(const bemenet& b, const std::vector<halmaz_fugg>& F,
                            const std::vector<id_halmaz>& R, std::size_t max_db, munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_ELVESZETT_BIZONYITEK_H_
