#include "engine/elozetes_valaszok.h"

#include <algorithm>
#include <limits>

#include "engine/belyegzett_halmaz.h"

namespace megorzes {

elozetes_valaszok::elozetes_valaszok(const bemenet& b, const reszsema_index& ix) {
  const std::size_t m = b.fugg_szam();
  itelet.assign(m, elozetes::fixpont_kell);
  belyegzett_halmaz balban(b.nevek.size());
  std::vector<std::uint32_t> jeloltek;
  for (std::size_t d = 0; d < m; ++d) {
    van_ures_bal = van_ures_bal || b.bal(d).empty();
    balban.uj_kor();
    for (std::uint32_t a : b.bal(d)) balban.betesz(a);
    bool mind_balban = true, elerhetetlen = false;
    for (std::uint32_t a : b.jobb(d)) {
      if (balban.van(a)) continue;
      mind_balban = false;
      if (!ix.reszsemaban(a)) elerhetetlen = true;
    }
    if (mind_balban) {
      itelet[d] = elozetes::megorzott;
      continue;
    }
    if (elerhetetlen) {
      itelet[d] = elozetes::nem_megorzott;
      continue;
    }
    // The attribute of the dependency held by the fewest sub-schemas.
    std::uint32_t legritkabb = kNincs;
    std::size_t legkevesebb = std::numeric_limits<std::size_t>::max();
    for (const id_szelet oldal : {b.bal(d), b.jobb(d)}) {
      for (std::uint32_t a : oldal) {
        const std::size_t db = ix.tartalmazo(a).size();
        if (db < legkevesebb) {
          legkevesebb = db;
          legritkabb = a;
        }
      }
    }
    if (legkevesebb == 0) {  // a left attribute outside every sub-schema
      ++fixpont_kell;
      continue;
    }
    // The sub-schemas that hold every attribute: those of the rarest one,
    // kept while each other attribute's (ascending) list holds them too.
    jeloltek.assign(ix.tartalmazo(legritkabb).begin(), ix.tartalmazo(legritkabb).end());
    for (const id_szelet oldal : {b.bal(d), b.jobb(d)}) {
      for (const std::uint32_t* p = oldal.begin(); p != oldal.end() && !jeloltek.empty(); ++p) {
        const id_szelet tartalmazok = ix.tartalmazo(*p);
        jeloltek.erase(std::remove_if(jeloltek.begin(), jeloltek.end(),
                                      [&](std::uint32_t r) {
                                        return !std::binary_search(tartalmazok.begin(), tartalmazok.end(), r);
                                      }),
                       jeloltek.end());
      }
    }
    if (jeloltek.empty()) {
      ++fixpont_kell;
    } else {
      itelet[d] = elozetes::megorzott;
      belso_fuggosegek.push_back(static_cast<std::uint32_t>(d));
    }
  }
}

}  // namespace megorzes
