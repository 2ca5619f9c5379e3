#include "ellenorzes/ellenorzo.h"

#include <algorithm>
#include <array>

#include "ellenorzes/bemenet_kodolasa.h"
#include "ellenorzes/egybeirt_nevek.h"
#include "ellenorzes/jelek.h"
#include "ellenorzes/kis_nagy_betu.h"
#include "ellenorzes/sorelemzes.h"
#include "ellenorzes/szerkezet.h"
#include "ellenorzes/uzenetek.h"
#include "io/kodolas.h"
#include "io/sor_olvaso.h"

namespace megorzes {

namespace {

// The lines of the input decoded as the report decodes them.
class dekodolo {
 public:
  explicit dekodolo(bool utf8) : utf8_(utf8) {}
  std::string_view operator()(std::string_view sor) {
    if (utf8_ && ervenyes_utf8(sor)) return sor;
    puffer_ = utf8_ ? utf8_vagy_cp1250(sor) : cp1250_utf8(sor);
    return puffer_;
  }

 private:
  bool utf8_;
  std::string puffer_;
};

// Walks the input in the passes the checks need and hands every finding,
// and every line's rewrite, to the visitor:
//   eszrevetel(line, decoded line, raw finding, the line's rewrite or null)
//   javitas(line, rewrite)
template <class Latogato>
void vegigmegy(std::string_view bajtok, Latogato& l) {
  const bool utf8 = utf8_bemenet(bajtok);
  dekodolo dek(utf8);
  // A byte order mark: UTF-8's, or UTF-16's in either byte order.
  std::size_t bom_bajt = 0;
  bool utf16 = false;
  if (bajtok.substr(0, 3) == "\xEF\xBB\xBF") {
    // (An editor that added one to a file that had one already: all go.)
    while (bajtok.substr(bom_bajt, 3) == "\xEF\xBB\xBF") bom_bajt += 3;
  } else if (bajtok.substr(0, 2) == "\xFF\xFE" || bajtok.substr(0, 2) == "\xFE\xFF") {
    bom_bajt = 2;
    utf16 = true;
  }
  const std::size_t bom = bom_bajt == 0 ? 0 : dek(bajtok.substr(0, bom_bajt)).size();
  const auto bomja = [bom](std::size_t k) { return k == 1 ? bom : 0; };

  // The sections meant, from the type of each line (kept for the passes
  // after: one byte a line).
  szerkezet sz;
  std::vector<sor_tipus> tipusok;
  {
    sor_olvaso o(bajtok);
    std::string_view sor;
    for (std::size_t k = 1; !sz.kesz() && o.kovetkezo(sor); ++k) {
      tipusok.push_back(sor_elemzo::tipus(dek(sor), bomja(k)));
      sz.sor(k, tipusok.back());
    }
    sz.vege();
  }
  const std::size_t utolso = std::min(sz.utolso_fontos(), tipusok.size());
  const auto elemzo_szerep = [](szerkezet::szerep s, sor_szerep& ki) {
    switch (s) {
      case szerkezet::szerep::dekomp:
        ki = sor_szerep::dekomp;
        return true;
      case szerkezet::szerep::dekomp_nyillal:
        ki = sor_szerep::dekomp_nyillal;
        return true;
      case szerkezet::szerep::fugg:
        ki = sor_szerep::fugg;
        return true;
      case szerkezet::szerep::fugg_ures_sor_ele:
        ki = sor_szerep::fugg_ures_sor_ele;
        return true;
      default:
        return false;
    }
  };

  sor_elemzo e;
  // Every name meant, for the names that look run together; and whether a
  // line read holds several (carriage returns inside). The sections are
  // then known only once those lines are split, so they are the only lines
  // rewritten: the checks run again on the result.
  egybeirt_nevek nevek;
  kis_nagy_betu kis_nagy;
  bool tobb_soros = false;
  // Then, only when names differ only in case, once more for their texts,
  // and once more for the names run together: those are told by the other
  // names as the suggestions write them, each in the spelling meant.
  e.kis_nagy_betu_beallit(nullptr, &kis_nagy);
  for (int kor = 0; kor < 3; ++kor) {
    if (kor == 2) {
      nevek = egybeirt_nevek();
      e.kis_nagy_betu_beallit(&kis_nagy, nullptr);
    }
    sor_olvaso o(bajtok);
    std::string_view sor;
    for (std::size_t k = 1; k <= utolso && o.kovetkezo(sor); ++k) {
      const sor_tipus tipus = tipusok[k - 1];
      sor_szerep szerep{};
      if (!elemzo_szerep(sz.szerepe(k, tipus), szerep)) continue;
      tobb_soros = tobb_soros || tipus == sor_tipus::tobb_sor;
      kis_nagy.sor(k, szerep == sor_szerep::dekomp || szerep == sor_szerep::dekomp_nyillal);
      e.elemez(dek(sor), bomja(k), utf16, szerep, nullptr, &nevek);
    }
    if (kor == 1) {
      kis_nagy.szovegek_kesz();
    } else if (kor == 0 && !kis_nagy.lezar()) {
      break;
    }
  }
  e.kis_nagy_betu_beallit(&kis_nagy, nullptr);

  // The findings.
  const std::string torles;
  const auto szerkezeti = [&](std::size_t k, std::string_view t, fajta f, int valtozat, bool javit) {
    nyers_eszrevetel n;
    n.f = f;
    n.valtozat = valtozat;
    n.szam = sz.athelyezes();
    n.javithato = javit && !tobb_soros;
    l.eszrevetel(k, t, n, n.javithato ? &torles : nullptr);
    if (n.javithato) l.javitas(k, torles);
  };
  if (sz.ures_bemenet()) {
    nyers_eszrevetel n;
    n.f = fajta::ures_bemenet;
    l.eszrevetel(1, std::string_view(), n, nullptr);
    return;
  }
  if (sz.ures_dekomp()) {
    nyers_eszrevetel n;
    n.f = fajta::kezdo_ures_sor;
    n.valtozat = 1;
    l.eszrevetel(1, std::string_view(), n, nullptr);
  }
  sor_olvaso o(bajtok);
  std::string_view sor;
  for (std::size_t k = 1; k <= utolso && o.kovetkezo(sor); ++k) {
    const sor_tipus tipus = tipusok[k - 1];
    const szerkezet::szerep s = sz.szerepe(k, tipus);
    if (s == szerkezet::szerep::semmi) continue;
    const std::string_view t = dek(sor);
    sor_szerep szerep{};
    if (elemzo_szerep(s, szerep)) {
      e.elemez(t, bomja(k), utf16, szerep, &nevek, nullptr);
      const bool javithato = !tobb_soros || tipus == sor_tipus::tobb_sor;
      const std::string* javitas = javithato && e.van_javitas() ? &e.javitas() : nullptr;
      for (const nyers_eszrevetel& n : e.eszrevetelek())
        l.eszrevetel(k, t, n, n.javithato ? javitas : nullptr);
      if (javitas != nullptr) l.javitas(k, *javitas);
      continue;
    }
    switch (s) {
      case szerkezet::szerep::torlendo_kezdo:
        szerkezeti(k, t, fajta::kezdo_ures_sor, 0, true);
        break;
      case szerkezet::szerep::torlendo_koztes:
        szerkezeti(k, t, fajta::nyil_a_reszsemak_kozt, 2, true);
        break;
      case szerkezet::szerep::torlendo_ures:
        szerkezeti(k, t, fajta::olvasatlan_szoveg, 1, true);
        break;
      case szerkezet::szerep::olvasatlan:
        szerkezeti(k, t, fajta::olvasatlan_szoveg, 0, false);
        break;
      default:
        break;
    }
  }
  if (sz.nincs_fugg()) {
    nyers_eszrevetel n;
    n.f = fajta::nincs_fuggoseg;
    l.eszrevetel(sz.fugg_helye(), std::string_view(), n, nullptr);
  }
}

using eszrevetel_t = eszrevetel;

// Keeps the first fajtankent findings of each kind, with their messages.
class gyujto {
 public:
  explicit gyujto(std::size_t fajtankent) : korlat_(fajtankent) {}

