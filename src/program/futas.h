// One run of the program: read the input's two sections, decide, write the
// output file, report failures on the console. The pause is the caller's.
#ifndef MEGORZES_PROGRAM_FUTAS_H_
#define MEGORZES_PROGRAM_FUTAS_H_

#include <cstdio>
#include <string>
#include <string_view>

#include "compact/bemenet.h"
#include "io/kimenet.h"

namespace megorzes {

inline constexpr std::string_view kParameterHiba = "Nem megfelelo a parameterek szama!!\n";
inline constexpr std::string_view kInputHiba = "Nem tudtam megnyitni az input fajlt!\n";
inline constexpr std::string_view kOutputHiba = "Nem tudtam megnyitni az output fajlt!\n";
inline constexpr std::string_view kIrasHiba = "Nem tudtam irni az output fajlba!\n";
inline constexpr std::string_view kMemoriaHiba = "Elfogyott a memoria!\n";

// Reads the decomposition section (up to the first empty line) and the
// dependency section (up to the next empty line); nothing after is read.
// Returns "" or kInputHiba when the file cannot be opened or read.
std::string beolvas(const char* utvonal, bemenet& b);

// Opens (creates or truncates) the output file. Returns "" or kOutputHiba.
std::string megnyit(const char* utvonal, std::unique_ptr<kimenet>& k);

// Each sub-schema as its sorted names joined by ",", each dependency as
// left->right, each followed by a line end (the platform's unless given).
void dekomp_fajlba(kimenet& k, const bemenet& b, std::string_view sorveg = platform::kSorveg);
void fugg_fajlba(kimenet& k, const bemenet& b, std::string_view sorveg = platform::kSorveg);

// The whole run for a command line; messages go to konzol. Returns the exit
// status: 0 on success, 1 on every failure.
int futtat(int argc, const char* const* argv, std::FILE* konzol);

// The same run without the decision: reads and echoes both sections, and the
// output file ends after them, with no verdict. It measures what reading and
// writing alone cost.
int atir(int argc, const char* const* argv, std::FILE* konzol);

}  // namespace megorzes

#endif  // MEGORZES_PROGRAM_FUTAS_H_
