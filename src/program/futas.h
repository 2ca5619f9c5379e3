// One run of the program: read the input's two sections, decide, write the
// output file; the steps return an allapot, and futtat reports a failure on
// the console. The pause is the caller's.
#ifndef MEGORZES_PROGRAM_FUTAS_H_
#define MEGORZES_PROGRAM_FUTAS_H_

#include <cstdio>
#include <memory>

#include "compact/bemenet.h"
#include "io/kimenet.h"
#include "program/allapot.h"

namespace megorzes {

// Writes the outcome's message (none on success) on konzol and returns the
// exit status: 0 for rendben, 1 for every failure.
int jelent(allapot a, std::FILE* konzol);

// Reads the decomposition section (up to the first empty line) and the
// dependency section (up to the next empty line); nothing after is read.
// Returns rendben, or input_hiba when the file cannot be opened or read.
allapot beolvas(const char* utvonal, bemenet& b);

// Opens the output file for writing (a regular file is replaced only when
// the writer's lezar() succeeds: see kimeneti_fajl). Returns rendben or
// output_megnyitas.
allapot megnyit(const char* utvonal, std::unique_ptr<kimenet>& k);

// Each sub-schema as its sorted names joined by ",", each dependency as
// left->right, each followed by a line end (the platform's unless given).
void dekomp_fajlba(kimenet& k, const bemenet& b, std::string_view sorveg = platform::kSorveg);
void fugg_fajlba(kimenet& k, const bemenet& b, std::string_view sorveg = platform::kSorveg);

// The whole output file: the sub-schemas, an empty line, the dependencies,
// an empty line and dontes, with no line end after it.
void kimenetet_ir(kimenet& k, const bemenet& b, std::string_view dontes,
                  std::string_view sorveg = platform::kSorveg);

// The whole run for a command line. A failure is reported on konzol by its
// message; returns the exit status: 0 on success, 1 on every failure.
int futtat(int argc, const char* const* argv, std::FILE* konzol);

// The same run without the decision: reads and echoes both sections, and the
// output file ends after them, with no verdict. It measures what reading and
// writing alone cost.
int atir(int argc, const char* const* argv, std::FILE* konzol);

}  // namespace megorzes

#endif  // MEGORZES_PROGRAM_FUTAS_H_
