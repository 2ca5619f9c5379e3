#include "engine/megorzes_vizsgalo.h"

#include <algorithm>
#include <limits>

namespace megorzes {

namespace {

constexpr std::uint32_t kNincs = std::numeric_limits<std::uint32_t>::max();

}  // namespace

megorzes_vizsgalo::megorzes_vizsgalo(const bemenet& b, const hangolas& h)
    : b_(b),
      reszek_(&b.dekompok),
      lezarasok_w_elott_(h.lezarasok_w_elott),
      tanulasi_kuszob_(h.tanulasi_kuszob),
      tanult_(b.nevek.size(), h.tanult_keret != 0 ? h.tanult_keret
                                                  : (std::size_t{1} << 20) +
                                                        4 * (b.dekompok.osszes() + b.fuggosegek.osszes())) {
  const std::size_t n = b.nevek.size();
  const std::size_t k = b.dekompok.size();
  const std::size_t m = b.fugg_szam();
  z_ = bitkeszlet(n);
  y_ = bitkeszlet(n);
  w_ = bitkeszlet(n);
  reszben_ = bitkeszlet(n);

  // Sub-schemas without repetitions (the input's own lists when none
  // repeats a name), and the sub-schemas of each attribute.
  bool ismetles = false;
  for (std::size_t i = 0; i < k && !ismetles; ++i) {
    const id_szelet r = b.dekompok[i];
    ismetles = std::adjacent_find(r.begin(), r.end()) != r.end();  // sorted: repetitions are neighbours
  }
  if (ismetles) {
    for (std::size_t i = 0; i < k; ++i) {
      const id_szelet r = b.dekompok[i];
      for (const std::uint32_t* p = r.begin(); p != r.end(); ++p) {
        if (p == r.begin() || *p != p[-1]) sajat_reszek_.hozzafuz(*p);
      }
      sajat_reszek_.lezar();
    }
    reszek_ = &sajat_reszek_;
  }
  tartalmazo_ = id_listak::forditva(*reszek_, n);
  std::size_t leghosszabb = 0;
  for (std::size_t i = 0; i < k; ++i) leghosszabb = std::max(leghosszabb, resz(i).size());

  // What each dependency needs. Y ⊆ X holds at once; a right attribute
  // outside X and outside every sub-schema never joins Z, which only gains
  // attributes of sub-schemas; a dependency inside one sub-schema is one of
  // that sub-schema's projected dependencies.
  elozetes_.assign(m, elozetes::fixpont_kell);
  std::vector<std::uint32_t> jeloltek;
  for (std::size_t d = 0; d < m; ++d) {
    for (std::uint32_t a : b.bal(d)) z_.betesz(a);
    bool mind_balban = true, elerhetetlen = false;
    std::uint32_t legritkabb = kNincs;
    std::size_t legkevesebb = std::numeric_limits<std::size_t>::max();
    for (std::uint32_t a : b.jobb(d)) {
      if (z_.van(a)) continue;
      mind_balban = false;
      if (tartalmazo_[a].empty()) elerhetetlen = true;
    }
    for (std::uint32_t a : b.bal(d)) z_.kivesz(a);
    if (mind_balban) {
      elozetes_[d] = elozetes::megorzott;
      continue;
    }
    if (elerhetetlen) {
      elozetes_[d] = elozetes::nem_megorzott;
      continue;
    }
    for (const id_szelet oldal : {b.bal(d), b.jobb(d)}) {
      for (std::uint32_t a : oldal) {
        const std::size_t db = tartalmazo_[a].size();
        if (db < legkevesebb) {
          legkevesebb = db;
          legritkabb = a;
        }
      }
    }
    if (legkevesebb == 0) {  // a left attribute outside every sub-schema
      ++fixpont_hatra_;
      continue;
    }
    // The sub-schemas that hold every attribute: those of the rarest one,
    // kept while each other attribute's (ascending) list holds them too.
    jeloltek.assign(tartalmazo_[legritkabb].begin(), tartalmazo_[legritkabb].end());
    for (const id_szelet oldal : {b.bal(d), b.jobb(d)}) {
      for (const std::uint32_t* p = oldal.begin(); p != oldal.end() && !jeloltek.empty(); ++p) {
        const id_szelet tartalmazok = tartalmazo_[*p];
        jeloltek.erase(std::remove_if(jeloltek.begin(), jeloltek.end(),
                                      [&](std::uint32_t r) {
                                        return !std::binary_search(tartalmazok.begin(), tartalmazok.end(), r);
                                      }),
                       jeloltek.end());
      }
    }
    if (jeloltek.empty()) {
      ++fixpont_hatra_;
    } else {
      elozetes_[d] = elozetes::megorzott;
      k_fuggosegek_.push_back(static_cast<std::uint32_t>(d));
    }
  }

  sorban_.assign(k, 0);
  resz_kov_.assign(leghosszabb, 0);

  for (std::size_t d = 0; d < m && !ures_bal_; ++d) ures_bal_ = b.bal(d).empty();
}

// Whatever follows from nothing (dependencies with an empty left side) is in
// every (Z ∩ Ri)+, so it joins every Z at once where a sub-schema holds it.
void megorzes_vizsgalo::ures_lezart_kell() {
  if (ures_lezart_kesz_) return;
  ures_lezart_kesz_ = true;
  if (!ures_bal_) return;
  f_kell();
  f_.uj_lezaras();
  auto semmi = [](std::uint32_t) { return false; };
  f_.terjeszt(semmi);
  for (std::size_t a = 0; a < b_.nevek.size(); ++a) {
    if (f_.benne(f_komp_.komp(static_cast<std::uint32_t>(a))) && !tartalmazo_[a].empty()) {
      ures_lezart_.push_back(static_cast<std::uint32_t>(a));
    }
  }
}

// The closure engines are built when a fixpoint first needs them: many inputs
// are decided without one, and they are the largest part of the memory.
void megorzes_vizsgalo::f_kell() {
  if (f_kesz_) return;
  f_komp_ = komponensek(b_, nullptr);
  f_ = lezaro(b_, f_komp_, nullptr);
  komp_elso_.assign(f_komp_.szam(), kNincs);
  f_kesz_ = true;
}

void megorzes_vizsgalo::k_kell() {
  if (k_kesz_ || k_fuggosegek_.empty()) return;
  k_komp_ = komponensek(b_, &k_fuggosegek_);
  k_ = lezaro(b_, k_komp_, &k_fuggosegek_);
  k_kesz_ = true;
}

void megorzes_vizsgalo::z_bovit(std::uint32_t a) {
  if (z_.van(a)) return;
  z_.betesz(a);
  z_lista_.push_back(a);
  if (y_.van(a) && y_hiany_ > 0) --y_hiany_;
  tanult_.belep(a, [this](std::uint32_t e) { tanultat_nez(e); });
  for (const std::uint32_t r : tartalmazo_[a]) {
    if (sorban_[r] != korszak_) {
      sorban_[r] = korszak_;
      munka_.push_back(r);
    }
  }
  if (reszben_.van(a)) {
    // An attribute of the sub-schema being closed: it belongs in that
    // closure's start set too.
    --hianyzik_;
    etetni_.push_back(a);
  }
  // Z stays closed under the dependencies inside one sub-schema. The rest of
  // a's component joins at once; what the component makes ready fires in
  // k_terjeszt.
  if (k_fuggosegek_.empty()) return;
  auto tagok = [this](std::uint32_t c) {
    for (std::uint32_t t : k_komp_.tagok(c)) {
      if (y_hiany_ == 0) break;  // decided: the rest is not needed
      z_bovit(t);
    }
    return false;
  };
  k_.hozzaad(k_komp_.komp(a), tagok);
}

// Z now holds the left side of learned entry e, so it holds e's set too: when
// that set holds the rest of Y, the dependency is preserved. A set is
// compared only when it is larger than every set compared before in this
// fixpoint, and only while the comparisons have cost no more than Z's own
// growth, so they never dominate the fixpoint's cost.
void megorzes_vizsgalo::tanultat_nez(std::uint32_t e) {
  if (teljes_kell_) return;
  const std::size_t meret = tanult_.meret(e);
  const std::size_t y = b_.jobb(aktualis_).size();
  if (y_hiany_ == 0 || meret <= legnagyobb_nezett_ || nezes_munka_ + y > 2 * (z_lista_.size() + y)) return;
  legnagyobb_nezett_ = meret;
  nezes_munka_ += y;
  for (std::uint32_t a : b_.jobb(aktualis_)) {
    if (!z_.van(a) && !tanult_.tartalmaz(e, a)) return;
  }
  y_hiany_ = 0;
  tanult_dontott_ = e;
}

bool megorzes_vizsgalo::k_terjeszt() {
  if (k_fuggosegek_.empty()) return y_hiany_ == 0;
  auto tagok = [this](std::uint32_t c) {
    for (std::uint32_t t : k_komp_.tagok(c)) {
      if (y_hiany_ == 0) return true;
      z_bovit(t);
    }
    return y_hiany_ == 0;
  };
  return k_.terjeszt(tagok) || y_hiany_ == 0;
}

// Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) for the sub-schema r. True when Y is reached.
bool megorzes_vizsgalo::resz_lezar(std::uint32_t r) {
  f_kell();
  const id_szelet ri = resz(r);
  // Only attributes that follow from X under the whole list can join Z:
  // once that closure is known, the others are not waited for.
  hianyzik_ = 0;
  for (std::uint32_t a : ri) {
    if (!z_.van(a) && (!w_kesz_ || w_.van(a))) ++hianyzik_;
  }
  if (hianyzik_ == 0) return false;
  for (std::uint32_t i = 0; i < ri.size(); ++i) {
    const std::uint32_t a = ri.begin()[i];
    reszben_.betesz(a);
    const std::uint32_t c = f_komp_.komp(a);
    resz_kov_[i] = komp_elso_[c];
    komp_elso_[c] = i;
  }

  // The closure of Z ∩ Ri. Each attribute of Ri that it reaches joins Z at
  // once, and Z is closed under the one-sub-schema dependencies again; what
  // that adds to Z inside Ri is fed into this closure. It stops when Ri is
  // used up or Y is reached.
  auto uj = [this, ri](std::uint32_t c) {
    if (komp_elso_[c] != kNincs) {
      for (std::uint32_t i = komp_elso_[c]; i != kNincs; i = resz_kov_[i]) z_bovit(ri.begin()[i]);
      if (k_terjeszt()) return true;
    }
    return hianyzik_ == 0;
  };
  f_.uj_lezaras();
  etetni_.clear();
  bool allj = false;
  for (std::uint32_t a : ri) {
    if (z_.van(a) && f_.hozzaad(f_komp_.komp(a), uj)) {
      allj = true;
      break;
    }
  }
  while (!allj && !f_.terjeszt(uj) && !etetni_.empty()) {
    etet_.swap(etetni_);
    etetni_.clear();
    for (std::uint32_t a : etet_) {
      if (f_.hozzaad(f_komp_.komp(a), uj)) {
        allj = true;
        break;
      }
    }
  }
  // No attribute counts as inside the closed sub-schema any more.
  for (std::uint32_t a : ri) {
    reszben_.kivesz(a);
    komp_elso_[f_komp_.komp(a)] = kNincs;
  }
  return y_hiany_ == 0;
}

// W, the closure of X under the whole list, holds every Z of X's fixpoint.
// False when Y does not lie in W: then Y never lies in Z either.
bool megorzes_vizsgalo::w_szamol() {
  f_kell();
  f_.uj_lezaras();
  auto tagok = [this](std::uint32_t c) {
    for (std::uint32_t t : f_komp_.tagok(c)) {
      w_.betesz(t);
      w_lista_.push_back(t);
    }
    return false;
  };
  for (std::uint32_t a : bal_) f_.hozzaad(f_komp_.komp(a), tagok);
  f_.terjeszt(tagok);
  w_kesz_ = true;
  return std::all_of(b_.jobb(aktualis_).begin(), b_.jobb(aktualis_).end(),
                     [this](std::uint32_t a) { return w_.van(a); });
}

bool megorzes_vizsgalo::megorzi(std::size_t d) {
  if (elozetes_[d] != elozetes::fixpont_kell) return elozetes_[d] == elozetes::megorzott;
  bal_beallit(d);
  // Another dependency with the same left side ran its fixpoint to the end.
  const std::uint32_t e = tanult_.keres(bal_);
  if (e != tanult_lezartak::kNincs && tanult_.teljes(e)) {
    return std::all_of(b_.jobb(d).begin(), b_.jobb(d).end(), [this, e](std::uint32_t a) {
      return tanult_.tartalmaz(e, a) || std::binary_search(bal_.begin(), bal_.end(), a);
    });
  }
  bool teljes = false;
  const bool megorzott = fixpontot_futtat(d, teljes);
  if (tanult_dontott_ != tanult_lezartak::kNincs) {
    // A learned set decided: this left side reaches that set too.
    if (z_lista_.size() < tanult_.meret(tanult_dontott_)) tanult_.felvesz_mint(bal_, tanult_dontott_);
    return megorzott;
  }
  // Recorded only when it is large, and when a later fixpoint may use it.
  if (z_lista_.size() < tanulasi_kuszob_ || fixpont_hatra_ == 0) return megorzott;
  if (!teljes) {
    // Stopped on the way: the closure under the one-sub-schema dependencies
    // is finished first, so that the recorded set is worth more.
    auto tagok = [this](std::uint32_t c) {
      for (std::uint32_t t : k_komp_.tagok(c)) z_bovit(t);
      return false;
    };
    k_.terjeszt(tagok);
  }
  tanult_.felvesz(bal_, z_lista_, teljes);
  return megorzott;
}

void megorzes_vizsgalo::bal_beallit(std::size_t d) {
  bal_.assign(b_.bal(d).begin(), b_.bal(d).end());
  std::sort(bal_.begin(), bal_.end());
  bal_.erase(std::unique(bal_.begin(), bal_.end()), bal_.end());
}

std::vector<std::uint32_t> megorzes_vizsgalo::fixpont(std::size_t d) {
  bal_beallit(d);
  teljes_kell_ = true;
  bool teljes = false;
  fixpontot_futtat(d, teljes);
  teljes_kell_ = false;
  std::vector<std::uint32_t> z = z_lista_;
  std::sort(z.begin(), z.end());
  return z;
}

// The fixpoint of dependency d's left side, as far as it must go: true when
// it reaches the right side. teljes tells whether it went to the end. When
// teljes_kell_ is set, Y is left empty and never counts as reached, so the
// fixpoint runs to the end.
bool megorzes_vizsgalo::fixpontot_futtat(std::size_t d, bool& teljes) {
  // The sets of the fixpoint before are emptied by what they hold.
  for (std::uint32_t a : z_lista_) z_.kivesz(a);
  for (std::uint32_t a : b_.jobb(aktualis_)) y_.kivesz(a);
  for (std::uint32_t a : w_lista_) w_.kivesz(a);
  w_lista_.clear();
  w_kesz_ = false;
  if (korszak_ == std::numeric_limits<std::uint32_t>::max()) {
    // The stamps would wrap round: clear them so no old stamp looks current.
    std::fill(sorban_.begin(), sorban_.end(), 0);
    korszak_ = 0;
  }
  ++korszak_;
  if (fixpont_hatra_ > 0) --fixpont_hatra_;
  aktualis_ = d;
  munka_.clear();
  munka_fej_ = 0;
  z_lista_.clear();
  legnagyobb_nezett_ = 0;
  nezes_munka_ = 0;
  tanult_dontott_ = tanult_lezartak::kNincs;
  tanult_.uj_kor();
  y_hiany_ = 0;
  if (teljes_kell_) {
    y_hiany_ = 1;  // nothing in y_ lowers it
  } else {
    for (std::uint32_t a : b_.jobb(d)) {
      if (!y_.van(a)) {
        y_.betesz(a);
        ++y_hiany_;
      }
    }
  }
  ures_lezart_kell();
  k_kell();
  if (!k_fuggosegek_.empty()) k_.uj_lezaras();
  for (std::uint32_t a : bal_) z_bovit(a);
  for (std::uint32_t a : ures_lezart_) z_bovit(a);
  if (k_terjeszt()) return true;

  std::size_t lezarasok = 0;
  while (munka_fej_ < munka_.size()) {
    if (++lezarasok == lezarasok_w_elott_ && !w_szamol() && !teljes_kell_) return false;
    const std::uint32_t dek_it = munka_[munka_fej_++];
    // While the sub-schema is closed it counts as queued: what joins Z inside
    // it meanwhile is fed into that closure, so it need not be closed again.
    if (resz_lezar(dek_it) || k_terjeszt()) return true;
    sorban_[dek_it] = 0;
  }
  teljes = true;
  return y_hiany_ == 0;
}

}  // namespace megorzes
