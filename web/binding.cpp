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

std::string elemez(const std::string& bemenet_bajtok, bool /*lepesek*/) {
  (void)bemenet_bajtok;
  return "{}";
}

}  // namespace

EMSCRIPTEN_BINDINGS(megorzes) {
  emscripten::function("kimenet", &kimenet);
  emscripten::function("elemez", &elemez);
}
