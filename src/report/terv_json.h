// The design facts as keys of the JSON report, names escaped as the report's
// other keys escape them: "repair" (only when the decomposition needs one),
// "cover", "cover_minimal", "keys", "keys_complete", "prime",
// "normal_forms", "synthesis" and what the synthesis holds. Linear in the
// size of what it writes.
#ifndef MEGORZES_REPORT_TERV_JSON_H_
#define MEGORZES_REPORT_TERV_JSON_H_

#include <string>

#include "compact/bemenet.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

// Appends ,"repair":...,"cover":... to the members of an object being written.
void terv_json(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek);

// The members of one part alone, as terv_json writes them (each after a
// comma): the repair's none when the decomposition needs no repair.
void terv_resz_json(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek, terv_resz r);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_TERV_JSON_H_
