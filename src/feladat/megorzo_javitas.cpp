/*
 * Greedily shrinks the added sub-schemas: each trial copies the list, leaves out one piece, and
 * asks the one shared probe whether the input's own sub-schemas plus the trial still preserve
 * everything.
 */
#include "feladat/megorzo_javitas.h"

#include <cstddef>
#include <utility>

#include "tervezes/felbontas_proba.h"

namespace megorzes {

std::vector<id_halmaz> megorzo_javitas(const bemenet& b, std::vector<id_halmaz> hozzaadott) {
  const std::vector<id_halmaz> eredeti = halmaz_reszek(b);
  felbontas_proba p(b);
  const auto megorzo = [&](const std::vector<id_halmaz>& A) {
    std::vector<id_halmaz> R = eredeti;
    R.insert(R.end(), A.begin(), A.end());
    p.reszek(R);
    return p.megorzo();
  };
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    // After a drop i stays, since the next sub-schema has moved into its place.
    for (std::size_t i = 0; i < hozzaadott.size();) {
      std::vector<id_halmaz> B = hozzaadott;
      B.erase(B.begin() + static_cast<std::ptrdiff_t>(i));
      if (megorzo(B)) {
        hozzaadott = std::move(B);
        valtozott = true;
      } else {
        ++i;
      }
    }
    for (std::size_t i = 0; i < hozzaadott.size(); ++i) {
      // A sub-schema keeps its last name here; only the loop above removes it whole.
      for (std::size_t j = 0; hozzaadott[i].size() > 1 && j < hozzaadott[i].size();) {
        std::vector<id_halmaz> B = hozzaadott;
        B[i].erase(B[i].begin() + static_cast<std::ptrdiff_t>(j));
        if (megorzo(B)) {
          hozzaadott = std::move(B);
          valtozott = true;
        } else {
          ++j;
        }
      }
    }
  }
  return hozzaadott;
}

}  // namespace megorzes
