// The second path behind every answer of an exercise: the facts of the
// library's report (the engine's verdict, the chase, the key search, the
// minimal cover, the normal forms, the BCNF decomposition, the synthesis,
// the repair) and the library's closure are compared with the plain judge
// of maszkos_biro.h, and the properties the exercise claims are tested
// again on the input as the report read it. A difference is a fault of
// ours: feladat_hiba, never an exercise handed out.
// Cost: the plain judge's (exponential in the names, which the levels cap)
// plus a walk over the report.
#ifndef MEGORZES_FELADAT_UJRAELLENORZES_H_
#define MEGORZES_FELADAT_UJRAELLENORZES_H_

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/feladat_vaz.h"

namespace megorzes {

// An answer of the library that the plain judge does not confirm.
class feladat_hiba : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The sub-schemas of the report's repair that restore lost dependencies:
// "added" without its last one when that one is there only to hold a key.
nlohmann::json megorzest_javito_reszek(const nlohmann::json& jelentes);

// v: the skeleton; nevek[i]: the name of i; jelentes: the JSON report of the
// input; tulajdonsagok: the properties claimed. Throws feladat_hiba.
void ujraellenoriz(feladat_fajta f, const feladat_vaz& v, const std::vector<std::string>& nevek,
                   const nlohmann::json& jelentes, const std::vector<std::string>& tulajdonsagok);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_UJRAELLENORZES_H_
