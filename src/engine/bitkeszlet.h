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

  // Appends the elements to ki in ascending order and empties the set, which
  // must hold nothing outside [tol, ig]. Costs a word per 64 possible elements
  // of the range, however many elements there are.
  template <class Lista>
  void kiurit(std::uint32_t tol, std::uint32_t ig, Lista& ki) {
    for (std::size_t w = tol >> 6; w <= (ig >> 6); ++w) {
      std::uint64_t szo = szavak_[w];
      szavak_[w] = 0;
      while (szo != 0) {
        ki.push_back(static_cast<std::uint32_t>((w << 6) + static_cast<std::size_t>(also_bit(szo))));
        szo &= szo - 1;
      }
    }
  }

  // The number of set bits of x.
  static int bitek_szama(std::uint64_t x) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_popcountll(x);
#else
    int n = 0;
    for (; x != 0; x &= x - 1) ++n;
    return n;
#endif
  }

  // The position of the lowest set bit of x (x is not 0).
  static int also_bit(std::uint64_t x) {
#if defined(__GNUC__) || defined(__clang__)
    return __builtin_ctzll(x);
#else
    int n = 0;
    while ((x & 1) == 0) {
      x >>= 1;
      ++n;
    }
    return n;
#endif
  }

 private:
  std::vector<std::uint64_t> szavak_;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_BITKESZLET_H_
