// The report on an input: where the input probably does not mean what the
// program reads, sizes, every lost dependency with its closure, the
// missing names and a counterexample, optionally the derivation of every
// preserved one, and the lossless-join test; as text (Hungarian or English)
// or as one JSON object. Always UTF-8.
#ifndef MEGORZES_REPORT_JELENTES_H_
#define MEGORZES_REPORT_JELENTES_H_

#include <string>
#include <string_view>

#include "report/beallitas.h"
#include "report/beolvasas.h"

namespace megorzes {

// The report on the input given as bytes, read as the program reads a file.
// Throws std::bad_alloc (or std::length_error) when memory runs out.
std::string elemzes_szoveg(std::string_view bajtok, const elemzes_beallitas& beallitas);
std::string elemzes_json(std::string_view bajtok, const elemzes_beallitas& beallitas);

// The same on an input already read.
std::string jelentes_szoveg(const beolvasott& be, const elemzes_beallitas& beallitas);
std::string jelentes_json(const beolvasott& be, const elemzes_beallitas& beallitas);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_JELENTES_H_
