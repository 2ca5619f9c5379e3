#include "tervezes/javitas_kereses.h"

#include <algorithm>
#include <bitset>
#include <cstdint>
#include <utility>

namespace megorzes {

namespace {

using maszk = std::uint32_t;

unsigned meret(maszk m) { return static_cast<unsigned>(std::bitset<32>(m).count()); }

class kereso {
 public:
  kereso(std::size_t n, const std::vector<halmaz_fugg>& F, const std::vector<id_halmaz>& R, munkakeret& keret)
      : U_((maszk{1} << n) - 1), keret_(keret), kezdet_(keret.felhasznalt()) {
    for (const halmaz_fugg& f : F) F_.emplace_back(maszkka(f.bal), maszkka(f.jobb));
    for (const id_halmaz& r : R) {
      R_.push_back(maszkka(r));
      R_unio_ |= R_.back();
    }
    // The closure of every subset, by passes over F until nothing changes.
    lezart_.resize(std::size_t{U_} + 1);
    for (maszk x = 0; x <= U_; ++x) {
      maszk z = x;
      for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (const auto& f : F_) {
          if ((f.first & ~z) == 0 && (f.second & ~z) != 0) {
            z |= f.second;
            valtozott = true;
          }
        }
        keret_.fogyaszt(F_.size() + 1);
      }
      lezart_[x] = z;
    }
    for (const maszk r : R_) R_kulcs_ = R_kulcs_ || lezart_[r] == U_;
    // Only the dependencies the decomposition loses can fail later: adding
    // sub-schemas keeps the others preserved.
    for (const auto& f : F_) {
      if ((f.second & ~fixpont(f.first, {})) != 0) elveszett_.push_back(f);
    }
    formak();
  }

  javitas_keresese keres(std::size_t max_szelesseg) {
    javitas_keresese k;
    std::vector<maszk> bcnf;
    std::vector<maszk> nf3;
    for (maszk s = 1; s <= U_; ++s) {
      if (forma_[s] == 0) bcnf.push_back(s);
      if (forma_[s] <= 3) nf3.push_back(s);
    }
    // Adding sub-schemas never breaks a repair: if any collection of them
    // repairs, all of them together do.
    k.bcnf_van = jo(bcnf) ? 1 : 0;
    if (!jo(nf3)) {
      k.kesz = !keret_.elfogyott();
      return k;
    }
    // The candidates: 3NF sets that no existing sub-schema holds, narrowest
    // first. All the names together repair anything: they are the answer
    // only when nothing narrower does.
    for (const maszk s : nf3) {
      if (s != U_ && std::none_of(R_.begin(), R_.end(), [&](maszk r) { return (s & ~r) == 0; }))
        jelolt_.push_back(s);
    }
    std::stable_sort(jelolt_.begin(), jelolt_.end(), [](maszk a, maszk b) { return meret(a) < meret(b); });
    std::vector<maszk> C;
    for (unsigned w = 1; w <= max_szelesseg && !talalt_; ++w) {
      bejar(0, w, C);
      if (elfogyott()) break;
    }
    // All the names in one sub-schema when nothing else up to their width
    // does.
    std::vector<maszk> egesz{U_};
    if (!talalt_ && !elfogyott() && max_szelesseg >= meret(U_) && forma_[U_] <= 3 && jo(egesz) &&
        szukitett(egesz)) {
      talalt_ = true;
      legjobb_ = egesz;
    }
    k.kesz = !elfogyott();
    k.talalt = talalt_;
    for (const maszk m : legjobb_) {
      id_halmaz h;
      for (std::uint32_t a = 0; a < 32; ++a) {
        if (((m >> a) & 1U) != 0) h.push_back(a);
      }
      k.reszek.push_back(std::move(h));
    }
    return k;
  }

 private:
  static maszk maszkka(const id_halmaz& h) {
    maszk m = 0;
    for (const std::uint32_t a : h) m |= maszk{1} << a;
    return m;
  }

  // Z from x: Z := Z ∪ ((Z ∩ P)+ ∩ P) for every sub-schema P, existing or in
  // C, until nothing changes.
  maszk fixpont(maszk z, const std::vector<maszk>& C) {
    for (maszk elozo = ~z; elozo != z;) {
      elozo = z;
      for (const maszk p : R_) z |= lezart_[z & p] & p;
      for (const maszk p : C) z |= lezart_[z & p] & p;
      keret_.fogyaszt(R_.size() + C.size());
    }
    return z;
  }

