/*
 * Components reached from z are unpacked into names, held both as a bitset for lookups and as a
 * list that empties it without a sweep over all names. uj_kor comes before szamol, since a failed
 * walk does not reset kesz_ itself.
 */
#include "engine/x_lezart.h"

#include <algorithm>

namespace megorzes {

bool x_lezart::szamol(const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>& z,
                      std::size_t keret, lezarok& l) {
  // An empty list means nothing is kept, so even an empty x starts a walk.
  if (!tagok_.empty() &&
      std::all_of(x.begin(), x.end(), [this](std::uint32_t a) { return x_lezart_.van(a); })) {
    kesz_ = true;
    bejart_ = 0;
    return true;
  }
  for (std::uint32_t a : tagok_) x_lezart_.kivesz(a);
  tagok_.clear();
  l.mind.uj_lezaras();
  std::size_t jart = 0;
  auto komponens_be = [this, &jart, keret, &l](std::uint32_t c) {
    // Returning true stops the walk: with keret 2, the third component is counted but its names
    // stay out, and bejart_ becomes 3.
    if (++jart > keret) return true;
    for (std::uint32_t t : l.mind_komp.tagok(c)) {
      x_lezart_.betesz(t);
      tagok_.push_back(t);
    }
    return false;
  };
  bool megallt = false;
  for (std::size_t i = 0; i < z.size() && !megallt; ++i) {
    megallt = l.mind.hozzaad(l.mind_komp.komp(z[i]), komponens_be);
  }
  megallt = megallt || l.mind.terjeszt(komponens_be);
  bejart_ = jart;
  if (megallt) {
    // A partial set left here could pass the reuse test of a later call and wrongly exclude names.
    for (std::uint32_t a : tagok_) x_lezart_.kivesz(a);
    tagok_.clear();
    return false;
  }
  kesz_ = true;
  return true;
}

bool x_lezart::tartja(const std::vector<std::uint32_t>& y) const {
  return std::all_of(y.begin(), y.end(), [this](std::uint32_t a) { return x_lezart_.van(a); });
}

}  // namespace megorzes
