#include "ellenorzes/sorelemzes.h"

#include <algorithm>

#include "ellenorzes/jelek.h"

namespace megorzes {

namespace {

// [eleje, vege) of s without the blanks at either end.
void levag(std::string_view s, std::size_t& eleje, std::size_t& vege) {
  while (eleje < vege) {
    std::size_t hossz = 0;
    if (!ures_jel(karakter(s, eleje, hossz))) break;
    eleje += hossz;
  }
  while (vege > eleje) {
    std::size_t k = vege - 1;
    while (k > eleje && (static_cast<unsigned char>(s[k]) & 0xC0) == 0x80) --k;
    std::size_t hossz = 0;
    if (!ures_jel(karakter(s, k, hossz))) break;
    vege = k;
  }
}

char zaro_par(char c) {
  switch (c) {
    case '{':
      return '}';
    case '(':
      return ')';
    case '[':
      return ']';
    default:
      return 0;
  }
}

bool zarojel(char c) { return c == '(' || c == ')' || c == '{' || c == '}' || c == '[' || c == ']'; }

bool van_zarojel(std::string_view s, std::size_t eleje, std::size_t vege) {
  for (std::size_t i = eleje; i < vege; ++i) {
    if (zarojel(s[i])) return true;
  }
  return false;
}

// Names in brackets, "{A,B}", "(A,B)" or "[A,B]", with nothing but blanks
// and commas (empty names) around them: the names inside go to [b, e), the
// first of those commas to vesszo (kNincsHely when none). A group that is
// itself written as a relation is left alone.
bool zarojelben(std::string_view c, std::size_t eleje, std::size_t vege, std::size_t& b, std::size_t& e,
                std::size_t& vesszo) {
  vesszo = kNincsHely;
  std::size_t k0 = eleje;
  std::size_t k1 = vege;
  for (;;) {
    levag(c, k0, k1);
    if (k0 < k1 && c[k0] == ',') {
      vesszo = std::min(vesszo, k0);
      ++k0;
    } else if (k0 < k1 && c[k1 - 1] == ',') {
      vesszo = vesszo == kNincsHely ? k1 - 1 : vesszo;
      --k1;
    } else {
      break;
    }
  }
  if (k1 - k0 < 2 || zaro_par(c[k0]) == 0 || c[k1 - 1] != zaro_par(c[k0])) return false;
  if (van_zarojel(c, k0 + 1, k1 - 1) ||
      c.substr(k0 + 1, k1 - k0 - 2).find_first_of("=:") != std::string_view::npos) {
    return false;
  }
  b = k0 + 1;
  e = k1 - 1;
  return true;
}

// The line written as relations: "R1(A,B)", several such groups, "R1 = A,B",
// "R1: {A,B}", or the names in brackets "{A,B}". The names of each group go
// to csoportok; false when the line is not written so.
bool relacio(std::string_view c, std::size_t eleje, std::size_t vege,
             std::vector<std::pair<std::size_t, std::size_t>>& csoportok, std::size_t& vesszo) {
  csoportok.clear();
  std::size_t zb = 0;
  std::size_t ze = 0;
  if (zarojelben(c, eleje, vege, zb, ze, vesszo)) {
    csoportok.emplace_back(zb, ze);
    return true;
  }
  vesszo = kNincsHely;
  // A group that is itself written as a relation is left alone.
  const auto egyszeru = [&c](std::size_t b, std::size_t e) {
    return !van_zarojel(c, b, e) && c.substr(b, e - b).find_first_of("=:") == std::string_view::npos;
  };
  const auto ures = [&](std::size_t& i) {
    while (i < vege && (c[i] == ' ' || c[i] == '\t')) ++i;
  };
  // Between groups (and around them) any commas, semicolons and blanks.
  const auto elvalasztok = [&](std::size_t& i) {
    while (i < vege && (c[i] == ' ' || c[i] == '\t' || c[i] == ',' || c[i] == ';')) ++i;
  };
  bool szamos = false;   // a relation name with a digit: R1
  bool vesszos = false;  // a group of several names
  std::size_t i = eleje;
  elvalasztok(i);
  while (i < vege) {
    if (!((c[i] >= 'A' && c[i] <= 'Z') || (c[i] >= 'a' && c[i] <= 'z'))) return false;
    ++i;
    while (i < vege) {
      if ((c[i] >= '0' && c[i] <= '9') || c[i] == '_') {
        szamos = szamos || c[i] != '_';
        ++i;
      } else if (vege - i >= 3 && c[i] == '\xE2' && c[i + 1] == '\x82' &&
                 static_cast<unsigned char>(c[i + 2]) >= 0x80 &&
                 static_cast<unsigned char>(c[i + 2]) <= 0x89) {
        szamos = true;  // a subscript digit, R₁
        i += 3;
      } else {
        break;
      }
    }
    ures(i);
    if (i >= vege) return false;
    std::size_t b = 0;
    std::size_t e = 0;
    if (c[i] == '(') {
      const std::size_t zaro = c.find(')', i + 1);
      if (zaro == std::string_view::npos || zaro >= vege) return false;
      b = i + 1;
      e = zaro;
      i = zaro + 1;
    } else if ((c[i] == '=' || c[i] == ':') && csoportok.empty()) {
      ++i;
      if (i < vege && c[i] == '=') ++i;  // ":="
      b = i;
      e = vege;
      elvalasztok(b);
      while (e > b && (c[e - 1] == ' ' || c[e - 1] == '\t' || c[e - 1] == ',' || c[e - 1] == ';')) --e;
      // The names may stand in brackets: R1 = {A,B}.
      std::size_t belso_eleje = 0;
      std::size_t belso_vege = 0;
      std::size_t vesszo_hely = 0;
      if (zarojelben(c, b, e, belso_eleje, belso_vege, vesszo_hely)) {
        b = belso_eleje;
        e = belso_vege;
      }
      if (b >= e) return false;
      i = vege;
    } else {
      return false;
    }
    if (!egyszeru(b, e)) return false;
    vesszos = vesszos || c.substr(b, e - b).find(',') != std::string_view::npos;
    csoportok.emplace_back(b, e);
    elvalasztok(i);
  }
  return !csoportok.empty() && (csoportok.size() >= 2 || szamos || vesszos);
}

// Whether c[eleje, vege) holds any name: a character that is neither a comma
// nor a blank.
bool van_nev(std::string_view c, std::size_t eleje, std::size_t vege) {
  std::size_t i = eleje;
  while (i < vege) {
    std::size_t hossz = 0;
    const char32_t k = karakter(c, i, hossz);
    if (k != U',' && !ures_jel(k)) return true;
    i += hossz;
  }
  return false;
}

void hozzafuz_nevek(std::string& ki, const std::vector<std::string_view>& nevek) {
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) ki += ',';
    ki += nevek[i];
  }
}

}  // namespace

