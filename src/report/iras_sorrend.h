// The names of an input in the order the student wrote them: by their first
// appearance in the dependency lines, left to right and line by line, then
// the names of the sub-schemas alone in name order (the sub-schemas are kept
// sorted). Sets quoted in the steps of the report are written in this order,
// so that {B,A} of an exercise stays {B,A}. Cost: O(ids of the input) to
// build; a set is written in O(k log k) for k names.
#ifndef MEGORZES_REPORT_IRAS_SORREND_H_
#define MEGORZES_REPORT_IRAS_SORREND_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "report/utf8_nevek.h"
#include "tervezes/halmaz_fugg.h"

namespace megorzes {

class iras_sorrend {
 public:
  iras_sorrend(const bemenet& b, const utf8_nevek& nevek);

  // The names of h in written order.
  id_halmaz rendez(id_halmaz h) const;
  // "A,B" and "{A,B}" in written order.
  std::string lista(const id_halmaz& h) const;
  std::string halmaz(const id_halmaz& h) const { return "{" + lista(h) + "}"; }
  // "X->Y", both sides in written order.
  std::string fugg(const halmaz_fugg& f) const { return lista(f.bal) + "->" + lista(f.jobb); }
  const utf8_nevek& nevek() const { return nevek_; }
  std::size_t meret() const { return hely_.size(); }

 private:
  std::vector<std::uint32_t> hely_;  // name id -> rank
  const utf8_nevek& nevek_;
};

}  // namespace megorzes

#endif  // MEGORZES_REPORT_IRAS_SORREND_H_
