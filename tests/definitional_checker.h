// A slow, plainly written judge of dependency preservation, independent of the
// program's own closure code: it builds G, the union of the projections of F
// onto the sub-schemas (every subset S of a sub-schema Ri gives S -> S+ ∩ Ri),
// and checks every X->Y of F for Y ⊆ closure of X under G. Exponential in the
// size of a sub-schema, so it refuses sub-schemas of more than kMaxReszNevek
// distinct names.
#ifndef MEGORZES_TESTS_DEFINITIONAL_CHECKER_H_
#define MEGORZES_TESTS_DEFINITIONAL_CHECKER_H_

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace megorzes::teszt {

// One dependency bal -> jobb. Names are arbitrary byte strings (the empty one
// too); order and repetitions in either list do not matter.
struct fuggoseg {
  std::vector<std::string> bal;
  std::vector<std::string> jobb;
};

// The most distinct names a sub-schema may have (2^14 subsets each).
inline constexpr std::size_t kMaxReszNevek = 14;

// The closure of X under F by full passes until nothing changes. A dependency
// fires only when every name of its left side is present (an empty left side
// fires always).
std::set<std::string> lezaras(const std::set<std::string>& X, const std::vector<fuggoseg>& F);

// The verdict by the definition: true when the decomposition (list of
// sub-schemas) preserves every dependency of F, false when not; no value when
// a sub-schema holds more than kMaxReszNevek distinct names. An empty
// decomposition preserves F exactly when every right side lies in its left.
std::optional<bool> megorzi_definicio_szerint(const std::vector<std::vector<std::string>>& reszek,
                                              const std::vector<fuggoseg>& F);

// The same for dependency d of F alone, under the projections of all of F.
std::optional<bool> megorzi_definicio_szerint(const std::vector<std::vector<std::string>>& reszek,
                                              const std::vector<fuggoseg>& F, std::size_t d);

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_DEFINITIONAL_CHECKER_H_
