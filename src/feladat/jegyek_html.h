// A class's grades as one HTML page for the teacher: per student and
// exercise (in the order of the results), the total, the finding of a file
// that was not graded, and every item that is not right with its line, its
// grade and its reasons, and every item asked for and missing; every text
// from a file or a name escaped (jelolo.h). Cost: linear in what it writes.
#ifndef MEGORZES_FELADAT_JEGYEK_HTML_H_
#define MEGORZES_FELADAT_JEGYEK_HTML_H_

#include <string>

#include "feladat/osztaly_javitas.h"

namespace megorzes {

// The page, in Hungarian (magyar) or English.
std::string jegyek_html(const osztaly_eredmeny& o, bool magyar);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_JEGYEK_HTML_H_
