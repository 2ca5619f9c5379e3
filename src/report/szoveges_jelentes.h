// The report as text for a person, in Hungarian or English, UTF-8, LF line
// ends: sizes, every lost dependency with its closure, the missing names, the
// proof and a counterexample, the derivations when asked for, and the
// lossless-join test with its final tableau when it is small; then the
// repair and the design facts (terv_szoveg.h).
#ifndef MEGORZES_REPORT_SZOVEGES_JELENTES_H_
#define MEGORZES_REPORT_SZOVEGES_JELENTES_H_

#include <string>

#include "compact/bemenet.h"
#include "report/beallitas.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

std::string szoveges_jelentes(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek,
                              bool utf8, const elemzes_beallitas& beallitas);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_SZOVEGES_JELENTES_H_
