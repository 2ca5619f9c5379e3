// Applying the rewrites of the input checks to the decoded text of an input:
// each replaces its own line, lines counted in the text before any change
// (split at line feeds, one carriage return before a line feed belonging to
// the line end, as the line reader reads them). A rewrite that holds line
// feeds becomes several lines with the line's own line end; an empty one
// deletes the line with its line end.
// Cost: linear in the text and the rewrites.
#ifndef MEGORZES_ELLENORZES_JAVITAS_H_
#define MEGORZES_ELLENORZES_JAVITAS_H_

#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/ellenorzo.h"
#include "ellenorzes/eszrevetel.h"

namespace megorzes {

// The rewrites (ascending lines, one per line) applied to szoveg.
std::string javitasokat_alkalmaz(std::string_view szoveg, const std::vector<sor_javitas>& javitasok);

// The suggestions of the findings applied to szoveg (findings of one line
// share the same suggestion).
std::string javaslatokat_alkalmaz(std::string_view szoveg, const std::vector<eszrevetel>& eszrevetelek);

// The input decoded (as the report decodes it) with every rewrite applied,
// however many: UTF-8 text.
std::string javit(std::string_view bajtok);

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_JAVITAS_H_
