#include "report/json_jelentes.h"

#include <nlohmann/json.hpp>

namespace megorzes {

namespace {

using nlohmann::json;

template <class Ids>
json nevsor(const utf8_nevek& nevek, const Ids& ids) {
  json t = json::array();
  for (const std::uint32_t id : ids) t.push_back(nevek[id]);
  return t;
}

std::string cella_jel(const tabla_cella& c) {
  return c.megkulonboztetett ? "a" : "b" + std::to_string(c.sor + 1);
}

}  // namespace

std::string json_jelentes(const bemenet& b, const elemzes& e, const utf8_nevek& nevek, bool utf8) {
  json j = json::object();
  j["encoding"] = utf8 ? "utf-8" : "windows-1250";
  j["sizes"] = {
      {"subschemas", b.dekompok.size()}, {"attributes", b.nevek.size()}, {"dependencies", b.fugg_szam()}};
  json reszek = json::array();
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) reszek.push_back(nevsor(nevek, b.dekompok[i]));
  j["subschemas"] = std::move(reszek);
  j["outside"] = nevsor(nevek, e.kivul);
  j["preserving"] = e.megorzo;
  json fuggosegek = json::array();
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    const fugg_eredmeny& r = e.fuggosegek[d];
    json f = {
        {"left", nevsor(nevek, b.bal(d))}, {"right", nevsor(nevek, b.jobb(d))}, {"preserved", r.megorzott}};
    if (!r.megorzott) {
      f["closure"] = nevsor(nevek, r.z);
      f["missing"] = nevsor(nevek, r.hianyzo);
    } else if (!r.lepesek.empty()) {
      json lepesek = json::array();
      for (const lepes& l : r.lepesek) {
        lepesek.push_back({{"round", l.kor},
                           {"subschema", l.resz},
                           {"intersection", nevsor(nevek, l.metszet)},
                           {"added", nevsor(nevek, l.hozzaadott)}});
      }
      f["steps"] = std::move(lepesek);
    }
    fuggosegek.push_back(std::move(f));
  }
  j["dependencies"] = std::move(fuggosegek);
  j["lossless"] = e.veszteseg_mentes;
  j["lossless_row"] = e.veszteseg_mentes ? json(e.teljes_sor) : json(nullptr);
  if (!e.tabla.empty()) {
    json sorok = json::array();
    for (const std::vector<tabla_cella>& sor : e.tabla) {
      json s = json::array();
      for (const tabla_cella& c : sor) s.push_back(cella_jel(c));
      sorok.push_back(std::move(s));
    }
    json oszlopok = json::array();
    for (std::uint32_t a = 0; a < b.nevek.size(); ++a) oszlopok.push_back(nevek[a]);
    j["tableau"] = {{"columns", std::move(oszlopok)}, {"rows", std::move(sorok)}};
  }
  std::string ki = j.dump();
  ki += '\n';
  return ki;
}

}  // namespace megorzes
