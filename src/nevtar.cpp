/*
 * Interns names through a hash table with linear probing, while their bytes lie in one string in
 * id order. hely finds either the slot of a name or the free slot where it belongs, and felvesz
 * fills that slot. hely needs a table that is not empty and has a free slot, which felvesz ensures
 * by growing it first.
 */
#include "nevtar.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <numeric>
#include <stdexcept>

namespace megorzes {

std::size_t nevtar::hely(std::string_view nev) const {
  const std::size_t maszk = tabla_.size() - 1;
  // The mask can stand for a modulo because the table size is 64 doubled some number of times,
  // hence a power of two.
  std::size_t h = std::hash<std::string_view>{}(nev)&maszk;
  while (tabla_[h] != 0 && this->nev(tabla_[h] - 1) != nev) h = (h + 1) & maszk;
  return h;
}

void nevtar::novel() {
  std::vector<std::uint32_t> regi;
  regi.swap(tabla_);
  tabla_.assign(regi.empty() ? 64 : regi.size() * 2, 0);
  for (std::uint32_t v : regi) {
    if (v != 0) tabla_[hely(nev(v - 1))] = v;
  }
}

std::uint32_t nevtar::felvesz(std::string_view nev) {
  // Growing moves the slots, so it must come before h is computed. With 32 names in 64 slots the
  // next call finds 2 * 33 = 66 > 64 and doubles the table to 128, so at least half the slots stay
  // free and probing ends.
  if (2 * (size() + 1) > tabla_.size()) novel();
  const std::size_t h = hely(nev);
  if (tabla_[h] != 0) return tabla_[h] - 1;
  // Keeps id + 1 within 32 bits, so that no stored value wraps to 0, the mark of a free slot.
  if (size() >= std::numeric_limits<std::uint32_t>::max() - 1) {
    throw std::length_error("nevtar: too many distinct names");
  }
  const auto id = static_cast<std::uint32_t>(size());
  bajtok_.append(nev.data(), nev.size());
  kezdetek_.push_back(bajtok_.size());
  tabla_[h] = id + 1;
  return id;
}

std::vector<std::uint32_t> nevtar::rendez() {
  const std::size_t n = size();
  std::vector<std::uint32_t> sorrend(n);
  std::iota(sorrend.begin(), sorrend.end(), 0u);
  std::sort(sorrend.begin(), sorrend.end(),
            [this](std::uint32_t a, std::uint32_t b) { return nev(a) < nev(b); });
  std::vector<std::uint32_t> uj_id(n);
  std::string bajtok;
  bajtok.reserve(bajtok_.size());
  std::vector<std::size_t> kezdetek;
  kezdetek.reserve(n + 1);
  kezdetek.push_back(0);
  for (std::size_t i = 0; i < n; ++i) {
    uj_id[sorrend[i]] = static_cast<std::uint32_t>(i);
    const std::string_view s = nev(sorrend[i]);
    bajtok.append(s.data(), s.size());
    kezdetek.push_back(bajtok.size());
  }
  // A slot depends on the name's hash and not on its id, so the values are rewritten where they
  // stand and nothing is rehashed.
  for (std::uint32_t& v : tabla_) {
    if (v != 0) v = uj_id[v - 1] + 1;
  }
  bajtok_.swap(bajtok);
  kezdetek_.swap(kezdetek);
  return uj_id;
}

}  // namespace megorzes
