// One sub-schema of a decomposition: its attribute names, sorted by the name
// ordering, repetitions and empty names kept. Read from one decomposition
// line by set_dekomp; written back as the names joined by ",".
#ifndef MEGORZES_MODEL_DEKOMP_H_
#define MEGORZES_MODEL_DEKOMP_H_

#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>

#include "model/attr_lista.h"

namespace megorzes {

class dekomp {
 public:
  dekomp() = default;

  // Adds the line's names (split at ",") to the list, then sorts the list.
  void set_dekomp(std::string_view sor);

  // The name at position i from 0; i <= 0 gives the first. An index at or
  // past the size, or an empty element, gives the empty name.
  std::string get_element(std::int64_t i) const;
  std::int64_t get_size() const { return static_cast<std::int64_t>(lista.size()); }
  const attr_lista& get_list() const { return lista; }

 private:
  attr_lista lista;
};

// Writes the names joined by ","; no line end.
std::ostream& operator<<(std::ostream& os, const dekomp& d);

}  // namespace megorzes

#endif  // MEGORZES_MODEL_DEKOMP_H_
