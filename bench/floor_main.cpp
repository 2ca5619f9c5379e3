// megorzes_floor INPUT OUTPUT: the program's run without the decision (reads
// and echoes only), the floor the benchmark compares the whole run with.
#include <cstdio>

#include "program/futas.h"

int main(int argc, char** argv) { return megorzes::atir(argc, argv, stdout); }
