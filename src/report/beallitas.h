// The choices of a report: its language, whether it derives every
// preserved dependency too, and whether it gives the design facts in full.
#ifndef MEGORZES_REPORT_BEALLITAS_H_
#define MEGORZES_REPORT_BEALLITAS_H_

#include <cstddef>
#include <string>

namespace megorzes {

enum class jelentes_nyelv { magyar, angol };

struct elemzes_beallitas {
  jelentes_nyelv nyelv = jelentes_nyelv::magyar;
  bool lepesek = false;  // the derivation of every preserved dependency too
  // The design facts (keys, minimal cover, normal forms, 3NF synthesis) with
  // their full work budgets, in the text whatever the input's size. Without
  // it the text shows them for a small input (kTervNevek, kTervReszek), with
  // the full budgets, and JSON always, within the quick budgets beyond a
  // small input.
  bool terv = false;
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

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BEALLITAS_H_
