#include "ellenorzes/jelek.h"

#include "io/kodolas.h"

namespace megorzes {

char32_t tobbajtos_karakter(std::string_view s, std::size_t i, std::size_t& hossz) {
  hossz = utf8_hossz(s, i);
  if (hossz == 0) {  // not reached for valid text; read the byte alone
    hossz = 1;
    return 0xFFFD;
  }
  return utf8_kodpont(s, i, hossz);
}

bool nem_ascii_ures_jel(char32_t c) {
  return c == 0xA0 || c == 0x1680 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
         c == 0x2060 || c == 0x3000 || c == 0xFEFF;
}

namespace {

// The bytes that begin a control character: C0 but tab, DEL, and C2, the
// first byte of C1 (C2 80 to C2 9F) among others.
struct vezerlo_kezdetek {
  bool b[256] = {};
  constexpr vezerlo_kezdetek() {
    for (int i = 0; i < 0x20; ++i) b[i] = i != '\t';
    b[0x7F] = true;
    b[0xC2] = true;
  }
};
constexpr vezerlo_kezdetek kVezerloKezdet;

}  // namespace

std::size_t elso_vezerlo(std::string_view s, std::size_t tol) {
  for (std::size_t i = tol; i < s.size(); ++i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (!kVezerloKezdet.b[b]) continue;
    if (b != 0xC2) return i;
    if (i + 1 < s.size() && static_cast<unsigned char>(s[i + 1]) <= 0x9F) return i;
  }
  return s.size();
}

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

bool vesszo_szeru(char32_t c) {
  return c == 0xFF0C || c == 0xFE50 || c == 0xFE51 || c == 0x3001 || c == 0xFF64 || c == 0x060C ||
         c == 0x201A;
}

}  // namespace megorzes
