// Up to 64 left sides closed at once under the dependencies that lie inside
// one sub-schema, a bit of a 64-bit word per left side: each name carries the
// bits of the left sides whose closure holds it, and a dependency fires for
// the bits its whole left side carries. Those dependencies are projected
// dependencies, so such a closure lies inside the preservation fixpoint of
// its left side: a right side found in it is preserved. Many fixpoints that
// walk one shared chain walk it once per 64 of them. Only dependencies with
// at most kBalHatar names on the left take part (a longer left side would be
// recomputed on every change of one of its names), and a name on the left
// of many dependencies is not read with the others there; leaving some out
// only decides fewer. A left side's bit stops spreading once its right side
// is found.
// Cost: built in time and memory linear in those dependencies. One batch
// costs, for each time a name gains bits, the dependencies it is read in (at
// most kNepszeru, or those it is alone on the left of) with their left and
// right names; a name gains bits at most once for each left side whose
// closure reaches it, so a batch costs no more than those closures one by
// one, and a chain that many of them walk is walked once. The caller caps
// what batches that decide little may spend (megorzes_vizsgalo).
#ifndef MEGORZES_ENGINE_KOTEGELT_LEZARO_H_
#define MEGORZES_ENGINE_KOTEGELT_LEZARO_H_

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

class kotegelt_lezaro {
 public:
  static constexpr std::size_t kKoteg = 64;     // left sides in one batch
  static constexpr std::size_t kBalHatar = 4;   // longest left side that takes part
  static constexpr std::size_t kNepszeru = 32;  // more left sides than this: read only alone

  // belso: the dependencies of b that lie inside one sub-schema.
  kotegelt_lezaro(const bemenet& b, const std::vector<std::uint32_t>& belso);

  // A new batch, empty.
  void uj_koteg();
  // Adds a left side x and its right side y (distinct names each); returns
  // its bit. At most kKoteg per batch.
  std::size_t hozzaad(const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>& y);
  // Closes every left side of the batch, or stops once lepesek() reaches
  // keret; returns the bits of those whose right side it showed.
  std::uint64_t futtat(std::uint64_t keret);

  // Steps taken since the engine was built: names that gained bits and the
  // names of dependencies read (the work counter, and the caller's cap).
  std::uint64_t lepesek() const { return lepesek_; }
  // Times a name gained bits, and the bits gained, since the engine was
  // built: when the bits come one at a time the batch shares no walk and
  // costs as much as the closures one by one.
  std::uint64_t esemenyek() const { return esemenyek_; }
  std::uint64_t bit_esemenyek() const { return bit_esemenyek_; }
  // False when no dependency takes part: nothing is ever decided.
  bool van_mit() const { return bal_.size() != 0; }

 private:
  void kap(std::uint32_t a, std::uint64_t bitek);  // name a gains bitek
  void y_kap(std::uint32_t a, std::uint64_t uj);   // names of Y among them

  id_listak bal_;                        // per dependency: its distinct left names
  id_listak jobb_;                       // per dependency: its right names not on the left
  std::vector<std::uint32_t> ures_;      // dependencies with an empty left side
  std::vector<std::uint32_t> nev_kezd_;  // per name: its dependencies, nev_fugg_[kezd[a] .. kezd[a+1])
  std::vector<std::uint32_t> nev_fugg_;
  std::vector<std::uint8_t> nepszeru_;  // per name: on more than kNepszeru left sides
  std::vector<std::uint8_t> varhat_;    // per dependency: names popular names and others

  // The batch: the bits of each name and of each dependency that fired, and
  // the names and dependencies touched, so that a batch empties in what it
  // touched.
  std::vector<std::uint64_t> nev_bitek_;
  std::vector<std::uint64_t> tuzelt_;
  std::vector<std::uint32_t> erintett_nevek_;
  std::vector<std::uint32_t> erintett_fuggk_;
  std::vector<std::uint8_t> sorban_;
  std::vector<std::uint32_t> sor_;
  // Dependencies read in this batch that wait on their popular names: per
  // popular name a list through varo_lanc_ (dependency, next) from
  // varo_fej_.
  std::vector<std::uint8_t> var_;
  std::vector<std::uint32_t> varo_fuggk_;
  std::vector<std::uint32_t> varo_nevek_;
  std::vector<std::uint32_t> varo_fej_;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> varo_lanc_;
  // The right sides of the batch: for each name of one, the bits whose Y
  // holds it (y_bitek_), and per bit the names still missing.
  std::vector<std::uint64_t> y_bitek_;
  std::vector<std::uint32_t> y_nevek_;
  std::uint32_t hianyzik_[kKoteg] = {};
  std::size_t db_ = 0;
  std::uint64_t aktiv_ = 0;   // bits still spreading
  std::uint64_t eldolt_ = 0;  // bits whose Y was found
  std::uint64_t lepesek_ = 0;
  std::uint64_t esemenyek_ = 0;
  std::uint64_t bit_esemenyek_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_KOTEGELT_LEZARO_H_
