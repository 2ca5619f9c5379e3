// The page's edge: the library's entry points for JavaScript (embind). The
// input arrives as the bytes of a file (a Uint8Array); kimenet() returns the
// bytes megorzes would write into its output file, elemez() the report as
// JSON. Nothing here decides anything: it only converts at the boundary.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "compact/bemenet.h"
#include "engine/megorzes_vizsgalo.h"
#include "program/futas.h"

#include <nlohmann/json.hpp>

namespace {

using emscripten::val;

// A copy of the bytes as a new Uint8Array owned by JavaScript.
val bajtok_js(const std::string& s) {
  val tomb = val::global("Uint8Array").new_(s.size());
  tomb.call<void>("set", val(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data()))));
  return tomb;
}

std::string fajlbol(const char* utvonal) {
  std::ifstream f(utvonal, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

val kimenet(const std::string& bemenet_bajtok, bool crlf) {
  {
    std::ofstream f("/be.txt", std::ios::binary | std::ios::trunc);
    f.write(bemenet_bajtok.data(), static_cast<std::streamsize>(bemenet_bajtok.size()));
  }
  const char* argv[] = {"megorzes", "/be.txt", "/ki.txt"};
  const int allapot = megorzes::futtat(3, argv, stdout);
  std::remove("/be.txt");
  if (allapot != 0) return val::null();
  std::string ki = fajlbol("/ki.txt");
  std::remove("/ki.txt");
  if (crlf) {
    std::string c;
    for (char ch : ki) {
      if (ch == '\n') c += '\r';
      c += ch;
    }
    ki.swap(c);
  }
  return bajtok_js(ki);
}

// TEMPORARY until the report lands.
std::string elemez(const std::string& bemenet_bajtok, bool /*lepesek*/) {
  megorzes::bemenet_epito e;
  std::size_t p = 0;
  int szakasz = 0;
  while (p <= bemenet_bajtok.size() && szakasz < 2) {
    std::size_t v = bemenet_bajtok.find('\n', p);
    if (v == std::string::npos) v = bemenet_bajtok.size();
    std::string_view sor(bemenet_bajtok.data() + p, v - p);
    if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
    if (p == bemenet_bajtok.size()) break;
    p = v + 1;
    if (sor.empty()) { ++szakasz; continue; }
    if (szakasz == 0) e.dekomp_sor(sor); else e.fugg_sor(sor);
  }
  megorzes::bemenet b = e.kesz();
  megorzes::megorzes_vizsgalo vizs(b);
  nlohmann::json j;
  j["encoding"] = "utf-8";
  auto nevlista = [&](megorzes::id_szelet s) {
    nlohmann::json l = nlohmann::json::array();
    for (auto id : s) l.push_back(std::string(b.nevek.nev(id)));
    return l;
  };
  nlohmann::json attrs = nlohmann::json::array();
  for (std::uint32_t i = 0; i < b.nevek.size(); ++i) attrs.push_back(std::string(b.nevek.nev(i)));
  j["attributes"] = attrs;
  j["subschemas"] = nlohmann::json::array();
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) j["subschemas"].push_back(nevlista(b.dekompok[i]));
  bool mind = true;
  j["dependencies"] = nlohmann::json::array();
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    bool m = vizs.megorzi(d);
    mind = mind && m;
    j["dependencies"].push_back({{"left", nevlista(b.bal(d))}, {"right", nevlista(b.jobb(d))}, {"preserved", m}});
  }
  j["preserving"] = mind;
  j["lossless"] = false;
  j["outside"] = nlohmann::json::array();
  return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace

EMSCRIPTEN_BINDINGS(megorzes) {
  emscripten::function("kimenet", &kimenet);
  emscripten::function("elemez", &elemez);
}
