// A set over the ids below a bound, emptied in O(1): an id is in the set when
// its stamp equals the current epoch, and uj_kor() starts a new epoch. Only
// when the epoch counter wraps round are the stamps reset, here and nowhere
// else. The stamp type is a parameter so that a test can make it wrap soon.
// Cost: O(1) for every insert, test and uj_kor(), and a stamp per id below
// the bound; the reset when the epoch wraps is O(bound), once in 2^bits
// rounds.
#ifndef MEGORZES_ENGINE_BELYEGZETT_HALMAZ_H_
#define MEGORZES_ENGINE_BELYEGZETT_HALMAZ_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

namespace megorzes {

template <class Belyeg = std::uint32_t>
class belyegzett_halmaz_t {
 public:
  // Empty, over the ids below n.
  explicit belyegzett_halmaz_t(std::size_t n = 0) : belyeg_(n, 0) {}

  std::size_t hatar() const { return belyeg_.size(); }
  // Room for ids below n (n not below hatar()); the new ones are not in the set.
  void bovit(std::size_t n) { belyeg_.resize(n, 0); }

  // Empties the set.
  void uj_kor() {
    if (kor_ == std::numeric_limits<Belyeg>::max()) {
      // The next epoch would wrap round to stamps still in the array.
      std::fill(belyeg_.begin(), belyeg_.end(), Belyeg{0});
      kor_ = 0;
    }
    ++kor_;
  }

  bool van(std::uint32_t i) const { return belyeg_[i] == kor_; }
  // True when i was not in the set before.
  bool betesz(std::uint32_t i) {
    if (belyeg_[i] == kor_) return false;
    belyeg_[i] = kor_;
    return true;
  }
  // Stamp 0 is never current: the epoch starts at 1.
  void kivesz(std::uint32_t i) { belyeg_[i] = 0; }

 private:
  std::vector<Belyeg> belyeg_;
  Belyeg kor_ = 1;
};

using belyegzett_halmaz = belyegzett_halmaz_t<>;

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_BELYEGZETT_HALMAZ_H_
