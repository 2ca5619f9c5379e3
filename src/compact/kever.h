// A 64-bit mixing function for the program's hash tables: every input bit
// reaches every output bit, so ids and name bytes spread over the table.
#ifndef MEGORZES_COMPACT_KEVER_H_
#define MEGORZES_COMPACT_KEVER_H_

#include <cstdint>

namespace megorzes {

inline std::uint64_t kever(std::uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

// A hash of a list of ids in its order (equal lists, equal hashes).
template <class Lista>
std::uint64_t lista_kever(const Lista& l) {
  std::uint64_t h = kever(l.size());
  for (std::uint32_t a : l) h = kever(h ^ (a + 1));
  return h;
}

}  // namespace megorzes

#endif  // MEGORZES_COMPACT_KEVER_H_
