// A finding of the input checks: a place in the input (line, and column
// where it helps), its kind with a stable ASCII id, how sure it is, the
// message in Hungarian and in English, and the rewritten line when the fix
// is obvious. Plain values; the ids and severities are a fixed table, read
// in constant time.
#ifndef MEGORZES_ELLENORZES_ESZREVETEL_H_
#define MEGORZES_ELLENORZES_ESZREVETEL_H_

#include <cstddef>
#include <optional>
#include <string>

namespace megorzes {

// The kinds of findings.
enum class fajta {
  ures_bemenet,           // empty_input
  bajtsorrend_jel,        // byte_order_mark
  vezerlo_karakter,       // control_byte
  kezdo_ures_sor,         // leading_empty_line: the decomposition is read as empty
  nyil_a_reszsemak_kozt,  // arrow_in_decomposition
  relacios_jeloles,       // relation_syntax
  nyil_hasonmas,          // arrow_lookalike
  nincs_nyil,             // no_arrow
  kotojel_a_nevben,       // dash_in_name: a "-" before the arrow is read as the arrow
  tobb_nyil,              // several_arrows
  ures_oldal,             // empty_side
  szokoz_a_nev_szelen,    // blank_around_name
  ures_nev,               // empty_name
  ismetelt_nev,           // duplicate_name
  egybeirt_nevek,         // run_together
  olvasatlan_szoveg,      // unread_text
  nincs_fuggoseg,         // no_dependencies
  vesszo_hasonmas,        // comma_lookalike: a fullwidth or other comma the program does not split at
  kis_nagy_betu,          // case_variant: names that differ only in letter case
};
inline constexpr std::size_t kFajtaSzam = 19;

// A warning: the input very probably does not mean what it says. A hint: it
// may not.
enum class sulyossag { figyelmeztetes, tipp };

// The stable id of a kind ("blank_around_name", ...), for JSON and the page.
const char* fajta_azonosito(fajta f);
sulyossag fajta_sulyossaga(fajta f);
// "warning" or "hint".
const char* sulyossag_azonosito(sulyossag s);

struct eszrevetel {
  std::size_t sor = 0;     // 1-based
  std::size_t oszlop = 0;  // 1-based, in characters of the decoded line; 0 when not given
  fajta f = fajta::ures_bemenet;
  sulyossag s = sulyossag::figyelmeztetes;
  std::string uzenet_hu;
  std::string uzenet_en;
  // The whole line rewritten (decoded, UTF-8): it may hold line feeds when
  // the fix inserts lines; empty when the fix deletes the line.
  std::optional<std::string> javaslat;
};

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_ESZREVETEL_H_
