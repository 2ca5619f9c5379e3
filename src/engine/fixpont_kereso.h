// The preservation fixpoint of one left side X at a time: Z grows from X by
// Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) over the sub-schemas Ri until nothing changes or
// until Z holds a given right side Y. Built once per input and reused for
// every fixpoint. It joins the parts that each do one job: Z (z_halmaz), the
// queue of sub-schemas to close (munkasor) and what a name that joins Z
// queues (ebresztes), the closing of one sub-schema (reszsema_lezaro), the
// closure of X (x_lezart), and the learned sets (tanult_nezo).
// The closure of X is tried, within the fixpoint's own work so far, after a
// few closings (four times as many after each try that gave up), and by
// fewer fixpoints while it does not pay (fixpont_kereso.cpp).
// Cost of one fixpoint: what it touches. Each name that joins Z costs its
// queueing and its share of the closure under the dependencies inside one
// sub-schema; each closing costs reading its sub-schema and its walk. One
// fixpoint may cost up to the whole input, so the test of many dependencies
// is superlinear in the worst case (megorzes_vizsgalo says which shape).
#ifndef MEGORZES_ENGINE_FIXPONT_KERESO_H_
#define MEGORZES_ENGINE_FIXPONT_KERESO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/ebresztes.h"
#include "engine/hangolas.h"
#include "engine/lezarok.h"
#include "engine/munka.h"
#include "engine/munkasor.h"
#include "engine/reszsema_index.h"
#include "engine/reszsema_lezaro.h"
#include "engine/tanult_lezartak.h"
#include "engine/tanult_nezo.h"
#include "engine/x_lezart.h"
#include "engine/z_halmaz.h"

namespace megorzes {

class fixpont_kereso final : private reszsema_lezaro::fixpont {
 public:
  // belso_fuggosegek: the dependencies that lie inside one sub-schema. Sets
  // in tanult are used to decide early, only read here. The shortcuts follow
  // h (engine/hangolas.h); remembered closings take at most tar_keret bytes.
  fixpont_kereso(const bemenet& b, const reszsema_index& ix,
                 const std::vector<std::uint32_t>& belso_fuggosegek, bool van_ures_bal,
                 tanult_lezartak& tanult, const hangolas& h, std::size_t tar_keret);
  fixpont_kereso(const fixpont_kereso&) = delete;
  fixpont_kereso& operator=(const fixpont_kereso&) = delete;

  // Runs the fixpoint of x (distinct attributes, each in some sub-schema). With
  // y (distinct attributes), stops as soon as Z holds all of y and returns
  // true; without y, runs to the end and returns false. teljes tells whether
  // the fixpoint ran to the end.
  bool futtat(const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>* y, bool& teljes);
  // The next futtat stops, with teljes false, once it has taken more than
  // keret steps (checked between closings; 0: no limit).
  void lepeskeret(std::uint64_t keret) { lepes_keret_ = keret; }

  // Z's attributes, in the order they joined.
  const std::vector<std::uint32_t>& z() const { return z_.tagok(); }
  // The learned entry whose set showed Y in the last fixpoint, or kNincs.
  // True when some dependency yields name a (a right name outside its left
  // side).
  bool hozhato(std::uint32_t a) const { return reszsema_lezaro_.hozhato(a); }
  std::uint32_t dontott_tanult() const { return tanult_nezo_.dontott(); }

  // The work of every fixpoint so far (the learned sets count their own).
  munka munkaja() const;
  // The part of munkaja() that the shortcuts spent: probes of what was
  // remembered and learned, the walks of the closure of X and of the tries
  // at whole closures. The rest is work the plain fixpoint does too.
  std::uint64_t rovidites_munka() const;

 private:
  void bovit(std::uint32_t a, bool lezartbol) override;
  bool belso_terjeszt() override;
  bool varnak() override;
  void elokeszit();

  const bemenet& b_;
  const reszsema_index& ix_;
  const std::vector<std::uint32_t>& belso_fuggosegek_;
  tanult_lezartak& tanult_;
  const hangolas h_;
  const bool van_ures_bal_;
  const bool tanulas_;  // learned sets are looked at

  lezarok lezarok_;  // built when a fixpoint first needs them
  ebresztes ebresztes_;
  z_halmaz z_;
  munkasor sor_;
  x_lezart x_lezart_;
  reszsema_lezaro reszsema_lezaro_;
  tanult_nezo tanult_nezo_;
  std::uint64_t z_tagok_ = 0;      // names that joined Z (the work counter)
  std::uint64_t lepes_keret_ = 0;  // the next fixpoint's steps at most (0: no limit)
  std::uint64_t x_bejart_ = 0;     // nodes the closure of X walked, in all
  // The closure of X is skipped by the next x_kihagy_ fixpoints; x_szunet_
  // fixpoints after the next one where it does not pay.
  std::size_t x_kihagy_ = 0;
  std::size_t x_szunet_ = 1;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_FIXPONT_KERESO_H_
