#include "program/javit_parancs.h"

#include <cstdio>

namespace megorzes {

// Placeholder until grading lands.
int javit_parancs(int, const char* const*) {
  std::fputs("megorzes-feladat grade: not built yet\n", stderr);
  return 2;
}

}  // namespace megorzes
