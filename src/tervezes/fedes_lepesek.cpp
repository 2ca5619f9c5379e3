#include "tervezes/fedes_lepesek.h"

#include <algorithm>
#include <utility>

#include "tervezes/fugg_lezaro.h"
#include "tervezes/minimalis_fedes.h"

namespace megorzes {

namespace {

id_halmaz rendezett(const std::vector<std::uint32_t>& tagok) {
  id_halmaz c(tagok.begin(), tagok.end());
  std::sort(c.begin(), c.end());
  return c;
}

// Orders reduced left sides of one left side X as the cover's reduction
// splits them: at the first name of X that one of them lacks, that one
// comes first (both sorted, both inside X).
bool elobb(const id_halmaz& a, const id_halmaz& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] != b[j]) return a[i] > b[j];  // b[j] is missing from a: a first
    ++i;
    ++j;
  }
  return j < b.size();  // a ends first: it lacks b[j]
}

}  // namespace

fedes_lepesek fedes_lepesenkent(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret) {
  fedes_lepesek f;
  const std::vector<halmaz_fugg> H = osszevonva(F);
  keret.fogyaszt(16 + H.size());
  // Each split dependency copies its left side: a long left side with many
  // right names is paid for in the budget.
  for (const halmaz_fugg& h : H) {
    const std::uint64_t koltseg = std::uint64_t{h.jobb.size()} * (h.bal.size() + 1);
    if (!keret.belefer(koltseg)) {
      f.teljes = false;
      f.eredmeny = H;
      return f;
    }
    keret.fogyaszt(koltseg);
    for (const std::uint32_t a : h.jobb) f.szetbontva.push_back({h.bal, {a}});
  }

  // Left sides: each right name drops the names of its left side it can do
  // without, in ascending order, under the closures of F.
  std::vector<halmaz_fugg> reszek;
  {
    fugg_lezaro l(nevek, H, &keret);
    std::vector<halmaz_fugg> egyes;
    for (const halmaz_fugg& h : H) {
      if (!f.teljes || h.bal.empty()) {
        reszek.push_back(h);
        continue;
      }
      egyes.clear();
      bool szukult = false;
      for (const std::uint32_t a : h.jobb) {
        keret.fogyaszt(h.bal.size() + 1);
        id_halmaz x = h.bal;
        for (std::size_t i = 0; i < x.size() && f.teljes;) {
          if (keret.elfogyott()) {
            f.teljes = false;
            break;
          }
          id_halmaz maradek = x;
          maradek.erase(maradek.begin() + static_cast<std::ptrdiff_t>(i));
          l.lezar(maradek);
          if (l.benne(a)) {
            id_halmaz c = rendezett(l.tagok());
            keret.fogyaszt(c.size() + x.size());
            f.bal_lepesek.push_back({{x, {a}}, x[i], std::move(c)});
            x = std::move(maradek);
            szukult = true;
          } else {
            ++i;
          }
        }
        egyes.push_back({std::move(x), {a}});
      }
      if (!szukult) {
        reszek.push_back(h);
        continue;
      }
      // Right names that keep the same left side stay together.
      keret.fogyaszt(std::uint64_t{2} * egyes.size() * (h.bal.size() + 1));
      std::stable_sort(egyes.begin(), egyes.end(),
                       [](const halmaz_fugg& a, const halmaz_fugg& b) { return elobb(a.bal, b.bal); });
      for (halmaz_fugg& e : egyes) reszek.push_back(std::move(e));
    }
  }
  if (!f.teljes) {
    f.eredmeny = osszevonva(reszek);
    return f;
  }
  std::vector<halmaz_fugg> G = osszevonva(reszek);

  // Right names the others give anyway, in order.
  std::vector<std::uint32_t> ado(nevek, 0);
  for (const halmaz_fugg& g : G) {
    for (const std::uint32_t a : g.jobb) ++ado[a];
  }
  fugg_lezaro l(nevek, G, &keret);
  for (std::size_t k = 0; k < G.size() && f.teljes; ++k) {
    for (std::size_t j = 0; j < G[k].jobb.size(); ++j) {
      const std::uint32_t a = G[k].jobb[j];
      if (ado[a] < 2) continue;
      if (keret.elfogyott()) {
        f.teljes = false;
        break;
      }
      l.kikapcsol(k, j);
      l.lezar(G[k].bal);
      if (l.benne(a)) {
        --ado[a];
        id_halmaz c = rendezett(l.tagok());
        keret.fogyaszt(c.size() + G[k].bal.size());
        f.redundansak.push_back({{G[k].bal, {a}}, std::move(c)});
      } else {
        l.bekapcsol(k, j);
      }
    }
  }
  f.eredmeny = bekapcsoltak(G, l);
  return f;
}

}  // namespace megorzes
