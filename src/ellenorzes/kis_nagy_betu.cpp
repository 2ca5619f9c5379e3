#include "ellenorzes/kis_nagy_betu.h"

#include <algorithm>
#include <utility>

#include "ellenorzes/jelek.h"

namespace megorzes {

namespace {

// The lower-case pair of c, or c.
char32_t kisbetu(char32_t c) {
  if (c >= U'A' && c <= U'Z') return c + 0x20;
  if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return c + 0x20;
  // Latin Extended-A: upper case even, lower odd, but odd upper for
  // 0x139-0x148 and 0x179-0x17E; 0x130, 0x131, 0x138, 0x149, 0x17F alone.
  if ((c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177)) {
    return c % 2 == 0 ? c + 1 : c;
  }
  if ((c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E)) return c % 2 == 1 ? c + 1 : c;
  if (c == 0x178) return 0xFF;
  return c;
}

constexpr std::uint64_t kFnvAlap = 14695981039346656037ULL;
constexpr std::uint64_t kFnvSzorzo = 1099511628211ULL;

void kever(std::uint64_t& h, std::uint32_t x) {
  h ^= x;
  h *= kFnvSzorzo;
}

// The hashes of the text and of the folded text; false when the name has
// no character that can have a case pair (no letter, nothing beyond ASCII).
bool hasitok(std::string_view nev, std::uint64_t& pontos, std::uint64_t& hajtott) {
  pontos = kFnvAlap;
  hajtott = kFnvAlap;
  bool betu = false;
  for (std::size_t i = 0; i < nev.size();) {
    const auto b = static_cast<unsigned char>(nev[i]);
    if (b < 0x80) {
      const bool nagy = b >= 'A' && b <= 'Z';
      betu = betu || nagy || (b >= 'a' && b <= 'z');
      kever(pontos, b);
      kever(hajtott, nagy ? b + 0x20U : b);
      ++i;
      continue;
    }
    betu = true;
    std::size_t hossz = 0;
    const char32_t c = karakter(nev, i, hossz);
    kever(pontos, c);
    kever(hajtott, kisbetu(c));
    i += hossz;
  }
  return betu;
}

}  // namespace

void kis_nagy_betu::felvesz(std::string_view nev) {
  std::uint64_t pontos = 0;
  std::uint64_t hajtott = 0;
  if (!hasitok(nev, pontos, hajtott)) return;
  if (lezarva_) {
    // The texts of the spellings of a group, once each.
    const auto hol = tobb_.find(hajtott);
    if (hol == tobb_.end()) return;
    for (iras& i : hol->second) {
      if (i.pontos == pontos && i.szoveg.empty()) i.szoveg = std::string(nev);
    }
    return;
  }
  const auto [hol, uj] = elso_.try_emplace(hajtott);
  iras* i = &hol->second;
  if (uj) {
    i->pontos = pontos;
    i->elso_sor = sor_;
  } else if (i->pontos != pontos) {
    std::vector<iras>& l = tobb_[hajtott];
    if (l.empty()) l.push_back(*i);
    const auto m = std::find_if(l.begin(), l.end(), [&](const iras& x) { return x.pontos == pontos; });
    if (m == l.end()) {
      l.emplace_back();
      i = &l.back();
      i->pontos = pontos;
      i->elso_sor = sor_;
    } else {
      i = &*m;
    }
  } else if (const auto t = tobb_.find(hajtott); t != tobb_.end()) {
    i = &t->second.front();  // the first spelling's counts live in the group now
  }
  if (i->lista == lista_ && lista_ != 0) return;
  i->lista = lista_;
  ++i->db;
  if (dekomp_) ++i->dekomp_db;
}

bool kis_nagy_betu::lezar() {
  lezarva_ = true;
  for (auto& [hajtott, l] : tobb_) {
    std::sort(l.begin(), l.end(), [](const iras& a, const iras& b) { return a.elso_sor < b.elso_sor; });
    // The spelling meant: the one the sub-schemas use alone, else the one
    // written strictly most often.
    std::size_t meant = l.size();
    std::size_t dekompban = 0;
    for (std::size_t x = 0; x < l.size(); ++x) {
      if (l[x].dekomp_db > 0) {
        ++dekompban;
        meant = x;
      }
    }
    const bool reszsemakbol = dekompban == 1;
    if (!reszsemakbol) {
      meant = l.size();
      std::size_t legtobb = 0;
      bool egyedul = false;
      for (std::size_t x = 0; x < l.size(); ++x) {
        if (l[x].db > legtobb) {
          legtobb = l[x].db;
          meant = x;
          egyedul = true;
        } else if (l[x].db == legtobb) {
          egyedul = false;
        }
      }
      if (!egyedul) meant = l.size();
    }
    // Without one meant, every spelling but the first is flagged against it.
    const std::size_t masik = meant < l.size() ? meant : 0;
    for (std::size_t x = 0; x < l.size(); ++x) {
      if (x == masik) continue;
      l[x].jelzett = true;
      l[x].masik = masik;
      l[x].e.masik_sora = l[masik].elso_sor;
      l[x].e.javit = meant < l.size();
      l[x].e.reszsemakbol = reszsemakbol;
    }
    van_jelzett_ = true;
  }
  return van_jelzett_;
}

void kis_nagy_betu::szovegek_kesz() {
  for (auto& [hajtott, l] : tobb_) {
    for (iras& i : l) {
      if (i.jelzett) i.e.masik = l[i.masik].szoveg;
    }
  }
}

const kis_nagy_betu::elteres* kis_nagy_betu::keres(std::string_view nev) const {
  if (!van_jelzett_) return nullptr;
  std::uint64_t pontos = 0;
  std::uint64_t hajtott = 0;
  if (!hasitok(nev, pontos, hajtott)) return nullptr;
  const auto hol = tobb_.find(hajtott);
  if (hol == tobb_.end()) return nullptr;
  for (const iras& i : hol->second) {
    if (i.pontos == pontos && i.jelzett) return &i.e;
  }
  return nullptr;
}

}  // namespace megorzes
