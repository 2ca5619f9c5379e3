// The closure engines of one input that the fixpoints use, built when the
// first fixpoint needs them: many inputs are decided without one, and these
// are the largest part of the engine's memory. Closures under every
// dependency over the components of the whole list give (Z ∩ Ri)+; closures
// under the dependencies inside one sub-schema (each a projected dependency)
// keep Z closed; the closure of the empty set, where sub-schemas hold it, is
// in every Z. Cost: linear in the input, once.
#ifndef MEGORZES_ENGINE_LEZAROK_H_
#define MEGORZES_ENGINE_LEZAROK_H_

#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/komponensek.h"
#include "engine/lezaro.h"
#include "engine/reszsema_index.h"

namespace megorzes {

struct lezarok {
  bool kesz = false;
  komponensek mind_komp;
  lezaro mind;
  bool van_belso = false;  // some dependency lies inside one sub-schema
  komponensek belso_komp;
  lezaro belso;
  std::vector<std::uint32_t> ures_lezart;  // the closure of the empty set, where sub-schemas hold it
  std::vector<std::uint8_t> semmibol;      // per attribute: in the closure of the empty set (empty: none is)

  // Builds them unless built.
  void epit(const bemenet& b, const reszsema_index& ix, const std::vector<std::uint32_t>& belso_fuggosegek,
            bool van_ures_bal);
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_LEZAROK_H_
