#include "ellenorzes/bemenet_kodolasa.h"

#include "io/kodolas.h"
#include "io/sor_olvaso.h"
#include "model/line_syntax.h"

namespace megorzes {

bool utf8_sor(std::string_view sor, bool fugg_sor) {
  if (!ervenyes_utf8(sor)) return false;
  if (!fugg_sor) return true;  // names split at commas of a valid line are valid
  // The left names end at a comma or at the first "-", so they are valid;
  // the right ones start after the skipped byte.
  bool jo = true;
  fugg_sor_bontasa(
      sor, [](std::string_view) {}, [&jo](std::string_view nev) { jo = jo && ervenyes_utf8(nev); });
  return jo;
}

bool utf8_bemenet(std::string_view bajtok) {
  sor_olvaso o(bajtok);
  std::string_view sor;
  while (o.kovetkezo(sor) && !sor.empty()) {
    if (!utf8_sor(sor, false)) return false;
  }
  while (o.kovetkezo(sor) && !sor.empty()) {
    if (!utf8_sor(sor, true)) return false;
  }
  return true;
}

std::string bemenet_szovege(std::string_view bajtok, bool utf8) {
  return utf8 ? utf8_vagy_cp1250(bajtok) : cp1250_utf8(bajtok);
}

bool binaris(std::string_view bajtok) { return bajtok.find('\0') != std::string_view::npos; }

}  // namespace megorzes
