// Random inputs for the preservation engine, shared by its tests and its
// fuzz target: drawn through any source of numbers, a seeded generator or
// the fuzzer's bytes.
#ifndef MEGORZES_TESTS_SUPPORT_MOTOR_BEMENET_H_
#define MEGORZES_TESTS_SUPPORT_MOTOR_BEMENET_H_

#include <algorithm>
#include <cstdint>
#include <string>

#include "support/nevlista.h"
#include "support/tankonyvi.h"

namespace megorzes::teszt {

inline std::string motor_nev(std::uint32_t i) {
  // A few names that are easy to get wrong: the empty one, a prefix of
  // another, bytes above 127.
  switch (i) {
    case 0:
      return "";
    case 1:
      return "A";
    case 2:
      return "AA";
    case 3:
      return "\xE9";
    default:
      return "N" + std::to_string(i);
  }
}

// A random input for the engine, drawn through v (anything with
// alatt(n), a value below n, and esely(p), true with p percent), with fewer
// than legtobb_fugg dependencies: up to 60 names, of which the last few lie in
// no sub-schema; sub-schemas with repeated names; dependencies of many shapes: inside one sub-schema, chains
// of single attributes (cycles among them), empty sides, repeated names, names outside the decomposition, and
// fully random ones.
template <class Veletlen>
nyers_bemenet veletlen_motor_bemenet(Veletlen& v, std::uint32_t legtobb_fugg = 300) {
  nyers_bemenet be;
  const std::uint32_t n = 2 + v.alatt(57);
  const std::uint32_t rejtett = v.alatt(n / 3 + 1);  // names only dependencies use
  const std::uint32_t lathato = n > rejtett + 1 ? n - rejtett : n;
  const std::uint32_t k = v.alatt(11);
  for (std::uint32_t i = 0; i < k; ++i) {
    nevsor r;
    const std::uint32_t meret = 1 + v.alatt(std::min<std::uint32_t>(lathato, 3 + v.alatt(12)));
    for (std::uint32_t j = 0; j < meret; ++j) r.push_back(motor_nev(v.alatt(lathato)));
    if (v.esely(10)) r.push_back(r.front());
    be.reszek.push_back(r);
  }
  const std::uint32_t m = v.alatt(v.esely(80) ? legtobb_fugg : std::min<std::uint32_t>(legtobb_fugg, 30));
  const std::uint32_t egyes = v.alatt(60), belso = v.alatt(80);
  auto nevek = [&](std::uint32_t db, const nevsor* honnan) {
    nevsor l;
    for (std::uint32_t j = 0; j < db; ++j) {
      l.push_back(honnan != nullptr && !honnan->empty()
                      ? (*honnan)[v.alatt(static_cast<std::uint32_t>(honnan->size()))]
                      : motor_nev(v.alatt(n)));
    }
    return l;
  };
  for (std::uint32_t i = 0; i < m; ++i) {
    nyers_fugg f;
    const nevsor* honnan = nullptr;
    if (!be.reszek.empty() && v.esely(belso)) honnan = &be.reszek[v.alatt(k)];
    const std::uint32_t bal = v.esely(egyes) ? 1 : v.esely(3) ? 0 : 2 + v.alatt(3);
    f.bal = nevek(bal, honnan);
    f.jobb = nevek(v.esely(3) ? 0 : 1 + v.alatt(3), v.esely(70) ? honnan : nullptr);
    be.fk.push_back(f);
  }
  return be;
}

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_SUPPORT_MOTOR_BEMENET_H_
