// The messages of the input checks in Hungarian and in English, one or a
// few per kind, with the names, tokens and line numbers they quote.
// Cost: O(length of the message); quoted names are cut to a few dozen
// characters.
#ifndef MEGORZES_ELLENORZES_UZENETEK_H_
#define MEGORZES_ELLENORZES_UZENETEK_H_

#include <cstddef>
#include <string>

#include "ellenorzes/sorelemzes.h"

namespace megorzes {

struct uzenet_par {
  std::string hu;
  std::string en;
};

uzenet_par uzenet(const nyers_eszrevetel& e);

// Appended to the last finding of a kind listed when tobb more were left
// out: " (és még 12 345 ilyen)", " (and 12,345 more like this)".
uzenet_par meg_tobb(std::size_t tobb);

// The Hungarian definite article before the number n written in digits:
// "az" when its name begins with a vowel (1, 5, 50, 1000, ...), else "a".
const char* nevelo(std::size_t n);

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_UZENETEK_H_
