/*
 * Finds the contained sets through an inverted index from each name to the sets that have it.
 * Proposed and kept sets share one numbering, proposals first, so a set's number alone tells which
 * kind it is.
 */
#include "tervezes/tartalmazott.h"

#include <cstdint>

namespace megorzes {

std::vector<char> tartalmazottak(const std::vector<id_halmaz>& s, const std::vector<id_halmaz>& maradok,
                                 std::size_t nevek) {
  // Sets 0 .. |s|-1 are the proposal, the rest those kept anyway.
  const std::size_t osszes = s.size() + maradok.size();
  const auto halmaz = [&](std::size_t t) -> const id_halmaz& {
    return t < s.size() ? s[t] : maradok[t - s.size()];
  };
  id_listak l;
  for (std::size_t t = 0; t < osszes; ++t) {
    for (const std::uint32_t a : halmaz(t)) l.hozzafuz(a);
    l.lezar();
  }
  const id_listak tarto = id_listak::forditva(l, nevek);
  std::vector<char> megy(s.size(), 0);
  for (std::size_t i = 0; i < s.size(); ++i) {
    const id_halmaz& si = s[i];
    // Settled before si[0] is read: an empty set has no name whose index list could be searched.
    if (si.empty()) {
      megy[i] = osszes > 1 ? 1 : 0;
      continue;
    }
    std::uint32_t ritka = si[0];
    for (const std::uint32_t a : si) {
      if (tarto[a].size() < tarto[ritka].size()) ritka = a;
    }
    // A set holding si has all its names, ritka among them, so the shortest list misses no
    // candidate.
    for (const std::uint32_t t : tarto[ritka]) {
      if (t == i) continue;
      const id_halmaz& h = halmaz(t);
      if (h.size() < si.size() || !resze(si, h)) continue;
      // Of two equal proposals 0 and 1, only 1 goes, since t < i fails for 0. A holder is always
      // larger, earlier or kept, so sets cannot drop each other in a circle.
      if (h.size() > si.size() || t < i || t >= s.size()) {
        megy[i] = 1;
        break;
      }
    }
  }
  return megy;
}

}  // namespace megorzes
