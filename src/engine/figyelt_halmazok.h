// A family of sets of nodes, each watching one of its own nodes, that tells
// which of its sets a growing set of nodes comes to hold whole. A set is
// looked at only when the node it watches joins; then it watches another of
// its nodes still missing, or it is whole and is reported. Watches stay where
// they are between rounds, so a node named by many sets costs nothing once
// those sets watch rarer nodes.
// Cost: built in time linear in the sets' total size; in one round, a set
// is looked at once per node of it that joins while it watches that node,
// and its watch goes at most once round the set, so a round costs at most
// the total size of the sets it touches plus O(1) per joining node.
#ifndef MEGORZES_ENGINE_FIGYELT_HALMAZOK_H_
#define MEGORZES_ENGINE_FIGYELT_HALMAZOK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

class figyelt_halmazok {
 public:
  figyelt_halmazok() = default;
  // The sets (each of distinct nodes below csucsok); empty ones are never
  // reported.
  figyelt_halmazok(id_listak halmazok, std::size_t csucsok);

  std::size_t size() const { return halmazok_.size(); }
  id_szelet halmaz(std::uint32_t s) const { return halmazok_[s]; }
  // True when some set names node c.
  bool nevezi(std::uint32_t c) const { return nevezo_[c] != 0; }

  // Node c has joined the growing set, and van(x) now tells membership for
  // every node. kesz(s) is called for each set s whose last missing node c
  // is. A round is a growth from the empty set in which each node joins at
  // most once; then every set it comes to hold is reported exactly once.
  // kesz may not call belep.
  template <class Van, class Kesz>
  void belep(std::uint32_t c, Van&& van, Kesz&& kesz);

  // Sets looked at by belep since the family was built (the work counter).
  std::uint64_t nezett() const { return nezett_; }

 private:
  id_listak halmazok_;
  std::vector<std::uint32_t> poz_;    // per set: the position of the node it watches
  std::vector<std::uint32_t> kov_;    // per set: the next set watching the same node
  std::vector<std::uint32_t> fej_;    // per node: the first set watching it, or kNincs
  std::vector<std::uint8_t> nevezo_;  // per node: some set names it
  std::uint64_t nezett_ = 0;
};

template <class Van, class Kesz>
void figyelt_halmazok::belep(std::uint32_t c, Van&& van, Kesz&& kesz) {
  std::uint32_t s = fej_[c];
  fej_[c] = kNincs;
  while (s != kNincs) {
    ++nezett_;
    const std::uint32_t kov = kov_[s];
    const id_szelet h = halmazok_[s];
    const auto n = static_cast<std::uint32_t>(h.size());
    // The next missing node after the watched one, cyclically: the nodes
    // passed are in the growing set and stay there for the round, so in one
    // round a set's watch goes at most once round the set.
    std::uint32_t uj = kNincs;
    for (std::uint32_t k = 1, q = poz_[s]; k < n; ++k) {
      if (++q == n) q = 0;
      if (!van(h.begin()[q])) {
        uj = q;
        break;
      }
    }
    if (uj != kNincs) {
      const std::uint32_t d = h.begin()[uj];
      poz_[s] = uj;
      kov_[s] = fej_[d];
      fej_[d] = s;
    } else {
      kov_[s] = fej_[c];
      fej_[c] = s;
      kesz(s);
    }
    s = kov;
  }
}

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_FIGYELT_HALMAZOK_H_
