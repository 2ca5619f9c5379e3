// The report as one JSON object (names escaped by nlohmann-json). Keys: "encoding",
// "sizes", "subschemas", "outside", "preserving", "dependencies" (each with
// "left", "right", "preserved", and "closure" and "missing" when lost, and
// "steps" when asked for), "lossless", "lossless_row" and, when small,
// "tableau".
#ifndef MEGORZES_REPORT_JSON_JELENTES_H_
#define MEGORZES_REPORT_JSON_JELENTES_H_

#include <string>

#include "compact/bemenet.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

std::string json_jelentes(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek,
                          bool utf8);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_JSON_JELENTES_H_
