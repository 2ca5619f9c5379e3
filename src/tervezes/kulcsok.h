// The candidate keys of a set of names R under dependencies over R: every
// key by Lucchesi and Osborn (from each key K and dependency X->Y, the set
// X ∪ (K \ Y) is reduced to a key unless it holds one already found), and
// the prime names. A name on no right side is in every key and a name on a
// right side but on no left side in none, so only the others cost a closure
// when a superkey is reduced. Cost per key: |F| candidates, each
// O(|R| + size of the keys found) to test and, when new, at most |R|
// closures of O(size of F) to reduce; capped by a number of keys and by the
// work budget, past which the list says it is not complete.
#ifndef MEGORZES_TERVEZES_KULCSOK_H_
#define MEGORZES_TERVEZES_KULCSOK_H_

#include <cstddef>
#include <vector>

#include "engine/belyegzett_halmaz.h"
#include "tervezes/fugg_lezaro.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct kulcs_lista {
  std::vector<id_halmaz> kulcsok;  // shortest first, then in id order
  bool teljes = true;              // false: more keys may exist
  id_halmaz elsodleges;            // the names of the keys listed (prime when teljes)
};

class kulcs_kereso {
 public:
  // The keys of r (ascending ids below nevek) under F, whose names lie in r.
  kulcs_kereso(std::size_t nevek, const id_halmaz& r, const std::vector<halmaz_fugg>& F, munkakeret& keret);

  // True when s determines every name of r.
  bool szuperkulcs(const id_halmaz& s);
  // A key inside the superkey s: its names dropped in ascending order while
  // the rest still determines r. Returns s as far as it got when the budget
  // runs out (kesz false).
  id_halmaz szukit(id_halmaz s, bool* kesz = nullptr);
  // One key (kesz false: only a superkey, the budget ran out).
  id_halmaz egy_kulcs(bool* kesz = nullptr);
  // Every key, at most max_kulcs of them.
  kulcs_lista mind(std::size_t max_kulcs);

 private:
  id_halmaz r_;
  std::vector<halmaz_fugg> F_;  // the dependencies that add a name, right side without the left
  munkakeret& keret_;
  fugg_lezaro l_;
  std::vector<char> mag_;        // on no right side: in every key
  std::vector<char> csak_jobb_;  // on a right side, on no left side: in no key
  belyegzett_halmaz jel_;
};

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_KULCSOK_H_
