// The bundled attribute words of the exercises: four themes (university,
// shop, library, hospital), ten words each in Hungarian and in English,
// every word one token without blanks, commas or arrows, so that it reads
// back as one name. Cost: O(1) per look-up.
#ifndef MEGORZES_FELADAT_SZOKINCS_H_
#define MEGORZES_FELADAT_SZOKINCS_H_

#include <cstddef>

namespace megorzes {

inline constexpr std::size_t kTemaSzam = 4;
inline constexpr std::size_t kTemaSzavak = 10;

// "university", "shop", "library", "hospital" for tema 0 .. 3.
const char* tema_azonosito(std::size_t tema);
// Word i (below kTemaSzavak) of a theme, in English or in Hungarian (UTF-8).
const char* tema_szo(std::size_t tema, std::size_t i, bool angol);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_SZOKINCS_H_
