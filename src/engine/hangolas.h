// The engine's thresholds and budgets, one field per optional shortcut. In
// every field 0 turns its shortcut off; the fields that are all 0
// (kikapcsolt()) leave the plain incremental fixpoint: every dependency gets
// its fixpoint, every attribute on a left side queues every sub-schema that
// holds it, and every closing walks. The defaults suit the program; tests set
// the extremes so that the paths behind them run on small inputs.
// Costs nothing itself: read once when the engine is built.
#ifndef MEGORZES_ENGINE_HANGOLAS_H_
#define MEGORZES_ENGINE_HANGOLAS_H_

#include <cstddef>
#include <limits>

namespace megorzes {

struct hangolas {
  // A byte budget given as this value is taken from the input: 1 MiB plus 4
  // bytes per id of the input, so that the shortcut never more than doubles
  // the engine's memory.
  static constexpr std::size_t kBemenethez = std::numeric_limits<std::size_t>::max();

  // Quick answers: a dependency whose right side lies in its left side, or
  // whose whole list lies in one sub-schema, is preserved, and one with a
  // right name outside every sub-schema is not, without a fixpoint. Looking
  // for the sub-schema that holds a whole dependency may cost this many
  // membership tests per id of the input in all; then the rest is left to
  // the fixpoints. 0: off, every dependency gets its fixpoint.
  std::size_t elozetes = 8;
  // Learned sets: a fixpoint that reaches at least this many attributes is
  // recorded for the later ones, and so is a smaller one whose steps were
  // many times its size plus this (megorzes_vizsgalo): other small ones are
  // cheaper to walk again than to store. 0: nothing is learned.
  std::size_t tanulasi_kuszob = 64;
  // Bytes of learned sets at most (0: nothing is learned).
  std::size_t tanult_keret = kBemenethez;
  // Equal dependencies (the same left side in sub-schemas, the same right
  // side outside it) are decided once: the answers of those tested with a
  // fixpoint are kept, in as many bytes as kBemenethez gives (0: off).
  std::size_t egyezo_sorok = 1;
  // The closure of X: a fixpoint that has closed this many sub-schemas
  // computes the closure of X under the whole list, which bounds Z, within
  // the fixpoint's own work so far (again after four times as many closings
  // when that was too little; later fixpoints skip it while it does not
  // pay). 0: never.
  std::size_t lezarasok_x_elott = 4;
  // Remembered closings of sub-schemas and whole closures of start sets, in
  // at most this many bytes (0: nothing is remembered).
  std::size_t tar_keret = kBemenethez;
  // A closing of a sub-schema Ri is remembered when its walk reached at
  // least (tarolasi_kuszob - 1) (|Ri| + 8) nodes: a shorter walk costs less
  // than storing and looking up its result (1: every closing; 0: none).
  std::size_t tarolasi_kuszob = 3;
  // A closing of Ri pauses, when other sub-schemas wait, after
  // (szunet_szorzo - 1) (|Ri| + 8) nodes (at least one), and goes on later
  // with twice the budget: a few times the sub-schema's size lets most
  // closings finish in one go. 0: closings never pause.
  std::size_t szunet_szorzo = 5;
  // Sub-schemas wait to be closed in classes of size, the small ones first
  // (1), or all in one line, first in first out (0).
  std::size_t kicsik_elott = 1;
  // Watched left sides: an attribute held by at least this many
  // sub-schemas does not queue them all when it joins Z on a left side;
  // only those where a whole left side has fallen into place are closed.
  // 0: none is watched, every attribute queues its own sub-schemas.
  std::size_t figyelesi_hatar = 17;
  // With watched left sides: an attribute whose left sides would cost more
  // when it joins than queueing its own sub-schemas queues them instead
  // (1: on; 0: off, every attribute at the threshold is watched).
  std::size_t figyeles_koltseg = 1;
  // Sub-schemas that can never add anything: one with a single name on a
  // left side, once closed from that name alone without adding anything, is
  // not queued again in any fixpoint (1), or always queued as usual (0).
  std::size_t hasztalan_reszek = 1;
  // Batches: the verdict closes the left sides of up to 64 dependencies at
  // once under the dependencies inside one sub-schema (kotegelt_lezaro), and
  // those whose right side that shows need no fixpoint. 1: only while they
  // pay for themselves (megorzes_vizsgalo); 2: always, every batch at full
  // size and without a budget (for the tests); 0: off.
  std::size_t kotegek = 1;
  // The plain fixpoint for the rest of a run: once the shortcuts together
  // have spent more steps than the run's plain work plus this allowance,
  // every later question gets the plain fixpoint (megorzes_vizsgalo). As
  // kBemenethez: 4096 steps plus one per id of the input plus 512 per
  // question; any other value is the whole allowance (0 for the tests: the
  // plain fixpoint as soon as the shortcuts cost more than they saw done).
  std::size_t sima_tartalek = kBemenethez;

  // Every shortcut off: the plain incremental fixpoint.
  static hangolas kikapcsolt() {
    hangolas h;
    h.elozetes = 0;
    h.tanulasi_kuszob = 0;
    h.tanult_keret = 0;
    h.egyezo_sorok = 0;
    h.lezarasok_x_elott = 0;
    h.tar_keret = 0;
    h.tarolasi_kuszob = 0;
    h.szunet_szorzo = 0;
    h.kicsik_elott = 0;
    h.figyelesi_hatar = 0;
    h.figyeles_koltseg = 0;
    h.kotegek = 0;
    h.hasztalan_reszek = 0;
    return h;
  }
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_HANGOLAS_H_
