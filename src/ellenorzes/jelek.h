// The characters the input checks look for in a decoded line (valid UTF-8):
// blanks, control characters, and the tokens that are, or look like, the
// arrow of a dependency. Column numbers count characters.
// Cost: each function reads the bytes it looks at once; none allocates.
#ifndef MEGORZES_ELLENORZES_JELEK_H_
#define MEGORZES_ELLENORZES_JELEK_H_

#include <cstddef>
#include <string_view>

namespace megorzes {

// The character at s[i] of valid UTF-8 text; hossz receives its length.
char32_t tobbajtos_karakter(std::string_view s, std::size_t i, std::size_t& hossz);
inline char32_t karakter(std::string_view s, std::size_t i, std::size_t& hossz) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    hossz = 1;
    return b;
  }
  return tobbajtos_karakter(s, i, hossz);
}

// A blank a reader does not see at the edge of a name: space, tab, the
// no-break and the other Unicode spaces, and the zero-width ones.
bool nem_ascii_ures_jel(char32_t c);
inline bool ures_jel(char32_t c) { return c == U' ' || c == U'\t' || (c >= 0xA0 && nem_ascii_ures_jel(c)); }

// A control character: C0 but tab, DEL, and C1.
inline bool vezerlo_jel(char32_t c) { return (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F); }

// The offset of the first control character in s from tol, or s.size().
std::size_t elso_vezerlo(std::string_view s, std::size_t tol);

// A comma the program does not split at: the fullwidth, small, ideographic,
// halfwidth ideographic and Arabic commas, and the low quotation mark.
bool vesszo_szeru(char32_t c);

// A dash of any kind: hyphen-minus, minus sign, en dash, em dash.
bool kotojel_szeru(char32_t c);

// Where the run of dashes that ends at byte i of s begins (not before tol).
std::size_t kotojelek_eleje(std::string_view s, std::size_t tol, std::size_t i);

// The column (1-based, in characters) of byte offset bajt of s.
std::size_t oszlop(std::string_view s, std::size_t bajt);

// An arrow token of a line: the bytes [eleje, vege).
struct nyil {
  enum tipus {
    valodi,    // "->", the arrow of the line syntax
    hasonmas,  // surely meant as one: → ⇒ ⟶ ⟹ => ==> --> - > and a dash or minus sign before >
    kotojel,   // a "-" that no ">" follows
    kacsacsor  // a ">" that no dash or "=" precedes
  };
  std::size_t eleje;
  std::size_t vege;
  tipus t;
};

// The first "->" or sure look-alike in s at or after tol; false when none.
bool elso_eros_nyil(std::string_view s, std::size_t tol, nyil& ki);

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_JELEK_H_
