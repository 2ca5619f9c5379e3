// Fuzzes the whole report on arbitrary input bytes: the JSON form must parse
// back with every key the scripts rely on, agree with the program's verdict
// and hold one entry per dependency; the text form must be valid UTF-8 in
// both languages, with and without the derivations.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "io/kodolas.h"
#include "model/itelet.h"
#include "program/memoriabeli_futas.h"
#include "report/beolvasas.h"
#include "report/jelentes.h"

using namespace megorzes;

namespace {

void kell(bool feltetel) {
  if (!feltetel) std::abort();
}

bool vege(std::string_view s, std::string_view v) {
  return s.size() >= v.size() && s.substr(s.size() - v.size()) == v;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string_view bajtok(reinterpret_cast<const char*>(adat), meret);
  elemzes_beallitas beallitas;
  beallitas.lepesek = meret % 2 == 1;
  const nlohmann::json j =
      nlohmann::json::parse(elemzes_json(bajtok, beallitas));  // throws (aborts) if invalid
  kell(j.at("encoding") == "utf-8" || j.at("encoding") == "windows-1250");
  kell(j.at("lossless").is_boolean() && j.at("outside").is_array() && j.at("warnings").is_array());
  const beolvasott be = beolvas_bajtokbol(bajtok);
  const nlohmann::json& f = j.at("dependencies");
  kell(f.size() == be.b.fugg_szam());
  bool mind = true;
  for (const nlohmann::json& d : f) {
    kell(d.at("left").is_array() && d.at("right").is_array());
    const bool m = d.at("preserved").get<bool>();
    mind = mind && m;
    kell(m != d.contains("closure") && m != d.contains("missing"));
    if (!m) kell(!d.at("missing").empty());
  }
  kell(j.at("preserving").get<bool>() == mind);
  const std::string kimenet = memoriabeli_futas(bajtok, "\n");
  kell(vege(kimenet, mind ? kFuggosegorzo : kNemFuggosegorzo));
  for (const jelentes_nyelv ny : {jelentes_nyelv::magyar, jelentes_nyelv::angol}) {
    beallitas.nyelv = ny;
    kell(ervenyes_utf8(elemzes_szoveg(bajtok, beallitas)));
  }
  return 0;
}