void sor_elemzo::tisztitott::keszit(std::string_view t, std::size_t bom) {
  elso_vezerlo = kNincsHely;
  vezerlo = 0;
  tobb_sor = false;
  szakaszok_.clear();
  if (const std::size_t v = megorzes::elso_vezerlo(t, bom); v < t.size()) {
    std::size_t hossz = 0;
    elso_vezerlo = v;
    vezerlo = karakter(t, v, hossz);
  }
  if (elso_vezerlo == kNincsHely) {
    c_ = t.substr(bom);
    eltolas_ = bom;
    return;
  }
  // Controls other than the carriage return go; carriage returns at the end
  // go too (one more than the line reader drops); any other one stays and
  // marks a line that holds several.
  puffer_.clear();
  bool tartott = false;  // the byte before was kept
  std::size_t i = bom;
  while (i < t.size()) {
    std::size_t hossz = 0;
    const char32_t k = karakter(t, i, hossz);
    const bool tart = !vezerlo_jel(k) || k == U'\r';
    if (tart) {
      if (!tartott) szakaszok_.emplace_back(puffer_.size(), i);
      puffer_.append(t, i, hossz);
    }
    tartott = tart;
    i += hossz;
  }
  while (!puffer_.empty() && puffer_.back() == '\r') puffer_.pop_back();
  tobb_sor = puffer_.find('\r') != std::string::npos;
  c_ = puffer_;
  eltolas_ = 0;
}