  // The decomposition with C added repairs: every name in a sub-schema, one
  // sub-schema whose closure is every name (else the join is lossy) and
  // every lost dependency preserved (then such a sub-schema makes the join
  // lossless).
  bool jo(const std::vector<maszk>& C) {
    maszk lefedett = R_unio_;
    bool kulcs = R_kulcs_;
    for (const maszk c : C) {
      lefedett |= c;
      kulcs = kulcs || lezart_[c] == U_;
    }
    if (lefedett != U_ || !kulcs) return false;
    return std::all_of(elveszett_.begin(), elveszett_.end(), [&](const std::pair<maszk, maszk>& f) {
      return (f.second & ~fixpont(f.first, C)) == 0;
    });
  }

  // No sub-schema of C and no name of one can go while C still repairs.
  bool szukitett(std::vector<maszk>& C) {
    for (std::size_t i = 0; i < C.size(); ++i) {
      const maszk c = C[i];
      C.erase(C.begin() + static_cast<std::ptrdiff_t>(i));
      const bool nelkule = jo(C);
      C.insert(C.begin() + static_cast<std::ptrdiff_t>(i), c);
      if (nelkule) return false;
      if (meret(c) < 2) continue;
      for (maszk t = c; t != 0; t &= t - 1) {
        C[i] = c & ~(t & (~t + 1));
        const bool kisebb = jo(C);
        C[i] = c;
        if (kisebb) return false;
      }
    }
    return true;
  }

  bool elfogyott() const { return keret_.elfogyott() || keret_.felhasznalt() - kezdet_ >= kMaxLepes; }

  // Every collection of candidates from index i on, of total width w, none
  // holding another, added to C.
  void bejar(std::size_t i, unsigned w, std::vector<maszk>& C) {
    if (elfogyott()) return;
    keret_.fogyaszt(1);
    if (w == 0) {
      if (!jo(C) || !szukitett(C)) return;
      unsigned bcnf_alatt = 0;
      for (const maszk c : C) bcnf_alatt += forma_[c] == 0 ? 0 : 1;
      if (!talalt_ ||
          std::make_pair(bcnf_alatt, C.size()) < std::make_pair(legjobb_bcnf_alatt_, legjobb_.size())) {
        talalt_ = true;
        legjobb_ = C;
        legjobb_bcnf_alatt_ = bcnf_alatt;
      }
      return;
    }
    for (; i < jelolt_.size(); ++i) {
      const maszk s = jelolt_[i];
      if (meret(s) > w) break;
      if (std::any_of(C.begin(), C.end(), [&](maszk c) { return (c & ~s) == 0; })) continue;
      C.push_back(s);
      bejar(i + 1, w - meret(s), C);
      C.pop_back();
      if (elfogyott()) return;
    }
  }

  // The normal form of every subset under the projection: 0 BCNF, 3 3NF,
  // 9 below. From the closures of its subsets: a subset X with names of S
  // in its closure beyond X breaks BCNF unless X determines S, and 3NF
  // when such a name is not in a key of S.
  void formak() {
    forma_.assign(std::size_t{U_} + 1, 0);
    for (maszk s = 1; s <= U_; ++s) {
      const auto szuper = [&](maszk x) { return (lezart_[x] & s) == s; };
      maszk prim = 0;
      for (maszk k = s;; k = (k - 1) & s) {
        if (szuper(k)) {
          bool kulcs = true;
          for (maszk t = k; t != 0 && kulcs; t &= t - 1) kulcs = !szuper(k & ~(t & (~t + 1)));
          if (kulcs) prim |= k;
        }
        keret_.fogyaszt(1);
        if (k == 0) break;
      }
      int f = 0;
      for (maszk x = s;; x = (x - 1) & s) {
        const maszk uj = lezart_[x] & s & ~x;
        if (uj != 0 && !szuper(x)) f = (uj & ~prim) != 0 ? 9 : std::max(f, 3);
        if (f == 9 || x == 0) break;
      }
      forma_[s] = f;
    }
  }

  static constexpr std::uint64_t kMaxLepes = javitas_keresese::kMaxLepes;

  maszk U_;
  munkakeret& keret_;
  std::uint64_t kezdet_;
  std::vector<std::pair<maszk, maszk>> F_;
  std::vector<std::pair<maszk, maszk>> elveszett_;
  std::vector<maszk> R_;
  maszk R_unio_ = 0;
  bool R_kulcs_ = false;
  std::vector<maszk> lezart_;
  std::vector<int> forma_;
  std::vector<maszk> jelolt_;
  bool talalt_ = false;
  std::vector<maszk> legjobb_;
  unsigned legjobb_bcnf_alatt_ = 0;
};

}  // namespace

javitas_keresese legszukebb_javitas(std::size_t n, const std::vector<halmaz_fugg>& F,
                                    const std::vector<id_halmaz>& R, std::size_t max_szelesseg,
                                    munkakeret& keret) {
  if (n == 0 || n > javitas_keresese::kMaxNevek) return {};
  kereso k(n, F, R, keret);
  return k.keres(max_szelesseg);
}

}  // namespace megorzes
