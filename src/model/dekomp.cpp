/*
 * Parses decomposition lines into one sorted list and prints it through the shared list helpers.
 */
#include "model/dekomp.h"

#include <ostream>

#include "model/line_syntax.h"

namespace megorzes {

void dekomp::set_dekomp(std::string_view sor) {
  dekomp_sor_bontasa(sor, [this](std::string_view nev) { lista.push_back(nev); });
  // Sorts the whole list, since names from an earlier call may already be in it.
  lista.sort();
}

std::string dekomp::get_element(std::int64_t i) const { return nev_pozicion(lista, i); }

std::ostream& operator<<(std::ostream& os, const dekomp& d) {
  vesszovel_ir(os, d.get_list());
  return os;
}

}  // namespace megorzes
