// A seeded random sequence of its own (xoshiro256**, seeded by splitmix64),
// so that the same seed gives the same exercises on every platform and in
// the 32-bit browser build: only 64-bit integer arithmetic, no distribution
// of the standard library (their results differ between implementations).
// Cost: O(1) per number; also() rejects at most half of its draws on average.
#ifndef MEGORZES_FELADAT_VELETLEN_SOR_H_
#define MEGORZES_FELADAT_VELETLEN_SOR_H_

#include <cstdint>
#include <vector>

namespace megorzes {

class veletlen_sor {
 public:
  // The sequence of a seed and a stream (e.g. the exercise's number): two
  // streams of one seed are unrelated.
  explicit veletlen_sor(std::uint64_t mag, std::uint64_t folyam = 0);

  std::uint64_t kovetkezo();
  // Uniform in [0, n) for n > 0, by rejection (no modulo bias).
  std::uint32_t also(std::uint32_t n);
  // True with probability szamlalo/nevezo.
  bool esely(std::uint32_t szamlalo, std::uint32_t nevezo) { return also(nevezo) < szamlalo; }
  // The numbers 0 .. n-1 in a random order (Fisher-Yates).
  std::vector<std::uint32_t> permutacio(std::uint32_t n);

 private:
  std::uint64_t s_[4] = {0, 0, 0, 0};
};

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_VELETLEN_SOR_H_
