// The design sections of the text report, in Hungarian or English: the
// repair of the decomposition (when it loses a dependency or its join is
// lossy: the sub-schemas to add, what each restores, whether a smaller repair
// could exist) and, when computed, the design facts (minimal cover,
// candidate keys and prime names, the normal form of every sub-schema with
// the dependencies that hold on it, a 3NF synthesis). Linear in the size of
// what it writes.
#ifndef MEGORZES_REPORT_TERV_SZOVEG_H_
#define MEGORZES_REPORT_TERV_SZOVEG_H_

#include <string>

#include "compact/bemenet.h"
#include "report/beallitas.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

void terv_szoveg(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek,
                 jelentes_nyelv nyelv);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_TERV_SZOVEG_H_
