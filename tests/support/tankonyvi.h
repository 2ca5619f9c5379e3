// A plain textbook test of dependency preservation, written apart from the
// engine so that the tests and the fuzz targets can hold the engine against
// it: closures by full passes over all dependencies until nothing changes,
// and Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) by full passes over all sub-schemas until
// nothing changes, over bit sets of at most N names. Slow and simple on
// purpose; only the closures of equal start sets are remembered.
#ifndef MEGORZES_TESTS_SUPPORT_TANKONYVI_H_
#define MEGORZES_TESTS_SUPPORT_TANKONYVI_H_

#include <bitset>
#include <cstddef>
#include <map>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "support/nevlista.h"

namespace megorzes::teszt {

struct nyers_fugg {
  nevsor bal, jobb;
};

// An input as name lists: the sub-schemas, then the dependencies.
struct nyers_bemenet {
  std::vector<nevsor> reszek;
  std::vector<nyers_fugg> fk;
};

template <std::size_t N>
class tankonyvi {
 public:
  using halmaz = std::bitset<N>;

  // Throws std::length_error when the input names more than N names.
  explicit tankonyvi(const nyers_bemenet& be) {
    for (const nevsor& r : be.reszek) reszek_.push_back(halmazza(r));
    for (const nyers_fugg& f : be.fk) fk_.push_back({halmazza(f.bal), halmazza(f.jobb)});
  }

  bool megorzi(std::size_t d) {
    const halmaz z = fixpont(fk_[d].first);
    return (fk_[d].second & ~z).none();
  }

  // The names of the fixpoint of dependency d's left side, sorted.
  nevsor fixpont_nevei(std::size_t d) {
    const halmaz z = fixpont(fk_[d].first);
    nevsor nevek;
    for (const auto& [n, i] : sorszam_) {
      if (z.test(i)) nevek.push_back(n);
    }
    return nevek;
  }

 private:
  halmaz halmazza(const nevsor& nevek) {
    halmaz h;
    for (const std::string& n : nevek) {
      const auto uj = sorszam_.emplace(n, sorszam_.size()).first->second;
      if (uj >= N) throw std::length_error("too many names for the reference");
      h.set(uj);
    }
    return h;
  }

  halmaz lezaras(const halmaz& x) {
    const auto mar = emlek_.find(x);
    if (mar != emlek_.end()) return mar->second;  // the same start set, closed before
    halmaz s = x;
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const auto& [bal, jobb] : fk_) {
        if ((bal & ~s).none() && (jobb & ~s).any()) {
          s |= jobb;
          valtozott = true;
        }
      }
    }
    emlek_.emplace(x, s);
    return s;
  }

  halmaz fixpont(const halmaz& x) {
    halmaz z = x, regi;
    do {
      regi = z;
      for (const halmaz& r : reszek_) z |= lezaras(z & r) & r;
    } while (z != regi);
    return z;
  }

  std::map<std::string, std::size_t> sorszam_;
  std::vector<halmaz> reszek_;
  std::vector<std::pair<halmaz, halmaz>> fk_;
  std::unordered_map<halmaz, halmaz> emlek_;
};

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_SUPPORT_TANKONYVI_H_
