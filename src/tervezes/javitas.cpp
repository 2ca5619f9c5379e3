#include "tervezes/javitas.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "tervezes/felbontas_proba.h"
#include "tervezes/fugg_lezaro.h"
#include "tervezes/javitas_kereses.h"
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

// Checks candidate repairs of b: the input's sub-schemas with some added.
class javitas_proba {
 public:
  javitas_proba(const bemenet& b, const std::vector<id_halmaz>& R,
                const std::vector<std::uint32_t>& elveszett, munkakeret& keret)
      : p_(b), R_(R), elveszett_(elveszett), keret_(keret) {}

  felbontas_proba& proba() { return p_; }
  // True when the budget allows one more check.
  bool belefer() const { return keret_.belefer(p_.futas_koltseg()); }
  // True when the input's sub-schemas with A preserve every dependency and
  // their join is lossless. The dependencies that the input preserves stay
  // preserved: the engine is asked about the lost ones alone.
  bool javit(const std::vector<id_halmaz>& A) {
    keret_.fogyaszt(p_.futas_koltseg());
    p_.reszek(egyutt(R_, A));
    const std::vector<char> m = p_.megorzottek(elveszett_);
    const bool megorzo = std::all_of(m.begin(), m.end(), [](char c) { return c != 0; });
    p_.megorzo_ismert(megorzo);
    return megorzo && p_.veszteseg_mentes();
  }

 private:
  felbontas_proba p_;
  const std::vector<id_halmaz>& R_;
  const std::vector<std::uint32_t>& elveszett_;
  munkakeret& keret_;
};

