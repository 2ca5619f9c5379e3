#include "ellenorzes/kis_nagy_betu.h"

#include <algorithm>
#include <utility>

#include "ellenorzes/jelek.h"

namespace megorzes {

namespace {

// The lower-case pair of c, or c.
char32_t kisbetu(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if ((c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  // Latin Extended-A: upper case even, lower odd, but for 0x139-0x148 and
  // 0x179-0x17E (odd upper), and 0x130, 0x131, 0x138, 0x149, 0x17F alone.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
    return (c % 2 == 0) ? c + 1 : c;
  }
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return (c % 2 == 1) ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  return c;
}

void utf8_ir(std::string& ki, char32_t c) {
  if (c < 0x80) {
    ki += static_cast<char>(c);
  } else if (c < 0x800) {
    ki += static_cast<char>(0xC0 | (c >> 6));
    ki += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    ki += static_cast<char>(0xE0 | (c >> 12));
    ki += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    ki += static_cast<char>(0xF0 | (c >> 18));
    ki += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    ki += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    ki += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Whether nev may have a letter with a case pair: an ASCII letter or a
// character beyond ASCII.
bool van_betu(std::string_view nev) {
  return std::any_of(nev.begin(), nev.end(), [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return b >= 0x80 || (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
  });
}

}  // namespace

std::string kisbetusen(std::string_view nev) {
  std::string ki;
  ki.reserve(nev.size());
  for (std::size_t i = 0; i < nev.size();) {
    std::size_t hossz = 0;
    const char32_t c = karakter(nev, i, hossz);
    if (c < 0x80) {
      ki += static_cast<char>(kisbetu(c));
    } else {
      utf8_ir(ki, kisbetu(c));
    }
    i += hossz;
  }
  return ki;
}

void kis_nagy_betu::felvesz(std::string_view nev) {
  if (!van_betu(nev)) return;
  auto [hol, uj] = irasok_.try_emplace(std::string(nev));
  iras& i = hol->second;
  if (uj) i.elso_sor = sor_;
  ++i.db;
  if (dekomp_) ++i.dekomp_db;
}

void kis_nagy_betu::lezar() {
  // The spellings of each folded name, in the order of their first line.
  std::unordered_map<std::string, std::vector<std::pair<const std::string*, iras*>>> csoportok;
  for (auto& [nev, i] : irasok_) csoportok[kisbetusen(nev)].emplace_back(&nev, &i);
  for (auto& [kulcs, l] : csoportok) {
    if (l.size() < 2) continue;
    std::sort(l.begin(), l.end(), [](const auto& a, const auto& b) {
      return a.second->elso_sor != b.second->elso_sor ? a.second->elso_sor < b.second->elso_sor
                                                      : *a.first < *b.first;
    });
    // The spelling meant: the one the sub-schemas use alone, else the one
    // written strictly most often.
    std::size_t meant = l.size();
    bool reszsemakbol = false;
    std::size_t dekompban = 0;
    for (std::size_t x = 0; x < l.size(); ++x) {
      if (l[x].second->dekomp_db > 0) {
        ++dekompban;
        meant = x;
      }
    }
    if (dekompban == 1) {
      reszsemakbol = true;
    } else {
      meant = l.size();
      std::size_t legtobb = 0;
      bool egyedul = false;
      for (std::size_t x = 0; x < l.size(); ++x) {
        if (l[x].second->db > legtobb) {
          legtobb = l[x].second->db;
          meant = x;
          egyedul = true;
        } else if (l[x].second->db == legtobb) {
          egyedul = false;
        }
      }
      if (!egyedul) meant = l.size();
    }
    // Without one meant, every spelling but the first is flagged against it.
    const std::size_t masik = meant < l.size() ? meant : 0;
    for (std::size_t x = 0; x < l.size(); ++x) {
      if (x == masik) continue;
      iras& i = *l[x].second;
      i.jelzett = true;
      van_jelzett_ = true;
      i.e.masik = *l[masik].first;
      i.e.masik_sora = l[masik].second->elso_sor;
      i.e.javit = meant < l.size();
      i.e.reszsemakbol = reszsemakbol;
    }
  }
}

const kis_nagy_betu::elteres* kis_nagy_betu::keres(std::string_view nev) const {
  if (!van_jelzett_) return nullptr;
  const auto hol = irasok_.find(std::string(nev));
  if (hol == irasok_.end() || !hol->second.jelzett) return nullptr;
  return &hol->second.e;
}

}  // namespace megorzes