std::size_t sor_elemzo::tisztitott::eredeti(std::size_t i) const {
  if (szakaszok_.empty()) return i + eltolas_;
  auto it = std::upper_bound(szakaszok_.begin(), szakaszok_.end(), std::make_pair(i, kNincsHely));
  if (it == szakaszok_.begin()) return i;
  --it;
  return it->second + (i - it->first);
}

void sor_elemzo::nevhalmaz::uj(std::size_t legfeljebb) {
  kicsi_.clear();
  for (const std::size_t i : foglalt_) helyek_[i] = std::string_view();
  foglalt_.clear();
  hash_ = legfeljebb > 16;
  if (!hash_) return;
  std::size_t meret = 64;
  while (meret < 2 * legfeljebb) meret *= 2;
  if (helyek_.size() < meret) helyek_.assign(meret, std::string_view());
  maszk_ = meret - 1;
}

bool sor_elemzo::nevhalmaz::betesz(std::string_view nev) {
  if (!hash_) {
    if (std::find(kicsi_.begin(), kicsi_.end(), nev) != kicsi_.end()) return false;
    kicsi_.push_back(nev);
    return true;
  }
  for (std::size_t i = std::hash<std::string_view>()(nev) & maszk_;; i = (i + 1) & maszk_) {
    if (helyek_[i].data() == nullptr) {
      helyek_[i] = nev;
      foglalt_.push_back(i);
      return true;
    }
    if (helyek_[i] == nev) return false;
  }
}

sor_tipus sor_elemzo::tipus(std::string_view t, std::size_t bom) {
  if (t.empty()) return sor_tipus::ures;
  tisztitott c;
  c.keszit(t, bom);
  if (c.tobb_sor) return sor_tipus::tobb_sor;
  std::size_t eleje = 0;
  std::size_t vege = c.szoveg().size();
  levag(c.szoveg(), eleje, vege);
  if (eleje == vege) return sor_tipus::szemet;
  nyil n{};
  return elso_eros_nyil(c.szoveg(), 0, n) ? sor_tipus::nyilas : sor_tipus::mas;
}

bool sor_elemzo::mar_volt(fajta f) {
  const unsigned bit = 1U << static_cast<unsigned>(f);
  const bool volt = (jelzett_ & bit) != 0;
  jelzett_ |= bit;
  return volt;
}

void sor_elemzo::jelez(fajta f, std::size_t c_hely, bool javithato, int valtozat, std::string_view idezet,
                       std::string_view idezet2) {
  nyers_eszrevetel e;
  e.f = f;
  e.hely = c_hely == kNincsHely ? kNincsHely : t_.eredeti(c_hely);
  e.valtozat = valtozat;
  e.idezet = idezet;
  e.idezet2 = idezet2;
  e.javithato = javithato;
  eszrevetelek_.push_back(e);
}

