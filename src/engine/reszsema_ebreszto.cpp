#include "engine/reszsema_ebreszto.h"

#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "compact/kever.h"
#include "engine/belyegzett_halmaz.h"

namespace megorzes {

reszsema_ebreszto::reszsema_ebreszto(const bemenet& b, const reszsema_index& ix, std::size_t figyelesi_hatar,
                                     bool koltseg_szerint, const std::vector<std::uint8_t>& semmibol)
    : ix_(&ix) {
  const std::size_t n = b.nevek.size();
  ritka_.assign(n, 0);
  for (std::size_t a = 0; a < n; ++a) {
    ritka_[a] =
        figyelesi_hatar == 0 || ix.tartalmazo(static_cast<std::uint32_t>(a)).size() < figyelesi_hatar ? 1 : 0;
    van_gyakori_ = van_gyakori_ || ritka_[a] == 0;
  }
  // The attributes on the left of dependencies that yield an attribute
  // outside their left side, the attributes they yield, and those of their
  // left sides that name no ritka attribute, each once (equal ones found
  // through a hash of the sorted list). What follows from nothing is in every
  // closure: it is left out of the left sides, and a dependency that yields
  // only that yields nothing.
  auto semmibol_van = [&semmibol](std::uint32_t a) { return !semmibol.empty() && semmibol[a] != 0; };
  id_listak balok;
  std::vector<std::uint8_t> hozott(n, 0);
  bal_oldalon_.assign(n, 0);
  {  // the hash of left sides is gone before the index below is built
    std::unordered_map<std::uint64_t, std::uint32_t> elso;  // hash -> first left side with it
    std::vector<std::uint32_t> tovabbi;                     // left side -> next with the same hash
    belyegzett_halmaz balban(n);
    std::vector<std::uint32_t> l;
    for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
      balban.uj_kor();
      l.clear();
      for (std::uint32_t a : b.bal(d)) {
        if (balban.betesz(a) && !semmibol_van(a)) l.push_back(a);
      }
      bool hoz = false;
      for (std::uint32_t a : b.jobb(d)) {
        if (balban.van(a) || semmibol_van(a)) continue;
        hozott[a] = 1;
        hoz = true;
      }
      if (!hoz || l.empty()) continue;
      bool figyelni = van_gyakori_;
      for (std::uint32_t a : l) {
        bal_oldalon_[a] = 1;
        figyelni = figyelni && !ritka(a);
      }
      if (!figyelni) continue;
      std::sort(l.begin(), l.end());
      auto [it, uj] = elso.emplace(lista_kever(l), static_cast<std::uint32_t>(balok.size()));
      if (!uj) {
        bool megvan = false;
        for (std::uint32_t s = it->second; s != kNincs && !megvan; s = tovabbi[s]) {
          const id_szelet m = balok[s];
          megvan = std::equal(m.begin(), m.end(), l.begin(), l.end());
        }
        if (megvan) continue;
        tovabbi.push_back(it->second);
        it->second = static_cast<std::uint32_t>(balok.size());
      } else {
        tovabbi.push_back(kNincs);
      }
      for (std::uint32_t a : l) balok.hozzafuz(a);
      balok.lezar();
    }
  }
  if (!van_gyakori_) return;  // belep is never called: nothing to watch

  // Each sub-schema serves, in the index, the names a for which it holds an
  // attribute other than a that some dependency yields.
  id_listak szolgalt;  // per sub-schema
  for (std::size_t r = 0; r < ix.szam(); ++r) {
    std::uint32_t db = 0;
    for (std::uint32_t a : ix.resz(r)) db += hozott[a];
    if (db != 0) {
      for (std::uint32_t a : ix.resz(r)) {
        if (db > hozott[a] && !ritka(a)) szolgalt.hozzafuz(a);
      }
    }
    szolgalt.lezar();
  }
  hasznos_ = id_listak::forditva(szolgalt, n);
  hasznos_elo_.resize(n);
  for (std::size_t a = 0; a < n; ++a) hasznos_elo_[a] = static_cast<std::uint32_t>(hasznos_[a].size());

  if (koltseg_szerint) {
    // An attribute whose joining Z would cost more through the watched left
    // sides than by queueing its own sub-schemas is treated as ritka: a left
    // side of k names falls into place at the join of one of them, about
    // once in k, and then looks at its candidates.
    std::vector<double> koltseg(n, 0.0);
    for (std::size_t s = 0; s < balok.size(); ++s) {
      const id_szelet l = balok[s];
      const double jelolt = static_cast<double>(hasznos_[legritkabb(l)].size());
      for (std::uint32_t x : l) koltseg[x] += jelolt / static_cast<double>(l.size());
    }
    van_gyakori_ = false;
    for (std::size_t a = 0; a < n; ++a) {
      if (koltseg[a] > static_cast<double>(ix.tartalmazo(static_cast<std::uint32_t>(a)).size()))
        ritka_[a] = 1;
      van_gyakori_ = van_gyakori_ || ritka_[a] == 0;
    }
    if (!van_gyakori_) return;
    // Only the left sides without a ritka name are watched.
    id_listak figyeltek;
    for (std::size_t s = 0; s < balok.size(); ++s) {
      const id_szelet l = balok[s];
      if (std::any_of(l.begin(), l.end(), [this](std::uint32_t x) { return ritka(x); })) continue;
      for (std::uint32_t x : l) figyeltek.hozzafuz(x);
      figyeltek.lezar();
    }
    balok = std::move(figyeltek);
  }
  bal_ = figyelt_halmazok(std::move(balok), n);
}

std::uint32_t reszsema_ebreszto::legritkabb(id_szelet l) const {
  std::uint32_t ritkabb = *l.begin();
  for (std::uint32_t x : l) {
    if (hasznos_[x].size() < hasznos_[ritkabb].size()) ritkabb = x;
  }
  return ritkabb;
}

bool reszsema_ebreszto::tartja(std::uint32_t r, std::uint32_t s) const {
  const id_szelet l = bal_.halmaz(s);
  const id_szelet ri = ix_->resz(r);
  tesztek_ += l.size();
  return std::all_of(l.begin(), l.end(),
                     [ri](std::uint32_t x) { return std::binary_search(ri.begin(), ri.end(), x); });
}

}  // namespace megorzes
