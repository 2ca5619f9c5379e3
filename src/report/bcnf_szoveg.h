// The BCNF part of the text report's design section, in Hungarian or
// English: the textbook decomposition step by step (the part split, the
// dependency that breaks BCNF in it, its closure, the two parts), its result,
// the lossless-join check, the input's dependencies it loses with their
// proofs, and whether a BCNF decomposition that preserves every dependency
// exists (one, or the proof that none does). Linear in the size of what it
// writes.
#ifndef MEGORZES_REPORT_BCNF_SZOVEG_H_
#define MEGORZES_REPORT_BCNF_SZOVEG_H_

#include <string>

#include "compact/bemenet.h"
#include "report/beallitas.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

void bcnf_szoveg(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek,
                 jelentes_nyelv nyelv);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BCNF_SZOVEG_H_