void sor_elemzo::elemez(std::string_view t, std::size_t bom, bool utf16, sor_szerep szerep,
                        const egybeirt_nevek* egybeirt, egybeirt_nevek* gyujto) {
  eszrevetelek_.clear();
  jelzett_ = 0;
  javithato_ = true;
  egybeirt_ = egybeirt;
  gyujto_ = gyujto;
  tartalom_.clear();
  t_.keszit(t, bom);
  const std::string_view c = t_.szoveg();
  if (bom > 0) {
    nyers_eszrevetel e;
    e.f = fajta::bajtsorrend_jel;
    e.hely = 0;
    e.valtozat = utf16 ? 1 : 0;
    e.javithato = true;
    eszrevetelek_.push_back(e);
  }
  if (t_.elso_vezerlo != kNincsHely) {
    nyers_eszrevetel e;
    e.f = fajta::vezerlo_karakter;
    e.hely = t_.elso_vezerlo;
    e.kar = t_.vezerlo;
    e.valtozat = t_.tobb_sor ? 1 : 0;
    e.javithato = true;
    eszrevetelek_.push_back(e);
  }
  std::size_t eleje = 0;
  std::size_t vege = c.size();
  levag(c, eleje, vege);
  if (t_.tobb_sor) {
    // The line holds several: each carriage return becomes a line break,
    // and the lines are checked once they are lines.
    tartalom_.assign(c.begin(), c.end());
    std::replace(tartalom_.begin(), tartalom_.end(), '\r', '\n');
  } else if (eleje == vege) {
    if (!c.empty()) jelez(fajta::ures_nev, 0, true, szerep == sor_szerep::dekomp ? 2 : 3);  // blanks only
    // tartalom_ stays empty: the line goes.
  } else if (szerep == sor_szerep::dekomp) {
    dekomp(c);
  } else if (szerep == sor_szerep::dekomp_nyillal) {
    nyil n{};
    elso_eros_nyil(c, 0, n);
    jelez(fajta::nyil_a_reszsemak_kozt, n.eleje, false, 1);
    tartalom_.assign(c.begin(), c.end());
  } else {
    fugg(c);
    if (szerep == sor_szerep::fugg_ures_sor_ele) {
      nyil n{};
      elso_eros_nyil(c, 0, n);
      jelez(fajta::nyil_a_reszsemak_kozt, n.eleje, true, 0);
    }
  }
  if (javithato_ && !t_.tobb_sor && eleje < vege && szerep != sor_szerep::dekomp_nyillal &&
      gyujto_ == nullptr && !beagyazott_ && tartalom_ != c) {
    veglegesit(szerep);
  }
  if (!javithato_) {
    tartalom_.assign(c.begin(), c.end());
    for (nyers_eszrevetel& e : eszrevetelek_) {
      if (e.f != fajta::bajtsorrend_jel && e.f != fajta::vezerlo_karakter) e.javithato = false;
    }
  }
  javitas_.clear();
  if (szerep == sor_szerep::fugg_ures_sor_ele) {
    javitas_ = "\n";
    for (nyers_eszrevetel& e : eszrevetelek_) {
      if (e.f == fajta::nyil_a_reszsemak_kozt) e.javithato = true;
    }
  }
  javitas_ += tartalom_;
  van_javitas_ = javitas_ != t;
  if (!van_javitas_) {
    for (nyers_eszrevetel& e : eszrevetelek_) e.javithato = false;
  }
  // Findings in the order of the kinds, each kind once per line.
  std::stable_sort(eszrevetelek_.begin(), eszrevetelek_.end(),
                   [](const nyers_eszrevetel& a, const nyers_eszrevetel& b) { return a.f < b.f; });
}

void sor_elemzo::veglegesit(sor_szerep szerep) {
  if (!belso_) {
    belso_ = std::make_unique<sor_elemzo>();
    belso_->beagyazott_ = true;
  }
  // The pieces are read with the same spellings meant: a name a fix makes
  // (a letter split off, a name unpacked) is written as the others are.
  belso_->kis_nagy_ = kis_nagy_;
  belso_->kis_nagy_gyujto_ = nullptr;
  const sor_szerep darab = szerep == sor_szerep::dekomp ? sor_szerep::dekomp : sor_szerep::fugg;
  std::string uj;
  for (int kor = 0; kor < 4; ++kor) {
    bool valtozott = false;
    uj.clear();
    std::size_t eleje = 0;
    while (eleje <= tartalom_.size() && !tartalom_.empty()) {
      std::size_t vege = tartalom_.find('\n', eleje);
      if (vege == std::string::npos) vege = tartalom_.size();
      const std::string_view d(tartalom_.data() + eleje, vege - eleje);
      belso_->elemez(d, 0, false, darab, egybeirt_, nullptr);
      const std::string_view kesz = belso_->van_javitas() ? std::string_view(belso_->javitas()) : d;
      valtozott = valtozott || belso_->van_javitas();
      if (!kesz.empty()) {
        if (!uj.empty()) uj += '\n';
        uj += kesz;
      }
      eleje = vege + 1;
    }
    if (!valtozott) return;
    tartalom_.swap(uj);
  }
}

