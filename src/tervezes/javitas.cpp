#include "tervezes/javitas.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "tervezes/felbontas_proba.h"
#include "tervezes/kulcsok.h"
#include "tervezes/tartalmazott.h"

namespace megorzes {

namespace {

// The lost dependencies with one group per left side: X and the names that
// the decomposition cannot derive from X.
std::vector<halmaz_fugg> elveszett_fuggosegek(const bemenet& b, const std::vector<halmaz_fugg>& F,
                                              const ismert_itelet& it,
                                              const std::vector<std::uint32_t>& elveszett, const fedes* G,
                                              munkakeret& keret) {
  std::vector<halmaz_fugg> L;
  if (G != nullptr) {
    const felbontas_proba p(b, G->fuggosegek);
    std::vector<std::uint32_t> mind(G->fuggosegek.size());
    std::iota(mind.begin(), mind.end(), 0U);
    const std::vector<id_halmaz> hiany = p.hianyzok(mind);
    for (std::size_t k = 0; k < hiany.size(); ++k) {
      if (!hiany[k].empty()) L.push_back({G->fuggosegek[k].bal, hiany[k]});
    }
    return L;
  }
  // No minimal cover: the input's lost dependencies, their missing names
  // with the left sides reduced as the cover would reduce them.
  std::vector<id_halmaz> hiany;
  if (it.hianyzo == nullptr) hiany = felbontas_proba(b).hianyzok(elveszett);
  for (std::size_t i = 0; i < elveszett.size(); ++i) {
    L.push_back({F[elveszett[i]].bal, it.hianyzo != nullptr ? (*it.hianyzo)[elveszett[i]] : hiany[i]});
  }
  L = osszevonva(L);
  const std::vector<halmaz_fugg> H = osszevonva(F);
  bool kesz = true;
  return bal_szukitve(b.nevek.size(), H, L, keret, kesz);
}

std::vector<id_halmaz> egyutt(const std::vector<id_halmaz>& a, const std::vector<id_halmaz>& b) {
  std::vector<id_halmaz> ki = a;
  ki.insert(ki.end(), b.begin(), b.end());
  return ki;
}

}  // namespace

javitas javit(const bemenet& b, const std::vector<halmaz_fugg>& F, const ismert_itelet& it, const fedes* G,
              const id_halmaz* kulcs, bool kulcs_kesz, munkakeret& keret) {
  javitas j;
  const std::size_t n = b.nevek.size();
  const std::vector<char>& megorzott = it.megorzott;
  const bool veszteseg_mentes = it.veszteseg_mentes;
  std::vector<std::uint32_t> elveszett;
  for (std::uint32_t d = 0; d < megorzott.size(); ++d) {
    if (megorzott[d] == 0) elveszett.push_back(d);
  }
  j.megorzo = elveszett.empty();
  j.veszteseg_mentes = veszteseg_mentes;
  j.kell = n > 0 && (!elveszett.empty() || !veszteseg_mentes);
  if (!j.kell) return j;

  const std::vector<id_halmaz> R = halmaz_reszek(b);
  felbontas_proba p(b);
  std::vector<id_halmaz> A;
  if (!elveszett.empty()) {
    std::vector<id_halmaz> csoportok;
    for (const halmaz_fugg& l : elveszett_fuggosegek(b, F, it, elveszett, G, keret)) {
      csoportok.push_back(unio(l.bal, l.jobb));
    }
    const std::vector<char> megy = tartalmazottak(csoportok, R, n);
    for (std::size_t i = 0; i < csoportok.size(); ++i) {
      if (megy[i] == 0) A.push_back(std::move(csoportok[i]));
    }
    // A group goes when the rest restores every lost dependency without it.
    for (std::size_t i = 0; i < A.size() && A.size() > 1;) {
      if (!keret.belefer(p.futas_koltseg())) break;
      keret.fogyaszt(p.futas_koltseg());
      std::vector<id_halmaz> nelkule = A;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
      p.reszek(egyutt(R, nelkule));
      const std::vector<char> m = p.megorzottek(elveszett);
      if (std::all_of(m.begin(), m.end(), [](char c) { return c != 0; })) {
        A = std::move(nelkule);
      } else {
        ++i;
      }
    }
  }
  std::size_t megorzo_db = A.size();
  bool kulcs_tart = false;

  // Sub-schemas added to a preserving decomposition leave it preserving, so
  // the engine runs again only when some were added to make it so.
  // The dependencies that the decomposition preserved stay preserved when
  // sub-schemas are added: the engine is asked about the lost ones alone.
  p.reszek(egyutt(R, A));
  if (megorzo_db == 0) {
    p.megorzo_ismert(true);
  } else {
    const std::vector<char> m = p.megorzottek(elveszett);
    p.megorzo_ismert(std::all_of(m.begin(), m.end(), [](char c) { return c != 0; }));
  }
  const bool vm = megorzo_db == 0 ? veszteseg_mentes : p.veszteseg_mentes();
  if (!vm) {
    id_halmaz k;
    if (kulcs != nullptr) {
      k = *kulcs;
      j.kulcs_kesz = kulcs_kesz;
    } else {
      id_halmaz mind(n);
      std::iota(mind.begin(), mind.end(), 0U);
      kulcs_kereso kk(n, mind, F, keret);
      k = kk.egy_kulcs(&j.kulcs_kesz);
    }
    if (!k.empty()) {
      const bool m = p.megorzo();
      // A superkey the budget did not let shrink to a key may hold an added
      // group: the group goes, the superkey holds what it held.
      std::vector<id_halmaz> marad;
      for (id_halmaz& a : A) {
        if (!resze(a, k)) marad.push_back(std::move(a));
      }
      // The key sub-schema then restores what they did.
      kulcs_tart = marad.size() < A.size();
      A = std::move(marad);
      megorzo_db = A.size();
      A.push_back(std::move(k));
      j.kulcs_resz = true;
      p.reszek(egyutt(R, A));
      if (m) p.megorzo_ismert(true);
    }
  }
  j.megorzo = p.megorzo();
  j.veszteseg_mentes = p.veszteseg_mentes();
  j.hozzaadott = A;
  j.lehet_kisebb = A.size() > 1;

  // What each added sub-schema restores.
  j.helyreallit.assign(A.size(), {});
  if (elveszett.empty() || !j.megorzo) return j;
  if (kulcs_tart) megorzo_db = A.size();
  if (megorzo_db == 1) {
    j.helyreallit[0] = elveszett;
    return j;
  }
  if (!keret.belefer(megorzo_db * p.futas_koltseg())) {
    j.helyreallit_ismert = false;
    return j;
  }
  keret.fogyaszt(megorzo_db * p.futas_koltseg());
  std::vector<char> van(elveszett.size(), 0);
  for (std::size_t i = 0; i < megorzo_db; ++i) {
    std::vector<id_halmaz> nelkule = A;
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
    p.reszek(egyutt(R, nelkule));
    const std::vector<char> m = p.megorzottek(elveszett);
    for (std::size_t t = 0; t < elveszett.size(); ++t) {
      if (m[t] != 0) continue;
      j.helyreallit[i].push_back(elveszett[t]);
      van[t] = 1;
    }
  }
  std::vector<std::uint32_t> marad;
  for (std::size_t t = 0; t < elveszett.size(); ++t) {
    if (van[t] == 0) marad.push_back(elveszett[t]);
  }
  std::vector<id_halmaz> elotag;
  for (std::size_t i = 0; i < megorzo_db && !marad.empty(); ++i) {
    elotag.push_back(A[i]);
    if (!keret.belefer(p.futas_koltseg())) {
      j.helyreallit_ismert = false;
      break;
    }
    keret.fogyaszt(p.futas_koltseg());
    p.reszek(egyutt(R, elotag));
    const std::vector<char> m = p.megorzottek(marad);
    std::vector<std::uint32_t> meg;
    for (std::size_t t = 0; t < marad.size(); ++t) (m[t] != 0 ? j.helyreallit[i] : meg).push_back(marad[t]);
    marad = std::move(meg);
  }
  for (std::vector<std::uint32_t>& h : j.helyreallit) std::sort(h.begin(), h.end());
  return j;
}

}  // namespace megorzes
