// megorzes INPUT OUTPUT: decides whether a decomposition preserves a list of
// functional dependencies and writes the normalised input and the verdict.
#include <cstdio>

#include "io/platform.h"
#include "program/futas.h"

int main(int argc, char** argv) {
  const int kod = megorzes::futtat(argc, argv, stdout);
  megorzes::platform::szunet();
  return kod;
}
