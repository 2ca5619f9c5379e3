#include "tervezes/bcnf_megorzo.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <utility>

#include "engine/tabla_kovetes.h"

namespace megorzes {

namespace {

using maszk = std::uint32_t;

struct maszk_fugg {
  maszk bal;
  maszk jobb;
};

maszk maszkka(const id_halmaz& h) {
  maszk m = 0;
  for (const std::uint32_t a : h) m |= maszk{1} << a;
  return m;
}

id_halmaz idkke(maszk m) {
  id_halmaz h;
  for (std::uint32_t a = 0; m != 0; ++a, m >>= 1) {
    if ((m & 1) != 0) h.push_back(a);
  }
  return h;
}

// The sets of names as bit masks, and what the search asks of them.
class maszk_terv {
 public:
  maszk_terv(std::size_t n, const std::vector<halmaz_fugg>& F)
      : U_(static_cast<maszk>((std::uint64_t{1} << n) - 1)), n_(n) {
    for (const halmaz_fugg& f : F) {
      const maszk_fugg g{maszkka(f.bal), maszkka(f.jobb)};
      if ((g.jobb & ~g.bal) != 0) G_.push_back(g);
    }
  }

  std::uint64_t becsult_koltseg() const {
    const std::uint64_t N = std::uint64_t{1} << n_;
    return N * (3 * G_.size() + n_ * n_ / 4 + 2 * n_ + 1);
  }

  // The closure of every set, and from them the largest sets in BCNF.
  std::vector<maszk> legnagyobbak() {
    const std::size_t N = std::size_t{1} << n_;
    cl_.assign(N, 0);
    cl_[0] = lezar(0);
    // A set's closure holds the closure of the set without its lowest name.
    for (maszk X = 1; X < N; ++X) cl_[X] = lezar(X | cl_[X & (X - 1)]);
    // A set S is not in BCNF exactly when some X ⊆ S has a name a of S in
    // its closure outside X and a name b of S outside its closure; so the
    // sets X ∪ {a, b} are not, and every set that holds one of them.
    std::vector<char> rossz(N, 0);
    for (maszk X = 0; X < N; ++X) {
      const maszk d = cl_[X] & ~X;
      const maszk o = U_ & ~cl_[X];
      if (d == 0 || o == 0) continue;
      for (maszk a = d; a != 0; a &= a - 1) {
        for (maszk b = o; b != 0; b &= b - 1) rossz[X | (a & (~a + 1)) | (b & (~b + 1))] = 1;
      }
    }
    for (std::size_t i = 0; i < n_; ++i) {
      const maszk bit = maszk{1} << i;
      for (maszk S = 0; S < N; ++S) {
        if ((S & bit) != 0 && rossz[S ^ bit] != 0) rossz[S] = 1;
      }
    }
    std::vector<maszk> ki;
    for (maszk S = 1; S < N; ++S) {
      if (rossz[S] != 0) continue;
      bool legnagyobb = true;
      for (std::size_t i = 0; i < n_ && legnagyobb; ++i) {
        const maszk bit = maszk{1} << i;
        if ((S & bit) == 0 && rossz[S | bit] == 0) legnagyobb = false;
      }
      if (legnagyobb) ki.push_back(S);
    }
    return ki;
  }

  // Whether the decomposition R preserves g: the fixpoint Z := Z ∪
  // ((Z ∩ Ri)+ ∩ Ri) from its left side reaches its right side.
  bool megorzi(const std::vector<maszk>& R, const maszk_fugg& g) {
    maszk Z = g.bal;
    for (bool valtozott = true; valtozott && (g.jobb & ~Z) != 0;) {
      valtozott = false;
      lepesek_ += R.size();
      for (const maszk r : R) {
        const maszk uj = cl_[Z & r] & r & ~Z;
        if (uj != 0) {
          Z |= uj;
          valtozott = true;
        }
      }
    }
    return (g.jobb & ~Z) == 0;
  }
  bool megorzo(const std::vector<maszk>& R) {
    return std::all_of(G_.begin(), G_.end(), [&](const maszk_fugg& g) { return megorzi(R, g); });
  }
  // Whether some sub-schema determines every name: then a preserving
  // decomposition is lossless (kulcs_reszsema.h).
  bool kulcsos(const std::vector<maszk>& R) const {
    return std::any_of(R.begin(), R.end(), [&](maszk r) { return cl_[r] == U_; });
  }
  bool jo(const std::vector<maszk>& R) { return kulcsos(R) && megorzo(R); }

  const std::vector<maszk_fugg>& G() const { return G_; }
  maszk lezart(maszk x) const { return cl_[x]; }
  maszk U() const { return U_; }
  std::uint64_t lepesek() const { return lepesek_; }

