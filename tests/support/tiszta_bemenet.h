// Random inputs that mean exactly what the program reads, for the tests that
// expect no finding from the input checks: distinct names in every sub-schema
// and on every side, none empty or with blanks at its edges, no arrow but
// "->", the empty line between the sections, at least one dependency. Names
// come in one of several styles (single letters, letters with digits, words
// with accents or inner blanks, hyphens in sub-schema names), UTF-8 or
// Windows-1250; line ends LF or CR LF, the last one sometimes left out.
#ifndef MEGORZES_TESTS_SUPPORT_TISZTA_BEMENET_H_
#define MEGORZES_TESTS_SUPPORT_TISZTA_BEMENET_H_

#include <algorithm>
#include <string>
#include <vector>

#include "support/veletlen.h"

namespace megorzes::teszt {

inline std::string tiszta_bemenet(veletlen& v) {
  static const std::vector<std::string> kNagybetuk = {"A", "B", "C", "D", "E", "F", "G", "H", "K", "X"};
  static const std::vector<std::string> kKisbetuk = {"a", "b", "c", "d", "e", "f", "g", "x"};
  static const std::vector<std::string> kSzamos = {"A1", "A2", "b7", "x12", "R2D2", "n0", "k_1", "K99"};
  static const std::vector<std::string> kSzavak = {
      "Név", "Város",   "Irányítószám", "Utca",      "Születési dátum",
      "Kor", "Öröklés", "ÁFA kulcs",    "Termék ár", "Ügyfél"};
  // The same words in Windows-1250 bytes.
  static const std::vector<std::string> kSzavak1250 = {"N\xE9v",
                                                       "V\xE1ros",
                                                       "Ir\xE1ny\xEDt\xF3sz\xE1m",
                                                       "Utca",
                                                       "Sz\xFClet\xE9si d\xE1tum",
                                                       "Kor",
                                                       "\xD6r\xF6kl\xE9s",
                                                       "\xC1\x46\x41 kulcs",
                                                       "Term\xE9k \xE1r",
                                                       "\xDCgyf\xE9l"};
  static const std::vector<std::string> kKotojeles = {"Szül-dátum", "e-mail", "Kód-2"};

  const std::uint32_t stilus = v.alatt(6);
  std::vector<std::string> keszlet;
  switch (stilus) {
    case 0:
      keszlet = kNagybetuk;
      break;
    case 1:
      keszlet = kKisbetuk;
      break;
    case 2:
      keszlet = kSzamos;
      break;
    case 3:
      keszlet = kSzavak;
      break;
    case 4:
      keszlet = kSzavak1250;
      break;
    default:  // single letters beside names that are not letters alone
      keszlet = kNagybetuk;
      keszlet.insert(keszlet.end(), kSzamos.begin(), kSzamos.end());
      keszlet.insert(keszlet.end(), kSzavak.begin(), kSzavak.end());
      break;
  }
  std::vector<std::string> nevek =
      v.valaszt(keszlet, 2 + v.alatt(static_cast<std::uint32_t>(keszlet.size()) - 1));
  // Hyphens only in sub-schema names: in a dependency's left side the
  // first "-" is the arrow.
  std::vector<std::string> reszsema_nevek = nevek;
  if (stilus == 3 && v.esely(50)) reszsema_nevek.push_back(v.egy(kKotojeles));

  const std::string sorveg = v.esely(30) ? "\r\n" : "\n";
  const auto lista = [&](const std::vector<std::string>& l) {
    std::string s;
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i > 0) s += ',';
      s += l[i];
    }
    return s;
  };
  std::string ki;
  const auto hany = [&](const std::vector<std::string>& l, std::uint32_t legfeljebb) {
    return 1 + v.alatt(std::min<std::uint32_t>(static_cast<std::uint32_t>(l.size()), legfeljebb));
  };
  for (std::uint32_t r = 1 + v.alatt(5); r > 0; --r) {
    ki += lista(v.valaszt(reszsema_nevek, hany(reszsema_nevek, 6))) + sorveg;
  }
  ki += sorveg;
  const std::uint32_t m = 1 + v.alatt(8);
  for (std::uint32_t d = 0; d < m; ++d) {
    ki += lista(v.valaszt(nevek, hany(nevek, 3))) + "->" + lista(v.valaszt(nevek, hany(nevek, 3)));
    if (d + 1 < m || v.esely(80)) ki += sorveg;
  }
  if (ki.size() >= sorveg.size() && ki.compare(ki.size() - sorveg.size(), sorveg.size(), sorveg) == 0) {
    for (std::uint32_t u = v.alatt(3); u > 0; --u) ki += sorveg;  // empty lines at the end
  }
  return ki;
}

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_SUPPORT_TISZTA_BEMENET_H_
