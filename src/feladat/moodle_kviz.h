// A set of exercises as a Moodle XML quiz file: a category, then per
// exercise multichoice questions for verdicts and normal forms,
// multiple-answer ones (grades from Moodle's own list, wrong choices
// negative) for keys and lost dependencies, short answer for closures, and
// essays with the key as the grader's information for the free-form answers
// (cover, BCNF decomposition, synthesis, repair); the statement and input in
// every question, the answer with its steps as general feedback, and each
// answer's feedback with its reason (docs/exercises.md).
// Cost: one analysis with the design facts and their steps per exercise.
#ifndef MEGORZES_FELADAT_MOODLE_KVIZ_H_
#define MEGORZES_FELADAT_MOODLE_KVIZ_H_

#include <string>
#include <vector>

#include "feladat/feladat.h"

namespace megorzes {

std::string moodle_kviz(const std::vector<feladat>& feladatok);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_MOODLE_KVIZ_H_
