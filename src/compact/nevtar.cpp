#include "compact/nevtar.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "compact/kever.h"

namespace megorzes {

namespace {

// The first 8 bytes of a name as a number whose order is the names' order
// (missing bytes count as 0): a smaller key means a smaller name, equal keys
// need the whole names compared.
std::uint64_t elotag_kulcs(std::string_view s) {
  std::uint64_t k = 0;
  const std::size_t n = std::min<std::size_t>(s.size(), 8);
  for (std::size_t i = 0; i < n; ++i) k |= std::uint64_t{static_cast<unsigned char>(s[i])} << (56 - 8 * i);
  return k;
}

}  // namespace

std::uint32_t nevtar::hasit(std::string_view nev) {
  std::uint64_t h = 0x9e3779b97f4a7c15ULL ^ nev.size();
  std::size_t i = 0;
  for (; i + 8 <= nev.size(); i += 8) {
    std::uint64_t w = 0;
    std::memcpy(&w, nev.data() + i, 8);
    h = kever(h ^ w);
  }
  std::uint64_t w = 0;
  std::memcpy(&w, nev.data() + i, nev.size() - i);
  return static_cast<std::uint32_t>(kever(h ^ w) >> 32);
}

void nevtar::beszur(std::uint64_t bejegyzes) {
  const std::size_t maszk = tabla_.size() - 1;
  std::size_t h = (bejegyzes >> 32) & maszk;
  while (tabla_[h] != 0) h = (h + 1) & maszk;
  tabla_[h] = bejegyzes;
}

void nevtar::novel() {
  std::size_t meret = 64;
  while (5 * (size() + 1) > 4 * meret) meret *= 2;
  std::vector<std::uint64_t> regi;
  regi.swap(tabla_);
  tabla_.assign(meret, 0);
  for (std::uint64_t v : regi) {
    if (v != 0) beszur(v);
  }
}

std::uint32_t nevtar::felvesz(std::string_view nev) {
  // At most four fifths full.
  if (5 * (size() + 1) > 4 * tabla_.size()) novel();
  const std::uint32_t hash = hasit(nev);
  const std::size_t maszk = tabla_.size() - 1;
  std::size_t h = hash & maszk;
  for (; tabla_[h] != 0; h = (h + 1) & maszk) {
    if (static_cast<std::uint32_t>(tabla_[h] >> 32) != hash) continue;
    const auto id = static_cast<std::uint32_t>(tabla_[h]) - 1;
    if (this->nev(id) == nev) return id;
  }
  if (size() >= std::numeric_limits<std::uint32_t>::max() - 1) {
    throw std::length_error("nevtar: too many distinct names");
  }
  if (nev.size() > std::numeric_limits<std::uint32_t>::max() - bajtok_.size()) {
    throw std::length_error("nevtar: over 4 GiB of names");
  }
  const auto id = static_cast<std::uint32_t>(size());
  bajtok_.append(nev.data(), nev.size());
  kezdetek_.push_back(static_cast<std::uint32_t>(bajtok_.size()));
  tabla_[h] = (std::uint64_t{hash} << 32) | (id + 1);
  return id;
}

std::vector<std::uint32_t> nevtar::rendez() {
  // The table is not needed for renumbering; freeing it first keeps the
  // peak of memory down.
  std::vector<std::uint64_t>().swap(tabla_);
  // Sorted by the key of the first 8 bytes, whole names compared only where
  // the keys are equal.
  const std::size_t n = size();
  struct kulcsos {
    std::uint64_t kulcs;
    std::uint32_t id;
  };
  std::vector<kulcsos> sorrend(n);
  for (std::size_t i = 0; i < n; ++i) {
    const auto id = static_cast<std::uint32_t>(i);
    sorrend[i] = {elotag_kulcs(nev(id)), id};
  }
  std::sort(sorrend.begin(), sorrend.end(), [this](const kulcsos& a, const kulcsos& b) {
    if (a.kulcs != b.kulcs) return a.kulcs < b.kulcs;
    return nev(a.id) < nev(b.id);
  });
  std::vector<std::uint32_t> uj_id(n), hely(n);
  for (std::size_t i = 0; i < n; ++i) {
    uj_id[sorrend[i].id] = static_cast<std::uint32_t>(i);
    hely[i] = sorrend[i].id;
  }
  hely_.swap(hely);
  return uj_id;
}

}  // namespace megorzes
