// Checks a proposed decomposition of an input's names with the program's own
// deciders: the preservation engine (megorzes_vizsgalo, as the verdict of
// megorzes) and the lossless-join test as the report makes it: without a
// sub-schema that determines every name (kulcs_reszsema) the join is lossy,
// with one a preserving decomposition is lossless, and only otherwise does
// the chase (tabla_kovetes) decide. The names and the dependencies are copied
// once (O(input)); each check then costs what the engine, the search for
// such a sub-schema or the chase costs on the input with those sub-schemas.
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
  bool megorzo();
  // Tells the answer of megorzo() for the current sub-schemas, known without
  // the engine (sub-schemas added to a preserving decomposition keep it so).
  void megorzo_ismert(bool m) { megorzo_ = m ? 1 : 0; }
  // For each dependency index of d (input order), whether it is preserved.
  std::vector<char> megorzottek(const std::vector<std::uint32_t>& d) const;
  // For each dependency index of d, the names of its right side outside the
  // fixpoint of its left side (none when it is preserved).
  std::vector<id_halmaz> hianyzok(const std::vector<std::uint32_t>& d) const;
  // True when its join is lossless under the dependencies. Asks the engine
  // first unless megorzo() has answered for this decomposition.
  bool veszteseg_mentes();

  // What one run of the engine costs in the steps of a work budget: 32 per
  // id of the input with the current sub-schemas (measured on the benchmark
  // families: building the engine and its fixpoints take about as long as
  // closures touching that many ids).
  std::uint64_t futas_koltseg() const {
    return 32 * static_cast<std::uint64_t>(b_.dekompok.osszes() + b_.fuggosegek.osszes() + b_.nevek.size());
  }

 private:
  bemenet b_;
  int megorzo_ = -1;  // megorzo()'s answer for the current sub-schemas; -1: not asked
};

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_FELBONTAS_PROBA_H_
