// Which sub-schemas of a proposal another one holds: a set goes when it lies
// in another proposed set (of two equal ones the later goes) or in a set
// kept anyway (an existing sub-schema). Each set is compared only with the
// sets that hold its rarest name: O(Σ over sets of |S| · that name's sets).
#ifndef MEGORZES_TERVEZES_TARTALMAZOTT_H_
#define MEGORZES_TERVEZES_TARTALMAZOTT_H_

#include <cstddef>
#include <vector>

#include "tervezes/halmaz_fugg.h"

namespace megorzes {

// For each set of s, 1 when it goes; names below nevek.
std::vector<char> tartalmazottak(const std::vector<id_halmaz>& s, const std::vector<id_halmaz>& maradok,
                                 std::size_t nevek);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_TARTALMAZOTT_H_
