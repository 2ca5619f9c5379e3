// The choices of a report: its language, whether it derives every
// preserved dependency too, and whether it gives the design facts in full.
#ifndef MEGORZES_REPORT_BEALLITAS_H_
#define MEGORZES_REPORT_BEALLITAS_H_

#include <cstddef>
#include <string>

namespace megorzes {

enum class jelentes_nyelv { magyar, angol };

struct kerdes_valaszok;  // report/kerdesek.h

struct elemzes_beallitas {
  jelentes_nyelv nyelv = jelentes_nyelv::magyar;
  bool lepesek = false;  // the derivation of every preserved dependency too
  // The design facts (keys, minimal cover, normal forms, 3NF synthesis) with
  // their full work budgets, in the text whatever the input's size. Without
  // it the text shows them for a small input (kTervNevek, kTervReszek), with
  // the full budgets, and JSON always, within the quick budgets beyond a
  // small input, and JSON for an input of at most kJsonTervIdek ids.
  bool terv = false;
  // No design facts at all, whatever the input's size (the repair is still
  // made when needed); JSON says so ("design": false). Excludes terv.
  bool terv_nelkul = false;
  // The answers to the questions asked about the dependencies (closure,
  // implication, equivalence), shown after the report; none when null.
  const kerdes_valaszok* valaszok = nullptr;
  // The bytes of a student's answer file to grade against the input (none:
  // no check); its section ends the report, and it needs the design facts
  // with their full budgets.
  const std::string* valasz = nullptr;
};

// At most this many names and sub-schemas make an input small enough for the
// design facts in the text report without asking: a textbook exercise, whose
// normal forms are all decided exactly.
inline constexpr std::size_t kTervNevek = 20;
inline constexpr std::size_t kTervReszek = 12;

// JSON carries the design facts without asking up to this many ids (names
// as read in the sub-schemas and dependencies, about 50 KB of input):
// beyond it their fixed costs (a minimal cover's preparation, the keys'
// closures, the projections) would cost more than the verdict itself, and
// the report would take more than three times as long as megorzes.
inline constexpr std::size_t kJsonTervIdek = 10'000;

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BEALLITAS_H_
