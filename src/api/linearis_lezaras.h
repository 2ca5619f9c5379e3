// The closure of an attribute list under a list of dependencies, with the
// list contract of the model: when no dependency fires the result is X
// unchanged (order and repetitions kept); otherwise it is X and the right
// sides of every fired dependency, ascending, each name once.
#ifndef MEGORZES_API_LINEARIS_LEZARAS_H_
#define MEGORZES_API_LINEARIS_LEZARAS_H_

#include <vector>

#include "model/attr_lista.h"
#include "model/fugg.h"

namespace megorzes {

// A dependency fires only when every name of its left side is in the result
// (an empty left side fires at once). R, the universe, does not change the
// closure; it is taken for the callers that name it.
attr_lista linearis_lezaras(const attr_lista& R, const std::vector<fugg>& F, const attr_lista& X);

}  // namespace megorzes

#endif  // MEGORZES_API_LINEARIS_LEZARAS_H_
