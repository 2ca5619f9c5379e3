// Tells the preservation fixpoint which sub-schemas may add to Z as Z grows,
// without walking every sub-schema that holds an attribute held by many.
// The closure of Z ∩ Ri holds more than Z ∩ Ri (and what follows from
// nothing, which every Z holds) only when Z ∩ Ri holds a whole left side L
// of a dependency that adds something, L without what follows from nothing,
// and it can add to Z only attributes of Ri that such a dependency yields. An attribute held by
// few sub-schemas (ritka) simply wakes them all when it joins Z. A left side
// of attributes each held by many is watched instead: when Z comes to hold
// it, the sub-schemas to wake are those that hold it and an attribute outside
// it that some dependency yields. Watches move off a name that many left
// sides share. Built once per input; refers to the index.
// Cost: built in time linear in the left sides and the index; in one
// fixpoint, the watches of the left sides on the names that join (at most
// once round each left side, figyelt_halmazok), and for each left side that
// falls into place a test of each of its candidates. A name whose left
// sides would cost more than queueing its own sub-schemas queues them
// instead (as estimated from their numbers when it joins), so that watching
// costs about what the plain queueing would, or less.
#ifndef MEGORZES_ENGINE_RESZSEMA_EBRESZTO_H_
#define MEGORZES_ENGINE_RESZSEMA_EBRESZTO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/figyelt_halmazok.h"
#include "engine/reszsema_index.h"

namespace megorzes {

class reszsema_ebreszto {
 public:
  reszsema_ebreszto() = default;
  // An attribute is ritka when fewer than figyelesi_hatar sub-schemas hold
  // it (every attribute when figyelesi_hatar is 0), or (koltseg_szerint) when
  // the watched left sides that name it would cost more at its joining Z
  // than queueing the sub-schemas that hold it.
  // semmibol: per attribute, whether it follows from nothing (empty when
  // nothing does).
  reszsema_ebreszto(const bemenet& b, const reszsema_index& ix, std::size_t figyelesi_hatar,
                    bool koltseg_szerint, const std::vector<std::uint8_t>& semmibol);

  // True when a lies on the left of a dependency that adds something: only
  // then can a change a closure beyond adding a itself.
  bool bal_oldalon(std::uint32_t a) const { return bal_oldalon_[a] != 0; }
  // True when few sub-schemas hold a: the caller wakes them all when a joins
  // Z on a left side, and does not call belep for a.
  bool ritka(std::uint32_t a) const { return ritka_[a] != 0; }
  // True when some attribute is not ritka.
  bool van_gyakori() const { return van_gyakori_; }

  // Attribute a, not ritka, joined Z; van(x) tells membership in Z.
  // kesz(s) is called for every watched left side s (of attributes none of
  // them ritka) that Z now holds whole, a being its last name to join.
  // Rounds as in figyelt_halmazok: from an empty Z, each attribute that is
  // not ritka joining at most once.
  template <class Van, class Kesz>
  void belep(std::uint32_t a, Van&& van, Kesz&& kesz) const {
    bal_.belep(a, van, kesz);
  }
  // The sub-schemas to wake for left side s are its candidates that hold s
  // (tartja): the sub-schemas that hold s's name held by the fewest and
  // some other attribute that a dependency yields, read through that name's
  // list (jelolt_lista, kovetkezo_jelolt).
  bool tartja(std::uint32_t r, std::uint32_t s) const;
  // The attribute whose list of candidates serves left side s.
  std::uint32_t jelolt_lista(std::uint32_t s) const { return legritkabb(bal_.halmaz(s)); }
  // The candidate r at position i of list a, or after it, that halott(r)
  // does not rule out, i moved past it; false when none is left. One ruled
  // out leaves the list for good (the last one takes its place), so that it
  // is read at most once more; one walk at a time may be part-way through a
  // list.
  template <class Halott>
  bool kovetkezo_jelolt(std::uint32_t a, std::uint32_t& i, Halott&& halott, std::uint32_t& r) {
    std::uint32_t* jel = hasznos_.ids().data() + (hasznos_[a].begin() - hasznos_.ids().data());
    std::uint32_t& db = hasznos_elo_[a];
    while (i < db) {
      r = jel[i];
      if (!halott(r)) {
        ++i;
        return true;
      }
      jel[i] = jel[--db];
      jel[db] = r;
    }
    return false;
  }

  // Left sides looked at as names joined, and names of left sides tested
  // against candidates (the work counter).
  std::uint64_t figyelesek() const { return bal_.nezett(); }
  std::uint64_t tesztek() const { return tesztek_; }

 private:
  // The name of left side l with the fewest candidate sub-schemas.
  std::uint32_t legritkabb(id_szelet l) const;
  const reszsema_index* ix_ = nullptr;
  std::vector<std::uint8_t> ritka_;  // per attribute
  bool van_gyakori_ = false;
  std::vector<std::uint8_t> bal_oldalon_;
  // The distinct left sides, ascending, of dependencies that add something,
  // whose attributes are none of them ritka.
  mutable figyelt_halmazok bal_;
  // Per attribute a that is not ritka: the sub-schemas that hold a and an
  // attribute other than a that some dependency yields (on its right, not
  // on its left).
  id_listak hasznos_;
  std::vector<std::uint32_t> hasznos_elo_;  // per attribute: its candidates not yet ruled out, at the front
  mutable std::uint64_t tesztek_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_RESZSEMA_EBRESZTO_H_
