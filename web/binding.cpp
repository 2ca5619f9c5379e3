// The page's edge: the library's entry points for JavaScript (embind). The
// input arrives as the bytes of a file (a Uint8Array); kimenet() returns the
// bytes megorzes would write into its output file, elemez() the report as
// JSON with every name added for the picture.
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
#include "report/utf8_nevek.h"

namespace {

using emscripten::val;

// What the page shows when a check of the engine's own invariants fails: no
// verdict it cannot vouch for.
constexpr const char* kBelsoHiba = "Belso hiba: a program nem tudott donteni!";

// A copy of the bytes as a new Uint8Array owned by JavaScript.
val bajtok_js(const std::string& s) {
  val tomb = val::global("Uint8Array").new_(s.size());
  tomb.call<void>(
      "set", val(emscripten::typed_memory_view(s.size(), reinterpret_cast<const unsigned char*>(s.data()))));
  return tomb;
}

// The output file of megorzes for the input, with LF or CR LF line ends; an
// Error (to JavaScript) when memory runs out or a self-check of the engine
// fails.
val kimenet(const std::string& bajtok, bool crlf) {
  try {
    return bajtok_js(megorzes::memoriabeli_futas(bajtok, crlf ? "\r\n" : "\n"));
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  } catch (const std::logic_error&) {
    val::global("Error").new_(std::string(kBelsoHiba)).throw_();
  }
  val::global("Error").new_(std::string("Elfogyott a memoria!")).throw_();
}

// The report as JSON, with "attributes" added: every name, in the order of
// the name table (byte order), as the report writes names. They are the
// columns of the matrix.
std::string elemez(const std::string& bajtok, bool lepesek) {
  try {
    const megorzes::beolvasott be = megorzes::beolvas_bajtokbol(bajtok);
    megorzes::elemzes_beallitas beallitas;
    beallitas.lepesek = lepesek;
    nlohmann::json j = nlohmann::json::parse(megorzes::jelentes_json(be, beallitas));
    const megorzes::utf8_nevek nev(be.b, be.utf8);
    nlohmann::json nevek = nlohmann::json::array();
    for (std::uint32_t id = 0; id < be.b.nevek.size(); ++id) nevek.push_back(nev[id]);
    j["attributes"] = std::move(nevek);
    return j.dump();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  } catch (const std::logic_error&) {
    val::global("Error").new_(std::string(kBelsoHiba)).throw_();
  }
  val::global("Error").new_(std::string("Elfogyott a memoria!")).throw_();
}

}  // namespace

EMSCRIPTEN_BINDINGS(megorzes) {
  emscripten::function("kimenet", &kimenet);
  emscripten::function("elemez", &elemez);
}
