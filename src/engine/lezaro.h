// The linear closure engine over a compact input: the left sides of the
// dependencies as watched sets (a dependency is looked at only when the left
// node it watches joins the closure) and a first-in first-out list of
// dependencies ready to fire. A node is an attribute, or a strongly connected
// component of attributes (komponensek) that every closure holds whole or
// not at all. Built once; each closure costs only what it touches (a stamped
// set instead of resetting arrays, and watches that move off a node that
// many left sides name).
// Cost: built in time and memory linear in the dependencies (equal left
// sides are found through a hash of each left side in a table of twice as
// many slots as dependencies, without sorting; left sides are compared only
// where their hashes agree); one closure costs the nodes it reaches, the
// dependencies they fire, and the watches moved, each watch going at most
// once round its left side per closure.
#ifndef MEGORZES_ENGINE_LEZARO_H_
#define MEGORZES_ENGINE_LEZARO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/belyegzett_halmaz.h"
#include "engine/figyelt_halmazok.h"
#include "engine/komponensek.h"

namespace megorzes {

class lezaro {
 public:
  lezaro() = default;
  // Every dependency of b over its attributes; tuzelt() counts every
  // dependency that fires.
  explicit lezaro(const bemenet& b);
  // The dependencies listed in fuggosegek (all of b's when null) over the
  // components k. A dependency that could add nothing (every right node on
  // its left) is left out, and so is every dependency inside one component;
  // dependencies with equal left sides (as sets) are one, where the first of
  // them stands (their right sides joined).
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
  bool bal_oldalon(std::uint32_t c) const { return bal_.nevezi(c); }
  // Dependencies fired since uj_lezaras().
  std::size_t tuzelt() const { return tuzelt_; }
  // The work of every closure since the engine was built: nodes joined,
  // dependencies fired, watched left sides looked at.
  std::uint64_t csucsok() const { return csucsok_; }
  std::uint64_t tuzelesek() const { return tuzelesek_; }
  std::uint64_t figyelesek() const { return bal_.nezett(); }

 private:
  void indexel(id_listak bal, std::size_t csucsok);

  figyelt_halmazok bal_;                 // distinct left nodes of each dependency, watched
  id_listak jobb_;                       // right nodes of each dependency
  std::vector<std::uint32_t> ures_bal_;  // dependencies with an empty left side

  belyegzett_halmaz benne_;          // the nodes in the closure
  std::vector<std::uint32_t> kesz_;  // ready list (FIFO from kesz_fej_)
  std::size_t kesz_fej_ = 0;
  std::size_t jobb_poz_ = 0;  // next right node of the dependency at kesz_fej_
  std::size_t tuzelt_ = 0;
  std::uint64_t csucsok_ = 0;
  std::uint64_t tuzelesek_ = 0;
};

template <class Uj>
bool lezaro::hozzaad(std::uint32_t c, Uj& uj) {
  if (!benne_.betesz(c)) return false;
  ++csucsok_;
  bal_.belep(
      c, [this](std::uint32_t x) { return benne_.van(x); }, [this](std::uint32_t d) { kesz_.push_back(d); });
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
    ++tuzelesek_;
  }
  return false;
}

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_LEZARO_H_
