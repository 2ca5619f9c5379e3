#include "ellenorzes/jelek.h"

#include "io/kodolas.h"

namespace megorzes {

char32_t karakter(std::string_view s, std::size_t i, std::size_t& hossz) {
  const auto b = static_cast<unsigned char>(s[i]);
  if (b < 0x80) {
    hossz = 1;
    return b;
  }
  hossz = utf8_hossz(s, i);
  if (hossz == 0) {  // not reached for valid text; read the byte alone
    hossz = 1;
    return 0xFFFD;
  }
  return utf8_kodpont(s, i, hossz);
}

bool ures_jel(char32_t c) {
  return c == U' ' || c == U'\t' || c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F ||
         c == 0x205F || c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

bool vezerlo_jel(char32_t c) { return (c < 0x20 && c != U'\t') || (c >= 0x7F && c <= 0x9F); }

bool kotojel_szeru(char32_t c) { return c == U'-' || c == 0x2212 || c == 0x2013 || c == 0x2014; }

std::size_t kotojelek_eleje(std::string_view s, std::size_t tol, std::size_t i) {
  while (i > tol) {
    std::size_t k = i - 1;
    while (k > tol && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
    std::size_t hossz = 0;
    if (!kotojel_szeru(karakter(s, k, hossz))) break;
    i = k;
  }
  return i;
}

std::size_t oszlop(std::string_view s, std::size_t bajt) {
  std::size_t db = 1;
  for (std::size_t i = 0; i < bajt && i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) ++db;
  }
  return db;
}

namespace {

// The length of the look-alike that starts with a dash at s[i] and goes on
// to a ">": more dashes of any kind or blanks between; 0 when no ">" comes.
std::size_t kotojeles(std::string_view s, std::size_t i) {
  std::size_t j = i;
  while (j < s.size()) {
    std::size_t hossz = 0;
    const char32_t c = karakter(s, j, hossz);
    if (!kotojel_szeru(c) && c != U' ') break;
    j += hossz;
  }
  return j < s.size() && s[j] == '>' ? j + 1 - i : 0;
}

}  // namespace

namespace {

// A look-alike takes in the dashes and "=" just before it ("-=>", "-→"):
// replacing only its end by "->" would leave a look-alike again.
nyil hasonmas(std::string_view s, std::size_t tol, std::size_t eleje, std::size_t vege) {
  for (;;) {
    const std::size_t e = kotojelek_eleje(s, tol, eleje);
    if (e > tol && s[e - 1] == '=') {
      eleje = e - 1;
    } else {
      return {e, vege, nyil::hasonmas};
    }
  }
}

}  // namespace

bool elso_eros_nyil(std::string_view s, std::size_t tol, nyil& ki) {
  std::size_t i = tol;
  while (i < s.size()) {
    std::size_t hossz = 0;
    const char32_t c = karakter(s, i, hossz);
    if (c == U'-') {
      if (i + 1 < s.size() && s[i + 1] == '>') {
        ki = {i, i + 2, nyil::valodi};
        return true;
      }
      if (const std::size_t n = kotojeles(s, i); n != 0) {
        ki = hasonmas(s, tol, i, i + n);
        return true;
      }
    } else if (c == U'=') {
      std::size_t j = i + 1;
      while (j < s.size() && s[j] == '=') ++j;
      if (j < s.size() && s[j] == '>') {
        ki = hasonmas(s, tol, i, j + 1);
        return true;
      }
    } else if (kotojel_szeru(c)) {  // minus sign, en dash, em dash
      if (const std::size_t n = kotojeles(s, i); n != 0) {
        ki = hasonmas(s, tol, i, i + n);
        return true;
      }
    } else if (c == 0x2192 || c == 0x21D2 || c == 0x27F6 || c == 0x27F9) {  // → ⇒ ⟶ ⟹
      ki = hasonmas(s, tol, i, i + hossz);
      return true;
    }
    i += hossz;
  }
  return false;
}

}  // namespace megorzes
