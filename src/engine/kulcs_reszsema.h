// A sub-schema whose closure under the dependencies holds every name of the
// input. When the decomposition preserves the dependencies, the join is
// lossless exactly when there is one (Biskup, Dayal and Bernstein): its row
// of the tableau becomes fully distinguished, since its closure can be
// derived by dependencies that lie inside sub-schemas, each copying
// distinguished symbols from the row of the sub-schema that holds it. So a
// preserving decomposition needs no chase. Whatever the decomposition, row i
// ends distinguished only in columns of its sub-schema's closure (value the
// tableau in two tuples that agree exactly on that closure: row i the first,
// every other row the second; the chase only equates symbols of equal
// value), so without such a sub-schema the join is lossy.
// Cost: a closure under every dependency from each sub-schema that holds
// every name no dependency yields and is not inside the largest closure
// found so far, each O(what it reaches); memory linear in the input. The
// test is superlinear in the worst case, because each such sub-schema needs
// its own closure: sub-schemas {s,ai} with ai->bi, bi->ai and one chain
// s->c1->...->cL walk the chain once per sub-schema (L x their number).
#ifndef MEGORZES_ENGINE_KULCS_RESZSEMA_H_
#define MEGORZES_ENGINE_KULCS_RESZSEMA_H_

#include <cstdint>

#include "compact/bemenet.h"

namespace megorzes {

// The first sub-schema whose closure holds every name, or 0xFFFFFFFF.
std::uint32_t kulcs_reszsema(const bemenet& b);

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_KULCS_RESZSEMA_H_
