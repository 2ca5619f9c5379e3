// Whether a list of dependencies F implies X->Y, and whether two lists are
// equivalent. F implies X->Y exactly when Y lies in X+; then the rounds of
// X+ up to the step that completes Y derive it. Otherwise two rows that agree
// on X+ and differ on every other name satisfy every dependency of F (a left
// side inside X+ has its right side there too) and break X->Y: that is the
// counterexample. Two lists are equivalent when each implies every
// dependency of the other. Cost: one closure, O(|X| + size of F), per
// dependency asked about; the equivalence asks |F| + |G| of them.
#ifndef MEGORZES_TERVEZES_KOVETKEZMENY_H_
#define MEGORZES_TERVEZES_KOVETKEZMENY_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tervezes/halmaz_fugg.h"
#include "tervezes/lezart_korok.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct kovetkezmeny {
  bool teljesul = false;
  // Holds: X+ up to the step that completes Y. Does not hold: the whole X+,
  // on which the two rows of the counterexample agree.
  lezaras_korok lezaras;
  id_halmaz hianyzo;  // Y \ X+ (empty when it holds)
};

// Whether F (over the names below nevek) implies f.
kovetkezmeny kovetkezik_e(std::size_t nevek, const std::vector<halmaz_fugg>& F, const halmaz_fugg& f,
                          munkakeret& keret);

struct nem_kovetett {
  std::uint32_t fugg;  // index in its own list
  kovetkezmeny miert;  // why the other list does not imply it
};

struct ekvivalencia {
  bool ekvivalens = false;
  std::vector<nem_kovetett> masodik_nem;  // dependencies of F that G does not imply
  std::vector<nem_kovetett> elso_nem;     // dependencies of G that F does not imply
  bool teljes = true;                     // false: the budget ran out before every one was asked
};

// Whether F and G (both over the names below nevek) are equivalent.
ekvivalencia ekvivalens(std::size_t nevek, const std::vector<halmaz_fugg>& F,
                        const std::vector<halmaz_fugg>& G, munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_KOVETKEZMENY_H_
