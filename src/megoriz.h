// The dependency-preservation test. For each dependency X->Y it grows Z from
// X by Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) over the sub-schemas Ri until nothing
// changes; the decomposition preserves the dependencies when every Y ⊆ Z.
// Closures are true closures: a dependency fires only when its whole left
// side is present.
#ifndef MEGORZES_MEGORIZ_H_
#define MEGORZES_MEGORIZ_H_

#include <string>
#include <string_view>
#include <vector>

#include "bemenet.h"
#include "dekomp.h"
#include "fugg.h"

namespace megorzes {

// The two verdicts, in Windows-1250: "függőségörző" and "nem függőségőrző".
inline constexpr std::string_view kFuggosegorzo = "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF6\x72\x7A\xF5";
inline constexpr std::string_view kNemFuggosegorzo =
    "\x6E\x65\x6D\x20\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5";

// True when the decomposition of b preserves every dependency of b.
bool fuggosegorzo(const bemenet& b);

// The verdict text for a compact input, and for the model's value lists.
std::string megoriz(const bemenet& b);
std::string megoriz(const std::vector<dekomp>& dekompok, const std::vector<fugg>& fuggosegek);

}  // namespace megorzes

#endif  // MEGORZES_MEGORIZ_H_
