/*
 * Replays the choices of the synthesis but records them instead of only the result: the groups,
 * the first superkey or the added key, and for each dropped set one that holds it. Running out of
 * budget returns the steps gathered so far with teljes false, where szintetizal would go on and
 * add the key.
 */
#include "tervezes/szintezis_lepesek.h"

#include "tervezes/fugg_lezaro.h"
#include "tervezes/tartalmazott.h"

namespace megorzes {

szintezis_lepesek szintezis_lepesenkent(std::size_t nevek, const fedes& G, const id_halmaz& kulcs,
                                        munkakeret& keret) {
  szintezis_lepesek sz;
  if (nevek == 0) return sz;
  for (const halmaz_fugg& g : G.fuggosegek) sz.bal_oldalak.push_back(g.bal);
  sz.csoportok = bal_szerint(G.fuggosegek);
  id_halmaz mind(nevek);
  for (std::uint32_t a = 0; a < nevek; ++a) mind[a] = a;
  {
    fugg_lezaro l(nevek, G.fuggosegek, &keret);
    for (std::uint32_t i = 0; i < sz.csoportok.size(); ++i) {
      if (keret.elfogyott()) {
        sz.teljes = false;
        return sz;
      }
      if (l.lezar(sz.csoportok[i], &mind)) {
        sz.szuperkulcs_csoport = i;
        break;
      }
    }
  }
  // Work on a copy, so that csoportok keeps the dropped groups too and the indices in elhagyottak
  // stay valid; the key, if added, gets index csoportok.size().
  std::vector<id_halmaz> reszek = sz.csoportok;
  if (sz.szuperkulcs_csoport == kNincs) {
    sz.kulcs_hozzaadva = true;
    sz.kulcs = kulcs;
    reszek.push_back(kulcs);
  }
  const std::vector<char> megy = tartalmazottak(reszek, {}, nevek);
  for (std::uint32_t i = 0; i < reszek.size(); ++i) {
    if (megy[i] == 0) continue;
    // The one that holds it, by the rule of tartalmazottak: larger, or
    // equal and earlier.
    for (std::uint32_t t = 0; t < reszek.size(); ++t) {
      keret.fogyaszt(1 + reszek[i].size());
      if (t == i || reszek[t].size() < reszek[i].size() || !resze(reszek[i], reszek[t])) continue;
      // For {0, 1} and {0, 1, 2} this records {0, 1}: set 0 lies in set 1. The first holder in
      // index order is taken, even if it is itself dropped for a larger one.
      if (reszek[t].size() > reszek[i].size() || t < i) {
        sz.elhagyottak.push_back({i, t});
        break;
      }
    }
    if (keret.elfogyott()) {
      sz.teljes = false;
      return sz;
    }
  }
  return sz;
}

}  // namespace megorzes
