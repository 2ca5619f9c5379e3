/*
 * Packs names back to back in one string, with a running end offset for each: A, BC, D are the
 * bytes ABCD with ends 1, 3, 4. Names of different lengths cannot trade places in such a buffer,
 * so sort and unique fill a second list through push_back and move it over the old one.
 */
#include "model/attr_lista.h"

#include <algorithm>
#include <limits>
#include <numeric>
#include <ostream>
#include <stdexcept>

namespace megorzes {

attr_lista::attr_lista(std::initializer_list<std::string_view> nevek) {
  for (std::string_view n : nevek) push_back(n);
}

void attr_lista::push_back(std::string_view nev) {
  constexpr std::size_t kMax = std::numeric_limits<std::uint32_t>::max();
  // Written as a subtraction so that the test itself cannot wrap; the bytes held never exceed
  // kMax, so every end offset fits in 32 bits.
  if (nev.size() > kMax - bajtok_.size()) throw std::length_error("attr_lista: over 4 GiB");
  bajtok_.append(nev.data(), nev.size());
  vegek_.push_back(static_cast<std::uint32_t>(bajtok_.size()));
}

void attr_lista::clear() {
  bajtok_.clear();
  vegek_.clear();
}

void attr_lista::sort() {
  std::vector<std::uint32_t> sorrend(size());
  std::iota(sorrend.begin(), sorrend.end(), 0u);
  std::stable_sort(sorrend.begin(), sorrend.end(),
                   [this](std::uint32_t a, std::uint32_t b) { return nev_kisebb((*this)[a], (*this)[b]); });
  attr_lista uj;
  uj.bajtok_.reserve(bajtok_.size());
  uj.vegek_.reserve(vegek_.size());
  for (std::uint32_t i : sorrend) uj.push_back((*this)[i]);
  *this = std::move(uj);
}

void attr_lista::unique() {
  attr_lista uj;
  for (std::size_t i = 0; i < size(); ++i) {
    // Compares with the last name kept, so A, A, B, A becomes A, B, A; a list must be sorted first
    // to lose every repetition.
    if (i > 0 && (*this)[i] == uj[uj.size() - 1]) continue;
    uj.push_back((*this)[i]);
  }
  *this = std::move(uj);
}

bool operator==(const attr_lista& a, const attr_lista& b) {
  // The bytes alone do not decide: AB, C and A, BC both pack to ABC, but their ends are 2, 3 and
  // 1, 3.
  return a.vegek_ == b.vegek_ && a.bajtok_ == b.bajtok_;
}

std::string nev_pozicion(const attr_lista& l, std::int64_t i) {
  if (l.empty()) return std::string();
  // Has to precede the cast below: -1 taken as unsigned would count as past the size and give the
  // empty name.
  if (i < 0) i = 0;
  if (static_cast<std::uint64_t>(i) >= l.size()) return std::string();
  return std::string(l[static_cast<std::size_t>(i)]);
}

void vesszovel_ir(std::ostream& os, const attr_lista& l) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i > 0) os.put(',');
    const std::string_view n = l[i];
    os.write(n.data(), static_cast<std::streamsize>(n.size()));
  }
}

std::ostream& operator<<(std::ostream& os, const attr_lista& l) {
  os << '[';
  bool elso = true;
  for (std::string_view n : l) {
    if (!elso) os << ' ';
    elso = false;
    if (n.empty()) {
      os << "\"\"";
    } else {
      os << n;
    }
  }
  return os << ']';
}

}  // namespace megorzes
