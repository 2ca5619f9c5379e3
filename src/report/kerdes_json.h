// The answers to the questions about the dependencies (kerdesek.h) as keys
// of the JSON report: "closure" {"of", "result", "rounds", "complete"},
// "implies" {"left", "right", "holds", "rounds" or "closure", "missing" and
// "counterexample"}, "equivalent" {"holds", "not_implied_by_second",
// "not_implied_by_first", "complete"}; a dependency is its index in its list
// (from 0), a counterexample {"agree", "differ"}: two rows equal on the
// first names and different on the second. Names in the order written.
// Linear in the size of what it writes.
#ifndef MEGORZES_REPORT_KERDES_JSON_H_
#define MEGORZES_REPORT_KERDES_JSON_H_

#include <string>

#include "report/kerdesek.h"

namespace megorzes {

// Appends the keys of the questions asked to the members of an object.
void kerdes_json(std::string& ki, const kerdes_valaszok& v);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_KERDES_JSON_H_
