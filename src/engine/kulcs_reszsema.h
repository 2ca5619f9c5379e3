// A sub-schema whose closure under the dependencies holds every name of the
// input. When the decomposition preserves the dependencies, such a
// sub-schema's row of the lossless-join tableau becomes fully distinguished:
// its closure can be derived by dependencies that lie inside sub-schemas,
// and each of them copies distinguished symbols from the row of the
// sub-schema that holds it. So the chase need not run.
#ifndef MEGORZES_ENGINE_KULCS_RESZSEMA_H_
#define MEGORZES_ENGINE_KULCS_RESZSEMA_H_

#include <cstdint>

#include "compact/bemenet.h"

namespace megorzes {

// The first sub-schema whose closure holds every name, or 0xFFFFFFFF. The
// closures together fire at most munka_keret dependencies (0: no limit);
// past it the answer is 0xFFFFFFFF too.
std::uint32_t kulcs_reszsema(const bemenet& b, std::size_t munka_keret);

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_KULCS_RESZSEMA_H_
