#include "program/feladat_parancs.h"

#include <cstdio>

namespace megorzes {

// Placeholder until the generator's command lands.
int feladat_parancs(int, const char* const*) {
  std::fputs("megorzes-feladat: not built yet\n", stderr);
  return 2;
}

}  // namespace megorzes
