#include "engine/tesztelesi_sorrend.h"

#include <algorithm>

namespace megorzes {

std::vector<std::uint32_t> tesztelesi_sorrend(const bemenet& b, std::vector<std::uint32_t> fuggosegek) {
  if (fuggosegek.size() < 2) return fuggosegek;
  const std::size_t n = b.nevek.size();
  const std::size_t m = b.fugg_szam();
  // A left attribute that lies in no sub-schema and on no right side is in
  // no closure that a fixpoint takes, so a dependency naming it never fires
  // there: it draws no edge.
  std::vector<bool> reszsemaban(n, false), jobbon(n, false);
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) {
    for (std::uint32_t a : b.dekompok[i]) reszsemaban[a] = true;
  }
  for (std::size_t d = 0; d < m; ++d) {
    for (std::uint32_t a : b.jobb(d)) jobbon[a] = true;
  }
  id_listak balok;
  for (std::size_t d = 0; d < m; ++d) {
    const id_szelet bal = b.bal(d);
    if (std::all_of(bal.begin(), bal.end(), [&](std::uint32_t a) { return reszsemaban[a] || jobbon[a]; })) {
      for (std::uint32_t a : bal) balok.hozzafuz(a);
    }
    balok.lezar();
  }
  const id_listak bal_index =
      id_listak::forditva(balok, n);  // attribute -> dependencies naming it on the left
  balok = id_listak();

  // Depth-first from every attribute not yet seen, with an explicit stack
  // (a chain of any length needs no deep recursion). A dependency is entered
  // from the first of its left attributes that reaches it; an attribute
  // finishes when everything it reaches has finished.
  struct keret {
    std::uint32_t a;   // the attribute
    std::uint32_t bi;  // next position in its dependency list
    std::uint32_t d;   // the dependency whose right side is being walked, or kNincs
    std::uint32_t ji;  // next position in that right side
  };
  std::vector<std::uint32_t> vege(n, 0);
  std::vector<bool> latott(n, false), fugg_latott(m, false);
  std::vector<keret> verem;
  std::uint32_t ido = 0;
  for (std::size_t s = 0; s < n; ++s) {
    if (latott[s]) continue;
    latott[s] = true;
    verem.push_back({static_cast<std::uint32_t>(s), 0, kNincs, 0});
    while (!verem.empty()) {
      const std::size_t k = verem.size() - 1;
      if (verem[k].d != kNincs) {
        const id_szelet jobb = b.jobb(verem[k].d);
        if (verem[k].ji < jobb.size()) {
          const std::uint32_t t = jobb.begin()[verem[k].ji++];
          if (!latott[t]) {
            latott[t] = true;
            verem.push_back({t, 0, kNincs, 0});
          }
          continue;
        }
        verem[k].d = kNincs;
      }
      const id_szelet fk = bal_index[verem[k].a];
      while (verem[k].bi < fk.size()) {
        const std::uint32_t d = fk.begin()[verem[k].bi++];
        if (fugg_latott[d]) continue;
        fugg_latott[d] = true;
        verem[k].d = d;
        verem[k].ji = 0;
        break;
      }
      if (verem[k].d == kNincs) {
        vege[verem[k].a] = ++ido;
        verem.pop_back();
      }
    }
  }
  // A left attribute outside every sub-schema plays no part in the fixpoint
  // (which grows from the others), so it does not place the dependency.
  std::vector<std::uint32_t> kulcs(m, 0);
  for (std::uint32_t d : fuggosegek) {
    for (std::uint32_t a : b.bal(d)) {
      if (reszsemaban[a]) kulcs[d] = std::max(kulcs[d], vege[a]);
    }
  }
  std::stable_sort(fuggosegek.begin(), fuggosegek.end(),
                   [&kulcs](std::uint32_t x, std::uint32_t y) { return kulcs[x] < kulcs[y]; });
  return fuggosegek;
}

}  // namespace megorzes
