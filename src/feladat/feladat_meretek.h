// The sizes an exercise level sets: the number of names, of dependencies
// and of sub-schemas (kinds that ask about one schema have one sub-schema
// holding every name). easy: 4 names, 4 dependencies, 2 sub-schemas;
// medium: 6, 6, 3; hard: 8, 9, 4. Cost: O(1).
#ifndef MEGORZES_FELADAT_FELADAT_MERETEK_H_
#define MEGORZES_FELADAT_FELADAT_MERETEK_H_

#include <cstddef>

#include "feladat/feladat.h"

namespace megorzes {

struct feladat_meretek {
  std::size_t nevek = 4;
  std::size_t fuggosegek = 4;
  std::size_t reszek = 2;
  std::size_t max_bal = 2;  // names on a left side, at most
};

feladat_meretek szint_meretei(feladat_szint sz);
// The kinds whose input has one sub-schema that holds every name.
bool egy_reszsema(feladat_fajta f);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_FELADAT_MERETEK_H_
