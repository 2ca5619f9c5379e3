#include "engine/reszsema_index.h"

#include <algorithm>
#include <vector>

#include "compact/kever.h"

namespace megorzes {

namespace {

// True when sorted list m without its repetitions equals sorted list l.
bool egyenlo(id_szelet m, id_szelet l) {
  const std::uint32_t* q = l.begin();
  for (const std::uint32_t* p = m.begin(); p != m.end(); ++p) {
    if (p != m.begin() && *p == p[-1]) continue;
    while (q != l.begin() && q != l.end() && *q == q[-1]) ++q;
    if (q == l.end() || *q != *p) return false;
    ++q;
  }
  while (q != l.begin() && q != l.end() && *q == q[-1]) ++q;
  return q == l.end();
}

// A hash of a sorted list without its repetitions.
std::uint64_t kulonbozo_kever(id_szelet r) {
  std::uint64_t h = 0;
  std::size_t db = 0;
  for (const std::uint32_t* p = r.begin(); p != r.end(); ++p) {
    if (p != r.begin() && *p == p[-1]) continue;
    h = kever(h ^ (*p + std::uint64_t{1}));
    ++db;
  }
  return kever(h ^ db);
}

// The seed of the quick filter's key, and the longest probe of either
// table: a table keyed by the input is never steered into long clusters by
// it, and a probe that runs long all the same gives up (each table says
// what that costs: never a wrong answer).
constexpr std::uint64_t kMag = 0x6a09e667f3bcc909ULL;
constexpr std::size_t kLegtobbProba = 64;

std::size_t tabla_meret(std::size_t k) {
  std::size_t t = 16;
  while (t < 2 * k) t *= 2;
  return t;
}

}  // namespace

reszsema_index::reszsema_index(const bemenet& b) : reszek_(&b.dekompok) {
  const std::size_t k = b.dekompok.size();
  // The input's lists are sorted, so a repetition sits next to its twin, and
  // equal sub-schemas are equal lists once repetitions are gone. The lists
  // are copied only when some list repeats a name or another list.
  bool ismetles = false;
  for (std::size_t i = 0; i < k && !ismetles; ++i) {
    const id_szelet r = b.dekompok[i];
    ismetles = std::adjacent_find(r.begin(), r.end()) != r.end();
  }
  // Equal lists without repetitions have the same length, first and last
  // name: when no two lists share these three, none is equal to another, and
  // no name beyond the ends of each list is read. The three are mixed with a
  // seeded mixing function, and a probe longer than kLegtobbProba counts as a
  // possible equal pair, so this filter costs O(k) probes whatever the ids. Else every list is hashed
  // whole (once), and one is kept when no earlier kept one equals it; lists
  // are compared only where their hashes are equal. Open-addressing tables
  // of the list numbers, twice as many slots as lists.
  const std::size_t meret = tabla_meret(k);
  std::vector<std::uint32_t> tabla(meret, kNincs);
  bool lehet = ismetles;
  for (std::size_t i = 0; i < k && !lehet; ++i) {
    const id_szelet r = b.dekompok[i];
    const std::uint64_t elso = r.empty() ? 0 : r.begin()[0] + std::uint64_t{1};
    const std::uint64_t utolso = r.empty() ? 0 : r.end()[-1];
    const std::uint64_t h = kever(kever(kMag ^ elso) ^ (utolso + (std::uint64_t{r.size()} << 32)));
    std::size_t proba_db = 0;
    for (std::size_t t = h & (meret - 1);; t = (t + 1) & (meret - 1)) {
      const std::uint32_t e = tabla[t];
      if (e == kNincs) {
        tabla[t] = static_cast<std::uint32_t>(i);
        break;
      }
      ++probak_;
      const id_szelet q = b.dekompok[e];
      // A probe longer than kLegtobbProba ends the quick filter: the lists
      // are hashed whole, which finds equal ones in any case.
      if (++proba_db > kLegtobbProba ||
          (q.size() == r.size() &&
           (r.empty() || (q.begin()[0] == r.begin()[0] && q.end()[-1] == r.end()[-1])))) {
        lehet = true;
        break;
      }
    }
  }
  std::vector<std::uint64_t> lenyomat;
  std::vector<std::uint32_t> megmarad;  // the kept sub-schemas, or empty: all of them, as they are
  if (lehet) {
    std::fill(tabla.begin(), tabla.end(), kNincs);
    lenyomat.resize(k);
    std::vector<std::uint32_t> tartott;  // kept lists, in order
    bool egyezo = false;
    for (std::size_t i = 0; i < k; ++i) {
      const id_szelet r = b.dekompok[i];
      const std::uint64_t h = kulonbozo_kever(r);
      lenyomat[i] = h;
      bool megvan = false;
      std::size_t proba_db = 0;
      for (std::size_t t = h & (meret - 1); ++proba_db <= kLegtobbProba; t = (t + 1) & (meret - 1)) {
        // A list whose probe runs longer than kLegtobbProba is kept as it
        // is, unmerged: an equal sub-schema kept twice only costs its
        // closings, never a wrong answer.
        const std::uint32_t e = tabla[t];
        if (e == kNincs) {
          tabla[t] = static_cast<std::uint32_t>(i);
          break;
        }
        ++probak_;
        if (lenyomat[e] == h && egyenlo(b.dekompok[e], r)) {
          megvan = true;
          break;
        }
      }
      if (megvan) {
        egyezo = true;
      } else {
        tartott.push_back(static_cast<std::uint32_t>(i));
      }
    }
    if (egyezo) megmarad = std::move(tartott);
  }
  std::vector<std::uint32_t>().swap(tabla);
  std::vector<std::uint64_t>().swap(lenyomat);
  if (ismetles || !megmarad.empty()) {
    const std::size_t db = megmarad.empty() ? k : megmarad.size();
    for (std::size_t j = 0; j < db; ++j) {
      const id_szelet r = b.dekompok[megmarad.empty() ? j : megmarad[j]];
      for (const std::uint32_t* p = r.begin(); p != r.end(); ++p) {
        if (p == r.begin() || *p != p[-1]) sajat_.hozzafuz(*p);
      }
      sajat_.lezar();
    }
    reszek_ = &sajat_;
  }
  tartalmazo_ = id_listak::forditva(*reszek_, b.nevek.size());
  for (std::size_t i = 0; i < reszek_->size(); ++i) leghosszabb_ = std::max(leghosszabb_, resz(i).size());
}

}  // namespace megorzes
