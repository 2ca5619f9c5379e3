// The linear closure engine over a compact input: a counter per dependency
// of its left-side attributes still missing, an index from each attribute to
// the dependencies whose left side names it, and a first-in first-out list
// of dependencies ready to fire. Built once; each closure costs only what it
// touches (epoch stamps instead of resetting counters).
#ifndef MEGORZES_LEZARO_H_
#define MEGORZES_LEZARO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bemenet.h"

namespace megorzes {

class lezaro {
 public:
  explicit lezaro(const bemenet& b);

  // Starts a new closure with nothing in it (dependencies with an empty left
  // side are ready at once).
  void uj_lezaras();
  // Adds one attribute. uj(a) is called for each attribute as it enters the
  // closure and may return true to stop; hozzaad then returns true too.
  template <class Uj>
  bool hozzaad(std::uint32_t a, Uj& uj);
  // Fires ready dependencies until none is left (false) or uj stops (true).
  template <class Uj>
  bool terjeszt(Uj& uj);

  bool benne(std::uint32_t a) const { return benne_[a] == korszak_; }
  // Dependencies fired since uj_lezaras().
  std::size_t tuzelt() const { return tuzelt_; }

 private:
  const bemenet& b_;
  std::vector<std::uint32_t> bal_db_;      // distinct left attributes per dependency
  std::vector<std::uint32_t> index_kezd_;  // attribute a: index_[index_kezd_[a] .. [a+1])
  std::vector<std::uint32_t> index_;       // dependencies whose left side names a
  std::vector<std::uint32_t> ures_bal_;    // dependencies with an empty left side

  std::uint32_t korszak_ = 0;
  std::vector<std::uint32_t> benne_;      // == korszak_: attribute is in the closure
  std::vector<std::uint32_t> szamlalo_;   // missing left attributes, valid when ...
  std::vector<std::uint32_t> szaml_kor_;  // ... szaml_kor_ == korszak_
  std::vector<std::uint32_t> kesz_;       // ready list (FIFO from kesz_fej_)
  std::size_t kesz_fej_ = 0;
  std::size_t tuzelt_ = 0;
};

template <class Uj>
bool lezaro::hozzaad(std::uint32_t a, Uj& uj) {
  if (benne_[a] == korszak_) return false;
  benne_[a] = korszak_;
  if (uj(a)) return true;
  for (std::uint32_t i = index_kezd_[a]; i < index_kezd_[a + 1]; ++i) {
    const std::uint32_t d = index_[i];
    if (szaml_kor_[d] != korszak_) {
      szaml_kor_[d] = korszak_;
      szamlalo_[d] = bal_db_[d];
    }
    if (--szamlalo_[d] == 0) kesz_.push_back(d);
  }
  return false;
}

template <class Uj>
bool lezaro::terjeszt(Uj& uj) {
  while (kesz_fej_ < kesz_.size()) {
    const std::uint32_t d = kesz_[kesz_fej_++];
    ++tuzelt_;
    for (std::uint32_t a : b_.jobb(d)) {
      if (hozzaad(a, uj)) return true;
    }
  }
  return false;
}

}  // namespace megorzes

#endif  // MEGORZES_LEZARO_H_
