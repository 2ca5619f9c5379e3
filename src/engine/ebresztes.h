// Which sub-schemas one fixpoint queues as Z grows. A sub-schema needs
// closing only when Z ∩ Ri holds a whole left side (else its closure is
// itself), and again only when a name on a left side joins Z ∩ Ri (else
// (Z ∩ Ri ∪ {a})+ is (Z ∩ Ri)+ ∪ {a}, and what that closure adds to Z is
// there already). A name that few sub-schemas hold queues them all; for one
// that many hold, the sub-schemas closed before in this fixpoint are on its
// list and are queued again, and the others wake when a left side falls into
// place in them (reszsema_ebreszto): such a left side is put off, and its
// candidates are woken one at a time while nothing else waits, so that a
// fixpoint that reaches Y meanwhile never looks at the rest. What follows
// from nothing is in every closure: it counts as part of no left side.
// A sub-schema with one name a on a left side can add to Z only what {a}+
// holds of it (its other names enable nothing): once a closing from {a}
// alone has added nothing, it never will, in any fixpoint, and it is not
// queued or woken again (leaving the lists of candidates for good).
// The sub-schemas a name queues are queued only when the queue is next read
// (sorba_allit): a fixpoint that reaches Y through the dependencies inside
// one sub-schema before it closes any never spends them, and the order of
// the queue is the same as if each had been queued when its name joined.
// Cost per fixpoint: for each name that joins Z, an entry in the list of
// names not yet queued, and once the queue is read, its own sub-schemas when
// few hold it, else the list of its closed sub-schemas; the left sides it
// watches and the candidates of those that fall into place, up to the one
// woken last; for each sub-schema closed the first time, its names. Built
// once: the names of every sub-schema read, and a byte and an id per
// sub-schema.
#ifndef MEGORZES_ENGINE_EBRESZTES_H_
#define MEGORZES_ENGINE_EBRESZTES_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "compact/bemenet.h"
#include "engine/belyegzett_halmaz.h"
#include "engine/hangolas.h"
#include "engine/lezarok.h"
#include "engine/munkasor.h"
#include "engine/reszsema_ebreszto.h"
#include "engine/reszsema_index.h"
#include "engine/z_halmaz.h"

namespace megorzes {

class ebresztes {
 public:
  ebresztes() = default;
  // l must be built.
  ebresztes(const bemenet& b, const reszsema_index& ix, const lezarok& l, const hangolas& h);

  // A new fixpoint.
  void uj_kor();
  // Name a joined Z: the sub-schemas whose closing it may change are to be
  // queued (at the next sorba_allit).
  void belep(std::uint32_t a, const z_halmaz& z) {
    if (ebreszto_.ritka(a)) {
      if (ebreszto_.bal_oldalon(a)) varo_nevek_.push_back(a);
      return;
    }
    gyakori_belep(a, z);
  }
  // Queues the sub-schemas of the names that joined since the last call, in
  // the order they joined. Called before the queue is read, and before the
  // sub-schema being closed leaves it.
  void sorba_allit(munkasor& sor) {
    if (!varo_nevek_.empty()) varokat_sorba(sor);
  }
  // Sub-schema r is about to be closed: the first time in this fixpoint it
  // goes on the list of each name that many sub-schemas hold, that lies on a
  // left side and is not in Z yet, so that it is closed again when that one
  // joins. (One that joins while r is closed is fed into that closing.)
  void lezarando(std::uint32_t r, const z_halmaz& z);
  // Queues what sorba_allit does, then, while no sub-schema not yet closed
  // in this fixpoint waits, wakes the candidates of the left sides put off,
  // one at a time.
  void halasztottat_ebreszt(munkasor& sor);
  // Sub-schema r was closed from start set kezdo and added nothing. When r
  // has one name on a left side and kezdo is that name alone, no closing of
  // r can ever add anything (its other names enable nothing, and what the
  // one does within r it has just shown): r is never queued again, in any
  // fixpoint.
  void semmit_sem_adott(std::uint32_t r, const std::vector<std::uint32_t>& kezdo) {
    if (hasztalan_ && kezdo.size() == 1 && kezdo[0] == egy_bal_[r]) halott_[r] = 1;
  }

  // Names of left sides and sub-schemas read (the work counter).
  std::uint64_t resz_nevek() const { return resz_nevek_ + ebreszto_.tesztek(); }
  std::uint64_t figyelesek() const { return ebreszto_.figyelesek(); }
  std::uint64_t nezett() const { return nezett_; }

 private:
  void ebreszt(std::uint32_t r, std::uint32_t s, munkasor& sor);
  void gyakori_belep(std::uint32_t a, const z_halmaz& z);
  void varokat_sorba(munkasor& sor);

  const reszsema_index* ix_ = nullptr;
  reszsema_ebreszto ebreszto_;
  // Sub-schemas closed in this fixpoint, and for each name on a left side
  // not yet in Z that many sub-schemas hold, the closed ones that hold it (a
  // list through zart_lanc_ from zart_fej_, valid where zart_fej_jo_ holds the
  // name). Memory only when some name is held by many sub-schemas.
  belyegzett_halmaz zart_;
  belyegzett_halmaz zart_fej_jo_;
  std::vector<std::uint32_t> zart_fej_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> zart_lanc_;  // (sub-schema, next)
  // Left sides that fell into place, their candidates woken from
  // halasztott_fej_ on: that one's list (kNincs: not begun) and the position
  // in it.
  std::vector<std::uint32_t> halasztott_;
  std::size_t halasztott_fej_ = 0;
  std::uint32_t jelolt_lista_ = kNincs;
  std::uint32_t jelolt_poz_ = 0;
  std::vector<std::uint32_t> varo_nevek_;  // names that joined Z, their sub-schemas not yet queued
  // Per sub-schema: its one name on a left side (kNincs: none or several),
  // and whether it was shown never to add anything (semmit_sem_adott).
  bool hasztalan_ = false;  // hangolas::hasztalan_reszek
  std::vector<std::uint32_t> egy_bal_;
  std::vector<std::uint8_t> halott_;
  std::uint64_t resz_nevek_ = 0;
  std::uint64_t nezett_ = 0;  // candidates looked at
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_EBRESZTES_H_
