#include "engine/elozetes_valaszok.h"

#include <algorithm>
#include <limits>

#include "engine/belyegzett_halmaz.h"

namespace megorzes {

elozetes_valaszok::elozetes_valaszok(const bemenet& b, const reszsema_index& ix, std::size_t teszt_idnkent) {
  const std::size_t m = b.fugg_szam();
  itelet.assign(m, elozetes::fixpont_kell);
  for (std::size_t d = 0; d < m && !van_ures_bal; ++d) van_ures_bal = b.bal(d).empty() && !b.jobb(d).empty();
  if (teszt_idnkent == 0) {
    fixpont_kell = m;
    return;
  }
  // The membership tests left for looking into candidate sub-schemas.
  const std::size_t idk = b.dekompok.osszes() + b.fuggosegek.osszes();
  std::size_t maradt = idk > std::numeric_limits<std::size_t>::max() / teszt_idnkent
                           ? std::numeric_limits<std::size_t>::max()
                           : teszt_idnkent * idk;
  belyegzett_halmaz balban(b.nevek.size());
  for (std::size_t d = 0; d < m; ++d) {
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
    // A sub-schema that holds every attribute is one of those that hold the
    // rarest; the first found decides. (With a left attribute outside every
    // sub-schema there is none.)
    auto tartja = [&](const id_szelet resz) {
      for (const id_szelet oldal : {b.bal(d), b.jobb(d)}) {
        for (const std::uint32_t a : oldal) {
          if (maradt == 0) return false;  // the budget is spent: left to the fixpoint
          --maradt;
          ++tesztek;
          if (a != legritkabb && !std::binary_search(resz.begin(), resz.end(), a)) return false;
        }
      }
      return true;
    };
    bool benne = false;
    if (legkevesebb > 0) {
      for (const std::uint32_t r : ix.tartalmazo(legritkabb)) {
        if (maradt == 0) break;
        if (tartja(ix.resz(r))) {
          benne = true;
          break;
        }
      }
    }
    if (benne) {
      itelet[d] = elozetes::megorzott;
      belso_fuggosegek.push_back(static_cast<std::uint32_t>(d));
    } else {
      ++fixpont_kell;
    }
  }
}

}  // namespace megorzes
