#include "engine/kotegelt_lezaro.h"

#include "engine/belyegzett_halmaz.h"
#include "engine/bitkeszlet.h"

namespace megorzes {

kotegelt_lezaro::kotegelt_lezaro(const bemenet& b, const std::vector<std::uint32_t>& belso) {
  const std::size_t n = b.nevek.size();
  belyegzett_halmaz lattam(n);
  nev_kezd_.assign(n + 1, 0);
  for (const std::uint32_t d : belso) {
    lattam.uj_kor();
    const std::size_t bal_eleje = bal_.osszes();
    for (std::uint32_t a : b.bal(d)) {
      if (lattam.betesz(a)) bal_.hozzafuz(a);
    }
    if (bal_.osszes() - bal_eleje > kBalHatar) {
      bal_.ids().resize(bal_eleje);
      continue;
    }
    const std::size_t jobb_eleje = jobb_.osszes();
    for (std::uint32_t a : b.jobb(d)) {
      if (lattam.betesz(a)) jobb_.hozzafuz(a);
    }
    if (jobb_.osszes() == jobb_eleje) {  // adds nothing
      bal_.ids().resize(bal_eleje);
      continue;
    }
    bal_.lezar();
    jobb_.lezar();
    const std::size_t f = bal_.size() - 1;
    if (bal_[f].empty()) ures_.push_back(static_cast<std::uint32_t>(f));
    for (std::uint32_t a : bal_[f]) ++nev_kezd_[a + 1];
  }
  // A name on more than kNepszeru left sides (a popular one) is indexed only
  // under those that name no other kind: a dependency with other names is
  // read when one of those gains bits, and then waits on its popular names
  // (varo_), so a popular name that gains bits reads only the dependencies
  // that wait on it, not all of its own.
  nepszeru_.assign(n, 0);
  for (std::size_t a = 0; a < n; ++a) nepszeru_[a] = nev_kezd_[a + 1] > kNepszeru ? 1 : 0;
  varhat_.assign(bal_.size(), 0);
  for (std::size_t f = 0; f < bal_.size(); ++f) {
    bool nepszeru = false, mas = false;
    for (std::uint32_t a : bal_[f]) (nepszeru_[a] != 0 ? nepszeru : mas) = true;
    varhat_[f] = nepszeru && mas ? 1 : 0;
  }
  // Name a is indexed under dependency f unless it is popular and f waits
  // on it.
  auto olvasva = [this](std::size_t f, std::uint32_t a) { return nepszeru_[a] == 0 || varhat_[f] == 0; };
  std::fill(nev_kezd_.begin(), nev_kezd_.end(), 0);
  for (std::size_t f = 0; f < bal_.size(); ++f) {
    for (std::uint32_t a : bal_[f]) nev_kezd_[a + 1] += olvasva(f, a) ? 1 : 0;
  }
  for (std::size_t a = 0; a < n; ++a) nev_kezd_[a + 1] += nev_kezd_[a];
  nev_fugg_.resize(nev_kezd_[n]);
  std::vector<std::uint32_t> hely(nev_kezd_.begin(), nev_kezd_.end() - 1);
  for (std::size_t f = 0; f < bal_.size(); ++f) {
    for (std::uint32_t a : bal_[f]) {
      if (olvasva(f, a)) nev_fugg_[hely[a]++] = static_cast<std::uint32_t>(f);
    }
  }
  varo_fej_.assign(n, kNincs);
  var_.assign(bal_.size(), 0);
  nev_bitek_.assign(n, 0);
  y_bitek_.assign(n, 0);
  sorban_.assign(n, 0);
  tuzelt_.assign(bal_.size(), 0);
}

void kotegelt_lezaro::uj_koteg() {
  for (std::uint32_t a : erintett_nevek_) nev_bitek_[a] = 0;
  for (std::uint32_t f : erintett_fuggk_) tuzelt_[f] = 0;
  for (std::uint32_t f : varo_fuggk_) var_[f] = 0;
  for (std::uint32_t a : varo_nevek_) varo_fej_[a] = kNincs;
  varo_fuggk_.clear();
  varo_nevek_.clear();
  varo_lanc_.clear();
  for (std::uint32_t a : y_nevek_) y_bitek_[a] = 0;
  erintett_nevek_.clear();
  erintett_fuggk_.clear();
  y_nevek_.clear();
  sor_.clear();
  db_ = 0;
  aktiv_ = 0;
  eldolt_ = 0;
}

std::size_t kotegelt_lezaro::hozzaad(const std::vector<std::uint32_t>& x,
                                     const std::vector<std::uint32_t>& y) {
  const std::size_t bit = db_++;
  const std::uint64_t maszk = std::uint64_t{1} << bit;
  hianyzik_[bit] = static_cast<std::uint32_t>(y.size());
  for (std::uint32_t a : y) {
    if (y_bitek_[a] == 0) y_nevek_.push_back(a);
    y_bitek_[a] |= maszk;
  }
  if (y.empty()) {
    eldolt_ |= maszk;
  } else {
    aktiv_ |= maszk;
  }
  // The left side's own names count as reached (Y holds none of them).
  for (std::uint32_t a : x) {
    if (nev_bitek_[a] == 0) erintett_nevek_.push_back(a);
    nev_bitek_[a] |= maszk;
    if (sorban_[a] == 0) {
      sorban_[a] = 1;
      sor_.push_back(a);
    }
  }
  return bit;
}

void kotegelt_lezaro::y_kap(std::uint32_t a, std::uint64_t uj) {
  for (std::uint64_t t = uj & y_bitek_[a]; t != 0; t &= t - 1) {
    const auto bit = static_cast<std::size_t>(bitkeszlet::also_bit(t));
    if (--hianyzik_[bit] == 0) {
      eldolt_ |= std::uint64_t{1} << bit;
      aktiv_ &= ~(std::uint64_t{1} << bit);
    }
  }
}

void kotegelt_lezaro::kap(std::uint32_t a, std::uint64_t bitek) {
  const std::uint64_t uj = bitek & ~nev_bitek_[a];
  if (uj == 0) return;
  ++lepesek_;
  ++esemenyek_;
  bit_esemenyek_ += static_cast<std::uint64_t>(bitkeszlet::bitek_szama(uj));
  if (nev_bitek_[a] == 0) erintett_nevek_.push_back(a);
  nev_bitek_[a] |= uj;
  if (y_bitek_[a] != 0) y_kap(a, uj);
  if (sorban_[a] == 0 && (nev_kezd_[a + 1] != nev_kezd_[a] || nepszeru_[a] != 0)) {
    sorban_[a] = 1;
    sor_.push_back(a);
  }
}

std::uint64_t kotegelt_lezaro::futtat(std::uint64_t keret) {
  auto tuzel = [this, keret](std::uint32_t f, std::uint64_t bitek) {
    const std::uint64_t uj = bitek & ~tuzelt_[f];
    if (uj == 0) return;
    if (tuzelt_[f] == 0) erintett_fuggk_.push_back(f);
    tuzelt_[f] |= uj;
    for (std::uint32_t b : jobb_[f]) {
      if (lepesek_ >= keret) break;  // the batch stops: a right side half given only decides fewer
      ++lepesek_;
      kap(b, uj);
    }
  };
  for (std::uint32_t f : ures_) tuzel(f, aktiv_);
  for (std::size_t i = 0; i < sor_.size() && aktiv_ != 0 && lepesek_ < keret; ++i) {
    const std::uint32_t a = sor_[i];
    sorban_[a] = 0;
    if ((nev_bitek_[a] & aktiv_) == 0) continue;
    auto olvas = [this, &tuzel](std::uint32_t f) {
      std::uint64_t bitek = aktiv_;
      const id_szelet bal = bal_[f];
      lepesek_ += bal.size();
      for (std::uint32_t c : bal) bitek &= nev_bitek_[c];
      if (bitek != 0) tuzel(f, bitek);
      if (varhat_[f] == 0 || var_[f] != 0) return;
      // From now on it waits on its popular names too.
      var_[f] = 1;
      varo_fuggk_.push_back(f);
      for (std::uint32_t c : bal) {
        if (nepszeru_[c] == 0) continue;
        if (varo_fej_[c] == kNincs) varo_nevek_.push_back(c);
        varo_lanc_.emplace_back(f, varo_fej_[c]);
        varo_fej_[c] = static_cast<std::uint32_t>(varo_lanc_.size() - 1);
      }
    };
    for (std::uint32_t k = nev_kezd_[a]; k < nev_kezd_[a + 1] && aktiv_ != 0 && lepesek_ < keret; ++k)
      olvas(nev_fugg_[k]);
    if (nepszeru_[a] != 0) {
      for (std::uint32_t v = varo_fej_[a]; v != kNincs && aktiv_ != 0 && lepesek_ < keret;
           v = varo_lanc_[v].second) {
        ++lepesek_;
        olvas(varo_lanc_[v].first);
      }
    }
  }
  // Names left in the queue when every bit is decided leave it unread.
  for (std::uint32_t a : sor_) sorban_[a] = 0;
  sor_.clear();
  return eldolt_;
}

}  // namespace megorzes
