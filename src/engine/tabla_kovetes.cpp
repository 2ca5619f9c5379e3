#include "engine/tabla_kovetes.h"

#include <algorithm>
#include <cstdlib>
#include <new>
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
    if (!std::is_sorted(egy.begin(), egy.end())) std::sort(egy.begin(), egy.end());
    egy.erase(std::unique(egy.begin(), egy.end()), egy.end());
    for (const std::uint32_t a : egy) ki.hozzafuz(a);
    ki.lezar();
  }
  return ki;
}

}  // namespace

// Up to this many cells (or counters) a table is an array.
constexpr std::size_t kSuruHatar = std::size_t{1} << 23;

void tabla_kovetes::tabla32::felszabadito::operator()(std::uint32_t* p) const { std::free(p); }

void tabla_kovetes::tabla32::meretez(std::size_t sorok, std::size_t oszlopok) {
  oszlopok_ = oszlopok;
  if (oszlopok == 0 || sorok > kSuruHatar / oszlopok) return;
  // calloc: the pages stay unmapped zero pages until a value is stored.
  suru_.reset(static_cast<std::uint32_t*>(
      std::calloc(std::max<std::size_t>(sorok * oszlopok, 1), sizeof(std::uint32_t))));
  if (!suru_) throw std::bad_alloc();
}

std::uint32_t tabla_kovetes::tabla32::olvas(std::uint32_t sor, std::uint32_t oszlop) const {
  if (suru_) return suru_.get()[static_cast<std::size_t>(sor) * oszlopok_ + oszlop];
  const auto it = ritka_.find(par(sor, oszlop));
  return it == ritka_.end() ? 0 : it->second;
}

std::uint32_t& tabla_kovetes::tabla32::hely(std::uint32_t sor, std::uint32_t oszlop) {
  if (suru_) return suru_.get()[static_cast<std::size_t>(sor) * oszlopok_ + oszlop];
  return ritka_[par(sor, oszlop)];
}

tabla_kovetes::tabla_kovetes(const bemenet& b)
    : sorok_(b.dekompok.size()),
      oszlopok_(b.nevek.size()),
      bal_(kulonbozok(b.fuggosegek, 0, 2)),
      jobb_(kulonbozok(b.fuggosegek, 1, 2)),
      bal_index_(id_listak::forditva(bal_, oszlopok_)),
      jobb_index_(id_listak::forditva(jobb_, oszlopok_)) {
  nyitott_jobb_.resize(jobb_.size());
  for (std::size_t f = 0; f < jobb_.size(); ++f)
    nyitott_jobb_[f] = static_cast<std::uint32_t>(jobb_[f].size());
  // Column a starts with one class: the distinguished symbol of the rows
  // whose sub-schema holds a. Every other cell is a symbol of its own.
  const id_listak reszek = kulonbozok(b.dekompok, 0, 1);
  const id_listak tartalmazo = id_listak::forditva(reszek, oszlopok_);
  szulo_.resize(oszlopok_);
  megk_.assign(oszlopok_, 1);
  tagok_.resize(oszlopok_);
  megk_db_.assign(sorok_, 0);
  cellak_.meretez(sorok_, oszlopok_);
  szamlalo_.meretez(sorok_, bal_.size());
  for (std::uint32_t a = 0; a < oszlopok_; ++a) {
    szulo_[a] = a;
    const id_szelet tartok = tartalmazo[a];
    if (tartok.empty()) lehetetlen_ = true;
    tagok_[a].assign(tartok.begin(), tartok.end());
    if (tartok.size() == sorok_) {
      for (const std::uint32_t f : jobb_index_[a]) --nyitott_jobb_[f];
    }
  }
  for (std::uint32_t r = 0; r < sorok_; ++r) {
    megk_db_[r] = static_cast<std::uint32_t>(reszek[r].size());
    if (megk_db_[r] == oszlopok_ && teljes_sor_ == kNincs) teljes_sor_ = r;
  }
}

std::uint32_t tabla_kovetes::hash_sor::berak(std::uint64_t h, std::uint32_t sor) {
  if ((db_ + 1) * 2 > helyek_.size()) novel();
  const std::size_t maszk = helyek_.size() - 1;
  for (std::size_t i = static_cast<std::size_t>(h) & maszk;; i = (i + 1) & maszk) {
    hely& e = helyek_[i];
    if (e.sor == kNincs) {
      e = hely{h, sor};
      ++db_;
      return sor;
    }
    if (e.kulcs == h) return e.sor;
  }
}

void tabla_kovetes::hash_sor::novel() {
  std::vector<hely> regi = std::move(helyek_);
  helyek_.assign(std::max<std::size_t>(1024, regi.size() * 2), hely{0, kNincs});
  const std::size_t maszk = helyek_.size() - 1;
  for (const hely& e : regi) {
    if (e.sor == kNincs) continue;
    std::size_t i = static_cast<std::size_t>(e.kulcs) & maszk;
    while (helyek_[i].sor != kNincs) i = (i + 1) & maszk;
    helyek_[i] = e;
  }
}

std::uint32_t tabla_kovetes::gyoker(std::uint32_t o) const {
  while (szulo_[o] != o) {
    szulo_[o] = szulo_[szulo_[o]];
    o = szulo_[o];
  }
  return o;
}

