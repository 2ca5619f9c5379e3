#include "report/elemzes.h"

#include <algorithm>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "engine/kulcs_reszsema.h"
#include "engine/lezaro.h"
#include "engine/megorzes_vizsgalo.h"
#include "engine/tabla_kovetes.h"
#include "engine/tesztelesi_sorrend.h"

namespace megorzes {

namespace {

std::vector<std::uint32_t> kulonbozo(id_szelet ids) {
  std::vector<std::uint32_t> v(ids.begin(), ids.end());
  if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// Closures of subsets of one sub-schema under every dependency.
class resz_lezaro {
 public:
  explicit resz_lezaro(const bemenet& b) : l_(b) {}
  // (s)+ ∩ resz, ascending; resz ascending.
  std::vector<std::uint32_t> lezar(const std::vector<std::uint32_t>& s,
                                   const std::vector<std::uint32_t>& resz) {
    const auto uj = [](std::uint32_t) { return false; };
    l_.uj_lezaras();
    for (const std::uint32_t a : s) l_.hozzaad(a, uj);
    l_.terjeszt(uj);
    std::vector<std::uint32_t> ki;
    for (const std::uint32_t a : resz) {
      if (l_.benne(a)) ki.push_back(a);
    }
    return ki;
  }

 private:
  lezaro l_;
};

std::vector<std::uint32_t> metszet(const std::vector<std::uint32_t>& resz, const std::vector<char>& z) {
  std::vector<std::uint32_t> ki;
  for (const std::uint32_t a : resz) {
    if (z[a] != 0) ki.push_back(a);
  }
  return ki;
}

// The textbook rounds for dependency d, which the decomposition preserves:
// each round takes the sub-schemas in order and adds (Z ∩ Ri)+ ∩ Ri to Z,
// until Z holds the right side.
std::vector<lepes> levezet(const bemenet& b, std::size_t d,
                           const std::vector<std::vector<std::uint32_t>>& reszek, resz_lezaro& rl) {
  std::vector<char> z(b.nevek.size(), 0);
  for (const std::uint32_t a : b.bal(d)) z[a] = 1;
  const std::vector<std::uint32_t> y = kulonbozo(b.jobb(d));
  const auto hiany = [&] {
    return std::count_if(y.begin(), y.end(), [&](std::uint32_t a) { return z[a] == 0; });
  };
  std::vector<lepes> lepesek;
  for (std::size_t kor = 1; hiany() > 0; ++kor) {
    bool valtozott = false;
    for (std::uint32_t i = 0; i < reszek.size(); ++i) {
      lepes l{kor, i, metszet(reszek[i], z), {}};
      for (const std::uint32_t a : rl.lezar(l.metszet, reszek[i])) {
        if (z[a] == 0) l.hozzaadott.push_back(a);
      }
      if (l.hozzaadott.empty()) continue;
      for (const std::uint32_t a : l.hozzaadott) z[a] = 1;
      lepesek.push_back(std::move(l));
      valtozott = true;
      if (hiany() == 0) break;
    }
    if (!valtozott) break;  // cannot happen for a preserved dependency
  }
  return lepesek;
}

}  // namespace

std::vector<std::vector<int>> ellenpelda(const bemenet& b, const std::vector<std::uint32_t>& z) {
  std::vector<std::vector<int>> sorok(2, std::vector<int>(b.nevek.size(), 0));
  std::fill(sorok[1].begin(), sorok[1].end(), 1);
  for (const std::uint32_t a : z) sorok[1][a] = 0;
  return sorok;
}

elemzes elemez(const bemenet& b, bool lepesek) {
  elemzes e;
  const std::size_t n = b.nevek.size();
  std::vector<std::vector<std::uint32_t>> reszek;
  reszek.reserve(b.dekompok.size());
  std::vector<char> fedett(n, 0);
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) {
    reszek.push_back(kulonbozo(b.dekompok[i]));
    for (const std::uint32_t a : reszek.back()) fedett[a] = 1;
  }
  for (std::uint32_t a = 0; a < n; ++a) {
    if (fedett[a] == 0) e.kivul.push_back(a);
  }

  megorzes_vizsgalo v(b);
  std::unique_ptr<resz_lezaro> rl;
  const auto lezaro_kell = [&]() -> resz_lezaro& {
    if (!rl) rl = std::make_unique<resz_lezaro>(b);
    return *rl;
  };
  e.fuggosegek.resize(b.fugg_szam());
  // Asked in the order the verdict of megorzes asks them (downstream left
  // sides first, so that later fixpoints reuse earlier ones), reported in
  // input order.
  std::vector<std::uint32_t> mind(b.fugg_szam());
  std::iota(mind.begin(), mind.end(), 0U);
  const std::vector<std::uint32_t> sorrend = tesztelesi_sorrend(b, std::move(mind));
  for (const std::uint32_t d : sorrend) e.fuggosegek[d].megorzott = v.megorzi(d);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    fugg_eredmeny& r = e.fuggosegek[d];
    if (r.megorzott) {
      if (lepesek) r.lepesek = levezet(b, d, reszek, lezaro_kell());
      continue;
    }
    e.megorzo = false;
    r.z = v.fixpont(d);
    for (const std::uint32_t a : kulonbozo(b.jobb(d))) {
      if (!std::binary_search(r.z.begin(), r.z.end(), a)) r.hianyzo.push_back(a);
    }
    if (reszek.size() <= elemzes::kTanuReszek) {
      std::vector<char> z(n, 0);
      for (const std::uint32_t a : r.z) z[a] = 1;
      for (const std::vector<std::uint32_t>& resz : reszek) {
        zart_tanu t{metszet(resz, z), {}};
        t.lezart = lezaro_kell().lezar(t.metszet, resz);
        r.tanuk.push_back(std::move(t));
      }
    }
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
