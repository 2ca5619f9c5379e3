// Plain reference forms of the input rules, written apart from the library
// so that the fuzz targets can hold the library against them: the two line
// syntaxes walked byte by byte, the name ordering, and the split of a whole
// input into its two sections. Slow and simple on purpose.
#ifndef MEGORZES_FUZZ_REFERENCIA_H_
#define MEGORZES_FUZZ_REFERENCIA_H_

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "support/lathato.h"
#include "support/nevlista.h"

namespace megorzes::referencia {

using nevlista = teszt::nevsor;

// Every "," ends a name, and so does the last byte of the line; an empty line
// has no names.
inline nevlista dekomp_nevek(std::string_view sor) {
  nevlista nevek;
  std::string akt;
  for (std::size_t i = 0; i < sor.size(); ++i) {
    if (sor[i] == ',') {
      nevek.push_back(akt);
      akt.clear();
    } else {
      akt += sor[i];
    }
    if (i + 1 == sor.size()) nevek.push_back(akt);
  }
  return nevek;
}

struct fugg_nevek {
  nevlista bal;
  nevlista jobb;
};

// Left phase: "," ends a name; the first "-" ends one too, the byte after it
// is skipped and the right phase begins. Right phase: "," ends a name, every
// other byte belongs to one, and the last byte of the line ends the last one.
inline fugg_nevek fugg_nevei(std::string_view sor) {
  fugg_nevek f;
  std::string akt;
  bool jobb_oldal = false;
  for (std::size_t i = 0; i < sor.size(); ++i) {
    const char c = sor[i];
    if (!jobb_oldal) {
      if (c == ',' || c == '-') {
        f.bal.push_back(akt);
        akt.clear();
      } else {
        akt += c;
      }
      if (c == '-') {
        jobb_oldal = true;
        ++i;  // the byte after the first "-" is skipped unseen
      }
      continue;
    }
    if (c == ',') {
      f.jobb.push_back(akt);
      akt.clear();
    } else {
      akt += c;
    }
    if (i + 1 == sor.size()) f.jobb.push_back(akt);
  }
  return f;
}

// Byte by byte, each byte unsigned, a proper prefix first.
inline bool kisebb(const std::string& a, const std::string& b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

inline nevlista rendezve(nevlista nevek) {
  std::sort(nevek.begin(), nevek.end(), kisebb);
  return nevek;
}

struct szakaszok {
  std::vector<std::string> dekomp_sorok;
  std::vector<std::string> fugg_sorok;
};

// Lines end at a line feed; a last line may end at the end of the input, but
// the end of the input right after a line feed gives no line. One carriage
// return that ends a line is dropped.
inline std::vector<std::string> sorokra(std::string_view bajtok) {
  std::vector<std::string> sorok;
  std::size_t i = 0;
  while (i < bajtok.size()) {
    std::size_t lf = bajtok.find('\n', i);
    if (lf == std::string_view::npos) lf = bajtok.size();
    std::string sor(bajtok.substr(i, lf - i));
    if (!sor.empty() && sor.back() == '\r') sor.pop_back();
    sorok.push_back(sor);
    i = lf + 1;
  }
  return sorok;
}

// The decomposition section runs to the first empty line, the dependency
// section to the next one.
inline szakaszok szakaszokra(std::string_view bajtok) {
  const std::vector<std::string> sorok = sorokra(bajtok);
  szakaszok sz;
  std::size_t k = 0;
  while (k < sorok.size() && !sorok[k].empty()) sz.dekomp_sorok.push_back(sorok[k++]);
  ++k;
  while (k < sorok.size() && !sorok[k].empty()) sz.fugg_sorok.push_back(sorok[k++]);
  return sz;
}

// Reports a broken property with the bytes involved and aborts, so that
// libFuzzer keeps the input as a crash.
inline void serul(const char* mi, std::string_view a = {}, std::string_view b = {}) {
  std::fprintf(stderr, "PROPERTY BROKEN: %s\n", mi);
  std::fprintf(stderr, "%s\n%s\n", teszt::lathato(a).c_str(), teszt::lathato(b).c_str());
  std::abort();
}

}  // namespace megorzes::referencia

#endif  // MEGORZES_FUZZ_REFERENCIA_H_
