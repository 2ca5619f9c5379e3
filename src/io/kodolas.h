// The character encodings of input text: is a byte string valid UTF-8, the
// well-formed UTF-8 character at a position, and the Windows-1250 (Hungarian
// Windows code page) bytes converted to UTF-8. Every byte of Windows-1250
// converts to its own character, so distinct names stay distinct.
// Cost: every function reads each byte it is given once (a conversion writes
// at most three bytes per byte read).
#ifndef MEGORZES_IO_KODOLAS_H_
#define MEGORZES_IO_KODOLAS_H_

#include <cstddef>
#include <string>
#include <string_view>

namespace megorzes {

// True when s is well-formed UTF-8: shortest forms only, no surrogates,
// nothing above U+10FFFF.
bool ervenyes_utf8(std::string_view s);

// The length in bytes (1 to 4) of the well-formed UTF-8 character that
// begins at s[i], or 0 when none does there (i < s.size()).
std::size_t utf8_hossz(std::string_view s, std::size_t i);

// The code point of the well-formed character of the given length at s[i].
char32_t utf8_kodpont(std::string_view s, std::size_t i, std::size_t hossz);

// The character of byte b in Windows-1250. The five bytes the code page
// leaves unassigned (81 83 88 90 98) are the C1 controls of the same value.
char32_t cp1250_kodpont(unsigned char b);

// s read as Windows-1250, written as UTF-8.
std::string cp1250_utf8(std::string_view s);

// s as UTF-8 where it is well-formed, every other byte as its Windows-1250
// character: equal to s when s is valid UTF-8.
std::string utf8_vagy_cp1250(std::string_view s);

// Appends the code point c (at most U+10FFFF, no surrogate) as UTF-8.
void utf8_hozzafuz(std::string& ki, char32_t c);

}  // namespace megorzes

#endif  // MEGORZES_IO_KODOLAS_H_
