/*
 * Keeps waiting sub-schemas in first-in-first-out lists by size class, with a bit per non-empty
 * list so that kivesz finds the next one without scanning; uj_kor empties what an unfinished
 * fixpoint left.
 */
#include "engine/munkasor.h"

#include "engine/bitkeszlet.h"

namespace megorzes {

munkasor::munkasor(const reszsema_index& ix, bool kicsik_elott, bool ujra_hatul)
    : sorban_(ix.szam()),
      osztalya_(ix.szam(), 0),
      ujra_hatul_(ujra_hatul),
      zarva_(ujra_hatul ? ix.szam() : 0),
      probalt_(ix.szam()),
      szunetek_(ix.szam(), 0) {
  if (!kicsik_elott) return;  // one class: first in first out
  for (std::size_t r = 0; r < ix.szam(); ++r) {
    std::size_t meret = ix.resz(r).size();
    std::uint8_t k = 0;
    // The class is the bit length of the size: 0 gives 0, 1 gives 1, 4 to 7 give 3, 8 gives 4.
    while (meret != 0) {
      meret >>= 1;
      ++k;
    }
    osztalya_[r] = k;
  }
}

void munkasor::uj_kor() {
  sorban_.uj_kor();
  probalt_.uj_kor();
  if (ujra_hatul_) zarva_.uj_kor();
  // A class that kivesz emptied is clear already: only those still waiting
  // are emptied here.
  for (std::size_t sor = 0; sor < 2; ++sor) {
    for (std::uint64_t m = nem_ures_[sor]; m != 0; m &= m - 1) {
      const auto k = static_cast<std::size_t>(bitkeszlet::also_bit(m));
      sorok_[sor][k].clear();
      fejek_[sor][k] = 0;
    }
    nem_ures_[sor] = 0;
  }
  varo_ = 0;
  elso_varo_ = 0;
}

std::uint32_t munkasor::kivesz() {
  const std::size_t sor = nem_ures_[0] != 0 ? 0 : 1;
  const auto k = static_cast<std::size_t>(bitkeszlet::also_bit(nem_ures_[sor]));
  std::vector<std::uint32_t>& s = sorok_[sor][k];
  const std::uint32_t r = s[fejek_[sor][k]++];
  // Taken entries stay in front of the head until the class drains; list, head and bit are then
  // reset together.
  if (fejek_[sor][k] == s.size()) {
    s.clear();
    fejek_[sor][k] = 0;
    nem_ures_[sor] &= ~(std::uint64_t{1} << k);
  }
  --varo_;
  if (sor == 0) --elso_varo_;
  return r;
}

}  // namespace megorzes
