// The order in which the verdict asks about the dependencies that need a
// fixpoint: those whose left side lies further down the dependency graph
// first. The fixpoint of an upstream left side usually takes in downstream
// left sides, and then finds their fixpoints among the learned sets instead
// of walking them again. Any order gives the same verdict.
// Cost: one depth-first walk, O(names + total size of the dependencies),
// and a stable sort of the dependencies by their key, O(m log m).
#ifndef MEGORZES_ENGINE_TESZTELESI_SORREND_H_
#define MEGORZES_ENGINE_TESZTELESI_SORREND_H_

#include <cstdint>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

// fuggosegek (dependency indexes) reordered: by the latest finishing time,
// over its left attributes that lie in some sub-schema, of a depth-first walk
// from attribute to dependency to right attribute; ties keep their order.
std::vector<std::uint32_t> tesztelesi_sorrend(const bemenet& b, std::vector<std::uint32_t> fuggosegek);

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_TESZTELESI_SORREND_H_
