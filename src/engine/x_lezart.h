// The closure X+ of a fixpoint's left side X under every dependency. It holds
// every Z of that fixpoint: a name outside it never joins Z, and a right side
// outside it is never reached. Kept from one fixpoint to the next while it
// holds the next left side too, so that a run of left sides inside one
// closure pays for it once. Cost: the walk of X+ (at most a given number of
// nodes), and a bit per name.
#ifndef MEGORZES_ENGINE_X_LEZART_H_
#define MEGORZES_ENGINE_X_LEZART_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/bitkeszlet.h"
#include "engine/lezarok.h"

namespace megorzes {

class x_lezart {
 public:
  explicit x_lezart(std::size_t n = 0) : x_lezart_(n) {}

  // A new fixpoint: the closure is not known for it yet.
  void uj_kor() { kesz_ = false; }
  // The closure of z (a list that holds X) under every dependency, unless the
  // set kept from before holds x; false, and the closure stays unknown, when
  // the walk reaches more than keret nodes.
  bool szamol(const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>& z, std::size_t keret,
              lezarok& l);

  bool kesz() const { return kesz_; }
  // Nodes the last szamol walked (0 when the kept set served).
  std::size_t bejart() const { return bejart_; }
  bool van(std::uint32_t a) const { return x_lezart_.van(a); }
  // True when every name of y lies in the closure (which is known).
  bool tartja(const std::vector<std::uint32_t>& y) const;

 private:
  bitkeszlet x_lezart_;  // emptied through tagok_
  std::vector<std::uint32_t> tagok_;
  bool kesz_ = false;
  std::size_t bejart_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_X_LEZART_H_
