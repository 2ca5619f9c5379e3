/*
 * Gives F and X ids in one compact input, closes X over those ids, then maps the reached ids back
 * to names.
 */
#include "api/linearis_lezaras.h"

#include <cstdint>

#include "compact/bemenet.h"
#include "engine/lezaro.h"

namespace megorzes {

attr_lista linearis_lezaras(const attr_lista& /*R*/, const std::vector<fugg>& F, const attr_lista& X) {
  bemenet_epito epito;
  for (const fugg& f : F) epito.fugg_lista(f.get_fugg_b_list(), f.get_fugg_j_list());
  std::vector<std::uint32_t> x_ids;
  x_ids.reserve(X.size());
  for (std::string_view n : X) x_ids.push_back(epito.nev(n));
  std::vector<std::uint32_t> uj_id;
  // kesz renumbers the names, so an id that nev returned earlier is valid only through uj_id.
  const bemenet b = epito.kesz(&uj_id);

  lezaro l(b);
  l.uj_lezaras();
  auto semmi = [](std::uint32_t) { return false; };
  for (std::uint32_t id : x_ids) l.hozzaad(uj_id[id], semmi);
  l.terjeszt(semmi);
  // Without this return, X = B,A,B would come back from the walk below as A,B.
  if (l.tuzelt() == 0) return X;

  // Ids ascend in name order, so walking them gives the sorted result.
  attr_lista eredmeny;
  for (std::uint32_t a = 0; a < b.nevek.size(); ++a) {
    if (l.benne(a)) eredmeny.push_back(b.nevek.nev(a));
  }
  return eredmeny;
}

}  // namespace megorzes
