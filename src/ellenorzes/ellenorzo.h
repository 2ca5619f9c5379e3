// The input checks: where an input probably does not mean what the program
// reads from it (blanks around names, arrows the program does not know, a
// missing empty line, text it never reads, ...), each place with a message in
// both languages and, where the fix is obvious, the line rewritten. The input
// is read as the program reads it (the same line reader, sections and line
// syntax) and decoded as the report decodes it.
// Cost: three passes over the input (five when some names differ only in
// case), each linear in its length (expected: repeated names of long lists,
// and every name for its spellings in other cases, go through hash sets),
// some hundreds of instructions a byte on short lines; memory a byte per
// line, the longest line a few times over, each distinct name with a letter
// once, and the findings listed, at most fajtankent of each kind, the last of
// them saying how many more there are.
#ifndef MEGORZES_ELLENORZES_ELLENORZO_H_
#define MEGORZES_ELLENORZES_ELLENORZO_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/eszrevetel.h"

namespace megorzes {

inline constexpr std::size_t kFajtankent = 50;

// The findings on the input's bytes, by line and column. None on an input
// that means what it says.
std::vector<eszrevetel> ellenoriz(std::string_view bajtok, std::size_t fajtankent = kFajtankent);

// A line's rewrite: its text (decoded), empty to delete the line.
struct sor_javitas {
  std::size_t sor;
  std::string szoveg;
};

// Every line's rewrite, however many, in line order.
std::vector<sor_javitas> javitasok(std::string_view bajtok);

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_ELLENORZO_H_
