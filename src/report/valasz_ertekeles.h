// Grades a student's answer (valasz_olvaso.h) on an input, item by item,
// against the program's own answers: the keys and prime names, the normal
// forms and the design budgets of terv.h, the preservation verdict and the
// lost dependencies of the engine (elemzes.h), the lossless-join chase; a
// cover by closures under both lists (equivalence, then no extraneous left
// name and no redundant dependency); a proposed decomposition by the engine,
// the chase and the normal form of each part; a repair by the engine on the
// input's sub-schemas with the sets added (and with each one, or one name of
// one, taken away); a closure by X+ round by round; whether a preserving
// BCNF decomposition exists by the design facts' exact answer. Every grade
// comes with its reasons in both languages, each one a fact checked here
// (the smaller key inside a set, the closure of a set that is no superkey, a
// two-row counterexample, the dependency that breaks a normal form, the
// fixpoint that proves a dependency lost or its rounds when it is
// preserved); where a budget cut the truth short the grade is "not checked",
// never a guess.
// Cost: per item, closures of O(size of the input) for each set or
// dependency written (a cover: one per dependency of either list and one per
// left name and right name of the cover), a fixpoint over the sub-schemas
// (at most names x sub-schemas closures) per dependency of a lost list, and
// for a decomposition one engine run, one chase and the normal forms of its
// parts; a repair one engine run for the sets added, one per added set and
// one per name of an added set (whether it can go); a closure one closure
// round by round; whether a preserving BCNF decomposition exists nothing
// beyond the design facts; every item within a work budget of the size of
// the design facts' (terv_beallitas), past which it is "not checked".
#ifndef MEGORZES_REPORT_VALASZ_ERTEKELES_H_
#define MEGORZES_REPORT_VALASZ_ERTEKELES_H_

#include <cstddef>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "ellenorzes/valasz_olvaso.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

enum class valasz_jegy { jo, reszben, rossz, nincs_ellenorizve, olvashatatlan };

// "right", "partly", "wrong", "not_checked", "unreadable".
const char* valasz_jegy_azonosito(valasz_jegy j);
// The grade as a reader's word: "jó" / "right", "részben jó" / "partly right", ...
const char* valasz_jegy_szoveg(valasz_jegy j, bool magyar);
// The design facts the grading needs for the analysis e of b, with the
// report's full budgets (the lost dependencies' verdicts taken from e).
terv valasz_terve(const bemenet& b, const elemzes& e);

struct valasz_itelet {
  std::size_t sor = 0;  // the line of the answer file (1-based)
  // The item as the JSON report names it ("keys", "nf R1", ...); empty for
  // a line whose key is not known.
  std::string elem;
  valasz_jegy jegy = valasz_jegy::olvashatatlan;
  std::vector<ketnyelvu> okok;  // the reasons, in order
  // More members of the item's JSON object (",\"missing\":[...]"), names as
  // UTF-8 strings; empty when none.
  std::string json_reszletek;
};

// The grades of every item read from an answer file, in line order. e and t
// are the analysis and the design facts of b (t computed with tervezes on).
std::vector<valasz_itelet> valasz_ertekel(const bemenet& b, const elemzes& e, const terv& t,
                                          const utf8_nevek& nevek, const std::vector<valasz_sor>& sorok);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_VALASZ_ERTEKELES_H_
