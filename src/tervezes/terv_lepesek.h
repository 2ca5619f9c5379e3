// The steps behind the design facts of one input, for a report that shows
// the work: the candidate keys tried (kulcs_lepesek.h), the minimal cover
// made step by step (fedes_lepesek.h), for every sub-schema below BCNF the
// closure of the breaking dependency's left side within it, and the steps of
// the 3NF synthesis (szintezis_lepesek.h). Each part has its own budget of
// the given size, as the design facts do; each says when it was cut short.
// Cost: the sum of the parts' costs, each within its budget.
#ifndef MEGORZES_TERVEZES_TERV_LEPESEK_H_
#define MEGORZES_TERVEZES_TERV_LEPESEK_H_

#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/fedes_lepesek.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/kulcs_lepesek.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/normalforma.h"
#include "tervezes/szintezis_lepesek.h"

namespace megorzes {

struct terv_lepesek {
  bool kiszamolva = false;
  kulcs_lepesek kulcsok;
  fedes_lepesek fedes;
  // Per sub-schema: X+ ∩ R for the dependency X->a that keeps it from the
  // form above (empty when it is in BCNF or not decided).
  std::vector<id_halmaz> nf_bal_lezart;
  bool nf_teljes = true;
  bool szintezis_van = false;  // the synthesis was made (the cover is minimal)
  szintezis_lepesek szintezis;
};

// The steps for b (its dependencies as sets: F) from the design facts
// computed: the cover G, the normal forms (one per sub-schema) and, when
// szintetizalva, the key the synthesis used. Each part within keret_lepesek
// steps.
terv_lepesek tervet_lepesenkent(const bemenet& b, const std::vector<halmaz_fugg>& F, const fedes& G,
                                const std::vector<nf_eredmeny>& normalformak, bool szintetizalva,
                                const id_halmaz& kulcs, std::uint64_t keret_lepesek);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_TERV_LEPESEK_H_
