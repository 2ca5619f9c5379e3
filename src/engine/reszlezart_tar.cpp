/*
 * Stores each closure under a running entry number that indexes three parallel arrays, while a
 * hash map leads from a fingerprint to the candidate entries.
 */
#include "engine/reszlezart_tar.h"

#include <algorithm>

#include "compact/kever.h"

namespace megorzes {

namespace {

// Bytes an entry costs beside its ids: its sub-schema, two list bounds, its
// place in the index and the index's own nodes.
constexpr std::size_t kBejegyzesBajt = 48;

}  // namespace

std::uint64_t reszlezart_tar::lenyomat(std::uint32_t r, const std::vector<std::uint32_t>& t) {
  // The hash depends on the order of t, so the same set listed in another order would not be
  // found.
  std::uint64_t h = kever(r);
  for (std::uint32_t a : t) h = kever(h ^ (a + 1));
  return h;
}

std::uint32_t reszlezart_tar::keres(std::uint32_t r, const std::vector<std::uint32_t>& t) const {
  ++probak_;
  const auto it = index_.find(lenyomat(r, t));
  if (it == index_.end()) return kNincs;
  // Different keys can share a fingerprint, so sub-schema and start set are compared in full.
  for (std::uint32_t e : it->second) {
    const id_szelet k = kezdok_[e];
    if (reszek_[e] == r && k.size() == t.size() && std::equal(k.begin(), k.end(), t.begin())) return e;
  }
  return kNincs;
}

bool reszlezart_tar::felvesz(std::uint32_t r, const std::vector<std::uint32_t>& t,
                             const std::vector<std::uint32_t>& lezart) {
  // For 3 start names and 5 in the closure: 48 + 4 * 8 = 80 bytes, checked before anything is
  // written.
  const std::size_t bajt = kBejegyzesBajt + 4 * (t.size() + lezart.size());
  if (foglalt_ + bajt > keret_) return false;
  foglalt_ += bajt;
  const auto e = static_cast<std::uint32_t>(reszek_.size());
  reszek_.push_back(r);
  for (std::uint32_t a : t) kezdok_.hozzafuz(a);
  kezdok_.lezar();
  for (std::uint32_t a : lezart) lezartak_.hozzafuz(a);
  lezartak_.lezar();
  index_[lenyomat(r, t)].push_back(e);
  return true;
}

}  // namespace megorzes
