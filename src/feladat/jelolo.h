// Text made safe for the three formats the exercises are written in: LaTeX
// (the special characters escaped, the report's set symbols as math, Latin
// letters left to pdflatex's UTF-8 input), HTML (& < > " ') and a Markdown
// paragraph (the characters that start markup escaped). Linear in the text.
#ifndef MEGORZES_FELADAT_JELOLO_H_
#define MEGORZES_FELADAT_JELOLO_H_

#include <string>
#include <string_view>

namespace megorzes {

// s (UTF-8) for running LaTeX text. A character pdflatex's standard fonts
// lack is written as its code point, "<U+2200>", so that the file compiles.
std::string latex_szoveg(std::string_view s);
std::string html_szoveg(std::string_view s);
std::string markdown_szoveg(std::string_view s);
// A fence of backticks longer than any run of them in s, for a code block.
std::string markdown_kerites(std::string_view s);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_JELOLO_H_
