// The normal form of a sub-schema under the dependencies that hold on it
// (the projection of F): BCNF, 3NF, 2NF or 1NF, with the dependency that
// keeps it from the form above. Decided on a cover of the projection, which
// is enough: a sub-schema is in BCNF when every left side of the cover is a
// superkey, in 3NF when every right name whose left side is not is prime,
// in 2NF when no name outside the keys follows from a proper part of a key.
// Testing BCNF of a projection is coNP-complete, so a sub-schema is decided
// only when its projection is found whole (see vetulet.h for the width) and,
// below BCNF, all its keys within their cap; otherwise it is reported not
// decided, never guessed. Cost: the projection's, then one closure of
// O(cover) per cover dependency, the keys of the sub-schema (kulcsok.h) and
// |K| closures per key K; all within the work budget.
#ifndef MEGORZES_TERVEZES_NORMALFORMA_H_
#define MEGORZES_TERVEZES_NORMALFORMA_H_

#include <cstddef>
#include <vector>

#include "tervezes/halmaz_fugg.h"
#include "tervezes/kulcsok.h"
#include "tervezes/munkakeret.h"
#include "tervezes/vetulet.h"

namespace megorzes {

enum class normalforma { bcnf, harmadik, masodik, elso, nincs_eldontve };

// The name of form f as the textbook writes it ("BCNF", "3NF", "2NF",
// "1NF"); nincs for a form not decided. Cost: O(1).
const char* forma_nev(normalforma f, const char* nincs);

// The height of form f: 4 for BCNF down to 1 for 1NF, 0 for not decided, so
// that a higher form compares greater. Cost: O(1).
int forma_rang(normalforma f);

struct nf_korlatok {
  std::size_t szelesseg = 20;  // names of a sub-schema on a left side, at most
  std::size_t max_fugg = 200;  // dependencies of a projection, at most
  std::size_t max_kulcs = 100;
};

struct nf_eredmeny {
  normalforma forma = normalforma::nincs_eldontve;
  // Below BCNF: the dependency X->a of the projection that breaks the form
  // above (BCNF: X is no superkey; 3NF: nor is a prime; 2NF: X is a proper
  // part of the key kulcs and a is not prime). X is reduced.
  bool van_ok = false;
  halmaz_fugg ok;
  id_halmaz kulcs;
  // Not decided: why.
  enum class miert { semmi, szeles, keret, sok_fugg, sok_kulcs };
  miert eldontetlen = miert::semmi;
  vetulet vetites;      // the dependencies that hold on the sub-schema
  kulcs_lista kulcsok;  // its keys (when the form is below BCNF)
};

class nf_dontes {
 public:
  // Sub-schemas of an input whose names are below nevek and whose
  // dependencies are F; every step counted into keret.
  nf_dontes(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret);

  nf_eredmeny dont(const id_halmaz& r, const nf_korlatok& k);

 private:
  vetito vetito_;
  munkakeret& keret_;
};

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_NORMALFORMA_H_
