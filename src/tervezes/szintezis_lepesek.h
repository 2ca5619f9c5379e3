// The steps of the 3NF synthesis as an exercise writes them: one group per
// left side of the minimal cover (the left side and its right names), the
// first group whose closure is every name (it holds a key) or, when there
// is none, the key added as a group of its own, and each group dropped
// because another holds it (with that one). The same groups and choices as
// szintetizal, so the result is its sub-schemas. Cost: O(size of the cover)
// to group, one closure, O(size of F), per group until a superkey is found,
// and for each group dropped a scan of the groups for the one that holds it,
// O(groups · names); within the budget, past which the steps stop (teljes
// false).
#ifndef MEGORZES_TERVEZES_SZINTEZIS_LEPESEK_H_
#define MEGORZES_TERVEZES_SZINTEZIS_LEPESEK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct szintezis_lepesek {
  std::vector<id_halmaz> bal_oldalak;          // group i's left side
  std::vector<id_halmaz> csoportok;            // group i: its left side and right names
  std::uint32_t szuperkulcs_csoport = kNincs;  // the first group that determines every name
  bool kulcs_hozzaadva = false;                // then the key is group csoportok.size()
  id_halmaz kulcs;
  struct elhagyas {
    std::uint32_t csoport;     // dropped
    std::uint32_t tartalmazo;  // the group that holds it (csoportok.size(): the key)
  };
  std::vector<elhagyas> elhagyottak;
  bool teljes = true;
};

// The steps for the names below nevek and the minimal cover G, with the key
// the synthesis adds when no group determines every name.
szintezis_lepesek szintezis_lepesenkent(std::size_t nevek, const fedes& G, const id_halmaz& kulcs,
                                        munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_SZINTEZIS_LEPESEK_H_
