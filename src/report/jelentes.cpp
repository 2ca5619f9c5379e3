#include "report/jelentes.h"

#include <nlohmann/json.hpp>

#include "engine/megorzes_vizsgalo.h"
#include "report/kodolas.h"

namespace megorzes {

namespace {

std::string nev_utf8(const beolvasott& be, std::uint32_t id) {
  const std::string_view n = be.b.nevek.nev(id);
  return be.utf8 ? std::string(n) : cp1250_utf8(n);
}

nlohmann::json nevek_json(const beolvasott& be, id_szelet ids) {
  nlohmann::json t = nlohmann::json::array();
  for (std::uint32_t id : ids) t.push_back(nev_utf8(be, id));
  return t;
}

}  // namespace

std::string jelentes_json(const beolvasott& be, const elemzes_beallitas& /*beallitas*/) {
  const bemenet& b = be.b;
  megorzes_vizsgalo v(b);
  nlohmann::json j;
  j["encoding"] = be.utf8 ? "utf-8" : "windows-1250";
  bool orzo = true;
  nlohmann::json fuggosegek = nlohmann::json::array();
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    const bool m = v.megorzi(d);
    orzo = orzo && m;
    fuggosegek.push_back(
        {{"left", nevek_json(be, b.bal(d))}, {"right", nevek_json(be, b.jobb(d))}, {"preserved", m}});
  }
  j["preserving"] = orzo;
  j["dependencies"] = std::move(fuggosegek);
  return j.dump();
}

std::string jelentes_szoveg(const beolvasott& be, const elemzes_beallitas& beallitas) {
  return jelentes_json(be, beallitas);
}

std::string elemzes_szoveg(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_szoveg(beolvas_bajtokbol(bajtok), beallitas);
}

std::string elemzes_json(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_json(beolvas_bajtokbol(bajtok), beallitas);
}

}  // namespace megorzes