void sor_elemzo::dekomp(std::string_view c) {
  std::size_t eleje = 0;
  std::size_t vege = c.size();
  levag(c, eleje, vege);
  std::vector<std::pair<std::size_t, std::size_t>> csoportok;
  std::size_t vesszo = kNincsHely;
  if (relacio(c, eleje, vege, csoportok, vesszo)) {
    jelez(fajta::relacios_jeloles, eleje, true, 0);
    if (vesszo != kNincsHely && !mar_volt(fajta::ures_nev)) jelez(fajta::ures_nev, vesszo, true, 0);
  } else {
    csoportok.assign(1, {0, c.size()});
  }
  bool elso = true;
  for (const auto& [b, e] : csoportok) {
    nevek(c, b, e, false);
    if (nevek_.empty()) continue;  // nothing left of the group: it goes
    if (!elso) tartalom_ += '\n';
    elso = false;
    hozzafuz_nevek(tartalom_, nevek_);
  }
}

void sor_elemzo::fugg(std::string_view c) {
  const std::size_t kotojel = c.find('-');
  nyil n{};
  if (elso_eros_nyil(c, 0, n)) {
    if (n.t == nyil::hasonmas) {
      jelez(fajta::nyil_hasonmas, n.eleje, true, 0, c.substr(n.eleje, n.vege - n.eleje));
    }
    // A "-" before the arrow: the program takes it for the arrow. Whether
    // it belongs to a name or to a broken arrow is the author's to say, so
    // the line is not rewritten.
    if (kotojel < n.eleje) {
      jelez(fajta::kotojel_a_nevben, kotojel, false);
      javithato_ = false;
    }
  } else if (kotojel != std::string_view::npos) {
    // Dashes of other kinds just before it go with it ("–-" becomes "->").
    const std::size_t eleje = kotojelek_eleje(c, 0, kotojel);
    n = {eleje, kotojel + 1, nyil::kotojel};
    jelez(fajta::nyil_hasonmas, eleje, true, 1, c.substr(eleje, kotojel + 1 - eleje));
  } else if (const std::size_t kacsa = c.find('>'); kacsa != std::string_view::npos) {
    n = {kacsa, kacsa + 1, nyil::kacsacsor};
    jelez(fajta::nyil_hasonmas, kacsa, true, 2, c.substr(kacsa, 1));
  } else {
    jelez(fajta::nincs_nyil, kNincsHely, false);
    javithato_ = false;
    return;
  }
  // More arrows: several dependencies on one line.
  std::vector<nyil> nyilak{n};
  nyil tovabbi{};
  while (elso_eros_nyil(c, nyilak.back().vege, tovabbi)) nyilak.push_back(tovabbi);
  if (nyilak.size() > 1) jelez(fajta::tobb_nyil, nyilak[1].eleje, true);
  // Dependency k runs from the end of its left part to the start of its
  // right part; between two arrows the last "," or ";" divides the right
  // side of one from the left side of the next (a chain A->B->C without
  // one: B is both).
  std::size_t bal_eleje = 0;
  std::size_t bal_vege = nyilak[0].eleje;
  for (std::size_t k = 0; k < nyilak.size(); ++k) {
    std::size_t jobb_eleje = nyilak[k].vege;
    std::size_t jobb_vege = c.size();
    std::size_t kov_eleje = 0;
    std::size_t kov_vege = 0;
    if (k + 1 < nyilak.size()) {
      jobb_vege = nyilak[k + 1].eleje;
      const std::string_view koz = c.substr(jobb_eleje, jobb_vege - jobb_eleje);
      const std::size_t hatar = koz.find_last_of(",;");
      if (hatar == std::string_view::npos) {
        kov_eleje = jobb_eleje;
        kov_vege = jobb_vege;
      } else {
        kov_eleje = jobb_eleje + hatar + 1;
        kov_vege = jobb_vege;
        jobb_vege = jobb_eleje + hatar;
      }
    }
    if (k > 0) tartalom_ += '\n';
    const bool bal = oldal(c, bal_eleje, bal_vege, bal_eleje, true, tartalom_);
    // A left side that ends in a dash or "=" would make a look-alike of the
    // arrow written after it.
    if (!tartalom_.empty()) {
      std::size_t u = tartalom_.size() - 1;
      while (u > 0 && (static_cast<unsigned char>(tartalom_[u]) & 0xC0) == 0x80) --u;
      std::size_t hossz = 0;
      const char32_t utolso = karakter(tartalom_, u, hossz);
      if (kotojel_szeru(utolso) || utolso == U'=') javithato_ = false;
    }
    tartalom_ += "->";
    const bool jobb = oldal(c, jobb_eleje, jobb_vege, nyilak[k].eleje, false, tartalom_);
    if (!bal || !jobb) javithato_ = false;
    bal_eleje = kov_eleje;
    bal_vege = kov_vege;
  }
}

