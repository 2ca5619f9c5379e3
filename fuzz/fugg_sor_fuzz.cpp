// Fuzzes the dependency line parser and printer. For any bytes as a line:
// the parsed lists equal those of a byte-by-byte reference parser; a line
// whose first "-" is followed by ">" prints back byte for byte; any other
// line prints in normalised form, and that form parses to the same lists.
// The one exception: a line without "-" and without "," has two empty lists
// and prints as "->", which parses to one empty left name; since its right
// side is empty too, the dependency holds trivially either way.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

#include "model/fugg.h"
#include "referencia.h"

using namespace megorzes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string_view sor(reinterpret_cast<const char*>(adat), meret);
  fugg f;
  f.set_fugg(sor);

  const referencia::fugg_nevek vart = referencia::fugg_nevei(sor);
  if (teszt::nevsorra(f.get_fugg_b_list()) != vart.bal) referencia::serul("left names", sor);
  if (teszt::nevsorra(f.get_fugg_j_list()) != vart.jobb) referencia::serul("right names", sor);
  if (f.get_fugg_e() != 0) referencia::serul("counter after parsing", sor);
  if (f.get_bal_size() != static_cast<std::int64_t>(vart.bal.size())) referencia::serul("get_bal_size", sor);
  for (std::size_t i = 0; i < vart.jobb.size(); ++i) {
    if (f.get_fugg_j(static_cast<std::int64_t>(i)) != vart.jobb[i]) referencia::serul("get_fugg_j", sor);
  }
  if (!f.get_fugg_b(f.get_bal_size()).empty()) referencia::serul("get_fugg_b past the end", sor);

  std::ostringstream os;
  os << f;
  const std::string kiirt = os.str();
  if (kiirt != teszt::osszefuz(vart.bal) + "->" + teszt::osszefuz(vart.jobb)) {
    referencia::serul("printed form", sor, kiirt);
  }
  const std::size_t kotojel = sor.find('-');
  const bool nyil = kotojel != std::string_view::npos && kotojel + 1 < sor.size() && sor[kotojel + 1] == '>';
  if (nyil && kiirt != sor) referencia::serul("a line with an arrow must print back unchanged", sor, kiirt);

  fugg ujra;
  ujra.set_fugg(kiirt);
  if (vart.bal.empty()) {
    if (kiirt != "->" || ujra.get_bal_size() != 1 || !ujra.get_fugg_j_list().empty()) {
      referencia::serul("a line without names", sor, kiirt);
    }
  } else if (!(ujra == f)) {
    referencia::serul("reparse of the printed form", sor, kiirt);
  }
  return 0;
}
