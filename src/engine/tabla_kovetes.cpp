#include "engine/tabla_kovetes.h"

#include <algorithm>
#include <utility>

#include "compact/kever.h"

namespace megorzes {

namespace {

std::uint64_t par(std::uint32_t elso, std::uint32_t masodik) {
  return (static_cast<std::uint64_t>(elso) << 32) | masodik;
}

// Each list of ids once per id, ascending.
id_listak kulonbozok(const id_listak& listak, std::size_t tol, std::size_t lepes) {
  id_listak ki;
  std::vector<std::uint32_t> egy;
  for (std::size_t k = tol; k < listak.size(); k += lepes) {
    egy.assign(listak[k].begin(), listak[k].end());
    std::sort(egy.begin(), egy.end());
    egy.erase(std::unique(egy.begin(), egy.end()), egy.end());
    for (const std::uint32_t a : egy) ki.hozzafuz(a);
    ki.lezar();
  }
  return ki;
}

}  // namespace

std::size_t tabla_kovetes::kulcs_hasito::operator()(const std::vector<std::uint32_t>& k) const {
  std::uint64_t h = k.size();
  for (const std::uint32_t x : k) h = kever(h ^ x);
  return static_cast<std::size_t>(h);
}

tabla_kovetes::tabla_kovetes(const bemenet& b)
    : sorok_(b.dekompok.size()),
      oszlopok_(b.nevek.size()),
      bal_(kulonbozok(b.fuggosegek, 0, 2)),
      jobb_(kulonbozok(b.fuggosegek, 1, 2)),
      bal_index_(id_listak::forditva(bal_, oszlopok_)) {
  // Column a starts with one class: the distinguished symbol of the rows
  // whose sub-schema holds a. Every other cell is a symbol of its own.
  const id_listak reszek = kulonbozok(b.dekompok, 0, 1);
  const id_listak tartalmazo = id_listak::forditva(reszek, oszlopok_);
  szulo_.resize(oszlopok_);
  megk_.assign(oszlopok_, 1);
  tagok_.resize(oszlopok_);
  megk_db_.assign(sorok_, 0);
  for (std::uint32_t a = 0; a < oszlopok_; ++a) {
    szulo_[a] = a;
    const id_szelet sorok = tartalmazo[a];
    if (sorok.empty()) lehetetlen_ = true;
    tagok_[a].assign(sorok.begin(), sorok.end());
  }
  for (std::uint32_t r = 0; r < sorok_; ++r) {
    megk_db_[r] = static_cast<std::uint32_t>(reszek[r].size());
    if (megk_db_[r] == oszlopok_ && teljes_sor_ == kNincs) teljes_sor_ = r;
  }
}

std::uint32_t tabla_kovetes::gyoker(std::uint32_t o) const {
  while (szulo_[o] != o) o = szulo_[o];
  return o;
}

tabla_kovetes::cella_ertek tabla_kovetes::cella(std::uint32_t sor, std::uint32_t oszlop) const {
  const auto it = cellak_.find(par(sor, oszlop));
  if (it == cellak_.end()) return {false, kNincs};
  const std::uint32_t g = gyoker(it->second);
  if (megk_[g] != 0) return {true, kNincs};
  return {false, g};
}

void tabla_kovetes::megkulonboztet(std::uint32_t sor) {
  if (++megk_db_[sor] == oszlopok_ && teljes_sor_ == kNincs) teljes_sor_ = sor;
}

std::uint32_t tabla_kovetes::cellat_ad(std::uint32_t sor, std::uint32_t oszlop) {
  const auto [it, uj] = cellak_.try_emplace(par(sor, oszlop), static_cast<std::uint32_t>(szulo_.size()));
  if (!uj) return it->second;
  szulo_.push_back(it->second);
  megk_.push_back(0);
  tagok_.emplace_back(1, sor);
  for (const std::uint32_t f : bal_index_[oszlop]) ++szamlalo_[par(f, sor)];
  sor_.push_back(par(sor, oszlop));
  return it->second;
}

void tabla_kovetes::egyesit(std::uint32_t oszlop, std::uint32_t r, std::uint32_t s) {
  std::uint32_t x = gyoker(cellat_ad(r, oszlop));
  std::uint32_t y = gyoker(cellat_ad(s, oszlop));
  if (x == y) return;
  ++egyesitesek_;
  if (tagok_[x].size() < tagok_[y].size()) std::swap(x, y);
  // y, the smaller class, joins x; its rows see a new symbol in this column.
  if (megk_[x] != megk_[y]) {
    for (const std::uint32_t m : tagok_[megk_[x] != 0 ? y : x]) megkulonboztet(m);
    megk_[x] = 1;
  }
  szulo_[y] = x;
  std::vector<std::uint32_t> kisebb = std::move(tagok_[y]);
  tagok_[y] = std::vector<std::uint32_t>();
  for (const std::uint32_t m : kisebb) {
    tagok_[x].push_back(m);
    sor_.push_back(par(m, oszlop));
  }
}

void tabla_kovetes::sort_kulcsol(std::uint32_t f, std::uint32_t sor) {
  kulcs_.clear();
  kulcs_.push_back(f);
  for (const std::uint32_t a : bal_[f]) kulcs_.push_back(gyoker(cellak_.find(par(sor, a))->second));
  const auto [it, uj] = csoportok_.try_emplace(kulcs_, sor);
  if (uj || it->second == sor) return;
  // Two rows agree on the left side: their right-side symbols become equal.
  const std::uint32_t masik = it->second;
  for (const std::uint32_t a : jobb_[f]) egyesit(a, sor, masik);
}

void tabla_kovetes::esemeny(std::uint32_t sor, std::uint32_t oszlop) {
  for (const std::uint32_t f : bal_index_[oszlop]) {
    const auto it = szamlalo_.find(par(f, sor));
    if (it != szamlalo_.end() && it->second == bal_[f].size()) sort_kulcsol(f, sor);
  }
}

bool tabla_kovetes::kovet(bool teljes) {
  if (!kovetve_ && (teljes || (teljes_sor_ == kNincs && !lehetetlen_))) {
    kovetve_ = true;
    const auto kesz = [&] { return !teljes && teljes_sor_ != kNincs; };
    // Every cell of a distinguished symbol counts for the left sides.
    for (std::uint32_t a = 0; a < oszlopok_; ++a) {
      for (const std::uint32_t r : tagok_[a]) {
        cellak_.emplace(par(r, a), a);
        for (const std::uint32_t f : bal_index_[a]) ++szamlalo_[par(f, r)];
        sor_.push_back(par(r, a));
      }
    }
    // A dependency with an empty left side holds between any two rows.
    for (std::uint32_t f = 0; f < bal_.size() && !kesz(); ++f) {
      if (!bal_[f].empty()) continue;
      for (std::uint32_t r = 0; r < sorok_ && !kesz(); ++r) sort_kulcsol(f, r);
    }
    while (!sor_.empty() && !kesz()) {
      const std::uint64_t e = sor_.back();
      sor_.pop_back();
      esemeny(static_cast<std::uint32_t>(e >> 32), static_cast<std::uint32_t>(e));
    }
  }
  return teljes_sor_ != kNincs;
}

}  // namespace megorzes
