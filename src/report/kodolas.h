// The character encodings of names: is a byte string valid UTF-8, and the
// Windows-1250 (Hungarian Windows code page) bytes converted to UTF-8. Every
// byte of Windows-1250 converts to its own character, so distinct names stay
// distinct.
#ifndef MEGORZES_REPORT_KODOLAS_H_
#define MEGORZES_REPORT_KODOLAS_H_

#include <string>
#include <string_view>

namespace megorzes {

// True when s is well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool ervenyes_utf8(std::string_view s);

// s read as Windows-1250, written as UTF-8. The five bytes the code page
// leaves unassigned (81 83 88 90 98) become the C1 controls of the same value.
std::string cp1250_utf8(std::string_view s);

// Appends the code point c (at most U+10FFFF, no surrogate) as UTF-8.
void utf8_hozzafuz(std::string& ki, char32_t c);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_KODOLAS_H_
