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
  // Each dependency as nodes: its distinct left nodes and the right nodes
  // that are not on its left, each once. One that could add nothing (every
  // right node on its left) is left out, and so is every dependency inside
  // one component.
  id_listak bal;
  bal.tartalek(m, bal_idk);
  jobb_.tartalek(m, jobb_idk);
  // Dependencies with equal left sides become one, with every right node of
  // them once: a left side is watched once, and a node named alone on the
  // left by many dependencies makes one of them ready, not each. Equal left
  // sets have the same smallest node: while no two left sides share theirs
  // (a stamp per node), none is equal to another and nothing more is done.
  // Else each left side is hashed as a set (a sum, so that the order of the
  // names does not matter) into an open-addressing table of twice as many
  // slots as dependencies, and two are compared only where their hashes are
  // equal, which two different sets almost never give.
  belyegzett_halmaz lattam(k.szam());
  belyegzett_halmaz legkisebbek(k.szam());  // the smallest node of each left side so far
  bool ures_bal = false;                    // a left side without nodes so far
  bool lehet = false;                       // two left sides may be equal
  for (std::size_t i = 0; i < m; ++i) {
    const std::size_t d = fuggosegek != nullptr ? (*fuggosegek)[i] : i;
    lattam.uj_kor();
    const std::size_t bal_eleje = bal.osszes();
    std::uint32_t legkisebb = kNincs;
    for (std::uint32_t a : b.bal(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) {
        bal.hozzafuz(c);
        legkisebb = std::min(legkisebb, c);
      }
    }
    const std::size_t jobb_eleje = jobb_.osszes();
    for (std::uint32_t a : b.jobb(d)) {
      const std::uint32_t c = k.komp(a);
      if (lattam.betesz(c)) jobb_.hozzafuz(c);  // not on the left, not yet on the right
    }
    if (jobb_.osszes() == jobb_eleje) {
      bal.ids().resize(bal_eleje);
      continue;
    }
    bal.lezar();
    jobb_.lezar();
    if (legkisebb == kNincs) {
      lehet = lehet || ures_bal;
      ures_bal = true;
    } else if (!legkisebbek.betesz(legkisebb)) {
      lehet = true;
    }
  }
  if (!lehet) {
    indexel(std::move(bal), k.szam());
    return;
  }
  std::vector<std::uint32_t> kepviselo(bal.size());  // per kept dependency: the first one with its left side
  bool osszevont = false;
  {
    std::size_t tabla_meret = 16;
    while (tabla_meret < 2 * bal.size()) tabla_meret *= 2;
    std::vector<std::uint32_t> tabla(tabla_meret, kNincs);  // a kept dependency, by its hash
    std::vector<std::uint64_t> lenyomat(bal.size());        // per kept dependency: the hash of its left side
    belyegzett_halmaz balon(k.szam());  // the nodes of one left side, while two are compared
    for (std::uint32_t uj = 0; uj < bal.size(); ++uj) {
      const id_szelet lu = bal[uj];
      std::uint64_t h = 0;
      for (std::uint32_t c : lu) h += kever(c + std::uint64_t{1});
      h = kever(h ^ lu.size());
      lenyomat[uj] = h;
      kepviselo[uj] = uj;
      for (std::size_t t = h & (tabla_meret - 1);; t = (t + 1) & (tabla_meret - 1)) {
        const std::uint32_t e = tabla[t];
        if (e == kNincs) {
          tabla[t] = uj;
          break;
        }
        const id_szelet le = bal[e];
        if (lenyomat[e] != h || le.size() != lu.size()) continue;
        balon.uj_kor();
        for (std::uint32_t c : le) balon.betesz(c);
        if (std::all_of(lu.begin(), lu.end(), [&balon](std::uint32_t c) { return balon.van(c); })) {
          kepviselo[uj] = e;
          osszevont = true;
          break;
        }
      }
    }
  }
  if (osszevont) {
    // Each left side once, where it first occurs, with the right nodes of
    // every dependency that has it, in order, each once.
    std::vector<std::uint32_t> kov(kepviselo.size(), kNincs), utolso(kepviselo.size(), kNincs);
    for (std::uint32_t i = 0; i < kepviselo.size(); ++i) {
      const std::uint32_t e = kepviselo[i];
      if (e != i) kov[utolso[e]] = i;
      utolso[e] = i;
    }
    id_listak egy_bal, egy_jobb;
    egy_bal.tartalek(kepviselo.size(), bal.osszes());
    egy_jobb.tartalek(kepviselo.size(), jobb_.osszes());
    for (std::uint32_t i = 0; i < kepviselo.size(); ++i) {
      if (kepviselo[i] != i) continue;
      for (std::uint32_t c : bal[i]) egy_bal.hozzafuz(c);
      egy_bal.lezar();
      lattam.uj_kor();
      for (std::uint32_t j = i; j != kNincs; j = kov[j]) {
        for (std::uint32_t c : jobb_[j]) {
          if (lattam.betesz(c)) egy_jobb.hozzafuz(c);
        }
      }
      egy_jobb.lezar();
    }
    bal = std::move(egy_bal);
    jobb_ = std::move(egy_jobb);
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
