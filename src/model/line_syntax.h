// The two line syntaxes of the input, as splitters that hand each name to a
// callback as a view into the line. The value classes (dekomp, fugg) and the
// compact input model both parse through these, so they cannot disagree.
#ifndef MEGORZES_MODEL_LINE_SYNTAX_H_
#define MEGORZES_MODEL_LINE_SYNTAX_H_

#include <cstddef>
#include <string_view>

namespace megorzes {

// A decomposition line: names separated by ",". A line of one or more bytes
// with k commas gives k + 1 names (empty ones included); an empty line none.
template <class OnName>
void dekomp_sor_bontasa(std::string_view sor, OnName&& nev) {
  if (sor.empty()) return;
  std::size_t kezd = 0;
  for (;;) {
    const std::size_t vesszo = sor.find(',', kezd);
    if (vesszo == std::string_view::npos) {
      nev(sor.substr(kezd));
      return;
    }
    nev(sor.substr(kezd, vesszo - kezd));
    kezd = vesszo + 1;
  }
}

// A dependency line: left names, the first "-", one skipped byte (the ">" of
// a well-formed arrow), right names. In the left part a name is ended only by
// "," or by the first "-", so without a "-" the text after the last "," is
// dropped. The right part, when it has any byte, splits at every "," into
// k + 1 names; later "-" bytes belong to names.
template <class OnLeft, class OnRight>
void fugg_sor_bontasa(std::string_view sor, OnLeft&& bal, OnRight&& jobb) {
  std::size_t kezd = 0;
  for (std::size_t i = 0; i < sor.size(); ++i) {
    const char c = sor[i];
    if (c == ',') {
      bal(sor.substr(kezd, i - kezd));
      kezd = i + 1;
    } else if (c == '-') {
      bal(sor.substr(kezd, i - kezd));
      const std::size_t jobb_kezd = i + 2;
      if (jobb_kezd >= sor.size()) return;
      dekomp_sor_bontasa(sor.substr(jobb_kezd), jobb);
      return;
    }
  }
}

}  // namespace megorzes

#endif  // MEGORZES_MODEL_LINE_SYNTAX_H_
