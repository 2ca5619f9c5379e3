/*
 * Gives a name's UTF-8 text by its id: names are converted from Windows-1250 once, in the
 * constructor, or read straight from the input, which must outlive the object.
 */
#include "report/utf8_nevek.h"

#include "io/kodolas.h"

namespace megorzes {

utf8_nevek::utf8_nevek(const bemenet& b, bool utf8) : b_(b) {
  if (utf8) return;
  atalakitott_.reserve(b.nevek.size());
  for (std::uint32_t id = 0; id < b.nevek.size(); ++id) atalakitott_.push_back(cp1250_utf8(b.nevek.nev(id)));
}

std::string_view utf8_nevek::operator[](std::uint32_t id) const {
  // The id indexes directly, so it must be below the name count.
  return atalakitott_.empty() ? b_.nevek.nev(id) : std::string_view(atalakitott_[id]);
}

std::string utf8_nevek::lista(id_szelet ids) const {
  std::string s;
  bool elso = true;
  for (const std::uint32_t id : ids) {
    if (!elso) s += ',';
    elso = false;
    s += (*this)[id];
  }
  return s;
}

std::string utf8_nevek::lista(const std::vector<std::uint32_t>& ids) const {
  return lista(id_szelet{ids.data(), ids.data() + ids.size()});
}

}  // namespace megorzes
