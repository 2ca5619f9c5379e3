// The names of an input as UTF-8 for the report: the bytes themselves when
// the input is UTF-8, converted from Windows-1250 otherwise (once per name).
#ifndef MEGORZES_REPORT_UTF8_NEVEK_H_
#define MEGORZES_REPORT_UTF8_NEVEK_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

class utf8_nevek {
 public:
  utf8_nevek(const bemenet& b, bool utf8);
  std::string_view operator[](std::uint32_t id) const;
  // The names joined by ",", as the program writes a line.
  std::string lista(id_szelet ids) const;
  std::string lista(const std::vector<std::uint32_t>& ids) const;

 private:
  const bemenet& b_;
  std::vector<std::string> atalakitott_;  // empty when the input is UTF-8
};

}  // namespace megorzes

#endif  // MEGORZES_REPORT_UTF8_NEVEK_H_
