#include "io/platform.h"

#include <cstdio>
#include <cstdlib>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#endif

namespace megorzes::platform {

fajl megnyit_olvasasra(const char* utvonal) { return fajl(std::fopen(utvonal, "rb")); }

fajl megnyit_irasra(const char* utvonal) { return fajl(std::fopen(utvonal, "wb")); }

void stdin_binaris() {
#ifdef _WIN32
  static_cast<void>(_setmode(_fileno(stdin), _O_BINARY));
#endif
}

#ifdef _WIN32
utf8_konzol::utf8_konzol() {
  regi_ = GetConsoleOutputCP();
  if (regi_ != 0) SetConsoleOutputCP(CP_UTF8);
}

utf8_konzol::~utf8_konzol() {
  std::fflush(stdout);
  if (regi_ != 0) SetConsoleOutputCP(regi_);
}
#endif

void szunet() {
  std::fflush(stdout);
#ifdef _WIN32
  static_cast<void>(std::system("PAUSE"));
#endif
}

}  // namespace megorzes::platform
