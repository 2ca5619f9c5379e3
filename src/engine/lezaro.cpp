#include "engine/lezaro.h"

#include <algorithm>
#include <utility>

namespace megorzes {

lezaro::lezaro(const bemenet& b) {
  // Distinct left attributes: a repeated left name counts once. The stamp
  // array marks the names already seen in the current left side.
  const std::size_t n = b.nevek.size();
  belyegzett_halmaz lattam(n);
  id_listak bal;
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    lattam.uj_kor();
    for (std::uint32_t a : b.bal(d)) {
      if (lattam.betesz(a)) bal.hozzafuz(a);
    }
    bal.lezar();
    for (std::uint32_t a : b.jobb(d)) jobb_.hozzafuz(a);
    jobb_.lezar();
  }
  indexel(std::move(bal), n);
}

lezaro::lezaro(const bemenet& b, const komponensek& k, const std::vector<std::uint32_t>* fuggosegek) {
  const std::size_t m = fuggosegek != nullptr ? fuggosegek->size() : b.fugg_szam();
  std::size_t bal_idk = 0, jobb_idk = 0;
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t d = fuggosegek != nullptr ? (*fuggosegek)[i] : i;
    bal_idk += b.bal(d).size();
    jobb_idk += b.jobb(d).size();
  }
  id_listak bal;
  bal.tartalek(m, bal_idk);
  jobb_.tartalek(m, jobb_idk);
  belyegzett_halmaz lattam(k.szam());
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t d = fuggosegek != nullptr ? (*fuggosegek)[i] : i;
    lattam.uj_kor();
    const std::size_t bal_eleje = bal.osszes();
    for (std::uint32_t a : b.bal(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) bal.hozzafuz(c);
    }
    const std::size_t jobb_eleje = jobb_.osszes();
    for (std::uint32_t a : b.jobb(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) jobb_.hozzafuz(c);  // not on the left, not yet on the right
    }
    if (jobb_.osszes() == jobb_eleje) {
      // Nothing new on the right: the dependency can change no closure.
      bal.ids().resize(bal_eleje);
      continue;
    }
    bal.lezar();
    jobb_.lezar();
  }
  indexel(std::move(bal), k.szam());
}

void lezaro::indexel(id_listak bal, std::size_t csucsok) {
  for (std::size_t d = 0; d < bal.size(); ++d) {
    if (bal[d].empty()) ures_bal_.push_back(static_cast<std::uint32_t>(d));
  }
  bal_ = figyelt_halmazok(std::move(bal), csucsok);
  benne_ = belyegzett_halmaz(csucsok);
}

void lezaro::uj_lezaras() {
  benne_.uj_kor();
  kesz_.assign(ures_bal_.begin(), ures_bal_.end());
  kesz_fej_ = 0;
  jobb_poz_ = 0;
  tuzelt_ = 0;
}

}  // namespace megorzes
