/*
 * Computes closures by counting, for each dependency, the left names that have not entered yet,
 * and firing its right side at zero. Counters are reset lazily through round stamps, so a new
 * closure need not touch them. tagok_ is both the result and the work queue: hozzaad() and tuzel()
 * append, terjeszt() consumes from fel_. uj() must come first, since it opens the round and clears
 * the queue.
 */
#include "tervezes/fugg_lezaro.h"

#include <algorithm>
#include <limits>

namespace megorzes {

fugg_lezaro::fugg_lezaro(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret* keret)
    : aktiv_(F.size(), 1),
      keret_(keret),
      szamlalo_(F.size(), 0),
      szamlalo_kor_(F.size(), 0),
      benne_(nevek),
      cel_(nevek) {
  id_listak bal;
  bal_meret_.reserve(F.size());
  jobb_kezd_.reserve(F.size() + 1);
  for (std::uint32_t k = 0; k < F.size(); ++k) {
    jobb_kezd_.push_back(jobb_.osszes());
    for (const std::uint32_t a : F[k].bal) bal.hozzafuz(a);
    bal.lezar();
    for (const std::uint32_t a : F[k].jobb) jobb_.hozzafuz(a);
    jobb_.lezar();
    bal_meret_.push_back(static_cast<std::uint32_t>(F[k].bal.size()));
    if (F[k].bal.empty()) ures_bal_.push_back(k);
  }
  jobb_kezd_.push_back(jobb_.osszes());
  jobb_aktiv_.assign(jobb_.osszes(), 1);
  bal_index_ = id_listak::forditva(bal, nevek);
}

void fugg_lezaro::uj_kor() {
  if (kor_ == std::numeric_limits<std::uint32_t>::max()) {
    // The next round would wrap round to stamps still in the array.
    std::fill(szamlalo_kor_.begin(), szamlalo_kor_.end(), 0);
    kor_ = 0;
  }
  ++kor_;
}

void fugg_lezaro::uj(const id_halmaz* cel) {
  // Starting a closure costs about as much as a few steps (its caller
  // usually builds the start set).
  lepes(kKezdes);
  uj_kor();
  benne_.uj_kor();
  cel_.uj_kor();
  tagok_.clear();
  fel_ = 0;
  poz_ = 0;
  van_cel_ = cel != nullptr;
  cel_hatra_ = 0;
  if (cel != nullptr) {
    for (const std::uint32_t a : *cel) cel_hatra_ += cel_.betesz(a) ? 1 : 0;
  }
  // Empty left sides have no entry in the index, so no counter would ever fire them. The target
  // must be set up by now, as tuzel() lowers cel_hatra_.
  for (const std::uint32_t k : ures_bal_) {
    if (aktiv_[k] != 0) tuzel(k);
  }
}

bool fugg_lezaro::hozzaad(std::uint32_t a) {
  lepes(1);
  if (benne_.betesz(a)) {
    tagok_.push_back(a);
    if (cel_.van(a)) --cel_hatra_;
  }
  return cel_kesz();
}

void fugg_lezaro::tuzel(std::uint32_t k) {
  const id_szelet j = jobb_[k];
  lepes(j.size() + 1);
  const char* be = jobb_aktiv_.data() + jobb_kezd_[k];
  for (const std::uint32_t a : j) {
    if (*be++ != 0 && benne_.betesz(a)) {
      tagok_.push_back(a);
      if (cel_.van(a)) --cel_hatra_;
    }
  }
}

bool fugg_lezaro::terjeszt() {
  std::uint64_t n = 0;
  while (fel_ < tagok_.size() && !cel_kesz()) {
    const id_szelet idx = bal_index_[tagok_[fel_]];
    while (poz_ < idx.size()) {
      const std::uint32_t k = idx.begin()[poz_++];
      ++n;
      szamlalot_kezd(k);
      // The count drops for a switched-off dependency too; if it reaches zero then, switching it
      // back on does not fire it in this closure.
      if (--szamlalo_[k] == 0 && aktiv_[k] != 0) {
        tuzel(k);
        // poz_ is already past k, so the next call resumes with the entry after it.
        if (cel_kesz()) break;
      }
    }
    if (poz_ == idx.size()) {
      ++fel_;
      poz_ = 0;
    }
  }
  lepes(n);
  return cel_kesz();
}

bool fugg_lezaro::lezar(const id_halmaz& start, const id_halmaz* cel) {
  uj(cel);
  for (const std::uint32_t a : start) hozzaad(a);
  return terjeszt();
}

}  // namespace megorzes
