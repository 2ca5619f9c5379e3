// Bytes made readable in a failure message: printable ASCII as it is, line
// feed and carriage return as \n and \r, every other byte (the backslash and
// the double quote included) as \xHH, so that no two inputs look the same.
#ifndef MEGORZES_TESTS_SUPPORT_LATHATO_H_
#define MEGORZES_TESTS_SUPPORT_LATHATO_H_

#include <string>
#include <string_view>

namespace megorzes::teszt {

inline std::string lathato(std::string_view s) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string ki;
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '\n') {
      ki += "\\n";
    } else if (c == '\r') {
      ki += "\\r";
    } else if (b >= 0x20 && b < 0x7F && c != '\\' && c != '"') {
      ki += c;
    } else {
      ki += "\\x";
      ki += kHex[b >> 4];
      ki += kHex[b & 0xF];
    }
  }
  return ki;
}

// The same between double quotes, so that an empty name or blanks show.
inline std::string idezve(std::string_view s) { return "\"" + lathato(s) + "\""; }

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_SUPPORT_LATHATO_H_
