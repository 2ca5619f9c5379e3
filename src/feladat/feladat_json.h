// An exercise as NN.json: the report megorzes-elemez --json writes on its
// input, byte for byte, with one member more at its end, "exercise": its
// kind, level, seed, number, language, theme, properties, the set asked
// (closure), the statement and the answer key. Cost: linear in the report.
#ifndef MEGORZES_FELADAT_FELADAT_JSON_H_
#define MEGORZES_FELADAT_FELADAT_JSON_H_

#include <nlohmann/json.hpp>
#include <string>

#include "feladat/feladat.h"

namespace megorzes {

// The "exercise" object alone.
nlohmann::json feladat_objektum(const feladat& f);
// The whole NN.json text (ends in a line feed, as the report does).
std::string feladat_json(const feladat& f);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_FELADAT_JSON_H_
