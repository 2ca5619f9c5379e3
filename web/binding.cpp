// The page's edge: the library's entry points for JavaScript (embind). The
// input arrives as the bytes of a file (a Uint8Array); nothing here decides
// anything: it only converts at the boundary.
//
// kimenet(bytes, crlf) -> Uint8Array: the bytes megorzes would write into its
//   output file (LF or CR LF line ends).
// elemez(bytes, steps) -> string: the report as JSON (docs/report.md) with
//   "attributes" added: every name, the columns of the matrix.
// ellenoriz(bytes) -> string: the findings of the input checks as a JSON
//   array, by line and column, each
//     {"line": N, "column": N, "kind": "blank_around_name", "severity":
//      "warning" | "hint", "message_hu": "...", "message_en": "...",
//      "suggestion": "..."}
//   with "column" and "suggestion" only where known. A suggestion is the
//   whole line rewritten (it may hold "\n" where lines are inserted; "" means
//   the line goes). At most 50 findings of a kind; the last one listed says
//   how many more there are. Empty on an input that means what it says.
// javit(text) -> string: the text (UTF-8) with every suggestion applied,
//   however many (not only the 50 listed of a kind); lines counted as the
//   program counts them, each line keeping its own line end.
// dekodol(bytes) -> string: JSON {"encoding": "utf-8" | "windows-1250",
//   "text": "...", "binary": true | false}: the bytes as the report reads
//   them, all of them (the part after the dependencies too) as UTF-8 text;
//   binary when they hold a NUL byte (images, archives, executables, UTF-16
//   text), which a text editor would not keep: the page then keeps the bytes.
// Every function throws an Error to JavaScript when memory runs out.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstdint>
#include <new>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

#include "ellenorzes/bemenet_kodolasa.h"
#include "ellenorzes/ellenorzo.h"
#include "ellenorzes/javitas.h"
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

[[noreturn]] void elfogyott() { val::global("Error").new_(std::string("Elfogyott a memoria!")).throw_(); }

std::string ellenoriz(const std::string& bajtok) {
  try {
    nlohmann::ordered_json ki = nlohmann::ordered_json::array();
    for (const megorzes::eszrevetel& e : megorzes::ellenoriz(bajtok)) {
      nlohmann::ordered_json egy = {{"line", e.sor}};
      if (e.oszlop != 0) egy["column"] = e.oszlop;
      egy["kind"] = megorzes::fajta_azonosito(e.f);
      egy["severity"] = megorzes::sulyossag_azonosito(e.s);
      egy["message_hu"] = e.uzenet_hu;
      egy["message_en"] = e.uzenet_en;
      if (e.javaslat) egy["suggestion"] = *e.javaslat;
      ki.push_back(std::move(egy));
    }
    return ki.dump();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  elfogyott();
}

std::string javit(const std::string& szoveg) {
  try {
    return megorzes::javit(szoveg);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  elfogyott();
}

std::string dekodol(const std::string& bajtok) {
  try {
    const bool utf8 = megorzes::utf8_bemenet(bajtok);
    nlohmann::ordered_json ki = {{"encoding", utf8 ? "utf-8" : "windows-1250"},
                                 {"text", megorzes::bemenet_szovege(bajtok, utf8)},
                                 {"binary", megorzes::binaris(bajtok)}};
    return ki.dump();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  }
  elfogyott();
}

}  // namespace

EMSCRIPTEN_BINDINGS(megorzes) {
  emscripten::function("kimenet", &kimenet);
  emscripten::function("elemez", &elemez);
  emscripten::function("ellenoriz", &ellenoriz);
  emscripten::function("javit", &javit);
  emscripten::function("dekodol", &dekodol);
}
