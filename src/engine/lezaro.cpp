#include "engine/lezaro.h"

#include <algorithm>

namespace megorzes {

lezaro::lezaro(const bemenet& b) {
  // Distinct left attributes: a repeated left name counts once. The stamp
  // array marks the names already seen in the current left side.
  const std::size_t n = b.nevek.size();
  belyegzett_halmaz lattam(n);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    lattam.uj_kor();
    for (std::uint32_t a : b.bal(d)) {
      if (lattam.betesz(a)) bal_.hozzafuz(a);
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
  belyegzett_halmaz lattam(k.szam());
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t d = fuggosegek != nullptr ? (*fuggosegek)[i] : i;
    lattam.uj_kor();
    const std::size_t bal_eleje = bal_.osszes();
    for (std::uint32_t a : b.bal(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) bal_.hozzafuz(c);
    }
    const std::size_t jobb_eleje = jobb_.osszes();
    for (std::uint32_t a : b.jobb(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) jobb_.hozzafuz(c);  // not on the left, not yet on the right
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
  benne_ = belyegzett_halmaz(csucsok);
  hianyzo_ = lusta_szamlalok(m);
}

void lezaro::uj_lezaras() {
  benne_.uj_kor();
  hianyzo_.uj_kor();
  kesz_.assign(ures_bal_.begin(), ures_bal_.end());
  kesz_fej_ = 0;
  jobb_poz_ = 0;
  tuzelt_ = 0;
}

}  // namespace megorzes
