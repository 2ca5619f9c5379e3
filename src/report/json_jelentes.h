// The report as one JSON object (names escaped by nlohmann-json). Keys: "encoding",
// "warnings" (the findings of the input checks, each with "line", "kind",
// "severity", "message" in the report's language, and "column" and
// "suggestion" where known), "sizes", "subschemas", "outside", "preserving", "dependencies" (each with
// "left", "right", "preserved", and "closure" and "missing" when lost, and
// "steps" when asked for), "lossless", "lossless_row" and, when small,
// "tableau" and, with the steps asked for, "chase_steps" (each with
// "dependency" and two "rows", from 0, and the "columns" made equal), then
// the design facts (terv_json.h). Written into k one dependency at a time,
// each derivation made as it is written (levezetes.h): beyond the analysis
// and the design facts, memory holds one dependency's text.
#ifndef MEGORZES_REPORT_JSON_JELENTES_H_
#define MEGORZES_REPORT_JSON_JELENTES_H_

#include <vector>

#include "compact/bemenet.h"
#include "ellenorzes/eszrevetel.h"
#include "io/kimenet.h"
#include "report/beallitas.h"
#include "report/elemzes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

// With beallitas.lepesek every preserved dependency's derivation too; the
// messages in beallitas.nyelv.
void json_jelentes(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek, bool utf8,
                   const elemzes_beallitas& beallitas, const std::vector<eszrevetel>& eszrevetelek,
                   kimenet& k);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_JSON_JELENTES_H_
