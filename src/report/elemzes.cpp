#include "report/elemzes.h"

#include <algorithm>
#include <numeric>
#include <unordered_map>

#include "engine/kulcs_reszsema.h"
#include "engine/tabla_kovetes.h"
#include "engine/tesztelesi_sorrend.h"
#include "report/fugg_elemzo.h"

namespace megorzes {

std::vector<std::vector<int>> ellenpelda(const bemenet& b, const std::vector<std::uint32_t>& z) {
  std::vector<std::vector<int>> sorok(2, std::vector<int>(b.nevek.size(), 0));
  std::fill(sorok[1].begin(), sorok[1].end(), 1);
  for (const std::uint32_t a : z) sorok[1][a] = 0;
  return sorok;
}

elemzes elemez(const bemenet& b, bool lepesek, bool reszletek) {
  elemzes e;
  const std::size_t n = b.nevek.size();
  fugg_elemzo fe(b);
  const std::vector<std::vector<std::uint32_t>>& reszek = fe.reszek();
  std::vector<char> fedett(n, 0);
  for (const std::vector<std::uint32_t>& resz : reszek) {
    for (const std::uint32_t a : resz) fedett[a] = 1;
  }
  for (std::uint32_t a = 0; a < n; ++a) {
    if (fedett[a] == 0) e.kivul.push_back(a);
  }

  e.fuggosegek.resize(b.fugg_szam());
  // Asked in the order the verdict of megorzes asks them (downstream left
  // sides first, so that later fixpoints reuse earlier ones), reported in
  // input order.
  std::vector<std::uint32_t> mind(b.fugg_szam());
  std::iota(mind.begin(), mind.end(), 0U);
  const std::vector<std::uint32_t> sorrend = tesztelesi_sorrend(b, std::move(mind));
  for (const std::uint32_t d : sorrend) e.fuggosegek[d].megorzott = fe.megorzi(d);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    const bool megorzott = e.fuggosegek[d].megorzott;
    if (!megorzott) e.megorzo = false;
    if (reszletek) e.fuggosegek[d] = fe.reszletek(d, megorzott, lepesek);
  }

  const bool kicsi = reszek.size() <= elemzes::kTablaSorok && n <= elemzes::kTablaOszlopok;
  if (!kicsi) {
    // The tableau is not shown, so only the verdict and the row matter. A
    // row can end fully distinguished only when its sub-schema determines
    // every name: with none such the join is lossy without a chase, and a
    // preserving decomposition is lossless exactly when there is one.
    if (!e.kivul.empty()) {
      e.veszteseg_mentes = false;
      e.teljes_sor = elemzes::kNincs;
      return e;
    }
    const std::uint32_t kulcs = kulcs_reszsema(b);
    if (kulcs == elemzes::kNincs || e.megorzo) {
      e.teljes_sor = kulcs;
      e.veszteseg_mentes = kulcs != elemzes::kNincs;
      return e;
    }
  }
  tabla_kovetes k(b);
  e.kovetes_rogzitve = kicsi && lepesek;
  if (e.kovetes_rogzitve) k.lepeseket_rogzit();
  e.veszteseg_mentes = k.kovet(kicsi);
  e.kovetes_lepesek = k.lepesek();
  e.teljes_sor = k.teljes_sor();
  if (kicsi) {
    e.tabla.assign(reszek.size(), std::vector<tabla_cella>(n, tabla_cella{false, 0}));
    for (std::uint32_t j = 0; j < n; ++j) {
      std::unordered_map<std::uint32_t, std::uint32_t> elso;
      for (std::uint32_t i = 0; i < reszek.size(); ++i) {
        const tabla_kovetes::cella_ertek c = k.cella(i, j);
        tabla_cella& t = e.tabla[i][j];
        t.megkulonboztetett = c.megkulonboztetett;
        t.sor = c.megkulonboztetett || c.osztaly == tabla_kovetes::kNincs
                    ? i
                    : elso.emplace(c.osztaly, i).first->second;
      }
    }
  }
  return e;
}

}  // namespace megorzes
