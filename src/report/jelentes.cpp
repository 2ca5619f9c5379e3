#include "report/jelentes.h"

#include "report/elemzes.h"
#include "report/json_jelentes.h"
#include "report/szoveges_jelentes.h"
#include "report/utf8_nevek.h"

namespace megorzes {

std::string jelentes_szoveg(const beolvasott& be, const elemzes_beallitas& beallitas) {
  const elemzes e = elemez(be.b, beallitas.lepesek);
  return szoveges_jelentes(be.b, e, utf8_nevek(be.b, be.utf8), be.utf8, beallitas, be.eszrevetelek);
}

std::string jelentes_json(const beolvasott& be, const elemzes_beallitas& beallitas) {
  const elemzes e = elemez(be.b, beallitas.lepesek);
  return json_jelentes(be.b, e, utf8_nevek(be.b, be.utf8), be.utf8, beallitas.nyelv, be.eszrevetelek);
}

std::string elemzes_szoveg(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_szoveg(beolvas_bajtokbol(bajtok), beallitas);
}

std::string elemzes_json(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_json(beolvas_bajtokbol(bajtok), beallitas);
}

}  // namespace megorzes
