// The preservation fixpoint of one left side X at a time: Z grows from X by
// Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) over the sub-schemas Ri until nothing changes or
// until Z holds a given right side Y. Built once per input and reused for
// every fixpoint; each fixpoint costs what it touches.
#ifndef MEGORZES_ENGINE_FIXPONT_KERESO_H_
#define MEGORZES_ENGINE_FIXPONT_KERESO_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "compact/bemenet.h"
#include "engine/belyegzett_halmaz.h"
#include "engine/bitkeszlet.h"
#include "engine/hangolas.h"
#include "engine/komponensek.h"
#include "engine/lezaro.h"
#include "engine/lezart_tar.h"
#include "engine/munka.h"
#include "engine/reszlezart_tar.h"
#include "engine/reszsema_ebreszto.h"
#include "engine/reszsema_index.h"
#include "engine/tanult_lezartak.h"

namespace megorzes {

class fixpont_kereso {
 public:
  // belso_fuggosegek: the dependencies that lie inside one sub-schema. Sets
  // in tanult are used to decide early, only read here. The shortcuts follow
  // h (engine/hangolas.h): after h.lezarasok_x_elott closings of sub-schemas
  // a fixpoint computes the closure of X under every dependency, which bounds
  // Z; closings are remembered in at most tar_keret bytes; closings pause;
  // attributes held by many sub-schemas wake them through watched left sides
  // (reszsema_ebreszto), and a left side with many candidate sub-schemas
  // wakes them between closings.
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

  // The work of every fixpoint so far (the learned sets count their own).
  munka munkaja() const;

  // Z's attributes, in the order they joined.
  const std::vector<std::uint32_t>& z() const { return z_tagok_; }
  // The learned entry whose set showed Y in the last fixpoint, or kNincs.
  std::uint32_t dontott_tanult() const { return dontott_tanult_; }

 private:
  void mind_lezaro_kell();
  void belso_lezaro_kell();
  void ures_lezart_kell();
  void z_bovit(std::uint32_t a);
  void sorba(std::uint32_t r);
  void sorba_allit(std::uint32_t a);
  void zartkent_jegyez(std::uint32_t r);
  void ebreszt(std::uint32_t r, std::uint32_t s);
  void tanultat_nez(std::uint32_t e);
  bool belso_terjeszt();
  bool reszt_lezar(std::uint32_t r);
  bool reszt_lezar_egyszer(std::uint32_t r, bool& ujra);
  std::uint32_t teljes_lezaras(std::uint64_t l, std::size_t keret);
  enum class x_lezart_eredmeny { nem_ismert, y_kivul, y_benne };
  x_lezart_eredmeny x_lezartat_szamol(const std::vector<std::uint32_t>& x, std::size_t keret);
  bool halasztottat_ebreszt(const std::vector<std::uint32_t>& x);

  const bemenet& b_;
  const reszsema_index& ix_;
  const std::vector<std::uint32_t>& belso_fuggosegek_;
  tanult_lezartak& tanult_;
  const std::size_t lezarasok_x_elott_;
  const bool van_ures_bal_;
  const bool tanulas_;  // learned sets are looked at
  const bool tarolas_;  // closings are remembered and looked up
  const std::size_t tarolasi_kuszob_;
  const std::size_t szunet_szorzo_;  // 0: closings never pause
  const std::size_t figyelesi_hatar_;
  const bool figyeles_koltseg_;
  const std::size_t hosszu_ebresztes_;

  // Closures under every dependency, over the components of the whole list:
  // these give (Z ∩ Ri)+. Built when a fixpoint first needs them: many inputs
  // are decided without one, and they are the largest part of the memory.
  bool mind_kesz_ = false;
  komponensek mind_komp_;
  lezaro mind_lezaro_;
  // Closures under the dependencies inside one sub-schema: each is a projected
  // dependency, so Z may always be closed under them.
  bool belso_kesz_ = false;
  komponensek belso_komp_;
  lezaro belso_lezaro_;
  // Which sub-schemas to close as Z grows (without a dependency with an
  // empty left side: with one, every sub-schema holding an attribute on a
  // left side is closed again when that attribute joins).
  reszsema_ebreszto ebreszto_;
  // The closure of the empty set, inside some sub-schema: in every Z.
  bool ures_lezart_kesz_ = false;
  std::vector<std::uint32_t> ures_lezart_;

