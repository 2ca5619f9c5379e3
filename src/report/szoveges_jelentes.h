// The report as text for a person, in Hungarian or English, UTF-8, LF line
// ends: the findings of the input checks first, then the sizes, every lost
// dependency with its closure, the missing names, the proof and a
// counterexample, the derivations when asked for, and the lossless-join test
// with its final tableau when it is small; then the repair and the design
// facts (terv_szoveg.h).
#ifndef MEGORZES_REPORT_SZOVEGES_JELENTES_H_
#define MEGORZES_REPORT_SZOVEGES_JELENTES_H_

#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "ellenorzes/eszrevetel.h"
#include "report/beallitas.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

std::string szoveges_jelentes(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek,
                              bool utf8, const elemzes_beallitas& beallitas,
                              const std::vector<eszrevetel>& eszrevetelek);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_SZOVEGES_JELENTES_H_
