// The sheet of a set of exercises and its answer key, in Markdown and in
// LaTeX (for pdflatex with Debian's texlive-latex-base alone). The sheet
// gives each exercise's statement and its input (sub-schemas, dependencies,
// the set asked); the key adds its answer as answer-file lines and the steps
// that lead to it (megoldas.h), in the exercise's language. Names are
// escaped for each format. Throws std::invalid_argument as megold does.
// Cost: the sheet reads each input; the key makes one analysis with the
// design facts and their steps per exercise.
#ifndef MEGORZES_FELADAT_FELADATLAP_H_
#define MEGORZES_FELADAT_FELADATLAP_H_

#include <string>
#include <vector>

#include "feladat/feladat.h"

namespace megorzes {

// kulcs false: the sheet (statements and inputs); true: the answer key.
std::string feladatlap_markdown(const std::vector<feladat>& feladatok, bool kulcs);
std::string feladatlap_latex(const std::vector<feladat>& feladatok, bool kulcs);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_FELADATLAP_H_
