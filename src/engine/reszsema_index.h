// The sub-schemas as the engine reads them: each distinct one once (a
// sub-schema equal to an earlier one adds nothing to any fixpoint), as its
// distinct attributes, ascending, and for each attribute the sub-schemas
// that hold it. Built once per input, in time linear in the input; refers
// to the input, which must outlive it, and copies the lists only when some
// sub-schema repeats a name or another sub-schema. Equal sub-schemas are
// looked for only when two share their length and their first and last
// names (a constant per sub-schema, mixed with a seeded mixing function);
// then each list is hashed once. Every probe of both tables is at most 64
// slots long, so building costs O(input) whatever the ids.
#ifndef MEGORZES_ENGINE_RESZSEMA_INDEX_H_
#define MEGORZES_ENGINE_RESZSEMA_INDEX_H_

#include <cstddef>
#include <cstdint>

#include "compact/bemenet.h"

namespace megorzes {

class reszsema_index {
 public:
  explicit reszsema_index(const bemenet& b);
  reszsema_index(const reszsema_index&) = delete;
  reszsema_index& operator=(const reszsema_index&) = delete;

  // The distinct sub-schemas, numbered in the order they first occur.
  std::size_t szam() const { return reszek_->size(); }
  // Sub-schema i: its distinct attributes, ascending.
  id_szelet resz(std::size_t i) const { return (*reszek_)[i]; }
  // The sub-schemas that hold attribute a, ascending.
  id_szelet tartalmazo(std::uint32_t a) const { return tartalmazo_[a]; }
  bool reszsemaban(std::uint32_t a) const { return !tartalmazo_[a].empty(); }
  std::size_t leghosszabb() const { return leghosszabb_; }
  // Taken slots probed in the tables of equal sub-schemas while building
  // (the work counter; the free slot that ends a probe is not counted): a
  // table steered into long clusters shows here.
  std::uint64_t probak() const { return probak_; }

 private:
  const id_listak* reszek_;  // the input's own lists, or sajat_
  id_listak sajat_;          // the distinct lists without repetitions, when the input's are not
  id_listak tartalmazo_;
  std::size_t leghosszabb_ = 0;
  std::uint64_t probak_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_RESZSEMA_INDEX_H_
