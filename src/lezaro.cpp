#include "lezaro.h"

#include <algorithm>

namespace megorzes {

lezaro::lezaro(const bemenet& b) : b_(b) {
  const std::size_t n = b.nevek.size();
  const std::size_t m = b.fugg_szam();
  bal_db_.assign(m, 0);
  index_kezd_.assign(n + 1, 0);
  benne_.assign(n, 0);
  szamlalo_.assign(m, 0);
  szaml_kor_.assign(m, 0);

  // Distinct left attributes: a repeated left name counts once. The stamp
  // array marks the names already seen in the current left side.
  std::vector<std::uint32_t> lattam(n, 0);
  for (std::size_t d = 0; d < m; ++d) {
    const auto jel = static_cast<std::uint32_t>(d + 1);
    for (std::uint32_t a : b.bal(d)) {
      if (lattam[a] == jel) continue;
      lattam[a] = jel;
      ++bal_db_[d];
      ++index_kezd_[a + 1];
    }
    if (bal_db_[d] == 0) ures_bal_.push_back(static_cast<std::uint32_t>(d));
  }
  for (std::size_t a = 0; a < n; ++a) index_kezd_[a + 1] += index_kezd_[a];
  index_.resize(index_kezd_[n]);
  std::vector<std::uint32_t> hely(index_kezd_.begin(), index_kezd_.end() - 1);
  std::fill(lattam.begin(), lattam.end(), 0);
  for (std::size_t d = 0; d < m; ++d) {
    const auto jel = static_cast<std::uint32_t>(d + 1);
    for (std::uint32_t a : b.bal(d)) {
      if (lattam[a] == jel) continue;
      lattam[a] = jel;
      index_[hely[a]++] = static_cast<std::uint32_t>(d);
    }
  }
}

void lezaro::uj_lezaras() {
  if (++korszak_ == 0) {
    // The stamps wrapped round: clear them so no old stamp looks current.
    std::fill(benne_.begin(), benne_.end(), 0);
    std::fill(szaml_kor_.begin(), szaml_kor_.end(), 0);
    korszak_ = 1;
  }
  kesz_.assign(ures_bal_.begin(), ures_bal_.end());
  kesz_fej_ = 0;
  tuzelt_ = 0;
}

}  // namespace megorzes
