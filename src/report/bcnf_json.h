// The BCNF keys of the JSON report: "bcnf" (the textbook decomposition, its
// steps, the input's dependencies it loses, the chase's verdict, whether it
// is complete) and "bcnf_preserving" (whether a BCNF decomposition that
// preserves every dependency exists: one, or the dependency every one loses).
// Names escaped as the report's other keys escape them. Linear in the size
// of what it writes.
#ifndef MEGORZES_REPORT_BCNF_JSON_H_
#define MEGORZES_REPORT_BCNF_JSON_H_

#include <string>

#include "compact/bemenet.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

// Appends ,"bcnf":...,"bcnf_preserving":... to the members of an object
// being written.
void bcnf_json(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BCNF_JSON_H_
