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

}  // namespace megorzes

#endif  // MEGORZES_COMPACT_KEVER_H_
