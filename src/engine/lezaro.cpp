#include "engine/lezaro.h"

#include <algorithm>

namespace megorzes {

lezaro::lezaro(const bemenet& b) {
  // Distinct left attributes: a repeated left name counts once. The stamp
  // array marks the names already seen in the current left side.
  const std::size_t n = b.nevek.size();
  std::vector<std::uint32_t> lattam(n, 0);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    const auto jel = static_cast<std::uint32_t>(d + 1);
    for (std::uint32_t a : b.bal(d)) {
      if (lattam[a] == jel) continue;
      lattam[a] = jel;
      bal_.hozzafuz(a);
    }
    bal_.lezar();
    for (std::uint32_t a : b.jobb(d)) jobb_.hozzafuz(a);
    jobb_.lezar();
  }
  indexel(n);
}

lezaro::lezaro(const bemenet& b, const komponensek& k, const std::vector<std::uint32_t>* fuggosegek) {
  const std::size_t m = fuggosegek != nullptr ? fuggosegek->size() : b.fugg_szam();
  std::size_t bal_idk = 0, jobb_idk = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t d = fuggosegek != nullptr ? (*fuggosegek)[i] : i;
    bal_idk += b.bal(d).size();
    jobb_idk += b.jobb(d).size();
  }
  bal_.tartalek(m, bal_idk);
  jobb_.tartalek(m, jobb_idk);
  std::vector<std::uint32_t> lattam(k.szam(), 0);
  std::uint32_t jel = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t d = fuggosegek != nullptr ? (*fuggosegek)[i] : i;
    ++jel;
    const std::size_t bal_eleje = bal_.osszes();
    for (std::uint32_t a : b.bal(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam[c] == jel) continue;
      lattam[c] = jel;
      bal_.hozzafuz(c);
    }
    const std::size_t jobb_eleje = jobb_.osszes();
    for (std::uint32_t a : b.jobb(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam[c] == jel) continue;  // on the left, or already on the right
      lattam[c] = jel;
      jobb_.hozzafuz(c);
    }
    if (jobb_.osszes() == jobb_eleje) {
      // Nothing new on the right: the dependency can change no closure.
      bal_.ids().resize(bal_eleje);
      continue;
    }
    bal_.lezar();
    jobb_.lezar();
  }
  indexel(k.szam());
}

void lezaro::indexel(std::size_t csucsok) {
  const std::size_t m = bal_.size();
  bal_db_.resize(m);
  for (std::size_t d = 0; d < m; ++d) {
    bal_db_[d] = static_cast<std::uint32_t>(bal_[d].size());
    if (bal_db_[d] == 0) ures_bal_.push_back(static_cast<std::uint32_t>(d));
  }
  index_ = id_listak::forditva(bal_, csucsok);
  // The left lists served only to build the index.
  bal_ = id_listak();
  benne_.assign(csucsok, 0);
  szamlalo_.assign(m, 0);
  szaml_kor_.assign(m, 0);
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
  jobb_poz_ = 0;
  tuzelt_ = 0;
}

}  // namespace megorzes
