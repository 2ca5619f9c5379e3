/*
 * Fills a dependency's two lists either from a line or from ready-made lists, and prints them back
 * with an arrow between.
 */
#include "model/fugg.h"

#include <iostream>
#include <ostream>
#include <utility>

#include "model/line_syntax.h"

namespace megorzes {

void fugg::set_fugg(std::string_view sor) {
  // A,B->C appends A and B on the left and C on the right; a line with neither a comma nor a "-"
  // appends nothing.
  fugg_sor_bontasa(
      sor, [this](std::string_view n) { e_.fugg_b.push_back(n); },
      [this](std::string_view n) { e_.fugg_j.push_back(n); });
  e_.ert = 0;
}

void fugg::set_fugg(attr_lista bal, attr_lista jobb, std::int32_t ert) {
  e_.fugg_b = std::move(bal);
  e_.fugg_j = std::move(jobb);
  e_.ert = ert;
}

std::string fugg::get_fugg_b(std::int64_t i) const { return nev_pozicion(e_.fugg_b, i); }
std::string fugg::get_fugg_j(std::int64_t i) const { return nev_pozicion(e_.fugg_j, i); }

bool fugg::operator==(const fugg& o) const {
  return e_.fugg_b == o.e_.fugg_b && e_.fugg_j == o.e_.fugg_j && e_.ert == o.e_.ert;
}

std::ostream& operator<<(std::ostream& os, const fugg& f) {
  vesszovel_ir(os, f.get_fugg_b_list());
  os.write("->", 2);
  vesszovel_ir(os, f.get_fugg_j_list());
  return os;
}

void fugg_ki(const std::vector<fugg>& fuggosegek) {
  // Nothing separates the dependencies: A->B and C->D come out as A->BC->D.
  for (const fugg& f : fuggosegek) std::cout << f;
  std::cout << '\n' << std::flush;
}

}  // namespace megorzes
