// The bytes the program would write into its output file for an input given
// in memory, with the line end the caller chooses: for embedding the program
// where there are no files (a browser page). Costs what the program costs.
#ifndef MEGORZES_PROGRAM_MEMORIABELI_FUTAS_H_
#define MEGORZES_PROGRAM_MEMORIABELI_FUTAS_H_

#include <string>
#include <string_view>

#include "compact/bemenet.h"
#include "io/platform.h"

namespace megorzes {

// The echoed sections and the verdict (Windows-1250) for the input bytes,
// read as the program reads a file. Throws std::bad_alloc (or
// std::length_error past the id limit) when memory runs out.
std::string memoriabeli_futas(std::string_view bajtok, std::string_view sorveg = platform::kSorveg);

// The same bytes for an input already read (as the report reads bytes)
// whose verdict, megorzo, is known: no second reading, no second decision.
// Costs the size of the output.
std::string memoriabeli_futas(const bemenet& b, bool megorzo, std::string_view sorveg = platform::kSorveg);

}  // namespace megorzes

#endif  // MEGORZES_PROGRAM_MEMORIABELI_FUTAS_H_
