// A minimal cover made step by step, as an exercise asks for it: the right
// sides split into single names; each left name that can go, with the
// closure of the left side without it (which holds the right name); each
// dependency the others imply, with the closure of its left side under the
// others; and the result, combined by left side. The steps go in the order
// of minimalis_fedes (left sides by first appearance, names ascending), so
// the result is the cover it gives. Cost: one closure, O(size of F), per
// left name of every split dependency and per right name another
// dependency gives too, plus the closures written out; within the budget,
// past which the steps stop (teljes false).
#ifndef MEGORZES_TERVEZES_FEDES_LEPESEK_H_
#define MEGORZES_TERVEZES_FEDES_LEPESEK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct fedes_lepesek {
  // X->a for every right name a of X->Y outside X (each once).
  std::vector<halmaz_fugg> szetbontva;
  struct felesleges_nev {
    halmaz_fugg fugg;   // X->a before the name goes
    std::uint32_t nev;  // the name of X that goes
    id_halmaz lezart;   // (X without it)+, which holds a
  };
  std::vector<felesleges_nev> bal_lepesek;
  struct felesleges_fugg {
    halmaz_fugg fugg;  // X->a, left side reduced
    id_halmaz lezart;  // X+ under the rest, which holds a
  };
  std::vector<felesleges_fugg> redundansak;
  std::vector<halmaz_fugg> eredmeny;  // each left side once
  bool teljes = true;                 // false: the budget stopped the steps
};

fedes_lepesek fedes_lepesenkent(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_FEDES_LEPESEK_H_
