// Checks a proposed decomposition of an input's names with the program's own
// deciders: the preservation engine (megorzes_vizsgalo, as the verdict of
// megorzes) and the lossless-join chase (tabla_kovetes). The names and the
// dependencies are copied once (O(input)); each check then costs what the
// engine or the chase costs on the input with the proposed sub-schemas.
#ifndef MEGORZES_TERVEZES_FELBONTAS_PROBA_H_
#define MEGORZES_TERVEZES_FELBONTAS_PROBA_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/halmaz_fugg.h"

namespace megorzes {

class felbontas_proba {
 public:
  // The names and dependencies of b.
  explicit felbontas_proba(const bemenet& b);
  // The names of b with the dependencies F instead of b's.
  felbontas_proba(const bemenet& b, const std::vector<halmaz_fugg>& F);

  // The decomposition to check from now on (ascending ids below b's names).
  void reszek(const std::vector<id_halmaz>& R);
  // True when it preserves every dependency.
  bool megorzo() const;
  // For each dependency index of d (input order), whether it is preserved.
  std::vector<char> megorzottek(const std::vector<std::uint32_t>& d) const;
  // For each dependency index of d, the names of its right side outside the
  // fixpoint of its left side (none when it is preserved).
  std::vector<id_halmaz> hianyzok(const std::vector<std::uint32_t>& d) const;
  // True when its join is lossless under the dependencies.
  bool veszteseg_mentes() const;

  // Ids in the input with the decomposition: the size that a check's cost
  // grows with.
  std::size_t meret() const { return b_.dekompok.osszes() + b_.fuggosegek.osszes() + b_.nevek.size(); }

 private:
  bemenet b_;
};

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_FELBONTAS_PROBA_H_
