#include "engine/lezaro.h"

#include <algorithm>
#include <utility>

#include "compact/kever.h"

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
  // Each dependency as nodes: its distinct left nodes, ascending, and the
  // right nodes that are not on its left, each once. One that could add
  // nothing (every right node on its left) is left out, and so is every
  // dependency inside one component.
  id_listak balok, jobbok;
  balok.tartalek(m, bal_idk);
  jobbok.tartalek(m, jobb_idk);
  std::vector<std::uint64_t> lenyomat;
  belyegzett_halmaz lattam(k.szam());
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t d = fuggosegek != nullptr ? (*fuggosegek)[i] : i;
    lattam.uj_kor();
    const std::size_t bal_eleje = balok.osszes();
    for (std::uint32_t a : b.bal(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) balok.hozzafuz(c);
    }
    const std::size_t jobb_eleje = jobbok.osszes();
    for (std::uint32_t a : b.jobb(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) jobbok.hozzafuz(c);  // not on the left, not yet on the right
    }
    if (jobbok.osszes() == jobb_eleje) {
      balok.ids().resize(bal_eleje);
      continue;
    }
    std::sort(balok.ids().begin() + static_cast<std::ptrdiff_t>(bal_eleje), balok.ids().end());
    balok.lezar();
    jobbok.lezar();
    lenyomat.push_back(lista_kever(balok[balok.size() - 1]));
  }
  // Dependencies with equal left sides become one, with every right node of
  // them once: a left side is watched once, and a node named alone on the
  // left by many dependencies makes one of them ready, not each.
  std::vector<std::uint32_t> sorrend(balok.size());
  for (std::size_t i = 0; i < sorrend.size(); ++i) sorrend[i] = static_cast<std::uint32_t>(i);
  std::sort(sorrend.begin(), sorrend.end(), [&](std::uint32_t x, std::uint32_t y) {
    if (lenyomat[x] != lenyomat[y]) return lenyomat[x] < lenyomat[y];
    const id_szelet bx = balok[x], by = balok[y];
    if (std::lexicographical_compare(bx.begin(), bx.end(), by.begin(), by.end())) return true;
    if (std::lexicographical_compare(by.begin(), by.end(), bx.begin(), bx.end())) return false;
    return x < y;
  });
  std::vector<std::uint64_t>().swap(lenyomat);
  id_listak bal;
  bal.tartalek(sorrend.size(), balok.osszes());
  jobb_.tartalek(sorrend.size(), jobbok.osszes());
  for (std::size_t i = 0; i < sorrend.size();) {
    const id_szelet l = balok[sorrend[i]];
    for (std::uint32_t c : l) bal.hozzafuz(c);
    bal.lezar();
    lattam.uj_kor();
    std::size_t j = i;
    for (; j < sorrend.size(); ++j) {
      const id_szelet lj = balok[sorrend[j]];
      if (j > i && !std::equal(l.begin(), l.end(), lj.begin(), lj.end())) break;
      for (std::uint32_t c : jobbok[sorrend[j]]) {
        if (lattam.betesz(c)) jobb_.hozzafuz(c);
      }
    }
    jobb_.lezar();
    i = j;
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
