#include "io/platform.h"

#include <cstdlib>

namespace megorzes::platform {

fajl megnyit_olvasasra(const char* utvonal) { return fajl(std::fopen(utvonal, "rb")); }

fajl megnyit_irasra(const char* utvonal) { return fajl(std::fopen(utvonal, "wb")); }

void szunet() {
  std::fflush(stdout);
#ifdef _WIN32
  static_cast<void>(std::system("PAUSE"));
#endif
}

}  // namespace megorzes::platform
