// The check of a student's answer as a section of the report: the answer
// file read (valasz_olvaso.h) and graded (valasz_ertekeles.h), then written
// as text in Hungarian or English (each item with its line, its grade and
// its reasons, then a tally) or as the JSON report's "answer" key: one
// object per item, {"item", "line", "grade", "reason", ...}. Cost: the
// grading's, plus linear in what it writes.
#ifndef MEGORZES_REPORT_VALASZ_JELENTES_H_
#define MEGORZES_REPORT_VALASZ_JELENTES_H_

#include <string>
#include <string_view>

#include "compact/bemenet.h"
#include "report/beallitas.h"
#include "report/beolvasas.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

// Appends the section for the answer file's bytes to a text report.
void valasz_szoveg(std::string& ki, const bemenet& b, const elemzes& e, const terv& t,
                   const utf8_nevek& nevek, std::string_view valasz, jelentes_nyelv nyelv);

// Appends ,"answer":[...] to the members of the JSON report's object; the
// reasons in the given language.
void valasz_json(std::string& ki, const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek,
                 std::string_view valasz, jelentes_nyelv nyelv);

// For the page: the grades of the answer on an input already read, as one
// JSON array like "answer" with the reasons in both languages ("reason_hu"
// and "reason_en" instead of "reason"). Costs the analysis and the design
// facts with their full budgets, as the report with an answer computes
// them, plus the grading.
std::string valasz_ellenorzes_json(const beolvasott& be, std::string_view valasz);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_VALASZ_JELENTES_H_
