#include "engine/reszsema_index.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "compact/kever.h"

namespace megorzes {

namespace {

// True when sorted list m without its repetitions equals l.
bool egyenlo(id_szelet m, const std::vector<std::uint32_t>& l) {
  std::size_t j = 0;
  for (const std::uint32_t* p = m.begin(); p != m.end(); ++p) {
    if (p != m.begin() && *p == p[-1]) continue;
    if (j == l.size() || l[j] != *p) return false;
    ++j;
  }
  return j == l.size();
}

}  // namespace

reszsema_index::reszsema_index(const bemenet& b) : reszek_(&b.dekompok) {
  const std::size_t k = b.dekompok.size();
  // The input's lists are sorted, so a repetition sits next to its twin, and
  // equal sub-schemas are equal lists once repetitions are gone. A list is
  // kept when no earlier one equals it (found through a hash of the list);
  // the lists are copied only when some list repeats a name or another list.
  std::vector<std::uint32_t> megmarad;  // the kept sub-schemas, or empty: all of them, as they are
  bool ismetles = false;
  for (std::size_t i = 0; i < k && !ismetles; ++i) {
    const id_szelet r = b.dekompok[i];
    ismetles = std::adjacent_find(r.begin(), r.end()) != r.end();
  }
  std::vector<std::uint32_t> l;
  auto kulonbozo = [&l](id_szelet r) {
    l.clear();
    for (const std::uint32_t* p = r.begin(); p != r.end(); ++p) {
      if (p == r.begin() || *p != p[-1]) l.push_back(*p);
    }
  };
  {
    std::unordered_map<std::uint64_t, std::uint32_t> elso;  // hash -> first kept list with it
    std::vector<std::uint32_t> tovabbi;                     // kept list -> next kept one with the same hash
    std::vector<std::uint32_t> tartott;                     // kept lists, by their place in tovabbi
    bool egyezo = false;
    for (std::size_t i = 0; i < k; ++i) {
      kulonbozo(b.dekompok[i]);
      auto [it, uj] = elso.emplace(lista_kever(l), static_cast<std::uint32_t>(tartott.size()));
      if (!uj) {
        bool megvan = false;
        for (std::uint32_t t = it->second; t != kNincs && !megvan; t = tovabbi[t]) {
          megvan = egyenlo(b.dekompok[tartott[t]], l);
        }
        if (megvan) {
          egyezo = true;
          continue;
        }
        tovabbi.push_back(it->second);
        it->second = static_cast<std::uint32_t>(tartott.size());
      } else {
        tovabbi.push_back(kNincs);
      }
      tartott.push_back(static_cast<std::uint32_t>(i));
    }
    if (egyezo) megmarad = std::move(tartott);
  }
  if (ismetles || !megmarad.empty()) {
    const std::size_t db = megmarad.empty() ? k : megmarad.size();
    for (std::size_t j = 0; j < db; ++j) {
      kulonbozo(b.dekompok[megmarad.empty() ? j : megmarad[j]]);
      for (std::uint32_t a : l) sajat_.hozzafuz(a);
      sajat_.lezar();
    }
    reszek_ = &sajat_;
  }
  tartalmazo_ = id_listak::forditva(*reszek_, b.nevek.size());
  for (std::size_t i = 0; i < reszek_->size(); ++i) leghosszabb_ = std::max(leghosszabb_, resz(i).size());
}

}  // namespace megorzes
