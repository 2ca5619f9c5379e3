#include "engine/fixpont_kereso.h"

#include <algorithm>
#include <stdexcept>

namespace megorzes {

namespace {

// Index nodes of learned sets walked in one fixpoint: this many, plus
// kTanultBejarasZonkent per attribute of Z, so that the walks cost at most a
// constant times Z's own growth, however many sets were learned before.
constexpr std::size_t kTanultBejarasAlap = 256;
constexpr std::size_t kTanultBejarasZonkent = 4;

// A walk's budget doubles at most this many times: beyond it no walk of the
// engine's size pauses any more.
constexpr std::size_t kLegtobbDuplazas = 40;

// A walk looks into at most this many remembered closures of the nodes it
// reaches: each look costs a search per attribute of the sub-schema.
constexpr std::size_t kLezartNezes = 4;

// The closure of X tried to narrow down the sub-schemas a left side wakes
// may reach at most this many nodes per candidate, so that trying costs no
// more than walking the candidates.
constexpr std::size_t kXLezartKeretSzorzo = 2;
constexpr std::size_t kKorlatlan = static_cast<std::size_t>(-1);

}  // namespace

fixpont_kereso::fixpont_kereso(const bemenet& b, const reszsema_index& ix,
                               const std::vector<std::uint32_t>& belso_fuggosegek, bool van_ures_bal,
                               tanult_lezartak& tanult, const hangolas& h, std::size_t tar_keret)
    : b_(b),
      ix_(ix),
      belso_fuggosegek_(belso_fuggosegek),
      tanult_(tanult),
      lezarasok_x_elott_(h.lezarasok_x_elott),
      van_ures_bal_(van_ures_bal),
      tanulas_(h.tanulasi_kuszob != 0 && h.tanult_keret != 0),
      tarolas_(tar_keret != 0 && h.tarolasi_kuszob != 0),
      tarolasi_kuszob_(h.tarolasi_kuszob),
      szunet_szorzo_(h.szunet_szorzo),
      figyelesi_hatar_(h.figyelesi_hatar),
      figyeles_koltseg_(h.figyeles_koltseg != 0),
      hosszu_ebresztes_(h.hosszu_ebresztes),
      tar_(tar_keret),
      teljes_tar_(tar_keret) {
  const std::size_t n = b.nevek.size();
  z_halmaz_ = bitkeszlet(n);
  y_halmaz_ = bitkeszlet(n);
  x_lezart_ = bitkeszlet(n);
  reszben_ = bitkeszlet(n);
  sorban_ = belyegzett_halmaz(ix.szam());
  probalt_ = belyegzett_halmaz(ix.szam());
  probak_.assign(ix.szam(), 0);
  resz_kov_.assign(ix.leghosszabb(), 0);
}

void fixpont_kereso::mind_lezaro_kell() {
  if (mind_kesz_) return;
  mind_komp_ = komponensek(b_, nullptr);
  mind_lezaro_ = lezaro(b_, mind_komp_, nullptr);
  komp_elso_.assign(mind_komp_.szam(), kNincs);
  komp_lezart_.assign(mind_komp_.szam(), kNincs);
  if (!van_ures_bal_) {
    ebreszto_ = reszsema_ebreszto(b_, ix_, figyelesi_hatar_, figyeles_koltseg_);
    if (ebreszto_.van_gyakori()) {
      // The lists of closed sub-schemas serve only attributes that many
      // sub-schemas hold: without one they cost no memory.
      zart_ = belyegzett_halmaz(ix_.szam());
      zart_fej_jo_ = belyegzett_halmaz(b_.nevek.size());
      zart_fej_.assign(b_.nevek.size(), kNincs);
    }
  }
  mind_kesz_ = true;
}

void fixpont_kereso::belso_lezaro_kell() {
  if (belso_kesz_ || belso_fuggosegek_.empty()) return;
  belso_komp_ = komponensek(b_, &belso_fuggosegek_);
  belso_lezaro_ = lezaro(b_, belso_komp_, &belso_fuggosegek_);
  belso_kesz_ = true;
}

// Whatever follows from nothing (dependencies with an empty left side) is in
// every (Z ∩ Ri)+, so it joins every Z at once where a sub-schema holds it.
void fixpont_kereso::ures_lezart_kell() {
  if (ures_lezart_kesz_) return;
  ures_lezart_kesz_ = true;
  if (!van_ures_bal_) return;
  mind_lezaro_kell();
  mind_lezaro_.uj_lezaras();
  auto semmi = [](std::uint32_t) { return false; };
  mind_lezaro_.terjeszt(semmi);
  for (std::size_t i = 0; i < b_.nevek.size(); ++i) {
    const auto a = static_cast<std::uint32_t>(i);
    if (mind_lezaro_.benne(mind_komp_.komp(a)) && ix_.reszsemaban(a)) ures_lezart_.push_back(a);
  }
}

void fixpont_kereso::z_bovit(std::uint32_t a) {
  const bool lezartbol = lezartbol_jon_;
  lezartbol_jon_ = false;
  if (z_halmaz_.van(a)) return;
  // The count of attributes a sub-schema may still give (resz_hianyzik_)
  // leaves out those outside the closure of X: none may join Z.
  if (x_lezart_kesz_ && !x_lezart_.van(a)) throw std::logic_error("fixpont_kereso: Z left the closure of X");
  z_halmaz_.betesz(a);
  z_tagok_.push_back(a);
  ++lepesek_.z_tagok;
  if (y_halmaz_.van(a) && y_hianyzik_ > 0) --y_hianyzik_;
  const std::size_t keret = kTanultBejarasAlap + kTanultBejarasZonkent * z_tagok_.size();
  if (tanulas_ && tanult_bejaras_ < keret) {
    tanult_bejaras_ +=
        tanult_.belep(a, keret - tanult_bejaras_, [this](std::uint32_t e) { tanultat_nez(e); });
  }
  // Once Y is reached nothing more is closed: the queue is left alone (an
  // attribute in many sub-schemas would cost their number in every fixpoint
  // that a learned set decides at once).
  if (y_hianyzik_ != 0) sorba_allit(a);
  if (reszben_.van(a)) {
    // An attribute of the sub-schema being closed: it belongs in that
    // closure's start set too.
    --resz_hianyzik_;
    etetni_.push_back(a);
    if (!lezartbol) etetett_.push_back(a);
  }
  // Z stays closed under the dependencies inside one sub-schema. The rest of
  // a's component joins at once; what the component makes ready fires in
  // belso_terjeszt.
  if (!belso_kesz_) return;
  auto komponens_z_be = [this](std::uint32_t c) {
    for (std::uint32_t t : belso_komp_.tagok(c)) {
      if (y_hianyzik_ == 0) break;  // decided: the rest is not needed
      z_bovit(t);
    }
    return false;
  };
  belso_lezaro_.hozzaad(belso_komp_.komp(a), komponens_z_be);
}

// Queues sub-schema r unless it is queued (or being closed).
void fixpont_kereso::sorba(std::uint32_t r) {
  ++lepesek_.sorba;
  if (sorban_.betesz(r)) munka_.push_back(r);
}

// Queues the sub-schemas whose closing a may change.
void fixpont_kereso::sorba_allit(std::uint32_t a) {
  // A sub-schema needs closing only when Z ∩ Ri holds a whole left side (else
  // its closure is itself), and again only when an attribute on a left side
  // joins Z ∩ Ri (else (Z ∩ Ri ∪ {a})+ is (Z ∩ Ri)+ ∪ {a}, and what that
  // closure adds to Z is there already). An attribute that few sub-schemas
  // hold queues them all; for one that many hold, those closed before in
  // this fixpoint are on its list, and the others wake when a left side
  // falls into place in them. With a dependency whose left side is empty,
  // every attribute queues its sub-schemas when a dependency names it (or
  // its component) on the left or its component has others: the closure of
  // the empty set, which starts every Z, may complete a left side with names
  // outside every sub-schema.
  if (van_ures_bal_ || ebreszto_.ritka(a)) {
    bool bal_oldalon = false;
    if (van_ures_bal_) {
      const std::uint32_t c = mind_komp_.komp(a);
      const tag_szelet tarsak = mind_komp_.tagok(c);
      bal_oldalon = mind_lezaro_.bal_oldalon(c) || tarsak.end() - tarsak.begin() > 1;
    } else {
      bal_oldalon = ebreszto_.bal_oldalon(a);
    }
    if (bal_oldalon) {
      for (const std::uint32_t r : ix_.tartalmazo(a)) sorba(r);
    }
    return;
  }
  if (ebreszto_.bal_oldalon(a) && zart_fej_jo_.van(a)) {
    for (std::uint32_t i = zart_fej_[a]; i != kNincs; i = zart_lanc_[i].second) sorba(zart_lanc_[i].first);
  }
  ebreszto_.belep(
      a, [this](std::uint32_t x) { return z_halmaz_.van(x); },
      [this](std::uint32_t s) {
        const id_szelet jeloltek = ebreszto_.jeloltek(s);
        if (hosszu_ebresztes_ != 0 && jeloltek.size() >= hosszu_ebresztes_) {
          halasztott_.push_back(s);  // between two closings, maybe through X+
          return;
        }
        for (const std::uint32_t r : jeloltek) {
          ebreszt(r, s);
        }
      });
}

// Queues candidate r of left side s when it holds s. One queued already, or
// closed before in this fixpoint, is left alone without a look: a closed
// one is on the list of s's last name to join, which queues it again.
void fixpont_kereso::ebreszt(std::uint32_t r, std::uint32_t s) {
  ++lepesek_.sorba;
  if (sorban_.van(r) || zart_.van(r) || !ebreszto_.tartja(r, s)) return;
  sorba(r);
}

// Wakes the sub-schemas of the left sides put off. Only attributes of the
// closure X+ of X under every dependency can join Z, so a sub-schema without
// one outside Z adds nothing: when X+ is known, or found within a budget of
// the candidates' number, and walking it and its attributes' sub-schemas
// costs less than the candidates, the sub-schemas are found from X+ \ Z.
// False when X+ shows that Y cannot be reached.
bool fixpont_kereso::halasztottat_ebreszt(const std::vector<std::uint32_t>& x) {
  for (std::size_t i = 0; i < halasztott_.size(); ++i) {
    const std::uint32_t s = halasztott_[i];
    const id_szelet jeloltek = ebreszto_.jeloltek(s);
    if (!x_lezart_kesz_) {
      const x_lezart_eredmeny e = x_lezartat_szamol(x, kXLezartKeretSzorzo * jeloltek.size());
      if (e == x_lezart_eredmeny::y_kivul && !y_nelkul_) {
        halasztott_.clear();
        return false;
      }
    }
    // (With hosszu_ebresztes 1, as tests set it, X+ serves whenever known.)
    if (x_lezart_kesz_ &&
        (hosszu_ebresztes_ == 1 || x_lezart_tagok_.size() + x_lezart_tartalmazok_ < jeloltek.size())) {
      for (const std::uint32_t b : x_lezart_tagok_) {
        if (z_halmaz_.van(b)) continue;
        for (const std::uint32_t r : ix_.tartalmazo(b)) {
          ebreszt(r, s);
        }
      }
    } else {
      for (const std::uint32_t r : jeloltek) {
        ebreszt(r, s);
      }
    }
  }
  halasztott_.clear();
  return true;
}

// Sub-schema r is closed for the first time in this fixpoint: it goes on
// the list of each attribute that many sub-schemas hold, that lies on a left
// side and is not in Z yet, so that it is closed again when that one joins.
// (One that joins while r is closed is fed into that closing.)
void fixpont_kereso::zartkent_jegyez(std::uint32_t r) {
  if (van_ures_bal_ || !ebreszto_.van_gyakori() || !zart_.betesz(r)) return;
  lepesek_.resz_nevek += ix_.resz(r).size();
  for (std::uint32_t b : ix_.resz(r)) {
    if (ebreszto_.ritka(b) || !ebreszto_.bal_oldalon(b) || z_halmaz_.van(b)) continue;
    if (zart_fej_jo_.betesz(b)) zart_fej_[b] = kNincs;
    zart_lanc_.emplace_back(r, zart_fej_[b]);
    zart_fej_[b] = static_cast<std::uint32_t>(zart_lanc_.size() - 1);
  }
}

// Z now holds the left side of learned entry e, so it holds e's set too: when
// that set holds the rest of Y, the dependency is preserved. A set is
// compared only when it is larger than every set compared before in this
// fixpoint, and only while the comparisons have cost no more than Z's own
// growth, so they never dominate the fixpoint's cost.
void fixpont_kereso::tanultat_nez(std::uint32_t e) {
  if (y_nelkul_) return;
  const std::size_t meret = tanult_.meret(e);
  const std::size_t y = y_tagok_.size();
  if (y_hianyzik_ == 0 || meret <= legnagyobb_nezett_ || nezes_munka_ + y > 2 * (z_tagok_.size() + y)) return;
  legnagyobb_nezett_ = meret;
  nezes_munka_ += y;
  lepesek_.emlek += y;
  for (std::uint32_t a : y_tagok_) {
    if (!z_halmaz_.van(a) && !tanult_.tartalmaz(e, a)) return;
  }
  y_hianyzik_ = 0;
  dontott_tanult_ = e;
}

bool fixpont_kereso::belso_terjeszt() {
  if (!belso_kesz_) return y_hianyzik_ == 0;
  auto komponens_z_be = [this](std::uint32_t c) {
    for (std::uint32_t t : belso_komp_.tagok(c)) {
      if (y_hianyzik_ == 0) return true;
      z_bovit(t);
    }
    return y_hianyzik_ == 0;
  };
  return belso_lezaro_.terjeszt(komponens_z_be) || y_hianyzik_ == 0;
}

// Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) for the sub-schema r. True when Y is reached.
bool fixpont_kereso::reszt_lezar(std::uint32_t r) {
  // A remembered closing adds its set at once; what the one-sub-schema
  // dependencies then add to Z inside Ri makes a new start set, so Ri is
  // closed again from that one.
  // Z ∩ Ri grows with every round, so the rounds end.
  std::size_t elozo = 0;
  for (bool ujra = true; ujra;) {
    ujra = false;
    if (reszt_lezar_egyszer(r, ujra)) return true;
    if (!ujra) break;
    std::size_t z_ri = 0;
    for (std::uint32_t a : ix_.resz(r)) z_ri += z_halmaz_.van(a) ? 1 : 0;
    lepesek_.resz_nevek += ix_.resz(r).size();
    if (z_ri <= elozo) throw std::logic_error("fixpont_kereso: a remembered closing did not grow Z");
    elozo = z_ri;
  }
  return false;
}

bool fixpont_kereso::reszt_lezar_egyszer(std::uint32_t r, bool& ujra) {
  szunetel_ = false;
  const id_szelet ri = ix_.resz(r);
  ++lepesek_.lezarasok;
  lepesek_.resz_nevek += ri.size();
  // Only attributes that follow from X under the whole list can join Z:
  // once that closure is known, the others are not waited for.
  resz_hianyzik_ = 0;
  kezdo_.clear();
  for (std::uint32_t a : ri) {
    if (z_halmaz_.van(a)) {
      kezdo_.push_back(a);
    } else if (!x_lezart_kesz_ || x_lezart_.van(a)) {
      ++resz_hianyzik_;
    }
  }
  if (resz_hianyzik_ == 0) return false;
  const std::uint32_t e = tarolas_ ? tar_.keres(r, kezdo_) : kNincs;
  if (e != kNincs) {
    const id_szelet lezart = tar_.lezart(e);
    for (std::uint32_t a : lezart) {
      z_bovit(a);
      if (y_hianyzik_ == 0) return true;
    }
    if (belso_terjeszt()) return true;
    // Z ∩ Ri is the remembered set unless more joined meanwhile.
    std::size_t z_ri = 0;
    for (std::uint32_t a : ri) z_ri += z_halmaz_.van(a) ? 1 : 0;
    lepesek_.resz_nevek += ri.size();
    ujra = z_ri > lezart.size();
    return false;
  }
  // The whole closure of this start set, when some sub-schema has closed
  // from it before, or when the walks from it have cost more than one whole
  // closure would have (tried with doubling budgets, so the tries cost at
  // most about what the walks did).
  const std::uint64_t l = tarolas_ ? lezart_tar::lenyomat(kezdo_) : 0;
  std::uint32_t te = tarolas_ ? teljes_tar_.keres(l, kezdo_) : kNincs;
  if (tarolas_ && te == kNincs) {
    const std::size_t probakeret = teljes_tar_.probakeret(l);
    if (probakeret != 0) {
      te = teljes_lezaras(l, probakeret);
      if (te == kNincs) teljes_tar_.koltott(l, probakeret);
    }
  }
  if (te != kNincs) {
    const id_szelet lezart = teljes_tar_.lezart(te);
    std::size_t ri_lezart = 0;
    for (std::uint32_t a : ri) {
      if (!std::binary_search(lezart.begin(), lezart.end(), a)) continue;
      ++ri_lezart;
      z_bovit(a);
      if (y_hianyzik_ == 0) return true;
    }
    if (belso_terjeszt()) return true;
    std::size_t z_ri = 0;
    for (std::uint32_t a : ri) z_ri += z_halmaz_.van(a) ? 1 : 0;
    lepesek_.resz_nevek += ri.size();
    ujra = z_ri > ri_lezart;
    return false;
  }
  etetett_.clear();
  // The walk pauses when it has used its budget and other sub-schemas wait:
  // the sub-schema goes to the
  // back of the work list with twice the budget, so that a long walk does not
  // hold up short ones that may reach Y first (or make Y follow from a
  // learned set). Budgets double, so the walks of a sub-schema in one
  // fixpoint cost at most about twice its longest one.
  if (probalt_.betesz(r)) probak_[r] = 0;
  const std::size_t keret = szunet_szorzo_ == 0
                                ? kKorlatlan
                                : std::max<std::size_t>(1, (szunet_szorzo_ - 1) * (ri.size() + 8))
                                      << std::min<std::size_t>(probak_[r], kLegtobbDuplazas);
  lepesek_.resz_nevek += 2 * ri.size();  // marked here, unmarked at the end
  for (std::uint32_t i = 0; i < ri.size(); ++i) {
    const std::uint32_t a = ri.begin()[i];
    reszben_.betesz(a);
    const std::uint32_t c = mind_komp_.komp(a);
    resz_kov_[i] = komp_elso_[c];
    komp_elso_[c] = i;
  }

  // The closure of Z ∩ Ri. Each attribute of Ri that it reaches joins Z at
  // once, and Z is closed under the one-sub-schema dependencies again; what
  // that adds to Z inside Ri is fed into this closure. It stops when Ri is
  // used up or Y is reached.
  std::size_t bejart = 0;  // nodes the closure reached
  std::size_t lezart_nezes = 0;
  auto reszbol_z_be = [this, ri, &bejart, keret, &lezart_nezes](std::uint32_t c) {
    if (++bejart > keret && munka_fej_ < munka_.size()) {
      szunetel_ = true;
      return true;
    }
    if (komp_lezart_[c] != kNincs && lezart_nezes < kLezartNezes) {
      // The walk reached a node whose whole closure is remembered: that
      // closure lies in this one, so Ri's attributes in it join at once.
      ++lezart_nezes;
      const id_szelet cl = teljes_tar_.lezart(komp_lezart_[c]);
      for (std::uint32_t a : ri) {
        if (z_halmaz_.van(a) || !std::binary_search(cl.begin(), cl.end(), a)) continue;
        lezartbol_jon_ = true;
        z_bovit(a);
        if (y_hianyzik_ == 0) return true;
      }
      if (belso_terjeszt() || resz_hianyzik_ == 0) return true;
    }
    if (komp_elso_[c] != kNincs) {
      for (std::uint32_t i = komp_elso_[c]; i != kNincs; i = resz_kov_[i]) {
        lezartbol_jon_ = true;
        z_bovit(ri.begin()[i]);
      }
      if (belso_terjeszt()) return true;
    }
    return resz_hianyzik_ == 0;
  };
  mind_lezaro_.uj_lezaras();
  etetni_.clear();
  bool allj = false;
  for (std::uint32_t a : ri) {
    if (z_halmaz_.van(a) && mind_lezaro_.hozzaad(mind_komp_.komp(a), reszbol_z_be)) {
      allj = true;
      break;
    }
  }
  while (!allj && !mind_lezaro_.terjeszt(reszbol_z_be) && !etetni_.empty()) {
    etet_.swap(etetni_);
    etetni_.clear();
    for (std::uint32_t a : etet_) {
      if (mind_lezaro_.hozzaad(mind_komp_.komp(a), reszbol_z_be)) {
        allj = true;
        break;
      }
    }
  }
  // No attribute counts as inside the closed sub-schema any more.
  for (std::uint32_t a : ri) {
    reszben_.kivesz(a);
    komp_elso_[mind_komp_.komp(a)] = kNincs;
  }
  // Short walks are cheaper to repeat than a whole closure: not counted.
  const bool hosszu = tarolas_ && bejart >= (tarolasi_kuszob_ - 1) * (ri.size() + 8);
  if (hosszu) teljes_tar_.koltott(l, bejart);
  if (y_hianyzik_ == 0) return true;
  if (szunetel_) {
    ++probak_[r];
    return false;
  }
  if (!hosszu) return false;  // cheaper to walk again than to keep
  // Not stopped by Y: the closing ended when the closure could add nothing
  // more, or when every attribute of Ri that may join Z had joined (all of
  // Ri, or all of Ri inside the closure of X, which holds the closure of any
  // part of Z). Either way Z ∩ Ri is now (S)+ ∩ Ri for the start set S: Z ∩
  // Ri before, and what was fed in.
  lezart_.clear();
  for (std::uint32_t a : ri) {
    if (z_halmaz_.van(a)) lezart_.push_back(a);
  }
  lepesek_.resz_nevek += ri.size();
  if (!etetett_.empty()) {
    kezdo_.insert(kezdo_.end(), etetett_.begin(), etetett_.end());
    std::sort(kezdo_.begin(), kezdo_.end());
  }
  tar_.felvesz(r, kezdo_, lezart_);
  return false;
}

// The closure of kezdo_ (lenyomat l) under every dependency, when it reaches
// at most keret nodes: recorded, and its entry returned; else kNincs.
std::uint32_t fixpont_kereso::teljes_lezaras(std::uint64_t l, std::size_t keret) {
  mind_lezaro_.uj_lezaras();
  teljes_tagok_.clear();
  std::size_t bejart = 0;
  // A node v reached whose closure is remembered and holds T: then (T)+ is
  // (v)+ (v lies in (T)+, T in (v)+), and the walk ends at once, as it does
  // where all of a strongly connected part closes the same.
  std::uint32_t ugyanaz = kNincs;
  auto gyujt = [this, &bejart, keret, &ugyanaz](std::uint32_t c) {
    if (++bejart > keret) return true;
    if (komp_lezart_[c] != kNincs) {
      const id_szelet cl = teljes_tar_.lezart(komp_lezart_[c]);
      if (std::all_of(kezdo_.begin(), kezdo_.end(),
                      [cl](std::uint32_t a) { return std::binary_search(cl.begin(), cl.end(), a); })) {
        ugyanaz = komp_lezart_[c];
        return true;
      }
    }
    for (std::uint32_t t : mind_komp_.tagok(c)) {
      if (ix_.reszsemaban(t)) teljes_tagok_.push_back(t);
    }
    return false;
  };
  bool megallt = false;
  for (std::uint32_t a : kezdo_) {
    if (mind_lezaro_.hozzaad(mind_komp_.komp(a), gyujt)) {
      megallt = true;
      break;
    }
  }
  megallt = megallt || mind_lezaro_.terjeszt(gyujt);
  std::uint32_t e = kNincs;
  if (ugyanaz != kNincs) {
    e = teljes_tar_.felvesz_mint(l, kezdo_, ugyanaz);
  } else if (!megallt) {
    std::sort(teljes_tagok_.begin(), teljes_tagok_.end());
    e = teljes_tar_.felvesz(l, kezdo_, teljes_tagok_);
  }
  if (e == kNincs) return kNincs;
  // The closure of one node: walks that reach the node use it.
  if (kezdo_.empty()) return e;
  const std::uint32_t c = mind_komp_.komp(kezdo_.front());
  if (std::all_of(kezdo_.begin(), kezdo_.end(),
                  [this, c](std::uint32_t a) { return mind_komp_.komp(a) == c; }))
    komp_lezart_[c] = e;
  return e;
}

// The closure of X under the whole list holds every Z of X's fixpoint, and
// so does any closed set that holds X: the closure computed for an earlier
// left side serves while it holds this one, so a run of left sides inside one
// closure pays for it once. When Y does not lie in the set, Y never lies in
// Z either. A closure that reaches more than keret nodes is given up
// (nem_ismert) and left unknown.
fixpont_kereso::x_lezart_eredmeny fixpont_kereso::x_lezartat_szamol(const std::vector<std::uint32_t>& x,
                                                                    std::size_t keret) {
  auto y_szerint = [this] {
    return std::all_of(y_tagok_.begin(), y_tagok_.end(), [this](std::uint32_t a) { return x_lezart_.van(a); })
               ? x_lezart_eredmeny::y_benne
               : x_lezart_eredmeny::y_kivul;
  };
  if (!x_lezart_tagok_.empty() &&
      std::all_of(x.begin(), x.end(), [this](std::uint32_t a) { return x_lezart_.van(a); })) {
    x_lezart_kesz_ = true;
    return y_szerint();
  }
  for (std::uint32_t a : x_lezart_tagok_) x_lezart_.kivesz(a);
  x_lezart_tagok_.clear();
  x_lezart_tartalmazok_ = 0;
  mind_lezaro_.uj_lezaras();
  std::size_t bejart = 0;
  auto komponens_be = [this, &bejart, keret](std::uint32_t c) {
    if (++bejart > keret) return true;
    for (std::uint32_t t : mind_komp_.tagok(c)) {
      x_lezart_.betesz(t);
      x_lezart_tagok_.push_back(t);
      x_lezart_tartalmazok_ += ix_.tartalmazo(t).size();
    }
    return false;
  };
  bool megallt = false;
  for (std::size_t i = 0; i < z_tagok_.size() && !megallt; ++i) {
    megallt = mind_lezaro_.hozzaad(mind_komp_.komp(z_tagok_[i]), komponens_be);
  }
  if (megallt || mind_lezaro_.terjeszt(komponens_be)) {
    for (std::uint32_t a : x_lezart_tagok_) x_lezart_.kivesz(a);
    x_lezart_tagok_.clear();
    return x_lezart_eredmeny::nem_ismert;
  }
  x_lezart_kesz_ = true;
  return y_szerint();
}

bool fixpont_kereso::futtat(const std::vector<std::uint32_t>& x, const std::vector<std::uint32_t>* y,
                            bool& teljes) {
  teljes = false;
  // The sets of the fixpoint before are emptied by what they hold.
  for (std::uint32_t a : z_tagok_) z_halmaz_.kivesz(a);
  z_tagok_.clear();
  for (std::uint32_t a : y_tagok_) y_halmaz_.kivesz(a);
  y_tagok_.clear();
  x_lezart_kesz_ = false;  // the set of an earlier fixpoint stays for x_lezartat_szamol
  sorban_.uj_kor();
  zart_.uj_kor();
  zart_fej_jo_.uj_kor();
  zart_lanc_.clear();
  probalt_.uj_kor();
  munka_.clear();
  munka_fej_ = 0;
  halasztott_.clear();
  legnagyobb_nezett_ = 0;
  nezes_munka_ = 0;
  tanult_bejaras_ = 0;
  dontott_tanult_ = kNincs;
  tanult_.uj_kor();

  y_nelkul_ = y == nullptr;
  y_hianyzik_ = y_nelkul_ ? 1 : 0;  // without Y nothing lowers it
  if (!y_nelkul_) {
    for (std::uint32_t a : *y) {
      if (y_halmaz_.van(a)) continue;
      y_halmaz_.betesz(a);
      y_tagok_.push_back(a);
      ++y_hianyzik_;
    }
  }
  mind_lezaro_kell();
  ures_lezart_kell();
  belso_lezaro_kell();
  if (belso_kesz_) belso_lezaro_.uj_lezaras();
  for (std::uint32_t a : x) z_bovit(a);
  for (std::uint32_t a : ures_lezart_) z_bovit(a);
  if (belso_terjeszt()) return true;

  std::size_t lezarasok = 0;
  for (;;) {
    if (!halasztott_.empty() && !halasztottat_ebreszt(x)) return false;
    if (munka_fej_ == munka_.size()) break;
    if (++lezarasok == lezarasok_x_elott_ && !x_lezart_kesz_ &&
        x_lezartat_szamol(x, kKorlatlan) == x_lezart_eredmeny::y_kivul && !y_nelkul_)
      return false;
    const std::uint32_t r = munka_[munka_fej_++];
    zartkent_jegyez(r);
    // While the sub-schema is closed it counts as queued: what joins Z inside
    // it meanwhile is fed into that closure, so it need not be closed again.
    if (reszt_lezar(r) || belso_terjeszt()) return true;
    if (szunetel_) {
      munka_.push_back(r);  // still queued
    } else {
      sorban_.kivesz(r);
    }
  }
  teljes = true;
  return !y_nelkul_ && y_hianyzik_ == 0;
}

munka fixpont_kereso::munkaja() const {
  munka m = lepesek_;
  for (const lezaro* l : {&mind_lezaro_, &belso_lezaro_}) {
    m.csucsok += l->csucsok();
    m.tuzelesek += l->tuzelesek();
    m.figyelesek += l->figyelesek();
  }
  m.figyelesek += ebreszto_.figyelesek();
  m.resz_nevek += ebreszto_.tesztek();
  m.emlek += tar_.probak() + teljes_tar_.probak();
  return m;
}

}  // namespace megorzes
