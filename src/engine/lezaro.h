// The linear closure engine over a compact input: a counter per dependency
// of its left-side nodes still missing, an index from each node to the
// dependencies whose left side names it, and a first-in first-out list of
// dependencies ready to fire. A node is an attribute, or a strongly connected
// component of attributes (komponensek) that every closure holds whole or
// not at all. Built once; each closure costs only what it touches (stamped
// sets and lazy counters instead of resetting arrays).
#ifndef MEGORZES_ENGINE_LEZARO_H_
#define MEGORZES_ENGINE_LEZARO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/belyegzett_halmaz.h"
#include "engine/komponensek.h"
#include "engine/lusta_szamlalok.h"

namespace megorzes {

class lezaro {
 public:
  lezaro() = default;
  // Every dependency of b over its attributes; tuzelt() counts every
  // dependency that fires.
  explicit lezaro(const bemenet& b);
  // The dependencies listed in fuggosegek (all of b's when null) over the
  // components k. A dependency that could add nothing (every right node on
  // its left) is left out, and so is every dependency inside one component.
  lezaro(const bemenet& b, const komponensek& k, const std::vector<std::uint32_t>* fuggosegek);

  // Starts a new closure with nothing in it (dependencies with an empty left
  // side are ready at once).
  void uj_lezaras();
  // Adds one node. uj(c) is called for each node as it enters the closure
  // (once the node is counted) and may return true to stop; hozzaad then
  // returns true too. A stopped closure can go on with terjeszt later.
  template <class Uj>
  bool hozzaad(std::uint32_t c, Uj& uj);
  // Fires ready dependencies until none is left (false) or uj stops (true).
  template <class Uj>
  bool terjeszt(Uj& uj);

  bool benne(std::uint32_t c) const { return benne_.van(c); }
  // False when no dependency names node c on its left: adding c to a closure
  // then adds c alone.
  bool bal_oldalon(std::uint32_t c) const { return !index_[c].empty(); }
  // Dependencies fired since uj_lezaras().
  std::size_t tuzelt() const { return tuzelt_; }

 private:
  void indexel(std::size_t csucsok);

  std::vector<std::uint32_t> bal_db_;    // distinct left nodes per dependency
  id_listak bal_;                        // distinct left nodes of each dependency
  id_listak jobb_;                       // right nodes of each dependency
  id_listak index_;                      // node c: the dependencies whose left side names c
  std::vector<std::uint32_t> ures_bal_;  // dependencies with an empty left side

  belyegzett_halmaz benne_;          // the nodes in the closure
  lusta_szamlalok hianyzo_;          // per dependency: left nodes not yet in the closure
  std::vector<std::uint32_t> kesz_;  // ready list (FIFO from kesz_fej_)
  std::size_t kesz_fej_ = 0;
  std::size_t jobb_poz_ = 0;  // next right node of the dependency at kesz_fej_
  std::size_t tuzelt_ = 0;
};

template <class Uj>
bool lezaro::hozzaad(std::uint32_t c, Uj& uj) {
  if (!benne_.betesz(c)) return false;
  for (const std::uint32_t d : index_[c]) {
    if (hianyzo_.csokkent(d, bal_db_[d]) == 0) kesz_.push_back(d);
  }
  return uj(c);
}

template <class Uj>
bool lezaro::terjeszt(Uj& uj) {
  while (kesz_fej_ < kesz_.size()) {
    const id_szelet jobb = jobb_[kesz_[kesz_fej_]];
    while (jobb_poz_ < jobb.size()) {
      if (hozzaad(jobb.begin()[jobb_poz_++], uj)) return true;
    }
    ++kesz_fej_;
    jobb_poz_ = 0;
    ++tuzelt_;
  }
  return false;
}

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_LEZARO_H_
