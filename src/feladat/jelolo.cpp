/*
 * Escapes text for LaTeX, HTML and Markdown, and sizes the fence of a Markdown code block. The
 * LaTeX path decodes UTF-8, because it decides per code point whether to escape, write a math
 * symbol, copy the bytes or print the code. The other functions work byte by byte: what they look
 * for is ASCII, and an ASCII byte never occurs inside a multi-byte UTF-8 sequence.
 */
#include "feladat/jelolo.h"

#include <cstdint>
#include <cstdio>

namespace megorzes {

namespace {

// The code point of the UTF-8 sequence at s[i] and its length; a byte that
// starts no valid sequence counts as itself (length 1).
std::uint32_t kodpont(std::string_view s, std::size_t i, std::size_t& hossz) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The length stays 1 on every failing path, so the caller skips a single byte and tries again at
  // the next one.
  hossz = 1;
  if (c < 0x80) return c;
  std::size_t n = 0;
  std::uint32_t k = 0;
  // The high bits of the first byte give the length, its low bits start the value, and each
  // following byte adds six bits. For ő, bytes C5 91, this is 5, then 5 * 64 + 17 = 337 = 0x151.
  if ((c & 0xE0) == 0xC0) {
    n = 2;
    k = c & 0x1F;
  } else if ((c & 0xF0) == 0xE0) {
    n = 3;
    k = c & 0x0F;
  } else if ((c & 0xF8) == 0xF0) {
    n = 4;
    k = c & 0x07;
  } else {
    return 0xFFFD;
  }
  // Has to come before the loop, which reads up to s[i + n - 1]; a sequence cut off by the end of
  // the text fails here.
  if (i + n > s.size()) return 0xFFFD;
  for (std::size_t j = 1; j < n; ++j) {
    const auto d = static_cast<unsigned char>(s[i + j]);
    if ((d & 0xC0) != 0x80) return 0xFFFD;
    k = (k << 6) | (d & 0x3F);
  }
  hossz = n;
  return k;
}

// The report's symbols in LaTeX's math.
const char* latex_jel(std::uint32_t k) {
  switch (k) {
    case 0x2229:
      return "$\\cap$";
    case 0x222A:
      return "$\\cup$";
    case 0x2286:
      return "$\\subseteq$";
    case 0x2287:
      return "$\\supseteq$";
    case 0x2282:
      return "$\\subset$";
    case 0x2208:
      return "$\\in$";
    case 0x2209:
      return "$\\notin$";
    case 0x2205:
      return "$\\emptyset$";
    case 0x2192:
      return "$\\rightarrow$";
    case 0x21D2:
      return "$\\Rightarrow$";
    case 0x2260:
      return "$\\neq$";
    case 0x2264:
      return "$\\leq$";
    case 0x2265:
      return "$\\geq$";
    case 0x00D7:
      return "$\\times$";
    case 0x2216:
      return "$\\setminus$";
    case 0x2026:
      return "\\dots{}";
    case 0x2013:
      return "--";
    case 0x2014:
      return "---";
    case 0x201E:
      return ",,";
    case 0x201D:
      return "''";
    case 0x201C:
      return "``";
    case 0x2019:
      return "'";
    case 0x00A0:
      return "~";
    default:
      // A null pointer tells latex_szoveg to try its next rule.
      return nullptr;
  }
}

}  // namespace

std::string latex_szoveg(std::string_view s) {
  std::string ki;
  ki.reserve(s.size() + s.size() / 4);
  for (std::size_t i = 0; i < s.size();) {
    std::size_t n = 1;
    const std::uint32_t k = kodpont(s, i, n);
    switch (k) {
      case '\\':
        // The empty braces end the command name, so a letter that follows does not join it and a
        // following blank is not swallowed.
        ki += "\\textbackslash{}";
        break;
      case '{':
        ki += "\\{";
        break;
      case '}':
        ki += "\\}";
        break;
      case '$':
        ki += "\\$";
        break;
      case '&':
        ki += "\\&";
        break;
      case '#':
        ki += "\\#";
        break;
      case '%':
        ki += "\\%";
        break;
      case '_':
        ki += "\\_";
        break;
      case '^':
        ki += "\\textasciicircum{}";
        break;
      case '~':
        ki += "\\textasciitilde{}";
        break;
      case '<':
        ki += "\\textless{}";
        break;
      case '>':
        ki += "\\textgreater{}";
        break;
      case '|':
        ki += "\\textbar{}";
        break;
      case '"':
        ki += "\\textquotedbl{}";
        break;
      case '-':
        ki += "-{}";
        break;  // no -- or --- ligature
      case '\t':
        ki += ' ';
        break;
      default:
        // Line ends fall here too, so the text cannot contain a blank line, which LaTeX would take
        // as a paragraph break.
        if (k < 0x20) {
          ki += ' ';
        } else if (k < 0x80) {
          ki += static_cast<char>(k);
        } else if (const char* j = latex_jel(k)) {
          ki += j;
        } else if ((k >= 0xC0 && k <= 0x17F && k != 0xD7 && k != 0xF7) || k == 0xA7 || k == 0xB0) {
          // Latin letters with accents (ő and ű too): T1 fonts have them.
          ki.append(s.substr(i, n));
        } else {
          // The decoder yields at most 21 bits, so six hex digits, "U+" and the closing zero fit
          // in the buffer.
          char buf[16];
          std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(k));
          ki += "\\textless{}";
          ki += buf;
          ki += "\\textgreater{}";
        }
    }
    i += n;
  }
  return ki;
}

std::string html_szoveg(std::string_view s) {
  std::string ki;
  ki.reserve(s.size() + s.size() / 8);
  for (const char c : s) {
    switch (c) {
      case '&':
        ki += "&amp;";
        break;
      case '<':
        ki += "&lt;";
        break;
      case '>':
        ki += "&gt;";
        break;
      case '"':
        ki += "&quot;";
        break;
      // With both kinds of quote escaped, the result also fits inside a quoted attribute value.
      case '\'':
        ki += "&#39;";
        break;
      default:
        ki += c;
    }
  }
  return ki;
}

std::string markdown_szoveg(std::string_view s) {
  std::string ki;
  ki.reserve(s.size() + s.size() / 8);
  // A line that starts with these would start a list or an underline.
  if (!s.empty() && (s[0] == '-' || s[0] == '+' || s[0] == '=')) ki += '\\';
  for (const char c : s) {
    switch (c) {
      case '\\':
      case '`':
      case '*':
      case '_':
      case '[':
      case ']':
      case '#':
      case '|':
      case '<':
      case '>':
      case '&':
      case '{':
      case '}':
      case '!':
        ki += '\\';
        ki += c;
        break;
      default:
        ki += c;
    }
  }
  return ki;
}

// A fence is closed by a run of at least its own length, so it must exceed the longest run in s.
// Runs up to 2 give the minimum of 3 backticks, a run of 3 gives 4.
std::string markdown_kerites(std::string_view s) {
  std::size_t leghosszabb = 0;
  std::size_t most = 0;
  for (const char c : s) {
    most = c == '`' ? most + 1 : 0;
    if (most > leghosszabb) leghosszabb = most;
  }
  return std::string(leghosszabb < 3 ? 3 : leghosszabb + 1, '`');
}

}  // namespace megorzes
