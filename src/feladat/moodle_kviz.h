// A set of exercises as a Moodle XML quiz file: multichoice questions for
// verdicts and normal forms, multiple-answer ones for keys and lost
// dependencies, short answer for closures, each with feedback that gives the
// reason.
// Cost: one analysis with the design facts per exercise.
#ifndef MEGORZES_FELADAT_MOODLE_KVIZ_H_
#define MEGORZES_FELADAT_MOODLE_KVIZ_H_

#include <string>
#include <vector>

#include "feladat/feladat.h"

namespace megorzes {

std::string moodle_kviz(const std::vector<feladat>& feladatok);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_MOODLE_KVIZ_H_