 private:
  maszk lezar(maszk c) {
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      lepesek_ += G_.size();
      for (const maszk_fugg& g : G_) {
        if ((g.bal & ~c) == 0 && (g.jobb & ~c) != 0) {
          c |= g.jobb;
          valtozott = true;
        }
      }
    }
    return c;
  }

  maszk U_;
  std::size_t n_;
  std::vector<maszk_fugg> G_;
  std::vector<maszk> cl_;
  std::uint64_t lepesek_ = 0;
};

// A small subset of the largest sets M (each preserving and lossless with
// all of M): picked by the dependencies, else all of M; then each set whose
// removal keeps both properties goes, while the budget allows trying.
std::vector<maszk> valaszt(maszk_terv& t, const std::vector<maszk>& M, munkakeret& keret) {
  std::vector<maszk> R;
  for (const maszk_fugg& g : t.G()) {
    if (t.megorzi(R, g)) continue;
    for (const maszk m : M) {
      if (((g.bal | g.jobb) & ~m) == 0) {
        R.push_back(m);
        break;
      }
    }
  }
  if (!t.kulcsos(R)) {
    for (const maszk m : M) {
      if (t.lezart(m) == t.U()) {
        R.push_back(m);
        break;
      }
    }
  }
  if (!t.jo(R)) R = M;
  for (std::size_t i = 0; i < R.size() && !keret.elfogyott();) {
    const std::uint64_t elotte = t.lepesek();
    std::vector<maszk> nelkule = R;
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(i));
    const bool elhagyhato = t.jo(nelkule);
    keret.fogyaszt(t.lepesek() - elotte + R.size());
    if (elhagyhato) {
      R = std::move(nelkule);
    } else {
      ++i;
    }
  }
  return R;
}

std::vector<id_halmaz> halmazokka(const std::vector<maszk>& R) {
  std::vector<id_halmaz> ki;
  ki.reserve(R.size());
  for (const maszk r : R) ki.push_back(idkke(r));
  std::sort(ki.begin(), ki.end());
  return ki;
}

}  // namespace

bcnf_megorzo bcnf_megorzot_keres(const bemenet& b, const std::vector<halmaz_fugg>& F, munkakeret& keret) {
  bcnf_megorzo e;
  const std::size_t n = b.nevek.size();
  if (n > bcnf_megorzo::kMaxNevek) {
    e.eldontetlen = bcnf_megorzo::miert::nevek;
    return e;
  }
  if (n == 0) {
    // No name: the empty decomposition is all there is to find.
    e.v = bcnf_megorzo::valasz::van;
    e.megorzo = true;
    e.veszteseg_mentes = true;
    return e;
  }
  maszk_terv t(n, F);
  if (!keret.belefer(t.becsult_koltseg())) {
    e.eldontetlen = bcnf_megorzo::miert::keret;
    return e;
  }
  std::vector<maszk> M = t.legnagyobbak();
  keret.fogyaszt(t.lepesek() + (std::uint64_t{1} << n) * (n + 1));
  // Ascending by their names, as they are shown.
  std::vector<std::pair<id_halmaz, maszk>> rendezett;
  rendezett.reserve(M.size());
  for (const maszk m : M) rendezett.emplace_back(idkke(m), m);
  std::sort(rendezett.begin(), rendezett.end());
  for (std::size_t i = 0; i < M.size(); ++i) {
    M[i] = rendezett[i].second;
    e.legnagyobbak.push_back(std::move(rendezett[i].first));
  }

  // The proof and the checks below cost at most a few engine runs over a
  // dozen names: they run whatever the budget, and are counted into it.
  munkakeret ellenorzes;
  if (!t.megorzo(M)) {
    const elveszett_lista l = elveszettek(b, F, e.legnagyobbak, 1, ellenorzes);
    keret.fogyaszt(ellenorzes.felhasznalt());
    if (l.fuggosegek.empty()) {
      // The engine disagrees with the bit masks: say nothing rather than
      // something wrong.
      e.eldontetlen = bcnf_megorzo::miert::keret;
      return e;
    }
    e.v = bcnf_megorzo::valasz::nincs;
    e.bizonyitek = l.fuggosegek.front();
    return e;
  }
  e.v = bcnf_megorzo::valasz::van;
  e.reszek = halmazokka(valaszt(t, M, keret));
  const elveszett_lista l = elveszettek(b, F, e.reszek, 1, ellenorzes);
  e.megorzo = l.kesz && l.fuggosegek.empty();
  tabla_kovetes kovetes(reszekkel(b, e.reszek));
  e.veszteseg_mentes = kovetes.kovet(false);
  keret.fogyaszt(ellenorzes.felhasznalt() + e.reszek.size() * n);
  return e;
}

}  // namespace megorzes
