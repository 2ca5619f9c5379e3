#include "engine/fuggosegorzo.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/megorzes_vizsgalo.h"
#include "engine/tesztelesi_sorrend.h"

namespace megorzes {

namespace {

bool dont(const bemenet& b, megorzes_vizsgalo& v) {
  // The verdict is "every dependency preserved", so the order of the tests
  // does not matter: the cheap negative answers go first, then the
  // fixpoints, downstream left sides first.
  std::vector<std::uint32_t> fixponttal;
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    const elozetes e = v.elozetes_itelet(d);
    if (e == elozetes::nem_megorzott) return false;
    if (e == elozetes::fixpont_kell) fixponttal.push_back(static_cast<std::uint32_t>(d));
  }
  const std::vector<std::uint32_t> sorrend = tesztelesi_sorrend(b, std::move(fixponttal));
  for (std::size_t i = 0; i < sorrend.size();) {
    // The engine may decide some of the next ones ahead, in one batch.
    const std::size_t vege = i + std::max<std::size_t>(1, v.elore(&sorrend[i], sorrend.size() - i));
    for (; i < vege; ++i) {
      if (!v.megorzi(sorrend[i])) return false;
    }
  }
  return true;
}

}  // namespace

bool fuggosegorzo(const bemenet& b, munka* munkaja) { return fuggosegorzo(b, hangolas(), munkaja); }

bool fuggosegorzo(const bemenet& b, const hangolas& h, munka* munkaja) {
  megorzes_vizsgalo v(b, h);
  const bool igen = dont(b, v);
  if (munkaja != nullptr) *munkaja = v.munkaja();
  return igen;
}

}  // namespace megorzes
