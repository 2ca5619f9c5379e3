// Decides, dependency by dependency, whether a decomposition preserves the
// dependencies of a compact input. Built once per input; megorzi(d) answers
// for dependency d with the true closure: X->Y is preserved when Y lies in
// the least Z ⊇ X with (Z ∩ Ri)+ ∩ Ri ⊆ Z for every sub-schema Ri.
#ifndef MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_
#define MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/bitkeszlet.h"
#include "engine/elozetes_valaszok.h"
#include "engine/fixpont_kereso.h"
#include "engine/reszsema_index.h"
#include "engine/tanult_lezartak.h"

namespace megorzes {

class megorzes_vizsgalo {
 public:
  using elozetes = ::megorzes::elozetes;

  // The engine's thresholds and budgets. The defaults suit the program; tests
  // set them small so that the paths behind them run on small inputs.
  struct hangolas {
    // A fixpoint that reaches at least this many attributes is recorded for
    // the later ones: smaller ones are cheaper to walk again than to store.
    std::size_t tanulasi_kuszob = 64;
    // Bytes of learned sets at most; 0: 1 MiB plus 4 bytes per id of the
    // input, so that learning never more than doubles the engine's memory.
    std::size_t tanult_keret = 0;
    // A fixpoint that has closed this many sub-schemas computes the closure
    // of X under the whole list for pruning: few fixpoints get so far, and
    // for those the pruning pays.
    std::size_t lezarasok_x_elott = 4;
    // Bytes of remembered closings of sub-schemas at most; 0: as for the
    // learned sets.
    std::size_t tar_keret = 0;
    // A closing of a sub-schema Ri is remembered when its closure reached at
    // least this times (|Ri| + 8) nodes: a shorter walk costs less than
    // storing and looking up its result (0: every closing is remembered).
    std::size_t tarolasi_kuszob = 2;
    // A closing of Ri pauses after this times (|Ri| + 8)
    // nodes (1 when 0), and goes on later with twice the budget: a few times
    // the sub-schema's size lets most closings finish in one go.
    std::size_t szunet_szorzo = 4;
    // An attribute held by at most this many sub-schemas queues them all
    // when it joins Z on a left side; for one held by more, only those where
    // a whole left side has fallen into place are closed, found through
    // watched left sides: looking at a few is cheaper than watching. An
    // attribute whose watched left sides would cost more when it joins than
    // its own sub-schemas is treated as one held by few (0: every attribute
    // held by a sub-schema is watched, whatever the cost).
    std::size_t ritka_hatar = 16;
    // A left side that falls into place with more candidate sub-schemas than
    // this wakes them between two closings, where the closure of X (tried
    // within a budget of twice their number) may narrow them down (0: every
    // left side does, and the closure of X serves whenever it is known).
    std::size_t hosszu_ebresztes = 32;
  };
  explicit megorzes_vizsgalo(const bemenet& b) : megorzes_vizsgalo(b, hangolas()) {}
  megorzes_vizsgalo(const bemenet& b, const hangolas& h);
  megorzes_vizsgalo(const megorzes_vizsgalo&) = delete;
  megorzes_vizsgalo& operator=(const megorzes_vizsgalo&) = delete;

  // What is known of dependency d without a fixpoint.
  elozetes elozetes_itelet(std::size_t d) const { return elozetes_.itelet[d]; }

  // True when the decomposition preserves dependency d. Correct for any d, in
  // any order, any number of times.
  bool megorzi(std::size_t d);
  // The complete fixpoint of d's left side X: the least Z ⊇ X with
  // (Z ∩ Ri)+ ∩ Ri ⊆ Z for every sub-schema Ri, as ascending ids.
  std::vector<std::uint32_t> fixpont(std::size_t d);

 private:
  void x_beallit(std::size_t d);

  const bemenet& b_;
  reszsema_index ix_;
  elozetes_valaszok elozetes_;
  std::size_t tanulasi_kuszob_;
  tanult_lezartak tanult_;
  fixpont_kereso kereso_;
  std::size_t fixpont_hatra_;  // dependencies that need a fixpoint, not yet tested

  // The left side X under test, split: its attributes in some sub-schema
  // (distinct, ascending), from which the fixpoint grows, and the others,
  // which no closure of a part of a sub-schema uses: the fixpoint of X is
  // theirs together with the fixpoint of the first part.
  std::vector<std::uint32_t> x_;
  std::vector<std::uint32_t> x_kivul_;
  std::vector<std::uint32_t> y_;  // the right side outside X, distinct
  bitkeszlet x_jel_;              // empty between calls: sorts a long X
  bitkeszlet y_jel_;              // empty between calls: sorts a long Y
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_