bool sor_elemzo::oldal(std::string_view c, std::size_t eleje, std::size_t vege, std::size_t ures_hely,
                       bool bal, std::string& ki) {
  std::size_t b = 0;
  std::size_t e = 0;
  std::size_t vesszo = kNincsHely;
  if (zarojelben(c, eleje, vege, b, e, vesszo)) {
    if (!mar_volt(fajta::relacios_jeloles)) jelez(fajta::relacios_jeloles, b - 1, true, 1);
    if (vesszo != kNincsHely && !mar_volt(fajta::ures_nev)) jelez(fajta::ures_nev, vesszo, true, 0);
    eleje = b;
    vege = e;
  }
  if (!van_nev(c, eleje, vege)) {
    if (!mar_volt(fajta::ures_oldal)) jelez(fajta::ures_oldal, ures_hely, false, bal ? 0 : 1);
    return false;
  }
  nevek(c, eleje, vege, true);
  hozzafuz_nevek(ki, nevek_);
  return true;
}

std::string_view sor_elemzo::szandekolt_iras(std::string_view nev, std::size_t c_hely) {
  const kis_nagy_betu::elteres* eltero = kis_nagy_ != nullptr ? kis_nagy_->keres(nev) : nullptr;
  if (eltero == nullptr) return nev;
  // One finding a line: the first whose spelling the line's rewrite fixes,
  // else the first.
  const bool volt = mar_volt(fajta::kis_nagy_betu);
  if (!volt || (eltero->javit && !eszrevetelek_[kis_nagy_hely_].javithato)) {
    jelez(fajta::kis_nagy_betu, c_hely, eltero->javit, eltero->javit ? (eltero->reszsemakbol ? 0 : 1) : 2,
          nev, eltero->masik);
    eszrevetelek_.back().szam = eltero->masik_sora;
    if (volt) {
      eszrevetelek_[kis_nagy_hely_] = eszrevetelek_.back();
      eszrevetelek_.pop_back();
    } else {
      kis_nagy_hely_ = eszrevetelek_.size() - 1;
    }
  }
  return eltero->javit ? eltero->masik : nev;
}

