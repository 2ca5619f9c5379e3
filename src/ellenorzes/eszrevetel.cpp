/*
 * Gives each kind of finding its fixed text id and its severity, without any state.
 */
#include "ellenorzes/eszrevetel.h"

namespace megorzes {

namespace {

// In the order of the kinds.
const char* const kAzonositok[kFajtaSzam] = {
    "empty_input",     "byte_order_mark",   "control_byte",    "leading_empty_line", "arrow_in_decomposition",
    "relation_syntax", "arrow_lookalike",   "no_arrow",        "dash_in_name",       "several_arrows",
    "empty_side",      "blank_around_name", "empty_name",      "duplicate_name",     "run_together",
    "unread_text",     "no_dependencies",   "comma_lookalike", "case_variant",
};

}  // namespace

// The enum value indexes the table unchecked, so both must keep one order: nyil_hasonmas is 6,
// "arrow_lookalike".
const char* fajta_azonosito(fajta f) { return kAzonositok[static_cast<std::size_t>(f)]; }

sulyossag fajta_sulyossaga(fajta f) {
  // A kind added to the enum is a warning unless named here.
  return f == fajta::egybeirt_nevek ? sulyossag::tipp : sulyossag::figyelmeztetes;
}

const char* sulyossag_azonosito(sulyossag s) { return s == sulyossag::tipp ? "hint" : "warning"; }

}  // namespace megorzes
