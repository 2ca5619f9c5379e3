// megorzes-feladat: makes exercises with their answer keys (sheets, a Moodle
// quiz, the inputs and their reports), or with "grade" as its first
// argument grades a class's answer files against them.
#include <cstring>

#include "program/feladat_parancs.h"
#include "program/javit_parancs.h"

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "grade") == 0) return megorzes::javit_parancs(argc - 1, argv + 1);
  return megorzes::feladat_parancs(argc, argv);
}
