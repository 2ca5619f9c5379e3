// The words of an exercise in Hungarian or English: its statement (the
// question and the answer lines the student writes, in the answer format of
// megorzes-elemez --answer) and its answer key in that format, taken from
// the library's report after ujraellenorzes.h has confirmed it. Hungarian
// exercises use the Hungarian keys without accents (megorzo, kulcsok, ...).
// Cost: linear in the report's parts that the key reads.
#ifndef MEGORZES_FELADAT_FELADAT_SZOVEG_H_
#define MEGORZES_FELADAT_FELADAT_SZOVEG_H_

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "feladat/feladat.h"

namespace megorzes {

// kerdezett: the set asked in a closure exercise (names), empty otherwise.
std::string feladat_kerdes(feladat_fajta f, bool angol, const std::vector<std::string>& kerdezett);

// The right answer as answer lines, one item a line, each ending in LF.
std::string feladat_valaszkulcs(feladat_fajta f, bool angol, const nlohmann::json& jelentes,
                                const std::vector<std::string>& kerdezett,
                                const std::vector<std::string>& lezart);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_FELADAT_SZOVEG_H_
