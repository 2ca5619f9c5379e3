// 3NF synthesis (Bernstein): from a minimal cover, one sub-schema per left
// side X holding X and every right name of X, then a sub-schema holding a
// key when no sub-schema determines every name, and no sub-schema that
// another holds. Lossless and dependency-preserving by construction; both
// are checked again by the engine and the lossless-join test before it is
// returned. Cost: O(size of the cover) to group, one closure (O(size of F))
// per sub-schema until one determines every name (within the budget; past
// it the key sub-schema is added without asking), the containment test of
// tartalmazott.h, then the checks of felbontas_proba.h.
#ifndef MEGORZES_TERVEZES_SZINTEZIS_H_
#define MEGORZES_TERVEZES_SZINTEZIS_H_

#include <vector>

#include "compact/bemenet.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct szintezis {
  std::vector<id_halmaz> reszek;
  bool kulcs_resz = false;  // the last sub-schema is there to hold a key
  // The engine's and the chase's verdicts on the sub-schemas.
  bool megorzo = false;
  bool veszteseg_mentes = false;
  // Every sub-schema is in 3NF: the cover was minimal and the key added (if
  // any) a key, not only a superkey.
  bool harmadik_nf = false;
};

// The synthesis for the names and dependencies of b from its minimal cover
// G and a key (kulcs_kesz false: only a superkey). An input without names
// needs no sub-schema.
szintezis szintetizal(const bemenet& b, const fedes& G, const id_halmaz& kulcs, bool kulcs_kesz,
                      munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_SZINTEZIS_H_
