/*
 * Threads each non-empty set onto the list of its first node, where belep later finds it.
 */
#include "engine/figyelt_halmazok.h"

#include <utility>

namespace megorzes {

// halmazok_ must stay declared before poz_ and kov_, which take their size from it after the move.
figyelt_halmazok::figyelt_halmazok(id_listak halmazok, std::size_t csucsok)
    : halmazok_(std::move(halmazok)),
      poz_(halmazok_.size(), 0),
      kov_(halmazok_.size(), kNincs),
      fej_(csucsok, kNincs),
      nevezo_(csucsok, 0) {
  // Each set first watches its first node.
  for (std::size_t s = halmazok_.size(); s-- > 0;) {
    const id_szelet h = halmazok_[s];
    for (std::uint32_t c : h) nevezo_[c] = 1;
    if (h.empty()) continue;
    const std::uint32_t c = *h.begin();
    // Prepending while s runs downward leaves each list in ascending set order.
    kov_[s] = fej_[c];
    fej_[c] = static_cast<std::uint32_t>(s);
  }
}

}  // namespace megorzes
