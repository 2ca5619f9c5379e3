#include "program/memoriabeli_futas.h"

#include "engine/fuggosegorzo.h"
#include "io/kimenet.h"
#include "io/sor_olvaso.h"
#include "model/itelet.h"
#include "program/futas.h"

namespace megorzes {

std::string memoriabeli_futas(std::string_view bajtok, std::string_view sorveg) {
  // Read as beolvas reads a file: the same reader, the same two sections.
  bemenet_epito epito;
  {
    sor_olvaso olvaso(bajtok);
    epito.szakaszok(olvaso);
  }
  const bemenet b = epito.kesz();
  return memoriabeli_futas(b, fuggosegorzo(b), sorveg);
}

std::string memoriabeli_futas(const bemenet& b, bool megorzo, std::string_view sorveg) {
  std::string ki;
  kimenet k(ki);
  kimenetet_ir(k, b, itelet(megorzo), sorveg);
  k.lezar();
  return ki;
}

}  // namespace megorzes
