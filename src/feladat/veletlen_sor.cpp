/*
 * Expands a seed and a stream number into four words of state that every draw advances. The
 * bounded draw and the shuffle both rest on kovetkezo(), so the same calls must come in the same
 * order to repeat a result.
 */
#include "feladat/veletlen_sor.h"

namespace megorzes {

namespace {

std::uint64_t splitmix64(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30U)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27U)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31U);
}

std::uint64_t forgat(std::uint64_t x, unsigned k) { return (x << k) | (x >> (64U - k)); }

}  // namespace

veletlen_sor::veletlen_sor(std::uint64_t mag, std::uint64_t folyam) {
  std::uint64_t x = mag ^ (folyam * 0xD1B54A32D192ED03ULL);
  for (std::uint64_t& s : s_) s = splitmix64(x);
}

std::uint64_t veletlen_sor::kovetkezo() {
  const std::uint64_t eredmeny = forgat(s_[1] * 5U, 7U) * 9U;
  // Taken before s_[1] changes below; the later xor needs the old value.
  const std::uint64_t t = s_[1] << 17U;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = forgat(s_[3], 45U);
  return eredmeny;
}

std::uint32_t veletlen_sor::also(std::uint32_t n) {
  // The largest multiple of n that fits in 32 bits bounds the accepted draws.
  const std::uint64_t hatar = (std::uint64_t{1} << 32U) - ((std::uint64_t{1} << 32U) % n);
  for (;;) {
    const std::uint64_t x = kovetkezo() >> 32U;
    // For n = 3, hatar is 4294967295, so just the draw 4294967295 is repeated. n = 0 would divide
    // by zero.
    if (x < hatar) return static_cast<std::uint32_t>(x % n);
  }
}

std::vector<std::uint32_t> veletlen_sor::permutacio(std::uint32_t n) {
  std::vector<std::uint32_t> p(n);
  for (std::uint32_t i = 0; i < n; ++i) p[i] = i;
  for (std::uint32_t i = n; i > 1; --i) {
    // j may equal i - 1, which leaves the element in place.
    const std::uint32_t j = also(i);
    const std::uint32_t t = p[i - 1];
    p[i - 1] = p[j];
    p[j] = t;
  }
  return p;
}

}  // namespace megorzes