void sor_elemzo::nevek(std::string_view c, std::size_t eleje, std::size_t vege, bool oldal) {
  nevek_.clear();
  // At most one name more than commas; names run together add letters,
  // at most the 52 ASCII ones.
  const auto kezd = c.begin() + static_cast<std::ptrdiff_t>(eleje);
  const auto zar = c.begin() + static_cast<std::ptrdiff_t>(vege);
  // A comma look-alike is a character beyond ASCII: only such a list is
  // read character by character.
  const bool ascii = std::none_of(kezd, zar, [](char ch) { return static_cast<unsigned char>(ch) >= 0x80; });
  const auto kov_vesszo = [&](std::size_t i, std::size_t& hossz) {
    hossz = 1;
    if (ascii) return std::min(c.find(',', i), vege);
    while (i < vege) {
      if (c[i] == ',') {
        hossz = 1;
        return i;
      }
      const char32_t k = karakter(c, i, hossz);
      if (vesszo_szeru(k)) return i;
      i += hossz;
    }
    hossz = 1;
    return vege;
  };
  std::size_t db = 1 + static_cast<std::size_t>(std::count(kezd, zar, ','));
  if (!ascii) {
    std::size_t h = 0;
    for (std::size_t i = kov_vesszo(eleje, h); i < vege; i = kov_vesszo(i + h, h)) db += c[i] == ',' ? 0 : 1;
  }
  if (gyujto_ == nullptr) irt_.uj(db);
  // A spelling is counted once a list, as the rewritten list holds it.
  if (kis_nagy_gyujto_ != nullptr) kis_nagy_gyujto_->lista();
  // The names kept are the names written, each once, until a name is split
  // into letters: from then on they go through a set of their own.
  bool bontott = false;
  const auto megtart = [&](std::string_view nev) {
    if (uj_.betesz(nev)) nevek_.push_back(nev);
  };
  std::size_t a = eleje;
  for (;;) {
    std::size_t hossz = 1;
    const std::size_t b = kov_vesszo(a, hossz);
    if (b < vege && c[b] != ',' && !mar_volt(fajta::vesszo_hasonmas)) {
      jelez(fajta::vesszo_hasonmas, b, true, 0, c.substr(b, hossz));
    }
    std::size_t k0 = a;
    std::size_t k1 = b;
    levag(c, k0, k1);
    if (k0 == k1) {
      // An empty name: shown at the comma that makes it.
      if (!mar_volt(fajta::ures_nev)) {
        std::size_t hol = a;
        if (hol >= c.size() || (hol == b && b == vege && hol > 0)) hol = hol > 0 ? hol - 1 : 0;
        jelez(fajta::ures_nev, hol, true, b > a ? 1 : 0);
      }
    } else {
      std::string_view nev = c.substr(k0, k1 - k0);
      if ((k0 > a || k1 < b) && !mar_volt(fajta::szokoz_a_nev_szelen)) {
        const std::size_t szel = k0 > a ? a : k1;
        jelez(fajta::szokoz_a_nev_szelen, szel, true, 0, c.substr(a, b - a), nev);
        std::size_t h = 0;
        eszrevetelek_.back().kar = karakter(c, szel, h);  // the blank: a tab is told apart
      }
      const std::string_view irva = nev;
      nev = szandekolt_iras(nev, k0);
      if (gyujto_ != nullptr) {
        gyujto_->felvesz(nev);  // the first pass wants only the names
        if (kis_nagy_gyujto_ != nullptr) kis_nagy_gyujto_->felvesz(nev);
      } else if (egybeirt_ != nullptr && egybeirt_->egybeirt(nev)) {
        if (!mar_volt(fajta::egybeirt_nevek)) jelez(fajta::egybeirt_nevek, k0, true, 0, nev);
        if (!bontott) {
          bontott = true;
          uj_.uj(db + 52);
          for (const std::string_view n : nevek_) uj_.betesz(n);
        }
        // Its letters as the case rewrite writes the name (the same length:
        // ASCII letters), each in the spelling meant where it is another.
        for (std::size_t i = 0; i < nev.size(); ++i) {
          if (nev[i] != ' ' && nev[i] != ';') megtart(szandekolt_iras(nev.substr(i, 1), k0 + i));
        }
      } else {
        const bool uj = irt_.betesz(irva);
        if (!uj && !mar_volt(fajta::ismetelt_nev)) jelez(fajta::ismetelt_nev, k0, true, oldal ? 1 : 0, nev);
        if (bontott) {
          megtart(nev);
        } else if (uj) {
          nevek_.push_back(nev);
        }
      }
    }
    if (b >= vege) break;
    a = b + hossz;
  }
}

}  // namespace megorzes
