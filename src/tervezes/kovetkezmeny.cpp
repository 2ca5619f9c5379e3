#include "tervezes/kovetkezmeny.h"

#include <utility>

#include "tervezes/fugg_lezaro.h"

namespace megorzes {

kovetkezmeny kovetkezik_e(std::size_t nevek, const std::vector<halmaz_fugg>& F, const halmaz_fugg& f,
                          munkakeret& keret) {
  kovetkezmeny k;
  k.lezaras = lezar_korokkel(nevek, F, f.bal, keret, &f.jobb);
  k.hianyzo = kulonbseg(f.jobb, k.lezaras.eredmeny);
  k.teljesul = k.lezaras.teljes && k.hianyzo.empty();
  return k;
}

namespace {

// The dependencies of A that B does not imply, each with its reason.
void nem_kovetettek(std::size_t nevek, const std::vector<halmaz_fugg>& A, const std::vector<halmaz_fugg>& B,
                    munkakeret& keret, std::vector<nem_kovetett>& ki, bool& teljes) {
  // A closure engine over B answers each question in what it touches; the
  // rounds are recorded only for a dependency that is not implied.
  fugg_lezaro l(nevek, B, &keret);
  for (std::uint32_t d = 0; d < A.size(); ++d) {
    if (keret.elfogyott()) {
      teljes = false;
      return;
    }
    if (l.lezar(A[d].bal, &A[d].jobb)) continue;
    kovetkezmeny k = kovetkezik_e(nevek, B, A[d], keret);
    if (!k.lezaras.teljes) {
      teljes = false;
      return;
    }
    ki.push_back({d, std::move(k)});
  }
}

}  // namespace

ekvivalencia ekvivalens(std::size_t nevek, const std::vector<halmaz_fugg>& F,
                        const std::vector<halmaz_fugg>& G, munkakeret& keret) {
  ekvivalencia e;
  nem_kovetettek(nevek, F, G, keret, e.masodik_nem, e.teljes);
  if (e.teljes) nem_kovetettek(nevek, G, F, keret, e.elso_nem, e.teljes);
  e.ekvivalens = e.teljes && e.masodik_nem.empty() && e.elso_nem.empty();
  return e;
}

}  // namespace megorzes
