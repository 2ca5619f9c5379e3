// The answers known before any fixpoint: a dependency whose right side lies in
// its left side, or whose whole list lies in one sub-schema (then it is one of
// that sub-schema's projected dependencies), is preserved; one with a right
// attribute outside its left side and outside every sub-schema is not (Z only
// gains attributes of sub-schemas). Every other one needs its fixpoint.
// Cost: reading every dependency once, and looking for a sub-schema that
// holds a whole dependency among those of its rarest name, stopping at the
// first: at most a given number of membership tests per id of the input in
// all, after which the rest is left to the fixpoints, which decide it too.
#ifndef MEGORZES_ENGINE_ELOZETES_VALASZOK_H_
#define MEGORZES_ENGINE_ELOZETES_VALASZOK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/reszsema_index.h"

namespace megorzes {

enum class elozetes : std::uint8_t { megorzott, nem_megorzott, fixpont_kell };

struct elozetes_valaszok {
  std::vector<elozetes> itelet;                 // per dependency
  std::vector<std::uint32_t> belso_fuggosegek;  // those found inside one sub-schema, ascending
  std::size_t fixpont_kell = 0;                 // dependencies left to a fixpoint
  bool van_ures_bal = false;                    // something follows from nothing (an empty left side)
  std::uint64_t tesztek = 0;                    // membership tests made (the work counter)

  // teszt_idnkent: membership tests allowed per id of the input (0: no quick
  // answer at all, every dependency is left to its fixpoint).
  elozetes_valaszok(const bemenet& b, const reszsema_index& ix, std::size_t teszt_idnkent);
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_ELOZETES_VALASZOK_H_
