// The closure X+ of a set of names under a list of dependencies, recorded
// round by round as a student writes it: round 1 fires the dependencies whose
// left side lies in X, round r + 1 those whose left side became whole with a
// name of round r; each step is a dependency (its index in the list) and the
// names it added (a dependency that adds nothing is not listed). The list
// holds sets; a step's dependency is quoted from the input by its index.
// Cost: O(|X| + size of the list) steps and memory, counted into the budget;
// past the budget the closure is left as far as it got (teljes false).
#ifndef MEGORZES_TERVEZES_LEZART_KOROK_H_
#define MEGORZES_TERVEZES_LEZART_KOROK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct lezaras_lepes {
  std::uint32_t kor = 0;   // from 1
  std::uint32_t fugg = 0;  // index in the list
  id_halmaz hozzaadott;    // ascending
};

struct lezaras_korok {
  id_halmaz kezdet;  // X, ascending
  std::vector<lezaras_lepes> lepesek;
  id_halmaz eredmeny;  // X+ (or as far as it got), ascending
  std::uint32_t korok = 0;
  bool teljes = true;  // false: the budget ran out before the end
};

// X+ under F over the names below nevek. With cel, stops after the step that
// completes cel (the closure then holds cel, not necessarily all of X+).
lezaras_korok lezar_korokkel(std::size_t nevek, const std::vector<halmaz_fugg>& F, const id_halmaz& x,
                             munkakeret& keret, const id_halmaz* cel = nullptr);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_LEZART_KOROK_H_
