// The preservation engine held against the textbook test (tankonyvi.h) on one
// input given as name lists: every dependency's answer, and optionally every
// complete fixpoint, asked in a given order under a given tuning. Shared by
// the tests and the engine's fuzz target; header-only (link megorzes_core).
#ifndef MEGORZES_TESTS_SUPPORT_MOTOR_OSSZEVETES_H_
#define MEGORZES_TESTS_SUPPORT_MOTOR_OSSZEVETES_H_

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "engine/hangolas.h"
#include "engine/megorzes_vizsgalo.h"
#include "support/nevlista.h"
#include "support/tankonyvi.h"

namespace megorzes::teszt {

inline bemenet epit(const nyers_bemenet& be) {
  bemenet_epito e;
  for (const nevsor& r : be.reszek) e.dekomp_lista(r);
  for (const nyers_fugg& f : be.fk) e.fugg_lista(f.bal, f.jobb);
  return e.kesz();
}

// The names of a list of ids, sorted.
inline nevsor nevei(const bemenet& b, const std::vector<std::uint32_t>& idk) {
  nevsor nevek;
  for (std::uint32_t id : idk) nevek.emplace_back(b.nevek.nev(id));
  std::sort(nevek.begin(), nevek.end());
  return nevek;
}

// Small budgets that run out at once: a handful of learned sets and
// remembered closings, every closing remembered and paused after one node,
// the closure of X after two closings, attributes of two sub-schemas or more
// watched.
inline hangolas szuk_hangolas() {
  hangolas h;
  h.elozetes = 1;
  h.tanulasi_kuszob = 1;
  h.tanult_keret = 600;
  h.lezarasok_x_elott = 2;
  h.tar_keret = 300;
  h.tarolasi_kuszob = 1;
  h.szunet_szorzo = 1;
  h.figyelesi_hatar = 2;
  return h;
}

// Every shortcut as eager as it goes: every fixpoint learned and every
// closing remembered without a budget, the closure of X from the first
// closing on, every attribute watched whatever the cost, every question
// batched ahead.
inline hangolas moho_hangolas() {
  hangolas h;
  h.kotegek = 2;
  h.elozetes = 1000;
  h.tanulasi_kuszob = 1;
  h.lezarasok_x_elott = 1;
  h.tarolasi_kuszob = 1;
  h.figyelesi_hatar = 1;
  h.figyeles_koltseg = 0;
  return h;
}

// What is asked of each dependency: its answer alone, or its answer and its
// complete fixpoint, in either order (a fixpoint asked first runs every
// closing to the end before the answer's fixpoint stops at Y).
enum class kerdesek { valasz, valasz_es_fixpont, fixpont_es_valasz };

// The engine under h asks, for each d of sorrend, megorzi(d) (and, as k
// says, fixpont(d) before or after it), letting the engine decide ahead in
// batches as the verdict does; each answer is compared with vart[d] (the
// textbook's) and each fixpoint with the textbook's. Returns one line per
// difference, each starting with leiras.
template <std::size_t N>
std::vector<std::string> elteresek(const bemenet& b, tankonyvi<N>& tk, const std::vector<bool>& vart,
                                   const hangolas& h, const std::vector<std::size_t>& sorrend, kerdesek k,
                                   const std::string& leiras) {
  std::vector<std::string> ki;
  megorzes_vizsgalo v(b, h);
  auto fixpontot = [&](std::size_t d) {
    if (nevei(b, v.fixpont(d)) != tk.fixpont_nevei(d))
      ki.push_back(leiras + ": the fixpoint of dependency " + std::to_string(d) + " differs");
  };
  const std::vector<std::uint32_t> sor(sorrend.begin(), sorrend.end());
  std::size_t elore_eddig = 0;  // the questions before this one the engine may have decided ahead
  for (std::size_t i = 0; i < sor.size(); ++i) {
    const std::size_t d = sor[i];
    if (i >= elore_eddig) elore_eddig = i + std::max<std::size_t>(1, v.elore(&sor[i], sor.size() - i));
    if (k == kerdesek::fixpont_es_valasz) fixpontot(d);
    if (v.megorzi(d) != vart[d]) {
      ki.push_back(leiras + ": dependency " + std::to_string(d) + " should be " +
                   (vart[d] ? "preserved" : "not preserved"));
    }
    if (k == kerdesek::valasz_es_fixpont) fixpontot(d);
  }
  return ki;
}

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_SUPPORT_MOTOR_OSSZEVETES_H_
