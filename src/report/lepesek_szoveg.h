// The steps behind the design facts in the text report, in Hungarian or
// English, each under the fact it explains: the candidate keys tried, the
// minimal cover made step by step, why a sub-schema breaks the form above
// its own, and the groups of the 3NF synthesis. Sets in written order
// (iras_sorrend.h). Linear in the size of what it writes.
#ifndef MEGORZES_REPORT_LEPESEK_SZOVEG_H_
#define MEGORZES_REPORT_LEPESEK_SZOVEG_H_

#include <cstddef>
#include <string>

#include "report/beallitas.h"
#include "report/iras_sorrend.h"
#include "tervezes/fedes_lepesek.h"
#include "tervezes/kulcs_lepesek.h"
#include "tervezes/normalforma.h"
#include "tervezes/szintezis_lepesek.h"

namespace megorzes {

void kulcs_lepesek_szoveg(std::string& ki, const kulcs_lepesek& k, std::size_t nevek, const iras_sorrend& s,
                          jelentes_nyelv ny);
void fedes_lepesek_szoveg(std::string& ki, const fedes_lepesek& f, const iras_sorrend& s, jelentes_nyelv ny);
// Sub-schema R (named nev) below BCNF with e's reason, whose left side has
// the closure bal_lezart within R.
void nf_lepes_szoveg(std::string& ki, const std::string& nev, const nf_eredmeny& e,
                     const id_halmaz& bal_lezart, const iras_sorrend& s, jelentes_nyelv ny);
void szintezis_lepesek_szoveg(std::string& ki, const szintezis_lepesek& sz, const iras_sorrend& s,
                              jelentes_nyelv ny);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_LEPESEK_SZOVEG_H_
