// The sets learned by earlier fixpoints, looked at as one fixpoint grows:
// once Z holds the left side of a learned entry, it holds that entry's set
// too, and when the set holds the rest of Y the dependency is preserved.
// Cost: the walks of the learned sets' index and the comparisons are bounded
// by Z's own growth (a fixed part plus four index nodes per name of Z;
// comparisons at most twice |Z| + |Y|, each with a set larger than every one
// before), so that they never dominate the fixpoint, however many sets were
// learned.
#ifndef MEGORZES_ENGINE_TANULT_NEZO_H_
#define MEGORZES_ENGINE_TANULT_NEZO_H_

#include <cstddef>
#include <cstdint>

#include "compact/bemenet.h"
#include "engine/tanult_lezartak.h"
#include "engine/z_halmaz.h"

namespace megorzes {

class tanult_nezo {
 public:
  // A new fixpoint.
  void uj_kor(tanult_lezartak& t) {
    t.uj_kor();
    legnagyobb_nezett_ = 0;
    nezes_munka_ = 0;
    bejaras_ = 0;
    dontott_ = kNincs;
  }
  // Name a joined z: the entries whose left side z now holds whole are
  // compared with the rest of Y, within the budgets.
  void belep(std::uint32_t a, z_halmaz& z, tanult_lezartak& t) {
    const std::size_t keret = kBejarasAlap + kBejarasZonkent * z.tagok().size();
    if (bejaras_ >= keret) return;
    bejaras_ += t.belep(a, keret - bejaras_, [this, &z, &t](std::uint32_t e) { nez(e, z, t); });
  }
  // The entry whose set showed Y in this fixpoint, or kNincs.
  std::uint32_t dontott() const { return dontott_; }
  // Names of Y compared (the work counter).
  std::uint64_t osszehasonlitasok() const { return osszehasonlitasok_; }

 private:
  // Index nodes walked in one fixpoint: this many, plus kBejarasZonkent per
  // name of Z.
  static constexpr std::size_t kBejarasAlap = 256;
  static constexpr std::size_t kBejarasZonkent = 4;

  void nez(std::uint32_t e, z_halmaz& z, const tanult_lezartak& t) {
    if (z.y_nelkul() || z.elert()) return;
    const std::size_t meret = t.meret(e);
    const std::size_t y = z.y().size();
    if (meret <= legnagyobb_nezett_ || nezes_munka_ + y > 2 * (z.tagok().size() + y)) return;
    legnagyobb_nezett_ = meret;
    nezes_munka_ += y;
    osszehasonlitasok_ += y;
    for (std::uint32_t a : z.y()) {
      if (!z.van(a) && !t.tartalmaz(e, a)) return;
    }
    z.elerve();
    dontott_ = e;
  }

  std::size_t legnagyobb_nezett_ = 0;
  std::size_t nezes_munka_ = 0;
  std::size_t bejaras_ = 0;
  std::uint32_t dontott_ = kNincs;
  std::uint64_t osszehasonlitasok_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_TANULT_NEZO_H_
