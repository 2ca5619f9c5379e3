// The report as one JSON object (names escaped by nlohmann-json). Keys: "encoding",
// "warnings" (the findings of the input checks, each with "line", "kind",
// "severity", "message" in the report's language, and "column" and
// "suggestion" where known), "sizes", "subschemas", "outside", "preserving", "dependencies" (each with
// "left", "right", "preserved", and "closure" and "missing" when lost, and
// "steps" when asked for), "lossless", "lossless_row" and, when small,
// "tableau" and, with the steps asked for, "chase_steps" (each with
// "dependency" and two "rows", from 0, and the "columns" made equal).
#ifndef MEGORZES_REPORT_JSON_JELENTES_H_
#define MEGORZES_REPORT_JSON_JELENTES_H_

#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "ellenorzes/eszrevetel.h"
#include "report/beallitas.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

std::string json_jelentes(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek,
                          bool utf8, jelentes_nyelv nyelv, const std::vector<eszrevetel>& eszrevetelek);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_JSON_JELENTES_H_
