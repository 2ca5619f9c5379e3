// Sets learned while dependencies are tested: for a left side X, a set of
// attributes that the preservation fixpoint of X is known to reach. Once a
// later fixpoint holds all of X, it holds that set too, so its right side may
// be found there without walking the closure again. A set marked complete is
// the whole fixpoint of X. Equal sets are stored once; storage stops growing
// at a fixed budget.
// Cost: storing a set copies it once and indexes it under its left side's
// names, at most a given number of bytes in all (by default 1 MiB plus 4 per
// id of the input); finding the sets a growing Z comes to hold walks at most
// a given number of index nodes per name that joins (tanult_nezo bounds it
// by Z's own growth).
#ifndef MEGORZES_ENGINE_TANULT_LEZARTAK_H_
#define MEGORZES_ENGINE_TANULT_LEZARTAK_H_

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "compact/bemenet.h"
#include "engine/lusta_szamlalok.h"

namespace megorzes {

class tanult_lezartak {
 public:
  // n attributes; at most keret bytes of sets.
  tanult_lezartak(std::size_t n, std::size_t keret);

  // Records tagok (distinct attributes) as reached from bal (distinct
  // attributes, ascending). False when the budget is spent.
  bool felvesz(const std::vector<std::uint32_t>& bal, std::vector<std::uint32_t> tagok, bool teljes);
  // Records that bal reaches entry e's set (bal's fixpoint holds e's left
  // side). No new set is stored. False when the budget is spent.
  bool felvesz_mint(const std::vector<std::uint32_t>& bal, std::uint32_t e);
  // The entry recorded for exactly this left side (distinct, ascending), or
  // kNincs; its whole fixpoint first, when one was recorded.
  std::uint32_t keres(const std::vector<std::uint32_t>& bal) const;

  // Starts following a new fixpoint.
  void uj_kor() { hianyzo_.uj_kor(); }
  // Attribute a joined the fixpoint: kesz(e) is called for every entry e
  // whose whole left side it now holds. Walks at most keret index nodes and
  // returns how many it walked; once a walk is cut short, an entry may never
  // be reported in this round, but none is reported wrongly.
  template <class Kesz>
  std::size_t belep(std::uint32_t a, std::size_t keret, Kesz&& kesz);

  // Index nodes walked and left sides looked up since the sets were built
  // (the work counter).
  std::uint64_t munka() const { return munka_; }

  std::size_t meret(std::uint32_t e) const { return halmazok_[bejegyzes_halmaz_[e]].meret; }
  bool teljes(std::uint32_t e) const { return teljes_[e]; }
  // The number of names on entry e's left side.
  std::size_t bal_meret(std::uint32_t e) const { return balok_[e].size(); }
  bool tartalmaz(std::uint32_t e, std::uint32_t a) const;

 private:
  struct halmaz {
    std::size_t meret = 0;
    std::vector<std::uint64_t> bitek;  // a bit per attribute, when dense
    std::vector<std::uint32_t> tagok;  // ascending, when sparse
  };
  static std::size_t bejegyzes_bajt(const std::vector<std::uint32_t>& bal);
  std::uint64_t lenyomat(const std::vector<std::uint32_t>& l) const;
  bool egyenlo(const halmaz& h,
               const std::vector<std::uint32_t>& tagok) const;  // tagok ascending when sparse
  bool bejegyez(const std::vector<std::uint32_t>& bal, std::uint32_t hi, bool teljes);

  std::size_t n_;
  std::size_t keret_;
  std::size_t foglalt_ = 0;
  std::vector<halmaz> halmazok_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> halmaz_lenyomat_;  // -> halmazok_

  // Entries: left side, set, completeness; the index from an attribute to
  // the entries whose left side names it is a list through csomo_ from fej_.
  id_listak balok_;
  std::vector<std::uint32_t> bejegyzes_halmaz_;
  std::vector<bool> teljes_;
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> bal_lenyomat_;  // -> entries
  std::vector<std::uint32_t> fej_;                                              // per attribute, kNincs: none
  std::vector<std::uint32_t> egymaga_;  // per attribute: the entry whose left side is it alone, or kNincs
  std::vector<std::pair<std::uint32_t, std::uint32_t>> csomo_;  // (entry, next)

  lusta_szamlalok hianyzo_;  // per entry: left attributes not yet in the fixpoint
  mutable std::uint64_t munka_ = 0;
};

template <class Kesz>
std::size_t tanult_lezartak::belep(std::uint32_t a, std::size_t keret, Kesz&& kesz) {
  if (fej_.empty()) return 0;
  std::size_t jart = 0;
  if (egymaga_[a] != kNincs && keret > 0) {
    ++jart;
    kesz(egymaga_[a]);
  }
  for (std::uint32_t i = fej_[a]; i != kNincs && jart < keret; i = csomo_[i].second, ++jart) {
    const std::uint32_t e = csomo_[i].first;
    if (hianyzo_.csokkent(e, static_cast<std::uint32_t>(balok_[e].size())) == 0) kesz(e);
  }
  munka_ += jart;
  return jart;
}

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_TANULT_LEZARTAK_H_
