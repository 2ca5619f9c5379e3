#include "engine/reszsema_index.h"

#include <algorithm>

namespace megorzes {

reszsema_index::reszsema_index(const bemenet& b) : reszek_(&b.dekompok) {
  const std::size_t k = b.dekompok.size();
  // The input's lists are sorted, so a repetition sits next to its twin; they
  // are copied only when some list has one.
  bool ismetles = false;
  for (std::size_t i = 0; i < k && !ismetles; ++i) {
    const id_szelet r = b.dekompok[i];
    ismetles = std::adjacent_find(r.begin(), r.end()) != r.end();
  }
  if (ismetles) {
    for (std::size_t i = 0; i < k; ++i) {
      const id_szelet r = b.dekompok[i];
      for (const std::uint32_t* p = r.begin(); p != r.end(); ++p) {
        if (p == r.begin() || *p != p[-1]) sajat_.hozzafuz(*p);
      }
      sajat_.lezar();
    }
    reszek_ = &sajat_;
  }
  tartalmazo_ = id_listak::forditva(*reszek_, b.nevek.size());
  for (std::size_t i = 0; i < k; ++i) leghosszabb_ = std::max(leghosszabb_, resz(i).size());
}

}  // namespace megorzes
