// The report on an input: where the input probably does not mean what the
// program reads, sizes, every lost dependency with its closure, the
// missing names and a counterexample, optionally the derivation of every
// preserved one, and the lossless-join test; as text (Hungarian or English)
// or as one JSON object. Always UTF-8.
#ifndef MEGORZES_REPORT_JELENTES_H_
#define MEGORZES_REPORT_JELENTES_H_

#include <functional>
#include <string>
#include <string_view>

#include "io/kimenet.h"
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

// The same written into k as it is made: the analysis and the design facts
// first (memory for the lost dependencies' closures), then the text one
// dependency at a time, each derivation made as it is written, in time about
// proportional to its length (levezetes.h); memory beyond that holds one
// dependency's text. After a failed write it stops early (k.lezar() is then
// false).
void jelentes_szoveg(const beolvasott& be, const elemzes_beallitas& beallitas, kimenet& k);
void jelentes_json(const beolvasott& be, const elemzes_beallitas& beallitas, kimenet& k);

// The design facts of an input already read, as the JSON report gives them
// and within its budgets: one object with "preserving", "lossless" and the
// design keys ("repair" when needed, "cover", "keys", "normal_forms",
// "synthesis", ...). Costs the analysis of the JSON report without the
// derivations and the closures of lost dependencies, plus the design
// facts.
std::string terv_jelentes_json(const beolvasott& be);

// The same a part at a time, as each is worked out (the steps last): resz
// gets a JSON object of the part's members, as terv_jelentes_json writes
// them ("{}" for the repair of a decomposition that needs none), and the
// part's number from 1 of osszes. The verdicts are not among them.
void terv_jelentes_reszenkent(const beolvasott& be,
                              const std::function<void(const std::string& resz, int kesz, int osszes)>& resz);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_JELENTES_H_
