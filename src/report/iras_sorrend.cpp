/*
 * Gives each name id a distinct rank once, in the constructor; writing a set is then a sort by
 * rank.
 */
#include "report/iras_sorrend.h"

#include <algorithm>

namespace megorzes {

iras_sorrend::iras_sorrend(const bemenet& b, const utf8_nevek& nevek)
    : hely_(b.nevek.size(), kNincs), nevek_(nevek) {
  std::uint32_t kovetkezo = 0;
  for (std::size_t k = 0; k < b.fuggosegek.size(); ++k) {
    for (const std::uint32_t a : b.fuggosegek[k]) {
      if (hely_[a] == kNincs) hely_[a] = kovetkezo++;
    }
  }
  // Ids still at kNincs occur in no dependency line; they continue the numbering in id order.
  for (std::uint32_t& h : hely_) {
    if (h == kNincs) h = kovetkezo++;
  }
}

id_halmaz iras_sorrend::rendez(id_halmaz h) const {
  std::sort(h.begin(), h.end(), [&](std::uint32_t a, std::uint32_t b) { return hely_[a] < hely_[b]; });
  return h;
}

std::string iras_sorrend::lista(const id_halmaz& h) const { return nevek_.lista(rendez(h)); }

}  // namespace megorzes
