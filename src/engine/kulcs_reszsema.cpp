#include "engine/kulcs_reszsema.h"

#include <vector>

#include "engine/lezaro.h"

namespace megorzes {

std::uint32_t kulcs_reszsema(const bemenet& b) {
  const std::size_t n = b.nevek.size();
  // A name on no right side is determined only by itself: every sub-schema
  // that determines every name holds all of them.
  std::vector<char> forras(n, 1);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    for (const std::uint32_t a : b.jobb(d)) forras[a] = 0;
  }
  std::size_t forras_db = 0;
  for (const char f : forras) forras_db += f != 0 ? 1 : 0;
  // The largest closure found short of every name: a sub-schema inside it
  // has a closure inside it too, so it is skipped.
  std::vector<char> legnagyobb(n, 0);
  std::size_t legnagyobb_db = 0;
  std::vector<std::uint32_t> jel(n, 0);
  std::vector<std::uint32_t> lezart;

  lezaro l(b);
  const auto uj = [&](std::uint32_t a) {
    lezart.push_back(a);
    return lezart.size() == n;
  };
  for (std::uint32_t i = 0; i < b.dekompok.size(); ++i) {
    std::size_t forrasok = 0;
    bool kivul = false;
    for (const std::uint32_t a : b.dekompok[i]) {
      if (jel[a] == i + 1) continue;
      jel[a] = i + 1;
      forrasok += forras[a] != 0 ? 1 : 0;
      kivul = kivul || legnagyobb[a] == 0;
    }
    if (forrasok != forras_db || (legnagyobb_db != 0 && !kivul)) continue;
    l.uj_lezaras();
    lezart.clear();
    bool teljes = n == 0;
    for (const std::uint32_t a : b.dekompok[i]) teljes = teljes || l.hozzaad(a, uj);
    teljes = teljes || l.terjeszt(uj);
    if (teljes) return i;
    if (lezart.size() > legnagyobb_db) {
      std::fill(legnagyobb.begin(), legnagyobb.end(), 0);
      for (const std::uint32_t a : lezart) legnagyobb[a] = 1;
      legnagyobb_db = lezart.size();
    }
  }
  return 0xFFFFFFFFu;
}

}  // namespace megorzes
