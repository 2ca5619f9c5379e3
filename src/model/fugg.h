// One functional dependency X->Y: a left list, a right list (both in line
// order, repetitions kept) and a counter, held in the plain record elem.
// Read from one dependency line by set_fugg; written back in line syntax.
#ifndef MEGORZES_MODEL_FUGG_H_
#define MEGORZES_MODEL_FUGG_H_

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "model/attr_lista.h"

namespace megorzes {

struct elem {
  attr_lista fugg_b;     // left side
  attr_lista fugg_j;     // right side
  std::int32_t ert = 0;  // counter
};

class fugg {
 public:
  fugg() = default;

  // Line form: appends the line's left and right names, sets the counter to 0.
  void set_fugg(std::string_view sor);
  // List form: replaces both lists and the counter.
  void set_fugg(attr_lista bal, attr_lista jobb, std::int32_t ert);

  // The name at position i from 0; i <= 0 gives the first. An index at or
  // past the size, or an empty list, gives the empty name.
  std::string get_fugg_b(std::int64_t i) const;
  std::string get_fugg_j(std::int64_t i) const;

  const attr_lista& get_fugg_b_list() const { return e_.fugg_b; }
  const attr_lista& get_fugg_j_list() const { return e_.fugg_j; }
  std::int64_t get_bal_size() const { return static_cast<std::int64_t>(e_.fugg_b.size()); }

  std::int32_t get_fugg_e() const { return e_.ert; }
  void set_ert(std::int32_t ert) { e_.ert = ert; }
  void erteket_novel() { ++e_.ert; }
  void erteket_csokkent() { --e_.ert; }

  // Equal left lists, equal right lists and equal counters.
  bool operator==(const fugg& o) const;
  bool operator!=(const fugg& o) const { return !(*this == o); }

 private:
  elem e_;
};

// Writes the left names joined by ",", then "->", then the right names.
std::ostream& operator<<(std::ostream& os, const fugg& f);

// Debug dump: every dependency back to back on standard output, then a line
// feed, flushed.
void fugg_ki(const std::vector<fugg>& fuggosegek);

}  // namespace megorzes

#endif  // MEGORZES_MODEL_FUGG_H_