  void eszrevetel(std::size_t sor, std::string_view t, const nyers_eszrevetel& n,
                  const std::string* javitas) {
    const auto i = static_cast<std::size_t>(n.f);
    if (db_[i]++ >= korlat_) return;
    eszrevetel_t e;
    e.sor = sor;
    e.oszlop = n.hely == kNincsHely ? 0 : oszlop(t, n.hely);
    e.f = n.f;
    e.s = fajta_sulyossaga(n.f);
    uzenet_par u = uzenet(n);
    e.uzenet_hu = std::move(u.hu);
    e.uzenet_en = std::move(u.en);
    if (javitas != nullptr) e.javaslat = *javitas;
    utolso_[i] = ki_.size();
    ki_.push_back(std::move(e));
  }
  void javitas(std::size_t /*sor*/, const std::string& /*szoveg*/) {}

  std::vector<eszrevetel_t> vege() {
    for (std::size_t i = 0; i < kFajtaSzam; ++i) {
      if (db_[i] <= korlat_ || korlat_ == 0) continue;
      const uzenet_par tobb = meg_tobb(db_[i] - korlat_);
      ki_[utolso_[i]].uzenet_hu += tobb.hu;
      ki_[utolso_[i]].uzenet_en += tobb.en;
    }
    // By line, then by column (findings without one first).
    std::stable_sort(ki_.begin(), ki_.end(), [](const eszrevetel_t& a, const eszrevetel_t& b) {
      return a.sor != b.sor ? a.sor < b.sor : a.oszlop < b.oszlop;
    });
    return std::move(ki_);
  }

 private:
  std::size_t korlat_;
  std::array<std::size_t, kFajtaSzam> db_{};
  std::array<std::size_t, kFajtaSzam> utolso_{};
  std::vector<eszrevetel_t> ki_;
};

// Keeps every line's rewrite.
class javitas_gyujto {
 public:
  void eszrevetel(std::size_t /*sor*/, std::string_view /*t*/, const nyers_eszrevetel& /*n*/,
                  const std::string* /*javitas*/) {}
  void javitas(std::size_t sor, const std::string& szoveg) { ki.push_back({sor, szoveg}); }
  std::vector<sor_javitas> ki;
};

}  // namespace

std::vector<eszrevetel> ellenoriz(std::string_view bajtok, std::size_t fajtankent) {
  gyujto g(fajtankent);
  vegigmegy(bajtok, g);
  return g.vege();
}

std::vector<sor_javitas> javitasok(std::string_view bajtok) {
  javitas_gyujto g;
  vegigmegy(bajtok, g);
  return std::move(g.ki);
}

}  // namespace megorzes
