// The page's edge: the library's entry points for JavaScript (embind). The
// input arrives as the bytes of a file (a Uint8Array); kimenet() returns the
// bytes megorzes would write into its output file, elemez() the report as
// JSON with what the picture needs besides (every name and the sub-schemas).
// Nothing here decides anything: it only converts at the boundary.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <new>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "program/memoriabeli_futas.h"
#include "report/beolvasas.h"
#include "report/jelentes.h"
#include "report/kodolas.h"

namespace {

using emscripten::val;

// A copy of the bytes as a new Uint8Array owned by JavaScript.
val bajtok_js(const std::string& s) {
  val tomb = val::global("Uint8Array").new_(s.size());
  tomb.call<void>(
      "set", val(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data()))));
  return tomb;
}

// The output file of megorzes for the input, with LF or CR LF line ends; an
// Error (to JavaScript) when memory runs out.
val kimenet(const std::string& bajtok, bool crlf) {
  try {
    return bajtok_js(megorzes::memoriabeli_futas(bajtok, crlf ? "\r\n" : "\n"));
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  val::global("Error").new_(std::string("Elfogyott a memoria!")).throw_();
}

// The report as JSON, with "attributes" (every name, in the order of the
// name table, which is byte order) and "subschemas" (each as its names
// sorted by byte value) added, both in the report's encoding of names.
std::string elemez(const std::string& bajtok, bool lepesek) {
  try {
    const megorzes::beolvasott be = megorzes::beolvas_bajtokbol(bajtok);
    megorzes::elemzes_beallitas beallitas;
    beallitas.lepesek = lepesek;
    nlohmann::json j = nlohmann::json::parse(megorzes::jelentes_json(be, beallitas));
    const auto nev = [&be](std::uint32_t id) {
      const std::string_view n = be.b.nevek.nev(id);
      return be.utf8 ? std::string(n) : megorzes::cp1250_utf8(n);
    };
    nlohmann::json nevek = nlohmann::json::array();
    for (std::uint32_t id = 0; id < be.b.nevek.size(); ++id) nevek.push_back(nev(id));
    j["attributes"] = std::move(nevek);
    if (!j.contains("subschemas")) {
      nlohmann::json reszek = nlohmann::json::array();
      for (std::size_t i = 0; i < be.b.dekompok.size(); ++i) {
        nlohmann::json r = nlohmann::json::array();
        for (std::uint32_t id : be.b.dekompok[i]) r.push_back(nev(id));
        reszek.push_back(std::move(r));
      }
      j["subschemas"] = std::move(reszek);
    }
    return j.dump();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  val::global("Error").new_(std::string("Elfogyott a memoria!")).throw_();
}

}  // namespace

EMSCRIPTEN_BINDINGS(megorzes) {
  emscripten::function("kimenet", &kimenet);
  emscripten::function("elemez", &elemez);
}
