/*
 * Finds the closure of a name by a breadth-first walk that counts down the left names still
 * missing from each dependency. lezart() drives it: eler() records a name reached, tuzel() fires a
 * dependency with nothing missing, and megosztja() afterwards spreads the result to names proved
 * to have the same closure. The fields of the walk belong to the current start name and are reset
 * before the next one.
 */
#include "report/kozos_lezartak.h"

#include <algorithm>

namespace megorzes {

kozos_lezartak::kozos_lezartak(const bemenet& b, std::size_t keret)
    : b_(b),
      osztaly_(b.nevek.size(), kNincs),
      keret_(keret),
      benne_(b.nevek.size()),
      hianyzo_(b.fugg_szam()),
      szulo_(b.nevek.size()),
      mely_(b.nevek.size()) {
  std::vector<std::uint32_t> v;
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    const id_szelet bal = b.bal(d);
    v.assign(bal.begin(), bal.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    for (const std::uint32_t a : v) bal_.hozzafuz(a);
    bal_.lezar();
    // No name leads to a dependency with an empty left side, so its count would never run down;
    // lezart() fires these at the start.
    if (v.empty()) ures_.push_back(static_cast<std::uint32_t>(d));
  }
  bal_nev_ = id_listak::forditva(bal_, b.nevek.size());
}

void kozos_lezartak::eler(std::uint32_t c, std::uint32_t szulo) {
  benne_.betesz(c);
  szulo_[c] = szulo;
  mely_[c] = c == s_ ? 0 : mely_[szulo] + 1;
  sor_.push_back(c);
  ++munka_;
  if (talalt_ == kNincs && osztaly_[c] != kNincs) {
    const std::vector<std::uint32_t>& l = lezartak_[osztaly_[c]];
    if (std::binary_search(l.begin(), l.end(), s_)) talalt_ = c;
  }
}

std::uint32_t kozos_lezartak::kozos_os(std::uint32_t u, std::uint32_t v, std::size_t& maszas) const {
  while (u != v) {
    if (maszas == 0) return s_;
    --maszas;
    // The deeper of the two climbs, and u on a tie. From depths 3 and 1, u climbs twice before the
    // names at depth 1 are compared. Giving up with s_ is still correct, as the walk's names all
    // descend from it.
    if (mely_[u] < mely_[v]) {
      v = szulo_[v];
    } else {
      u = szulo_[u];
    }
  }
  return u;
}

void kozos_lezartak::tuzel(std::uint32_t d) {
  // Every left name descends from p, so the right side lies in {p}+.
  const id_szelet bal = bal_[d];
  std::uint32_t p = bal.empty() ? s_ : *bal.begin();
  std::size_t maszas = kMaszas * bal.size();
  for (const std::uint32_t a : bal) p = kozos_os(p, a, maszas);
  munka_ += bal.size() + (kMaszas * bal.size() - maszas);
  for (const std::uint32_t r : b_.jobb(d)) {
    ++munka_;
    if (!benne_.van(r)) {
      eler(r, p);
    } else if (r == s_ && p != s_) {
      zaro_.push_back(p);
    }
  }
}

void kozos_lezartak::megosztja(std::uint32_t q, std::uint32_t k) {
  for (; osztaly_[q] != k; q = szulo_[q]) {
    osztaly_[q] = k;
    if (q == s_) break;
  }
}

const std::vector<std::uint32_t>* kozos_lezartak::lezart(std::uint32_t a) {
  if (osztaly_[a] != kNincs) return &lezartak_[osztaly_[a]];
  if (koltott_ >= keret_) return nullptr;
  s_ = a;
  benne_.uj_kor();
  hianyzo_.uj_kor();
  sor_.clear();
  zaro_.clear();
  talalt_ = kNincs;
  munka_ = 0;
  const std::size_t szabad = keret_ - koltott_;
  eler(a, a);
  for (const std::uint32_t d : ures_) tuzel(d);
  for (std::size_t fej = 0; fej < sor_.size() && talalt_ == kNincs; ++fej) {
    const id_szelet fuggok = bal_nev_[sor_[fej]];
    munka_ += fuggok.size();
    for (const std::uint32_t d : fuggok) {
      if (hianyzo_.csokkent(d, static_cast<std::uint32_t>(bal_[d].size())) == 0) tuzel(d);
    }
    if (munka_ > szabad) {
      // An overrun uses up the whole budget, so later walks are refused at once while known
      // closures stay available.
      koltott_ = keret_;
      return nullptr;
    }
  }
  std::uint32_t k = 0;
  if (talalt_ != kNincs) {
    k = osztaly_[talalt_];
    koltott_ += munka_;
    // The path starts at the parent because the name found already has its class; it includes the
    // start name.
    megosztja(szulo_[talalt_], k);
  } else {
    const std::size_t ar = munka_ + sor_.size() + kBejegyzes;
    if (ar > szabad) {
      koltott_ = keret_;
      return nullptr;
    }
    koltott_ += ar;
    k = static_cast<std::uint32_t>(lezartak_.size());
    // Sorting loses the order of reaching, which is no longer needed, and allows the binary search
    // in eler().
    std::sort(sor_.begin(), sor_.end());
    lezartak_.push_back(sor_);
    osztaly_[a] = k;
    for (const std::uint32_t p : zaro_) megosztja(p, k);
  }
  return &lezartak_[k];
}

}  // namespace megorzes
