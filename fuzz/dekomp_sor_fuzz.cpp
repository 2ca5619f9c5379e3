// Fuzzes the decomposition line parser and printer. For any bytes as a line:
// the parsed element holds the line's names sorted by unsigned bytes, its
// printed form is exactly those names joined by ",", and parsing the printed
// form gives the same names again. (A list of one empty name would print as
// an empty line and read back as no names, but no line parses to that list:
// a line of one or more bytes without "," has one non-empty name.)
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "model/dekomp.h"
#include "referencia.h"

using namespace megorzes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string_view sor(reinterpret_cast<const char*>(adat), meret);
  dekomp d;
  d.set_dekomp(sor);

  const referencia::nevlista vart = referencia::rendezve(referencia::dekomp_nevek(sor));
  if (teszt::nevsorra(d.get_list()) != vart) referencia::serul("parsed names", sor);
  if (d.get_size() != static_cast<std::int64_t>(vart.size())) referencia::serul("get_size", sor);
  for (std::size_t i = 0; i < vart.size(); ++i) {
    if (d.get_element(static_cast<std::int64_t>(i)) != vart[i]) referencia::serul("get_element", sor);
  }
  const std::string elso = vart.empty() ? std::string() : vart.front();
  if (d.get_element(-1) != elso || !d.get_element(d.get_size()).empty()) {
    referencia::serul("get_element out of range", sor);
  }

  std::ostringstream os;
  os << d;
  const std::string kiirt = os.str();
  if (kiirt != teszt::osszefuz(vart)) referencia::serul("printed form", sor, kiirt);

  dekomp ujra;
  ujra.set_dekomp(kiirt);
  if (!(ujra.get_list() == d.get_list())) referencia::serul("reparse of the printed form", sor, kiirt);
  return 0;
}
