#include "engine/fuggosegorzo.h"

#include "engine/megorzes_vizsgalo.h"

namespace megorzes {

bool fuggosegorzo(const bemenet& b) {
  megorzes_vizsgalo v(b);
  // The verdict is "every dependency preserved", so the order of the tests
  // does not matter: the cheap negative answers go first.
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    if (v.elozetes_itelet(d) == elozetes::nem_megorzott) return false;
  }
  for (std::size_t fug_it = 0; fug_it < b.fugg_szam(); ++fug_it) {
    if (!v.megorzi(fug_it)) return false;
  }
  return true;
}

}  // namespace megorzes
