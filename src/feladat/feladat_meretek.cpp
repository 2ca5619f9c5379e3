/*
 * Fixes how large a level's exercises are and which kinds ask about a single schema.
 */
#include "feladat/feladat_meretek.h"

namespace megorzes {

feladat_meretek szint_meretei(feladat_szint sz) {
  switch (sz) {
    case feladat_szint::konnyu:
      // In the order of the struct's fields: names, dependencies, sub-schemas, longest left side.
      return {4, 4, 2, 2};
    case feladat_szint::kozepes:
      return {6, 6, 3, 2};
    case feladat_szint::nehez:
      return {8, 9, 4, 3};
  }
  return {};
}

bool egy_reszsema(feladat_fajta f) {
  switch (f) {
    case feladat_fajta::kulcsok:
    case feladat_fajta::fedes:
    case feladat_fajta::bcnf:
    case feladat_fajta::szintezis:
    case feladat_fajta::lezart:
      return true;
    default:
      return false;
  }
}

}  // namespace megorzes
