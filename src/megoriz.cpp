#include "megoriz.h"

#include "megorzes_vizsgalo.h"

namespace megorzes {

bool fuggosegorzo(const bemenet& b) {
  megorzes_vizsgalo v(b);
  // The verdict is "every dependency preserved", so the order of the tests
  // does not matter: the cheap negative answers go first.
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    if (v.elozetes_itelet(d) == megorzes_vizsgalo::elozetes::nem_megorzott) return false;
  }
  for (std::size_t fug_it = 0; fug_it < b.fugg_szam(); ++fug_it) {
    if (!v.megorzi(fug_it)) return false;
  }
  return true;
}

std::string megoriz(const bemenet& b) {
  return std::string(fuggosegorzo(b) ? kFuggosegorzo : kNemFuggosegorzo);
}

std::string megoriz(const std::vector<dekomp>& dekompok, const std::vector<fugg>& fuggosegek) {
  bemenet_epito epito;
  for (const dekomp& r : dekompok) epito.dekomp_lista(r.get_list());
  for (const fugg& f : fuggosegek) epito.fugg_lista(f.get_fugg_b_list(), f.get_fugg_j_list());
  return megoriz(epito.kesz());
}

}  // namespace megorzes
