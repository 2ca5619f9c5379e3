// Closures remembered across sub-schemas' closings and across fixpoints: for
// a sub-schema R and a start set T ⊆ R, the set (T)+ ∩ R, which is all that
// closing R from T adds to Z. A later closing of R from the same T takes it
// from here instead of walking the closure again. Storage stops growing at a
// fixed budget.
// Cost: a look-up hashes T and compares the set found; a record copies
// (T)+ ∩ R once; at most a given number of bytes in all (by default 1 MiB
// plus 4 per id of the input). What it saves is a walk of the closure of T,
// which costs at least the |(T)+ ∩ R| that taking the set costs.
#ifndef MEGORZES_ENGINE_RESZLEZART_TAR_H_
#define MEGORZES_ENGINE_RESZLEZART_TAR_H_

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

class reszlezart_tar {
 public:
  // At most keret bytes of entries.
  explicit reszlezart_tar(std::size_t keret) : keret_(keret) {}

  // The entry of sub-schema r and start set t (ascending), or kNincs.
  std::uint32_t keres(std::uint32_t r, const std::vector<std::uint32_t>& t) const;
  // (t)+ ∩ R of entry e.
  id_szelet lezart(std::uint32_t e) const { return lezartak_[e]; }
  // Records lezart as (t)+ ∩ R for sub-schema r. False when the budget is
  // spent (nothing is recorded then).
  bool felvesz(std::uint32_t r, const std::vector<std::uint32_t>& t,
               const std::vector<std::uint32_t>& lezart);
  // Look-ups since the store was built (the work counter).
  std::uint64_t probak() const { return probak_; }

 private:
  static std::uint64_t lenyomat(std::uint32_t r, const std::vector<std::uint32_t>& t);

  std::size_t keret_;
  std::size_t foglalt_ = 0;
  std::vector<std::uint32_t> reszek_;                                    // per entry: its sub-schema
  id_listak kezdok_;                                                     // per entry: its start set
  id_listak lezartak_;                                                   // per entry: (T)+ ∩ R
  std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> index_;  // fingerprint -> entries
  mutable std::uint64_t probak_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_RESZLEZART_TAR_H_