tabla_kovetes::cella_ertek tabla_kovetes::cella(std::uint32_t sor, std::uint32_t oszlop) const {
  if (cellak_.olvas(sor, oszlop) == 0) return {false, kNincs};
  const std::uint32_t g = osztaly(sor, oszlop);
  if (megk_[g] != 0) return {true, kNincs};
  return {false, g};
}

void tabla_kovetes::megkulonboztet(std::uint32_t sor) {
  if (++megk_db_[sor] == oszlopok_ && teljes_sor_ == kNincs) teljes_sor_ = sor;
}

std::uint32_t tabla_kovetes::cellat_ad(std::uint32_t sor, std::uint32_t oszlop) {
  std::uint32_t& c = cellak_.hely(sor, oszlop);
  if (c != 0) return c - 1;
  const auto o = static_cast<std::uint32_t>(szulo_.size());
  c = o + 1;
  szulo_.push_back(o);
  megk_.push_back(0);
  tagok_.emplace_back(1, sor);
  for (const std::uint32_t f : bal_index_[oszlop]) ++szamlalo_.hely(sor, f);
  sor_.push_back(par(sor, oszlop));
  return o;
}

bool tabla_kovetes::egyesit(std::uint32_t oszlop, std::uint32_t r, std::uint32_t s) {
  std::uint32_t x = gyoker(cellat_ad(r, oszlop));
  std::uint32_t y = gyoker(cellat_ad(s, oszlop));
  if (x == y) return false;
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
  if (tagok_[x].size() == sorok_) {
    // One symbol in the whole column: no dependency can equate more in it.
    for (const std::uint32_t f : jobb_index_[oszlop]) --nyitott_jobb_[f];
  }
  return true;
}

void tabla_kovetes::sort_kulcsol(std::uint32_t f, std::uint32_t sor) {
  kulcs_.clear();
  kulcs_.push_back(f);
  std::uint64_t h = kever((static_cast<std::uint64_t>(f) << 32) ^ bal_[f].size() ^ 0x9E3779B97F4A7C15ULL);
  for (const std::uint32_t a : bal_[f]) {
    kulcs_.push_back(osztaly(sor, a));
    h = kever(h + kulcs_.back() + 1);
  }
  std::uint32_t masik = csoportok_.berak(h, sor);
  if (masik == sor) return;
  // The row there may hold another dependency's key of the same hash.
  bool egyezik = szamlalo_.olvas(masik, f) == bal_[f].size();
  for (std::size_t i = 0; i < bal_[f].size() && egyezik; ++i) {
    egyezik = osztaly(masik, bal_[f].begin()[i]) == kulcs_[i + 1];
  }
  if (!egyezik) {
    // Another key with the same hash (or the row there has moved on): the
    // whole key decides.
    const auto [jt, ujabb] = utkozes_.try_emplace(kulcs_, sor);
    if (ujabb || jt->second == sor) return;
    masik = jt->second;
  }
  // Two rows agree on the left side: their right-side symbols become equal.
  if (!rogzit_) {
    for (const std::uint32_t a : jobb_[f]) egyesit(a, sor, masik);
    return;
  }
  lepes l{f, std::min(sor, masik), std::max(sor, masik), {}};
  for (const std::uint32_t a : jobb_[f]) {
    if (egyesit(a, sor, masik)) l.oszlopok.push_back(a);
  }
  if (!l.oszlopok.empty()) lepesek_.push_back(std::move(l));
}

void tabla_kovetes::esemeny(std::uint32_t sor, std::uint32_t oszlop) {
  for (const std::uint32_t f : bal_index_[oszlop]) {
    if (nyitott_jobb_[f] != 0 && szamlalo_.olvas(sor, f) == bal_[f].size()) sort_kulcsol(f, sor);
  }
}

bool tabla_kovetes::kovet(bool teljes) {
  if (!kovetve_ && (teljes || (teljes_sor_ == kNincs && !lehetetlen_))) {
    kovetve_ = true;
    const auto kesz = [&] { return !teljes && teljes_sor_ != kNincs; };
    // Every cell of a distinguished symbol counts for the left sides; a row
    // whose left side is complete is grouped once, after all are counted,
    // so that the first merges already see every group.
    std::vector<std::uint64_t> teljes_bal;
    for (std::uint32_t a = 0; a < oszlopok_; ++a) {
      for (const std::uint32_t r : tagok_[a]) {
        cellak_.hely(r, a) = a + 1;
        for (const std::uint32_t f : bal_index_[a]) {
          if (++szamlalo_.hely(r, f) == bal_[f].size()) teljes_bal.push_back(par(f, r));
        }
      }
    }
    // A dependency with an empty left side holds between any two rows.
    for (std::uint32_t f = 0; f < bal_.size(); ++f) {
      if (!bal_[f].empty()) continue;
      for (std::uint32_t r = 0; r < sorok_; ++r) teljes_bal.push_back(par(f, r));
    }
    for (std::size_t i = 0; i < teljes_bal.size() && !kesz(); ++i) {
      sort_kulcsol(static_cast<std::uint32_t>(teljes_bal[i] >> 32),
                   static_cast<std::uint32_t>(teljes_bal[i]));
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
