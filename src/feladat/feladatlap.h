// The sheet of a set of exercises and its answer key, in Markdown and in
// LaTeX (for pdflatex with Debian's texlive packages). The key gives each
// exercise's answer with the steps that lead to it, computed by the library
// from the exercise's input.
// Cost: one analysis with the design facts and their steps per exercise.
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
