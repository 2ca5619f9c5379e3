// Z of one fixpoint, and the names of its right side Y that Z does not hold
// yet. Emptied by what it holds, so that a fixpoint costs what it adds, not
// the number of names: a bit per name, and the members in the order they
// joined.
#ifndef MEGORZES_ENGINE_Z_HALMAZ_H_
#define MEGORZES_ENGINE_Z_HALMAZ_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/bitkeszlet.h"

namespace megorzes {

class z_halmaz {
 public:
  explicit z_halmaz(std::size_t n = 0) : z_(n), y_(n) {}

  // Empties Z; y (distinct names) is the right side to reach, or null for a
  // fixpoint that runs to the end.
  void uj_kor(const std::vector<std::uint32_t>* y) {
    for (std::uint32_t a : tagok_) z_.kivesz(a);
    tagok_.clear();
    for (std::uint32_t a : y_tagok_) y_.kivesz(a);
    y_tagok_.clear();
    y_nelkul_ = y == nullptr;
    hianyzik_ = y_nelkul_ ? 1 : 0;  // without Y nothing lowers it
    if (y_nelkul_) return;
    for (std::uint32_t a : *y) {
      y_.betesz(a);
      y_tagok_.push_back(a);
      ++hianyzik_;
    }
  }

  bool van(std::uint32_t a) const { return z_.van(a); }
  // Adds a; false when it was in Z.
  bool betesz(std::uint32_t a) {
    if (z_.van(a)) return false;
    z_.betesz(a);
    tagok_.push_back(a);
    if (y_.van(a) && hianyzik_ > 0) --hianyzik_;
    return true;
  }
  // The members, in the order they joined.
  const std::vector<std::uint32_t>& tagok() const { return tagok_; }

  bool y_nelkul() const { return y_nelkul_; }
  const std::vector<std::uint32_t>& y() const { return y_tagok_; }
  // True when Z holds Y (never without Y).
  bool elert() const { return hianyzik_ == 0; }
  // Y is known to follow (a learned set holds the rest of it).
  void elerve() { hianyzik_ = 0; }

 private:
  bitkeszlet z_;
  std::vector<std::uint32_t> tagok_;
  bitkeszlet y_;
  std::vector<std::uint32_t> y_tagok_;
  std::size_t hianyzik_ = 0;
  bool y_nelkul_ = false;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_Z_HALMAZ_H_
