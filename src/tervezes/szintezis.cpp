/*
 * Builds the sub-schemas from the groups of the cover, adds the key when no group is found to be a
 * superkey, drops the contained ones and has felbontas_proba judge what is left. The key has to be
 * appended last, because both the containment rule for equal sets and the upkeep of kulcs_resz
 * depend on its place.
 */
#include "tervezes/szintezis.h"

#include <utility>

#include "tervezes/felbontas_proba.h"
#include "tervezes/fugg_lezaro.h"
#include "tervezes/tartalmazott.h"

namespace megorzes {

szintezis szintetizal(const bemenet& b, const fedes& G, const id_halmaz& kulcs, bool kulcs_kesz,
                      munkakeret& keret) {
  szintezis sz;
  const std::size_t n = b.nevek.size();
  if (n == 0) {
    sz.megorzo = true;
    sz.veszteseg_mentes = true;
    sz.harmadik_nf = true;
    return sz;
  }
  std::vector<id_halmaz> reszek = bal_szerint(G.fuggosegek);

  // Is a sub-schema a superkey already?
  id_halmaz mind(n);
  for (std::uint32_t a = 0; a < n; ++a) mind[a] = a;
  bool van_szuperkulcs = false;
  {
    fugg_lezaro l(n, G.fuggosegek, &keret);
    for (const id_halmaz& r : reszek) {
      // Stopping early can add a key that was not needed, which does no harm: if the group {0, 1}
      // is a superkey and the key is {0}, the containment step drops the key again and kulcs_resz
      // returns to false.
      if (keret.elfogyott()) break;
      if (l.lezar(r, &mind)) {
        van_szuperkulcs = true;
        break;
      }
    }
  }
  if (!van_szuperkulcs) {
    reszek.push_back(kulcs);
    sz.kulcs_resz = true;
  }
  const std::vector<char> megy = tartalmazottak(reszek, {}, n);
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    if (megy[i] == 0) {
      sz.reszek.push_back(std::move(reszek[i]));
    } else if (i + 1 == reszek.size()) {
      sz.kulcs_resz = false;
    }
  }
  // A superkey that is not known to be a key may hold names too many, so it counts against 3NF
  // only if its sub-schema survived.
  sz.harmadik_nf = G.minimalis && (!sz.kulcs_resz || kulcs_kesz);

  felbontas_proba p(b);
  p.reszek(sz.reszek);
  sz.megorzo = p.megorzo();
  sz.veszteseg_mentes = p.veszteseg_mentes();
  return sz;
}

}  // namespace megorzes