  // One fixpoint: Z, the right side Y still missing from Z, the closure of X
  // (a bound of Z, once known) and the work list of sub-schemas to close.
  bitkeszlet z_halmaz_;  // emptied through z_tagok_
  std::vector<std::uint32_t> z_tagok_;
  bitkeszlet y_halmaz_;  // emptied through y_tagok_
  std::vector<std::uint32_t> y_tagok_;
  std::size_t y_hianyzik_ = 0;
  bool y_nelkul_ = false;  // no Y: run to the end
  bitkeszlet x_lezart_;    // emptied through x_lezart_tagok_
  std::vector<std::uint32_t> x_lezart_tagok_;
  std::size_t x_lezart_tartalmazok_ = 0;  // the sub-schemas holding them, counted with repetition
  bool x_lezart_kesz_ = false;
  std::vector<std::uint32_t> halasztott_;  // watched left sides whose sub-schemas are still to wake
  belyegzett_halmaz sorban_;               // sub-schemas queued (or being closed)
  // Sub-schemas closed in this fixpoint, and for each attribute on a left
  // side not yet in Z that many sub-schemas hold, the closed ones that hold
  // it (a list through zart_lanc_ from zart_fej_, valid where zart_fej_jo_
  // holds the attribute): they are closed again when it joins.
  belyegzett_halmaz zart_;
  belyegzett_halmaz zart_fej_jo_;
  std::vector<std::uint32_t> zart_fej_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> zart_lanc_;  // (sub-schema, next)
  belyegzett_halmaz probalt_;         // sub-schemas whose closing paused in this fixpoint: ...
  std::vector<std::uint8_t> probak_;  // ... how many times
  bool szunetel_ = false;             // the last closing paused
  std::vector<std::uint32_t> munka_;
  std::size_t munka_fej_ = 0;

  // Learned sets looked at in this fixpoint: each compared set must be larger
  // than every one before, and the comparisons and index walks are bounded by
  // Z's own growth, so that they never dominate the fixpoint's cost.
  std::size_t legnagyobb_nezett_ = 0;
  std::size_t nezes_munka_ = 0;
  std::size_t tanult_bejaras_ = 0;
  std::uint32_t dontott_tanult_ = kNincs;

  // The sub-schema being closed: its attributes, grouped by component of
  // mind_komp_ (a list through resz_kov_ from komp_elso_), and those that
  // joined Z from elsewhere while it was closed. Emptied when it is closed.
  bitkeszlet reszben_;
  std::vector<std::uint32_t> komp_elso_;  // first position in the sub-schema of the component, or kNincs
  std::vector<std::uint32_t> resz_kov_;   // next position of the same component
  std::size_t resz_hianyzik_ = 0;         // attributes of the sub-schema that may still join Z
  std::vector<std::uint32_t> etetni_;     // to be added to the running closure
  std::vector<std::uint32_t> etet_;       // being added
  std::vector<std::uint32_t> etetett_;  // all that joined Z from elsewhere: with Z ∩ Ri before, the start set
  bool lezartbol_jon_ = false;          // the next z_bovit() adds what the running closure reached
  std::vector<std::uint32_t> kezdo_;    // Z ∩ Ri when the closing began, ascending
  std::vector<std::uint32_t> lezart_;  // Z ∩ Ri when it ended
  reszlezart_tar tar_;                 // closings remembered
  lezart_tar teljes_tar_;              // whole closures of start sets remembered
  std::vector<std::uint32_t> teljes_tagok_;
  std::vector<std::uint32_t> komp_lezart_;  // component: the entry of its whole closure, or kNincs
  munka lepesek_;  // the steps counted here; the parts count their own
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_FIXPONT_KERESO_H_
