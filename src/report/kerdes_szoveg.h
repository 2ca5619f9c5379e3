// The answers to the questions about the dependencies (kerdesek.h) as a
// section of the text report, in Hungarian or English: X+ round by round,
// whether X->Y follows with its derivation or a two-row counterexample,
// and whether the two dependency lists are equivalent, each dependency one
// of them does not imply with its closure and counterexample. Dependencies
// are quoted as their lines give them, with their numbers; sets in the
// order written. Linear in the size of what it writes.
#ifndef MEGORZES_REPORT_KERDES_SZOVEG_H_
#define MEGORZES_REPORT_KERDES_SZOVEG_H_

#include <string>

#include "report/beallitas.h"
#include "report/kerdesek.h"

namespace megorzes {

void kerdes_szoveg(std::string& ki, const kerdes_valaszok& v, jelentes_nyelv ny);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_KERDES_SZOVEG_H_