// Drops added sub-schemas and names of them while the rest still repairs,
// until nothing can go; false when the budget stopped it first.
bool szukit(std::vector<id_halmaz>& A, javitas_proba& p) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::size_t i = 0; i < A.size();) {
      if (!p.belefer()) return false;
      std::vector<id_halmaz> B = A;
      B.erase(B.begin() + static_cast<std::ptrdiff_t>(i));
      if (p.javit(B)) {
        A = std::move(B);
        valtozott = true;
        continue;
      }
      for (std::size_t k = 0; k < A[i].size() && A[i].size() > 1;) {
        if (!p.belefer()) return false;
        B = A;
        B[i].erase(B[i].begin() + static_cast<std::ptrdiff_t>(k));
        if (p.javit(B)) {
          A = std::move(B);
          valtozott = true;
        } else {
          ++k;
        }
      }
      ++i;
    }
  }
  return true;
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
  javitas_proba jp(b, R, elveszett, keret);
  felbontas_proba& p = jp.proba();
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

  // Sub-schemas added to a preserving decomposition leave it preserving, so
  // the engine runs again only when some were added to make it so.
  p.reszek(egyutt(R, A));
  if (A.empty()) {
    p.megorzo_ismert(true);
  } else {
    const std::vector<char> m = p.megorzottek(elveszett);
    p.megorzo_ismert(std::all_of(m.begin(), m.end(), [](char c) { return c != 0; }));
  }
  const bool vm = A.empty() ? veszteseg_mentes : p.veszteseg_mentes();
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
      // A superkey the budget did not let shrink to a key may hold an added
      // group: the group goes, the superkey holds what it held.
      std::vector<id_halmaz> marad;
      for (id_halmaz& a : A) {
        if (!resze(a, k)) marad.push_back(std::move(a));
      }
      A = std::move(marad);
      A.push_back(std::move(k));
    }
  }

  // Irredundant and reduced; for a small input the narrowest reduced repair
  // in 3NF instead.
  j.szukitett = szukit(A, jp);
  if (n <= javitas_keresese::kMaxNevek) {
    // Up to the width of the reduced repair, or twice that when it has a
    // sub-schema below 3NF.
    std::size_t w = 0;
    for (const id_halmaz& a : A) w += a.size();
    nf_dontes nf(n, F, keret);
    for (const id_halmaz& a : A) {
      const normalforma f = nf.dont(a, nf_korlatok()).forma;
      if (f != normalforma::bcnf && f != normalforma::harmadik) {
        w *= 2;
        break;
      }
    }
    const javitas_keresese k = legszukebb_javitas(n, F, R, w, keret);
    j.bcnf_van = k.bcnf_van;
    // All the names in one sub-schema only when the first repair is that too.
    const bool egesz = k.talalt && k.reszek.size() == 1 && k.reszek[0].size() == n;
    if (k.talalt && (!egesz || (A.size() == 1 && A[0].size() == n))) {
      A = k.reszek;
      j.szukitett = true;
      j.keresett = k.kesz;
    }
  }
  j.lehet_kisebb = !j.keresett;

  // Where the input's join is lossy: which added sub-schemas hold a key (their
  // closure is every name). When one alone does and the others preserve
  // everything without it, it is there for the key only, and goes last.
  const id_halmaz mind = [n] {
    id_halmaz m(n);
    std::iota(m.begin(), m.end(), 0U);
    return m;
  }();
  fugg_lezaro l(n, F, &keret);
  std::vector<char> kulcsos(A.size(), 0);
  if (!veszteseg_mentes) {
    for (std::size_t i = 0; i < A.size(); ++i) kulcsos[i] = l.lezar(A[i], &mind) ? 1 : 0;
    if (std::count(kulcsos.begin(), kulcsos.end(), 1) == 1) {
      const auto k = static_cast<std::size_t>(std::find(kulcsos.begin(), kulcsos.end(), 1) - kulcsos.begin());
      std::vector<id_halmaz> nelkule = A;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(k));
      bool csak_kulcs = elveszett.empty();
      if (!csak_kulcs && !nelkule.empty() && keret.belefer(p.futas_koltseg())) {
        keret.fogyaszt(p.futas_koltseg());
        p.reszek(egyutt(R, nelkule));
        const std::vector<char> m = p.megorzottek(elveszett);
        csak_kulcs = std::all_of(m.begin(), m.end(), [](char c) { return c != 0; });
      }
      if (csak_kulcs) {
        nelkule.push_back(A[k]);
        A = std::move(nelkule);
        kulcsos.assign(A.size(), 0);
        kulcsos.back() = 1;
        j.kulcs_resz = true;
        bool kulcs_minimalis = true;
        for (std::size_t i = 0; i < A.back().size() && kulcs_minimalis; ++i) {
          id_halmaz kisebb = A.back();
          kisebb.erase(kisebb.begin() + static_cast<std::ptrdiff_t>(i));
          kulcs_minimalis = !l.lezar(kisebb, &mind);
        }
        j.kulcs_kesz = kulcs_minimalis;
      }
    }
  }
  j.kulcsot_tart = kulcsos;
  p.reszek(egyutt(R, A));
  if (A.empty()) p.megorzo_ismert(true);
  if (!A.empty() && !elveszett.empty()) {
    const std::vector<char> m = p.megorzottek(elveszett);
    p.megorzo_ismert(std::all_of(m.begin(), m.end(), [](char c) { return c != 0; }));
  } else if (!A.empty()) {
    p.megorzo_ismert(true);
  }
  j.megorzo = p.megorzo();
  j.veszteseg_mentes = p.veszteseg_mentes();
  j.veszteseget_javit = !veszteseg_mentes && j.veszteseg_mentes;
  j.hozzaadott = A;

  // The input's sub-schemas inside each added one, and its normal form.
  j.tartalmaz.assign(A.size(), {});
  {
    std::vector<char> jel(n, 0);
    for (std::size_t i = 0; i < A.size(); ++i) {
      for (const std::uint32_t a : A[i]) jel[a] = 1;
      for (std::uint32_t r = 0; r < R.size(); ++r) {
        if (std::all_of(R[r].begin(), R[r].end(), [&](std::uint32_t a) { return jel[a] != 0; })) {
          j.tartalmaz[i].push_back(r);
        }
      }
      for (const std::uint32_t a : A[i]) jel[a] = 0;
    }
  }
  {
    nf_dontes nf(n, F, keret);
    for (const id_halmaz& a : A) j.formak.push_back(nf.dont(a, nf_korlatok()));
  }

  // What each added sub-schema restores.
  j.helyreallit.assign(A.size(), {});
  j.egyutt.assign(A.size(), {});
  if (!j.megorzo) return j;
  if (elveszett.empty()) return j;
  if (A.size() == 1) {
    j.helyreallit[0] = elveszett;
    return j;
  }
  if (!keret.belefer(2 * A.size() * p.futas_koltseg())) {
    j.helyreallit_ismert = false;
    j.egyutt_ismert = false;
    return j;
  }
  keret.fogyaszt(A.size() * p.futas_koltseg());
  std::vector<char> van(elveszett.size(), 0);
  for (std::size_t i = 0; i < A.size(); ++i) {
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
  for (std::size_t i = 0; i < A.size() && !marad.empty(); ++i) {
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

  // Which of them each added sub-schema restores alone.
  for (std::size_t i = 0; i < A.size(); ++i) {
    if (j.helyreallit[i].empty()) continue;
    if (!keret.belefer(p.futas_koltseg())) {
      j.egyutt_ismert = false;
      break;
    }
    keret.fogyaszt(p.futas_koltseg());
    std::vector<id_halmaz> egy = R;
    egy.push_back(A[i]);
    p.reszek(egy);
    const std::vector<char> m = p.megorzottek(j.helyreallit[i]);
    for (std::size_t t = 0; t < m.size(); ++t) {
      if (m[t] == 0) j.egyutt[i].push_back(j.helyreallit[i][t]);
    }
  }
  return j;
}

}  // namespace megorzes
