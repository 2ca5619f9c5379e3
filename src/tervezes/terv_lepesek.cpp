/*
 * Gathers the worked steps behind the design facts, one part after another. Keys and cover are
 * worked out from F, while the synthesis starts from the G and kulcs passed in. Each block opens a
 * fresh budget of keret_lepesek, so a part that spends its steps takes none from the next.
 */
#include "tervezes/terv_lepesek.h"

#include <algorithm>

#include "tervezes/fugg_lezaro.h"

namespace megorzes {

terv_lepesek tervet_lepesenkent(const bemenet& b, const std::vector<halmaz_fugg>& F, const fedes& G,
                                const std::vector<nf_eredmeny>& normalformak, bool szintetizalva,
                                const id_halmaz& kulcs, std::uint64_t keret_lepesek) {
  terv_lepesek t;
  t.kiszamolva = true;
  const std::size_t n = b.nevek.size();
  {
    munkakeret keret(keret_lepesek);
    t.kulcsok = kulcsok_lepesenkent(n, F, keret);
  }
  {
    munkakeret keret(keret_lepesek);
    t.fedes = fedes_lepesenkent(n, F, keret);
  }
  {
    munkakeret keret(keret_lepesek);
    fugg_lezaro l(n, F, &keret);
    t.nf_bal_lezart.resize(normalformak.size());
    for (std::size_t i = 0; i < normalformak.size(); ++i) {
      const nf_eredmeny& e = normalformak[i];
      if (!e.van_ok) continue;
      // Asked before each closure; after the stop the remaining entries stay empty, as for a
      // sub-schema with no breaking dependency, and nf_teljes = false marks the difference.
      if (keret.elfogyott()) {
        t.nf_teljes = false;
        break;
      }
      const id_halmaz r = halmazza(b.dekompok[i]);
      l.lezar(e.ok.bal);
      for (const std::uint32_t a : r) {
        if (l.benne(a)) t.nf_bal_lezart[i].push_back(a);
      }
    }
  }
  if (szintetizalva) {
    t.szintezis_van = true;
    munkakeret keret(keret_lepesek);
    t.szintezis = szintezis_lepesenkent(n, G, kulcs, keret);
  }
  return t;
}

}  // namespace megorzes
