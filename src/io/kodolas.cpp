/*
 * Checks, decodes and writes UTF-8, and maps single Windows-1250 bytes through a table.
 * utf8_hossz() is the one judge of what is well-formed: the validity check and the mixed
 * conversion both step through the text by its result. Bytes below 80 mean the same in both
 * encodings, so the table holds just the upper half.
 */
#include "io/kodolas.h"

#include <array>
#include <cstdint>

namespace megorzes {

namespace {

// Bytes 80..FF of Windows-1250.
constexpr std::array<char16_t, 128> kFelso = {
    0x20AC, 0x0081, 0x201A, 0x0083, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x0088, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179,  // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A,  // 98
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7,  // A0
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B,  // A8
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C,  // B8
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7,  // C0
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E,  // C8
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7,  // D0
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF,  // D8
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7,  // E0
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F,  // E8
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7,  // F0
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9,  // F8
};

}  // namespace

std::size_t utf8_hossz(std::string_view s, std::size_t i) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) return 1;
  std::size_t hossz = 0;
  unsigned char also = 0x80;  // bounds of the second byte
  unsigned char felso = 0xBF;
  // C0 and C1 are left out because they could start only overlong forms; 80 to BF are continuation
  // bytes and start nothing.
  if (b >= 0xC2 && b <= 0xDF) {
    hossz = 2;
  } else if (b >= 0xE0 && b <= 0xEF) {
    hossz = 3;
    // E0 9F BF would decode to 7FF, which fits in two bytes, so the second byte must be at least
    // A0.
    if (b == 0xE0) also = 0xA0;   // overlong
    if (b == 0xED) felso = 0x9F;  // surrogates
  } else if (b >= 0xF0 && b <= 0xF4) {
    hossz = 4;
    if (b == 0xF0) also = 0x90;   // overlong
    if (b == 0xF4) felso = 0x8F;  // above U+10FFFF
  } else {
    return 0;
  }
  // Must come before s[i + 1] is read: a character cut off at the end of s counts as malformed.
  if (s.size() - i < hossz) return 0;
  const auto m = static_cast<unsigned char>(s[i + 1]);
  if (m < also || m > felso) return 0;
  for (std::size_t k = 2; k < hossz; ++k) {
    const auto c = static_cast<unsigned char>(s[i + k]);
    if (c < 0x80 || c > 0xBF) return 0;
  }
  return hossz;
}

// Checks nothing itself: hossz must be the nonzero result of utf8_hossz() at the same place, as it
// also indexes the mask table.
char32_t utf8_kodpont(std::string_view s, std::size_t i, std::size_t hossz) {
  static constexpr unsigned char kElso[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
  char32_t c = static_cast<unsigned char>(s[i]) & kElso[hossz];
  // Each further byte adds six bits: C5 91 gives 5, then 5 * 64 + 17 = 337, which is U+0151.
  for (std::size_t k = 1; k < hossz; ++k) c = (c << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
  return c;
}

bool ervenyes_utf8(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size()) {
    // A shortcut for ASCII; utf8_hossz() would return 1 here as well.
    if (static_cast<unsigned char>(s[i]) < 0x80) {
      ++i;
      continue;
    }
    const std::size_t hossz = utf8_hossz(s, i);
    if (hossz == 0) return false;
    i += hossz;
  }
  return true;
}

char32_t cp1250_kodpont(unsigned char b) { return b < 0x80 ? char32_t{b} : char32_t{kFelso[b - 0x80]}; }

void utf8_hozzafuz(std::string& ki, char32_t c) {
  const auto u = static_cast<std::uint32_t>(c);
  if (u < 0x80) {
    ki += static_cast<char>(u);
  } else if (u < 0x800) {
    ki += static_cast<char>(0xC0 | (u >> 6));
    ki += static_cast<char>(0x80 | (u & 0x3F));
  } else if (u < 0x10000) {
    // U+20AC splits into 2, 2 and 2C, written as E2 82 AC.
    ki += static_cast<char>(0xE0 | (u >> 12));
    ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (u & 0x3F));
  } else {
    ki += static_cast<char>(0xF0 | (u >> 18));
    ki += static_cast<char>(0x80 | ((u >> 12) & 0x3F));
    ki += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (u & 0x3F));
  }
}

std::string cp1250_utf8(std::string_view s) {
  std::string ki;
  // Enough for pure ASCII; the string grows when upper bytes become two or three.
  ki.reserve(s.size());
  for (const char c : s) {
    const auto b = static_cast<unsigned char>(c);
    if (b < 0x80) {
      ki += c;
    } else {
      utf8_hozzafuz(ki, kFelso[b - 0x80]);
    }
  }
  return ki;
}

std::string utf8_vagy_cp1250(std::string_view s) {
  std::string ki;
  ki.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const std::size_t hossz = utf8_hossz(s, i);
    if (hossz == 0) {
      // Only this one byte is converted, and the next is tested afresh: E1 72 fails as a
      // three-byte start, so E1 becomes C3 A1 and 72 is kept. Windows-1250 bytes that happen to
      // form valid UTF-8, such as C5 91, stay as they are.
      utf8_hozzafuz(ki, cp1250_kodpont(static_cast<unsigned char>(s[i])));
      ++i;
    } else {
      ki.append(s, i, hossz);
      i += hossz;
    }
  }
  return ki;
}

}  // namespace megorzes
