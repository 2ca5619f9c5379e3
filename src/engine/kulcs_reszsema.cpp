#include "engine/kulcs_reszsema.h"

#include "engine/lezaro.h"

namespace megorzes {

std::uint32_t kulcs_reszsema(const bemenet& b) {
  const std::size_t n = b.nevek.size();
  lezaro l(b);
  std::size_t benne = 0;
  const auto uj = [&](std::uint32_t) { return ++benne == n; };
  for (std::uint32_t i = 0; i < b.dekompok.size(); ++i) {
    l.uj_lezaras();
    benne = 0;
    bool teljes = n == 0;
    for (const std::uint32_t a : b.dekompok[i]) teljes = teljes || l.hozzaad(a, uj);
    teljes = teljes || l.terjeszt(uj);
    if (teljes) return i;
  }
  return 0xFFFFFFFFu;
}

}  // namespace megorzes
