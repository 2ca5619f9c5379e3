// A set of integers below a bound, one bit each. It is emptied element by
// element by whoever knows what it put in, so that a set used over and over
// costs a bit per possible element and nothing per use.
#ifndef MEGORZES_ENGINE_BITKESZLET_H_
#define MEGORZES_ENGINE_BITKESZLET_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace megorzes {

class bitkeszlet {
 public:
  explicit bitkeszlet(std::size_t n = 0) : szavak_((n + 63) / 64, 0) {}
  bool van(std::uint32_t i) const { return (szavak_[i >> 6] >> (i & 63)) & 1; }
  void betesz(std::uint32_t i) { szavak_[i >> 6] |= std::uint64_t{1} << (i & 63); }
  void kivesz(std::uint32_t i) { szavak_[i >> 6] &= ~(std::uint64_t{1} << (i & 63)); }

 private:
  std::vector<std::uint64_t> szavak_;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_BITKESZLET_H_
