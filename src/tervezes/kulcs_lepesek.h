// The candidate keys of all the names, found the way an exercise is solved:
// a name on no right side (of a dependency that adds a name) is in every
// key, one on a right side and on no left side in none; if the closure of
// the names in every key (the core) is every name, the core is the only key.
// Otherwise the core with 1, 2, ... of the other names (in ascending id
// order) is tried: a candidate that holds a key found is skipped, the others
// are closed, and those whose closure is every name are keys. When every
// candidate of one size holds a key, every larger one does too, and the
// search ends complete. Cost: one closure, O(size of F), per candidate;
// exponential in the names on both sides, so it stops after max_jelolt
// closures (candidates that hold no key found) or when the budget runs out,
// and says so (teljes false).
#ifndef MEGORZES_TERVEZES_KULCS_LEPESEK_H_
#define MEGORZES_TERVEZES_KULCS_LEPESEK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

// A candidate closed, or (kulcsot_tartalmaz) the candidates of one size
// that hold a key found, skipped without a closure: listed after the
// candidates of that size that were closed.
struct kulcs_jelolt {
  enum class eredmeny { kulcs, nem_szuperkulcs, kulcsot_tartalmaz };
  id_halmaz halmaz;
  eredmeny e = eredmeny::nem_szuperkulcs;
  id_halmaz lezart;       // its closure
  std::size_t meret = 0;  // kulcsot_tartalmaz: the size of the candidates skipped
  std::size_t db = 0;     // and how many
};

struct kulcs_lepesek {
  id_halmaz minden_kulcsban;  // on no right side
  id_halmaz egyikben_sem;     // on a right side, on no left side
  id_halmaz tobbi;            // on both: tried with the core
  id_halmaz mag_lezart;       // the closure of the core
  std::vector<kulcs_jelolt> jeloltek;
  std::vector<id_halmaz> kulcsok;  // in the order found: by size, then ascending ids
  // False: the cap on closed candidates (sapka true) or the budget stopped
  // the search; the keys listed are keys, more may exist.
  bool teljes = true;
  bool sapka = false;
};

// The keys of the names below nevek under F.
kulcs_lepesek kulcsok_lepesenkent(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret,
                                  std::size_t max_jelolt = 200);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_KULCS_LEPESEK_H_
