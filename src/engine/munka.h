// The engine's work counted in elementary steps, so that the search for slow
// inputs (bench/lassu_kereso.cpp) and the tests see what an input costs
// without a clock. Each part counts its own steps as it takes them, an
// increment each; megorzes_vizsgalo::munka() adds them up. Costs a few
// counters per part and nothing when nobody reads them.
#ifndef MEGORZES_ENGINE_MUNKA_H_
#define MEGORZES_ENGINE_MUNKA_H_

#include <cstdint>

namespace megorzes {

struct munka {
  std::uint64_t z_tagok = 0;  // names that joined Z
  std::uint64_t figyelesek =
      0;                      // watched sets looked at as a node joined (a watch moved, or the set was whole)
  std::uint64_t csucsok = 0;  // nodes that joined a closure (of a sub-schema's part, of X, of a start set)
  std::uint64_t tuzelesek = 0;   // dependencies that fired in those closures
  std::uint64_t lezarasok = 0;   // closings of sub-schemas begun
  std::uint64_t resz_nevek = 0;  // names of sub-schemas read (closings, candidates tested for a left side)
  std::uint64_t emlek = 0;       // probes of what was remembered: closings, whole closures, learned sets
  std::uint64_t sorba = 0;       // sub-schemas queued, or looked at to be woken
  std::uint64_t elozetes = 0;    // membership tests of the quick answers
  std::uint64_t index = 0;  // taken slots probed while looking for equal sub-schemas, as the engine is built

  std::uint64_t osszes() const {
    return z_tagok + figyelesek + csucsok + tuzelesek + lezarasok + resz_nevek + emlek + sorba + elozetes +
           index;
  }
  munka& operator+=(const munka& m) {
    z_tagok += m.z_tagok;
    figyelesek += m.figyelesek;
    csucsok += m.csucsok;
    tuzelesek += m.tuzelesek;
    lezarasok += m.lezarasok;
    resz_nevek += m.resz_nevek;
    emlek += m.emlek;
    sorba += m.sorba;
    elozetes += m.elozetes;
    index += m.index;
    return *this;
  }
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_MUNKA_H_
