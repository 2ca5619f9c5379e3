// Tells the preservation fixpoint which sub-schemas may add to Z as Z grows,
// without walking every sub-schema that holds an attribute held by many.
// The closure of Z ∩ Ri holds more than Z ∩ Ri only when Z ∩ Ri holds a
// whole left side L of a dependency that adds something, and it can add to Z
// only attributes of Ri that such a dependency yields. An attribute held by
// few sub-schemas (ritka) simply wakes them all when it joins Z. A left side
// of attributes each held by many is watched instead: when Z comes to hold
// it, the sub-schemas to wake are those that hold it and an attribute outside
// it that some dependency yields. Watches move off a name that many left
// sides share. Built once per input; refers to the index.
#ifndef MEGORZES_ENGINE_RESZSEMA_EBRESZTO_H_
#define MEGORZES_ENGINE_RESZSEMA_EBRESZTO_H_

#include <algorithm>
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
  // An attribute is ritka when at most ritka_hatar sub-schemas hold it.
  reszsema_ebreszto(const bemenet& b, const reszsema_index& ix, std::size_t ritka_hatar);

  // True when a lies on the left of a dependency that adds something: only
  // then can a change a closure beyond adding a itself.
  bool bal_oldalon(std::uint32_t a) const { return bal_oldalon_[a] != 0; }
  // True when few sub-schemas hold a: the caller wakes them all when a joins
  // Z on a left side, and does not call belep for a.
  bool ritka(std::uint32_t a) const { return ix_->tartalmazo(a).size() <= ritka_hatar_; }
  // True when some attribute is not ritka.
  bool van_gyakori() const { return van_gyakori_; }

  // Attribute a, not ritka, joined Z; van(x) tells membership in Z.
  // ebreszt(r) is called
  // for every sub-schema r that holds a left side of attributes none of them
  // ritka, which Z now holds whole (a is its last name to join), and some
  // other attribute that a dependency yields (possibly more than once).
  // Rounds as in figyelt_halmazok: from an empty Z, each attribute that is
  // not ritka joining at most once.
  template <class Van, class Ebreszt>
  void belep(std::uint32_t a, Van&& van, Ebreszt&& ebreszt) const;

 private:
  const reszsema_index* ix_ = nullptr;
  std::size_t ritka_hatar_ = 0;
  bool van_gyakori_ = false;
  std::vector<std::uint8_t> bal_oldalon_;
  // The distinct left sides, ascending, of dependencies that add something,
  // whose attributes are none of them ritka.
  mutable figyelt_halmazok bal_;
  // Per attribute a that is not ritka: the sub-schemas that hold a and an
  // attribute other than a that some dependency yields (on its right, not
  // on its left).
  id_listak hasznos_;
};

template <class Van, class Ebreszt>
void reszsema_ebreszto::belep(std::uint32_t a, Van&& van, Ebreszt&& ebreszt) const {
  bal_.belep(a, van, [this, &ebreszt](std::uint32_t s) {
    const id_szelet l = bal_.halmaz(s);
    // Every sub-schema to wake is in the list of each name of L: the
    // shortest one is walked.
    std::uint32_t ritka = *l.begin();
    for (std::uint32_t x : l) {
      if (hasznos_[x].size() < hasznos_[ritka].size()) ritka = x;
    }
    for (std::uint32_t r : hasznos_[ritka]) {
      const id_szelet ri = ix_->resz(r);
      if (std::all_of(l.begin(), l.end(), [ri, ritka](std::uint32_t x) {
            return x == ritka || std::binary_search(ri.begin(), ri.end(), x);
          }))
        ebreszt(r);
    }
  });
}

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_RESZSEMA_EBRESZTO_H_
