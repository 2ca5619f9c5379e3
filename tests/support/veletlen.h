// Seeded random draws for tests, fuzz replays and input generators: the same
// seed gives the same numbers with every standard library, because only the
// raw output of std::mt19937 (fixed by the standard) is used. A random test
// takes its seed through mag(), so that the environment variable
// MEGORZES_SEED runs it on other inputs than its fixed ones.
#ifndef MEGORZES_TESTS_SUPPORT_VELETLEN_H_
#define MEGORZES_TESTS_SUPPORT_VELETLEN_H_

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <utility>
#include <vector>

namespace megorzes::teszt {

// The seed of a random test whose fixed seed is alap: alap itself, unless
// MEGORZES_SEED holds a number other than 0; then one mixed from both, so
// that every test still draws its own inputs. The test names that seed when
// it fails (kiirt_mag).
inline std::uint32_t mag(std::uint32_t alap) {
  const char* s = std::getenv("MEGORZES_SEED");
  const unsigned long kulso = s == nullptr ? 0 : std::strtoul(s, nullptr, 10);
  if (kulso == 0) return alap;
  std::uint64_t x = (static_cast<std::uint64_t>(kulso) << 32) ^ alap;
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return static_cast<std::uint32_t>(x);
}

// "MEGORZES_SEED=N" as the environment gives it, or "the fixed seeds", for
// failure messages.
inline std::string kiirt_mag() {
  const char* s = std::getenv("MEGORZES_SEED");
  return s == nullptr ? std::string("the fixed seeds") : "MEGORZES_SEED=" + std::string(s);
}

class veletlen {
 public:
  explicit veletlen(std::uint32_t mag) : motor_(mag) {}

  // A value in [0, n), n > 0: the high bits of the 32-bit draw times n
  // (the standard distributions give different numbers in each library).
  std::uint32_t alatt(std::uint32_t n) {
    return static_cast<std::uint32_t>((static_cast<std::uint64_t>(motor_()) * n) >> 32);
  }

  // True with the given chance in percent.
  bool esely(std::uint32_t szazalek) { return alatt(100) < szazalek; }

  // An element of a non-empty vector.
  template <class T>
  const T& egy(const std::vector<T>& v) {
    return v[alatt(static_cast<std::uint32_t>(v.size()))];
  }

  // Shuffles v in place (Fisher-Yates from the back).
  template <class T>
  void kever(std::vector<T>& v) {
    for (std::size_t i = v.size(); i > 1; --i) std::swap(v[i - 1], v[alatt(static_cast<std::uint32_t>(i))]);
  }

  // k distinct elements of v (k <= v.size()), in random order.
  template <class T>
  std::vector<T> valaszt(const std::vector<T>& v, std::size_t k) {
    std::vector<T> m = v;
    for (std::size_t i = 0; i < k; ++i) {
      std::swap(m[i], m[i + alatt(static_cast<std::uint32_t>(m.size() - i))]);
    }
    m.resize(k);
    return m;
  }

 private:
  std::mt19937 motor_;
};

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_SUPPORT_VELETLEN_H_
