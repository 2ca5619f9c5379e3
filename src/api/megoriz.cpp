/*
 * Builds value lists into a compact input and turns the engine's yes or no on it into the verdict
 * text.
 */
#include "api/megoriz.h"

#include "engine/fuggosegorzo.h"

namespace megorzes {

std::string megoriz(const bemenet& b) { return std::string(itelet(fuggosegorzo(b))); }

std::string megoriz(const std::vector<dekomp>& dekompok, const std::vector<fugg>& fuggosegek) {
  bemenet_epito epito;
  for (const dekomp& r : dekompok) epito.dekomp_lista(r.get_list());
  for (const fugg& f : fuggosegek) epito.fugg_lista(f.get_fugg_b_list(), f.get_fugg_j_list());
  // Delegating to the compact overload keeps both forms' verdicts the same.
  return megoriz(epito.kesz());
}

}  // namespace megorzes
