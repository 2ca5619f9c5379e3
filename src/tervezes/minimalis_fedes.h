// A minimal (canonical) cover of a list of dependencies: no left side with a
// name it can do without, no right name that the other dependencies give
// from its left side anyway. Kept with each left side once and its right
// names together (X->A,B stands for X->A and X->B), so that the cover never
// takes more memory than the input, however long its left sides. Deterministic: the left
// sides follow their first appearance in F, right names ascend, and the
// reductions go in that order, a left side's names in ascending order.
// Cost: O(size of F · log) to group; then one closure (O(size of F) at
// most) per left name that some smaller left side inside the left side
// leaves out, and one per right name that another dependency gives too;
// bounded by the work budget, past which the cover is returned as far as it
// got (still equivalent to F, flagged not minimal).
#ifndef MEGORZES_TERVEZES_MINIMALIS_FEDES_H_
#define MEGORZES_TERVEZES_MINIMALIS_FEDES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tervezes/fugg_lezaro.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct fedes {
  // Distinct left sides, each with its right names (none on the left).
  std::vector<halmaz_fugg> fuggosegek;
  // False when the budget ran out first: the list is equivalent to F, but a
  // left side may hold a name too many or a right name may be implied.
  bool minimalis = true;
};

// A minimal cover of F over the names below nevek.
fedes minimalis_fedes(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret);

// F with each right side less its left side, the empty ones left out, and
// the dependencies of one left side joined, in order of first appearance.
std::vector<halmaz_fugg> osszevonva(const std::vector<halmaz_fugg>& F);

// The left sides of H (each left side once) reduced as the cover reduces
// them, under the closures of F (right sides without their left sides, each
// left side once): every right name keeps the names of its left side it
// cannot do without. H is consumed. Within the budget; past it kesz becomes
// false and the rest stays as it was.
std::vector<halmaz_fugg> bal_szukitve(std::size_t nevek, const std::vector<halmaz_fugg>& F,
                                      std::vector<halmaz_fugg>& H, munkakeret& keret, bool& kesz);

// X reduced for the right name a: the names of X dropped in ascending order
// while a stays in the closure of what is left (under l's dependencies as
// they are switched). Stops reducing when the budget runs out.
id_halmaz bal_szukites(id_halmaz x, std::uint32_t a, fugg_lezaro& l, munkakeret& keret);

// G with only the right names that l still has switched on, the
// dependencies left with none dropped; order kept. Cost: O(size of G).
std::vector<halmaz_fugg> bekapcsoltak(const std::vector<halmaz_fugg>& G, const fugg_lezaro& l);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_MINIMALIS_FEDES_H_
