// Closures under every dependency remembered by their start set T, as the
// attributes of (T)+ that lie in some sub-schema, ascending. Sub-schemas that
// share T take their (T)+ ∩ Ri from here. Each start set also counts the
// walking spent on it, so that a whole closure is tried only once that
// walking has paid for it. Storage stops growing at a fixed budget, and once
// a closure could not be kept for want of room no whole closure is tried
// again: a try whose result cannot be kept never pays.
// Cost: a look-up hashes T (open-addressing tables at most half full, no
// allocation per entry or count); a record copies the names of (T)+ that lie
// in some sub-schema; at most a given number of bytes in all. A whole closure
// from T is tried only once walks from T (not the tries) have cost as much
// as that try may and more than twice the last try, so the tries from T cost
// at most twice what the walking from T has already cost.
#ifndef MEGORZES_ENGINE_LEZART_TAR_H_
#define MEGORZES_ENGINE_LEZART_TAR_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

class lezart_tar {
 public:
  explicit lezart_tar(std::size_t keret) : keret_(keret) {}

  static std::uint64_t lenyomat(const std::vector<std::uint32_t>& t);
  // The entry of start set t (ascending, lenyomat l), or kNincs.
  std::uint32_t keres(std::uint64_t l, const std::vector<std::uint32_t>& t) const;
  id_szelet lezart(std::uint32_t e) const { return lezartak_[halmaz_[e]]; }
  // Records lezart (ascending) as (t)+ and returns its entry; kNincs when the
  // budget is spent.
  std::uint32_t felvesz(std::uint64_t l, const std::vector<std::uint32_t>& t,
                        const std::vector<std::uint32_t>& lezart);
  // Records that (t)+ is entry e's closure, stored once for both.
  std::uint32_t felvesz_mint(std::uint64_t l, const std::vector<std::uint32_t>& t, std::uint32_t e);

  // Counts n nodes walked from start sets with lenyomat l (a new start set
  // only while the budget lasts).
  void koltott(std::uint64_t l, std::size_t n);
  // The budget of a try at a whole closure from a start set with lenyomat l:
  // what the walks from it have cost, once it was walked more than once and
  // that is more than twice the last try, and while no record was refused
  // for want of room; else 0.
  std::size_t probakeret(std::uint64_t l);
  // A record was refused: the store is full.
  bool tele() const { return tele_; }
  // Look-ups since the store was built (the work counter).
  std::uint64_t probak() const { return probak_; }

 private:
  struct koltseg {
    std::uint64_t kulcs = 0;  // the lenyomat of the start sets counted here
    std::size_t elkoltott = 0;
    std::size_t utolso_proba = 0;
    std::size_t jarasok = 0;  // walks and tries counted; 0: an empty slot
  };
  koltseg* koltsege(std::uint64_t l);

  std::size_t keret_;
  std::size_t foglalt_ = 0;
  bool tele_ = false;
  std::uint32_t bejegyez(std::uint64_t l, const std::vector<std::uint32_t>& t, std::uint32_t halmaz);

  id_listak kezdok_;                   // per entry: its start set
  std::vector<std::uint32_t> halmaz_;  // per entry: its closure in lezartak_
  id_listak lezartak_;
  // Open-addressing tables, at most half full, doubled as they fill: the
  // entries by the lenyomat of their start set, and the counts of walks.
  std::vector<std::uint64_t> kulcsok_;  // per entry: the lenyomat of its start set
  std::vector<std::uint32_t> index_;    // slots: an entry, or kNincs
  std::vector<koltseg> koltsegek_;      // slots
  std::size_t koltseg_db_ = 0;
  mutable std::uint64_t probak_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_LEZART_TAR_H_
