// Counters that count down, all reset in O(1): a counter untouched since the
// last uj_kor() starts from the value its first caller gives. Used for "left
// names still missing" of dependencies and of learned sets, where most
// counters of one round are never touched.
// Cost: O(1) per operation and per uj_kor(); a counter and a stamp per id.
#ifndef MEGORZES_ENGINE_LUSTA_SZAMLALOK_H_
#define MEGORZES_ENGINE_LUSTA_SZAMLALOK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/belyegzett_halmaz.h"

namespace megorzes {

class lusta_szamlalok {
 public:
  explicit lusta_szamlalok(std::size_t n = 0) : erintett_(n), ertek_(n, 0) {}

  void bovit(std::size_t n) {
    erintett_.bovit(n);
    ertek_.resize(n, 0);
  }
  // Every counter back to its starting value.
  void uj_kor() { erintett_.uj_kor(); }
  // Counts counter i down by one; kezdo is its value before its first count
  // in this round. Returns the new value.
  std::uint32_t csokkent(std::uint32_t i, std::uint32_t kezdo) {
    if (erintett_.betesz(i)) ertek_[i] = kezdo;
    return --ertek_[i];
  }

 private:
  belyegzett_halmaz erintett_;
  std::vector<std::uint32_t> ertek_;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_LUSTA_SZAMLALOK_H_
