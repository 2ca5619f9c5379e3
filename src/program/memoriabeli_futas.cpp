#include "program/memoriabeli_futas.h"

#include "engine/fuggosegorzo.h"
#include "io/kimenet.h"
#include "model/itelet.h"
#include "program/futas.h"
#include "report/beolvasas.h"

namespace megorzes {

std::string memoriabeli_futas(std::string_view bajtok, std::string_view sorveg) {
  const beolvasott be = beolvas_bajtokbol(bajtok);
  const std::string_view dontes = itelet(fuggosegorzo(be.b));
  std::string ki;
  kimenet k(ki);
  dekomp_fajlba(k, be.b, sorveg);
  k.ir(sorveg);
  fugg_fajlba(k, be.b, sorveg);
  k.ir(sorveg);
  k.ir(dontes);
  k.lezar();
  return ki;
}

}  // namespace megorzes
