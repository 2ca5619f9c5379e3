/*
 * Finds the dependencies a decomposition loses and assembles the proof for each. elveszettek
 * copies the input with the new sub-schemas, pays for one engine run up front, then asks the
 * engine about the dependencies in turn. Engine steps and closures are charged to one budget, so
 * costly proofs can end the run early.
 */
#include "tervezes/elveszett_bizonyitek.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/megorzes_vizsgalo.h"
#include "tervezes/fugg_lezaro.h"

namespace megorzes {

bemenet reszekkel(const bemenet& b, const std::vector<id_halmaz>& R) {
  bemenet k;
  k.nevek = b.nevek;
  k.fuggosegek = b.fuggosegek;
  for (const id_halmaz& r : R) {
    for (const std::uint32_t a : r) k.dekompok.hozzafuz(a);
    k.dekompok.lezar();
  }
  return k;
}

std::uint64_t motor_koltseg(const bemenet& b) {
  return 32 * static_cast<std::uint64_t>(b.dekompok.osszes() + b.fuggosegek.osszes() + b.nevek.size());
}

// F must follow the order of b's dependencies, since d indexes both. An empty list means that
// nothing is lost only when kesz is true; a list cut at max_db is kesz too.
elveszett_lista elveszettek(const bemenet& b, const std::vector<halmaz_fugg>& F,
                            const std::vector<id_halmaz>& R, std::size_t max_db, munkakeret& keret) {
  elveszett_lista e;
  const bemenet bR = reszekkel(b, R);
  const std::uint64_t koltseg = motor_koltseg(bR);
  if (!keret.belefer(koltseg)) return e;
  keret.fogyaszt(koltseg);
  megorzes_vizsgalo v(bR);
  fugg_lezaro l(b.nevek.size(), F, &keret);
  const bool tanuk = R.size() <= elveszett_lista::kTanuReszek;
  // The engine's own steps are counted too, as it takes them: a verdict can
  // cost more than reading the input.
  std::uint64_t motor_lepes = 0;
  // The engine's counter is cumulative, so only its growth is charged: readings of 100 and then
  // 130 charge 100 and 30.
  const auto motor_munka = [&] {
    const std::uint64_t most = v.munkaja().osszes();
    keret.fogyaszt(most - motor_lepes);
    motor_lepes = most;
  };
  for (std::size_t d = 0; d < b.fugg_szam() && e.fuggosegek.size() < max_db; ++d) {
    if (keret.elfogyott()) {
      // Say nothing rather than a list that may miss some.
      e.fuggosegek.clear();
      return e;
    }
    const bool megorzi = v.megorzi(d);
    motor_munka();
    if (megorzi) continue;
    elveszett_fugg f;
    f.fugg = static_cast<std::uint32_t>(d);
    f.z = v.fixpont(d);
    f.hianyzo = kulonbseg(F[d].jobb, f.z);
    motor_munka();
    keret.fogyaszt(f.z.size() + 1);
    if (tanuk) {
      for (const id_halmaz& r : R) {
        resz_tanu t;
        // Needs both sets ascending: Z = {0, 1} and r = {1, 2} give {1}.
        std::set_intersection(f.z.begin(), f.z.end(), r.begin(), r.end(), std::back_inserter(t.metszet));
        l.lezar(t.metszet);
        for (const std::uint32_t a : r) {
          if (l.benne(a)) t.lezart.push_back(a);
        }
        f.tanuk.push_back(std::move(t));
      }
    }
    e.fuggosegek.push_back(std::move(f));
  }
  e.kesz = true;
  return e;
}

}  // namespace megorzes
