// The choices of a report: its language, whether it derives every
// preserved dependency too, and whether it gives the design facts in full.
#ifndef MEGORZES_REPORT_BEALLITAS_H_
#define MEGORZES_REPORT_BEALLITAS_H_

#include <cstddef>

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
  // small input.
  bool terv = false;
  // The answers to the questions asked about the dependencies (closure,
  // implication, equivalence), shown after the report; none when null.
  const kerdes_valaszok* valaszok = nullptr;
};

// At most this many names and sub-schemas make an input small enough for the
// design facts in the text report without asking: a textbook exercise, whose
// normal forms are all decided exactly.
inline constexpr std::size_t kTervNevek = 20;
inline constexpr std::size_t kTervReszek = 12;

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BEALLITAS_H_
