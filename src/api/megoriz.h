// The dependency-preservation test as the library's embedding API: the
// verdict text for a decomposition and its dependencies given as value lists
// (dekomp, fugg). The program itself reads straight into the compact form
// (compact/bemenet.h) and asks engine/fuggosegorzo.h; both give the same
// verdict. Closures are true closures: a dependency fires only when its
// whole left side is present.
#ifndef MEGORZES_API_MEGORIZ_H_
#define MEGORZES_API_MEGORIZ_H_

#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "model/dekomp.h"
#include "model/fugg.h"
#include "model/itelet.h"

namespace megorzes {

// kFuggosegorzo or kNemFuggosegorzo, for a compact input and for value lists.
std::string megoriz(const bemenet& b);
std::string megoriz(const std::vector<dekomp>& dekompok, const std::vector<fugg>& fuggosegek);

}  // namespace megorzes

#endif  // MEGORZES_API_MEGORIZ_H_
