#include "megoriz.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "lezaro.h"

namespace megorzes {

namespace {

// Everything the test needs besides the closure engine, built once: each
// sub-schema's distinct attributes and, per attribute, the sub-schemas that
// hold it.
class megorzes_teszt {
 public:
  explicit megorzes_teszt(const bemenet& b);
  bool megorzi(std::size_t d);

 private:
  bool egy_reszben(std::size_t d);
  void z_bovit(std::uint32_t a);

  const bemenet& b_;
  lezaro lezaro_;
  id_listak reszek_;                            // distinct attributes of each sub-schema, ascending
  std::vector<std::uint32_t> tartalmazo_kezd_;  // attribute a: tartalmazo_[kezd[a] .. kezd[a+1])
  std::vector<std::uint32_t> tartalmazo_;       // sub-schemas that hold a
  std::vector<std::uint32_t> ures_lezart_;      // closure of the empty set, inside some sub-schema

  // State of one dependency's fixpoint, stamped with korszak_.
  std::uint32_t korszak_ = 0;
  std::vector<std::uint32_t> z_;       // == korszak_: attribute is in Z
  std::vector<std::uint32_t> y_;       // == korszak_: attribute is in Y
  std::size_t y_hiany_ = 0;            // attributes of Y not yet in Z
  std::vector<std::uint32_t> sorban_;  // == korszak_: sub-schema waits in the work list
  std::vector<std::uint32_t> munka_;   // work list of sub-schemas (FIFO)
  std::size_t munka_fej_ = 0;
  // Marks of the sub-schema being closed.
  std::uint32_t resz_korszak_ = 0;
  std::vector<std::uint32_t> reszben_;  // == resz_korszak_: attribute is in that sub-schema
};

megorzes_teszt::megorzes_teszt(const bemenet& b) : b_(b), lezaro_(b) {
  const std::size_t n = b.nevek.size();
  const std::size_t k = b.dekompok.size();
  tartalmazo_kezd_.assign(n + 1, 0);
  for (std::size_t i = 0; i < k; ++i) {
    const id_szelet r = b.dekompok[i];
    for (const std::uint32_t* p = r.begin(); p != r.end(); ++p) {
      if (p != r.begin() && *p == p[-1]) continue;  // sorted: repetitions are neighbours
      reszek_.hozzafuz(*p);
      ++tartalmazo_kezd_[*p + 1];
    }
    reszek_.lezar();
  }
  for (std::size_t a = 0; a < n; ++a) tartalmazo_kezd_[a + 1] += tartalmazo_kezd_[a];
  tartalmazo_.resize(tartalmazo_kezd_[n]);
  std::vector<std::uint32_t> hely(tartalmazo_kezd_.begin(), tartalmazo_kezd_.end() - 1);
  for (std::size_t i = 0; i < k; ++i) {
    for (std::uint32_t a : reszek_[i]) tartalmazo_[hely[a]++] = static_cast<std::uint32_t>(i);
  }
  z_.assign(n, 0);
  y_.assign(n, 0);
  sorban_.assign(k, 0);
  reszben_.assign(n, 0);

  // Whatever follows from nothing (dependencies with an empty left side) is
  // in every (Z ∩ Ri)+, so it joins every Z at once where a sub-schema holds it.
  lezaro_.uj_lezaras();
  auto semmi = [](std::uint32_t) { return false; };
  lezaro_.terjeszt(semmi);
  for (std::size_t a = 0; a < n; ++a) {
    if (lezaro_.benne(static_cast<std::uint32_t>(a)) && tartalmazo_kezd_[a] != tartalmazo_kezd_[a + 1]) {
      ures_lezart_.push_back(static_cast<std::uint32_t>(a));
    }
  }
}

// True when one sub-schema holds every attribute of the dependency: then the
// closure of X inside that sub-schema already yields Y.
bool megorzes_teszt::egy_reszben(std::size_t d) {
  std::uint32_t legritkabb = 0;
  std::size_t legkevesebb = SIZE_MAX;
  for (const id_szelet oldal : {b_.bal(d), b_.jobb(d)}) {
    for (std::uint32_t a : oldal) {
      const std::size_t db = tartalmazo_kezd_[a + 1] - tartalmazo_kezd_[a];
      if (db < legkevesebb) {
        legkevesebb = db;
        legritkabb = a;
      }
    }
  }
  if (legkevesebb == 0 || legkevesebb == SIZE_MAX) return false;
  for (std::uint32_t i = tartalmazo_kezd_[legritkabb]; i < tartalmazo_kezd_[legritkabb + 1]; ++i) {
    const id_szelet r = reszek_[tartalmazo_[i]];
    auto tartalmaz = [&r](std::uint32_t a) { return std::binary_search(r.begin(), r.end(), a); };
    if (std::all_of(b_.bal(d).begin(), b_.bal(d).end(), tartalmaz) &&
        std::all_of(b_.jobb(d).begin(), b_.jobb(d).end(), tartalmaz)) {
      return true;
    }
  }
  return false;
}

void megorzes_teszt::z_bovit(std::uint32_t a) {
  if (z_[a] == korszak_) return;
  z_[a] = korszak_;
  if (y_[a] == korszak_) --y_hiany_;
  for (std::uint32_t i = tartalmazo_kezd_[a]; i < tartalmazo_kezd_[a + 1]; ++i) {
    const std::uint32_t r = tartalmazo_[i];
    if (sorban_[r] != korszak_) {
      sorban_[r] = korszak_;
      munka_.push_back(r);
    }
  }
}

bool megorzes_teszt::megorzi(std::size_t d) {
  if (++korszak_ == 0) {
    std::fill(z_.begin(), z_.end(), 0);
    std::fill(y_.begin(), y_.end(), 0);
    std::fill(sorban_.begin(), sorban_.end(), 0);
    korszak_ = 1;
  }
  munka_.clear();
  munka_fej_ = 0;
  y_hiany_ = 0;
  for (std::uint32_t a : b_.jobb(d)) {
    if (y_[a] != korszak_) {
      y_[a] = korszak_;
      ++y_hiany_;
    }
  }
  for (std::uint32_t a : b_.bal(d)) z_bovit(a);
  if (y_hiany_ == 0) return true;
  // Z only ever gains attributes of sub-schemas: a right-side attribute
  // outside X and outside every sub-schema can never arrive.
  for (std::uint32_t a : b_.jobb(d)) {
    if (z_[a] != korszak_ && tartalmazo_kezd_[a] == tartalmazo_kezd_[a + 1]) return false;
  }
  if (egy_reszben(d)) return true;
  for (std::uint32_t a : ures_lezart_) z_bovit(a);

  while (munka_fej_ < munka_.size() && y_hiany_ > 0) {
    const std::uint32_t r = munka_[munka_fej_++];
    // While r is closed it counts as queued: what its own closure adds to Z
    // cannot change that closure, so it need not be closed again for it.
    if (++resz_korszak_ == 0) {
      std::fill(reszben_.begin(), reszben_.end(), 0);
      resz_korszak_ = 1;
    }
    std::size_t hianyzik = 0;  // attributes of r not yet in Z
    for (std::uint32_t a : reszek_[r]) {
      reszben_[a] = resz_korszak_;
      if (z_[a] != korszak_) ++hianyzik;
    }
    if (hianyzik > 0) {
      // Close Z ∩ r; each attribute of r that turns up joins Z at once. The
      // closure stops when r is used up or Y is reached.
      auto uj = [this, &hianyzik](std::uint32_t a) {
        if (reszben_[a] == resz_korszak_ && z_[a] != korszak_) {
          z_bovit(a);
          --hianyzik;
          return hianyzik == 0 || y_hiany_ == 0;
        }
        return false;
      };
      lezaro_.uj_lezaras();
      bool allj = false;
      for (std::uint32_t a : reszek_[r]) {
        if (z_[a] == korszak_ && lezaro_.hozzaad(a, uj)) {
          allj = true;
          break;
        }
      }
      if (!allj) lezaro_.terjeszt(uj);
    }
    sorban_[r] = 0;
  }
  return y_hiany_ == 0;
}

}  // namespace

bool fuggosegorzo(const bemenet& b) {
  megorzes_teszt teszt(b);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    if (!teszt.megorzi(d)) return false;
  }
  return true;
}

std::string megoriz(const bemenet& b) {
  return std::string(fuggosegorzo(b) ? kFuggosegorzo : kNemFuggosegorzo);
}

std::string megoriz(const std::vector<dekomp>& dekompok, const std::vector<fugg>& fuggosegek) {
  bemenet_epito epito;
  for (const dekomp& r : dekompok) epito.dekomp_lista(r.get_list());
  for (const fugg& f : fuggosegek) epito.fugg_lista(f.get_fugg_b_list(), f.get_fugg_j_list());
  return megoriz(epito.kesz());
}

}  // namespace megorzes
