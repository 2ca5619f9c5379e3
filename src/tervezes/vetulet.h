// The dependencies that hold on a sub-schema R: a minimal cover of the
// projection of F onto R, found by the closures of the subsets of R that
// can matter. A name of R on no left side of F never helps a closure, so
// only subsets of the names of R that are on a left side (w of them) are
// looked at, smallest first, and one whose closure under the dependencies
// found so far reaches another of those names is skipped (that larger set is
// looked at later and implies it). The projection can need exponentially
// many dependencies, so the enumeration is exact only up to a width:
// w <= max_szelesseg and |R| <= 64. Cost: O(2^w · found dependencies) steps
// plus one closure under F (O(size of F)) per subset that the found ones
// leave closed, bounded by the work budget and a number of dependencies.
#ifndef MEGORZES_TERVEZES_VETULET_H_
#define MEGORZES_TERVEZES_VETULET_H_

#include <cstddef>
#include <vector>

#include "tervezes/fugg_lezaro.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct vetulet {
  enum class allapot {
    teljes,  // the list is a cover of the projection
    szeles,  // not looked at: too many names (see szelesseg)
    keret,   // the budget ran out: the dependencies listed hold, more may
    sok,     // more than the allowed number of dependencies: those listed hold, more do
  };
  allapot all = allapot::teljes;
  std::size_t szelesseg = 0;            // names of R on some left side of F
  std::vector<halmaz_fugg> fuggosegek;  // each left side once, names of R
};

class vetito {
 public:
  static constexpr std::size_t kMaxNevek = 64;
  static constexpr std::size_t kMaxSzelesseg = 30;  // a larger max_szelesseg counts as this

  // Projections of F, whose names are below nevek; closures counted into keret.
  vetito(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret);

  // A minimal cover of the projection of F onto r (ascending ids).
  vetulet vetit(const id_halmaz& r, std::size_t max_szelesseg, std::size_t max_fugg);

 private:
  fugg_lezaro l_;
  std::vector<char> balon_;  // the name is on the left side of a dependency that adds a name
  munkakeret& keret_;
};

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_VETULET_H_
