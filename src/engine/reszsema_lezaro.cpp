#include "engine/reszsema_lezaro.h"

#include <algorithm>
#include <stdexcept>

#include "engine/belyegzett_halmaz.h"

namespace megorzes {

namespace {

// A walk's budget doubles at most this many times: beyond it no walk of the
// engine's size pauses any more.
constexpr std::size_t kLegtobbDuplazas = 40;

// A walk looks into at most this many remembered closures of the nodes it
// reaches: each look costs a search per name of the sub-schema.
constexpr std::size_t kLezartNezes = 4;

constexpr std::size_t kKorlatlan = static_cast<std::size_t>(-1);

}  // namespace

reszsema_lezaro::reszsema_lezaro(const bemenet& b, const reszsema_index& ix, const hangolas& h,
                                 std::size_t tar_keret)
    : ix_(ix),
      hozhato_(b.nevek.size(), 0),
      tarolas_(tar_keret != 0 && h.tarolasi_kuszob != 0),
      tarolasi_kuszob_(h.tarolasi_kuszob),
      szunet_szorzo_(h.szunet_szorzo),
      reszben_(b.nevek.size()),
      resz_kov_(ix.leghosszabb(), 0),
      tar_(tar_keret),
      teljes_tar_(tar_keret) {
  belyegzett_halmaz balon(b.nevek.size());
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    balon.uj_kor();
    for (std::uint32_t a : b.bal(d)) balon.betesz(a);
    for (std::uint32_t a : b.jobb(d)) {
      if (!balon.van(a)) hozhato_[a] = 1;
    }
  }
}

std::size_t reszsema_lezaro::z_ben(id_szelet ri, const z_halmaz& z) {
  resz_nevek_ += ri.size();
  std::size_t db = 0;
  for (std::uint32_t a : ri) db += z.van(a) ? 1 : 0;
  return db;
}

reszsema_lezaro::eredmeny reszsema_lezaro::lezar(std::uint32_t r, const z_halmaz& z, const x_lezart& xl,
                                                 munkasor& sor, lezarok& l, fixpont& f) {
  if (komp_elso_.size() != l.mind_komp.szam()) {
    komp_elso_.assign(l.mind_komp.szam(), kNincs);
    komp_lezart_.assign(l.mind_komp.szam(), kNincs);
  }
  // A remembered set adds its part at once; what the one-sub-schema
  // dependencies then add to Z inside Ri makes a new start set, so Ri is
  // closed again from that one. Z ∩ Ri grows with every round, so the rounds
  // end.
  std::size_t elozo = 0;
  for (bool ujra = true; ujra;) {
    ujra = false;
    const eredmeny e = egyszer(r, z, xl, sor, l, f, ujra);
    if (e != eredmeny::kesz || !ujra) return e;
    const std::size_t z_ri = z_ben(ix_.resz(r), z);
    if (z_ri <= elozo) throw std::logic_error("reszsema_lezaro: a remembered closing did not grow Z");
    elozo = z_ri;
  }
  return eredmeny::kesz;
}

reszsema_lezaro::eredmeny reszsema_lezaro::egyszer(std::uint32_t r, const z_halmaz& z, const x_lezart& xl,
                                                   munkasor& sor, lezarok& l, fixpont& f, bool& ujra) {
  const id_szelet ri = ix_.resz(r);
  ++lezarasok_;
  resz_nevek_ += ri.size();
  futott_ = false;
  // Only names that some dependency yields, and that follow from X under the
  // whole list, can join Z: once that closure is known, the others are not
  // waited for.
  resz_hianyzik_ = 0;
  kezdo_.clear();
  for (std::uint32_t a : ri) {
    if (z.van(a)) {
      kezdo_.push_back(a);
    } else if (hozhato_[a] != 0 && (!xl.kesz() || xl.van(a))) {
      ++resz_hianyzik_;
    }
  }
  if (resz_hianyzik_ == 0) return eredmeny::kesz;
  futott_ = true;
  const std::uint64_t lenyomat = tarolas_ ? lezart_tar::lenyomat(kezdo_) : 0;
  id_szelet s{nullptr, nullptr};
  if (!emlekbol(r, lenyomat, l, s)) return bejar(r, lenyomat, z, sor, l, f);
  // S ∩ Ri = (T)+ ∩ Ri joins Z; when the one-sub-schema dependencies add
  // more to Z inside Ri, the caller closes Ri again from the larger start set.
  std::size_t adott = 0;
  for (std::uint32_t a : ri) {
    if (!std::binary_search(s.begin(), s.end(), a)) continue;
    ++adott;
    f.bovit(a, false);
    if (z.elert()) return eredmeny::y_elerve;
  }
  if (f.belso_terjeszt()) return eredmeny::y_elerve;
  ujra = z_ben(ri, z) > adott;
  return eredmeny::kesz;
}

// A set S with (T)+ ∩ Ri = S ∩ Ri for the start set T (kezdo_, lenyomat):
// a closing of Ri from T, or the whole closure of T, remembered; or a whole
// closure of T tried now, when the walks from T have cost more than one would
// (with doubling budgets, so that the tries cost at most about what the
// walks did).
bool reszsema_lezaro::emlekbol(std::uint32_t r, std::uint64_t lenyomat, lezarok& l, id_szelet& s) {
  if (!tarolas_) return false;
  const std::uint32_t e = tar_.keres(r, kezdo_);
  if (e != kNincs) {
    s = tar_.lezart(e);
    return true;
  }
  std::uint32_t te = teljes_tar_.keres(lenyomat, kezdo_);
  if (te == kNincs) {
    // A try that fails is not counted as walking from T: the tries from T
    // are paid for by the walks alone, never by earlier tries.
    const std::size_t probakeret = teljes_tar_.probakeret(lenyomat);
    if (probakeret != 0) te = teljes_lezaras(lenyomat, probakeret, l);
  }
  if (te == kNincs) return false;
  s = teljes_tar_.lezart(te);
  return true;
}

reszsema_lezaro::eredmeny reszsema_lezaro::bejar(std::uint32_t r, std::uint64_t lenyomat, const z_halmaz& z,
                                                 munkasor& sor, lezarok& l, fixpont& f) {
  const id_szelet ri = ix_.resz(r);
  etetett_.clear();
  // The walk pauses when it has used its budget and other sub-schemas wait,
  // so that a long walk does not hold up short ones that may reach Y first
  // (or make Y follow from a learned set). Budgets double, so the walks of a
  // sub-schema in one fixpoint cost at most about twice its longest one.
  const std::size_t keret = szunet_szorzo_ == 0
                                ? kKorlatlan
                                : std::max<std::size_t>(1, (szunet_szorzo_ - 1) * (ri.size() + 8))
                                      << std::min<std::size_t>(sor.szunetek(r), kLegtobbDuplazas);
  resz_nevek_ += 2 * ri.size();  // marked here, unmarked at the end
  for (std::uint32_t i = 0; i < ri.size(); ++i) {
    const std::uint32_t a = ri.begin()[i];
    reszben_.betesz(a);
    const std::uint32_t c = l.mind_komp.komp(a);
    resz_kov_[i] = komp_elso_[c];
    komp_elso_[c] = i;
  }

  // The closure of Z ∩ Ri. Each name of Ri that it reaches joins Z at once,
  // and Z is closed under the one-sub-schema dependencies again; what that
  // adds to Z inside Ri is fed into this closure. It stops when Ri is used up
  // or Y is reached.
  std::size_t bejart = 0;  // nodes the closure reached
  std::size_t lezart_nezes = 0;
  bool szunetel = false;
  auto reszbol_z_be = [&](std::uint32_t c) {
    if (++bejart > keret && f.varnak()) {
      szunetel = true;
      return true;
    }
    if (komp_lezart_[c] != kNincs && lezart_nezes < kLezartNezes) {
      // The walk reached a node whose whole closure is remembered: that
      // closure lies in this one, so Ri's names in it join at once.
      ++lezart_nezes;
      resz_nevek_ += ri.size();
      const id_szelet cl = teljes_tar_.lezart(komp_lezart_[c]);
      for (std::uint32_t a : ri) {
        if (z.van(a) || !std::binary_search(cl.begin(), cl.end(), a)) continue;
        f.bovit(a, true);
        if (z.elert()) return true;
      }
      if (f.belso_terjeszt() || resz_hianyzik_ == 0) return true;
    }
    if (komp_elso_[c] != kNincs) {
      for (std::uint32_t i = komp_elso_[c]; i != kNincs; i = resz_kov_[i]) f.bovit(ri.begin()[i], true);
      if (f.belso_terjeszt()) return true;
    }
    return resz_hianyzik_ == 0;
  };
  l.mind.uj_lezaras();
  etetni_.clear();
  bool allj = false;
  for (std::uint32_t a : ri) {
    if (z.van(a) && l.mind.hozzaad(l.mind_komp.komp(a), reszbol_z_be)) {
      allj = true;
      break;
    }
  }
  while (!allj && !l.mind.terjeszt(reszbol_z_be) && !etetni_.empty()) {
    etet_.swap(etetni_);
    etetni_.clear();
    for (std::uint32_t a : etet_) {
      if (l.mind.hozzaad(l.mind_komp.komp(a), reszbol_z_be)) {
        allj = true;
        break;
      }
    }
  }
  // No name counts as inside the closed sub-schema any more.
  for (std::uint32_t a : ri) {
    reszben_.kivesz(a);
    komp_elso_[l.mind_komp.komp(a)] = kNincs;
  }
  // Every walk counts towards a whole closure of its start set: many short
  // walks from one start set cost as much as a long one.
  if (tarolas_) teljes_tar_.koltott(lenyomat, bejart);
  const bool hosszu = tarolas_ && bejart >= (tarolasi_kuszob_ - 1) * (ri.size() + 8);
  if (z.elert()) return eredmeny::y_elerve;
  if (szunetel) return eredmeny::szunet;
  if (!hosszu) return eredmeny::kesz;  // cheaper to walk again than to keep
  // Not stopped by Y: the closing ended when the closure could add nothing
  // more, or when every name of Ri that may join Z had joined (all of Ri, or
  // all of Ri inside the closure of X, which holds the closure of any part
  // of Z). Either way Z ∩ Ri is now (S)+ ∩ Ri for the start set S: Z ∩ Ri
  // before, and what was fed in.
  lezart_.clear();
  resz_nevek_ += ri.size();
  for (std::uint32_t a : ri) {
    if (z.van(a)) lezart_.push_back(a);
  }
  if (!etetett_.empty()) {
    kezdo_.insert(kezdo_.end(), etetett_.begin(), etetett_.end());
    std::sort(kezdo_.begin(), kezdo_.end());
  }
  tar_.felvesz(r, kezdo_, lezart_);
  return eredmeny::kesz;
}

// The closure of kezdo_ (lenyomat) under every dependency, when it reaches
// at most keret nodes: recorded, and its entry returned; else kNincs.
std::uint32_t reszsema_lezaro::teljes_lezaras(std::uint64_t lenyomat, std::size_t keret, lezarok& l) {
  l.mind.uj_lezaras();
  teljes_tagok_.clear();
  std::size_t bejart = 0;
  // A node v reached whose closure is remembered and holds T: then (T)+ is
  // (v)+ (v lies in (T)+, T in (v)+), and the walk ends at once, as it does
  // where all of a strongly connected part closes the same.
  std::uint32_t ugyanaz = kNincs;
  auto gyujt = [this, &bejart, keret, &ugyanaz, &l](std::uint32_t c) {
    ++teljes_bejart_;
    if (++bejart > keret) return true;
    if (komp_lezart_[c] != kNincs) {
      const id_szelet cl = teljes_tar_.lezart(komp_lezart_[c]);
      if (std::all_of(kezdo_.begin(), kezdo_.end(),
                      [cl](std::uint32_t a) { return std::binary_search(cl.begin(), cl.end(), a); })) {
        ugyanaz = komp_lezart_[c];
        return true;
      }
    }
    for (std::uint32_t t : l.mind_komp.tagok(c)) {
      if (ix_.reszsemaban(t)) teljes_tagok_.push_back(t);
    }
    return false;
  };
  bool megallt = false;
  for (std::uint32_t a : kezdo_) {
    if (l.mind.hozzaad(l.mind_komp.komp(a), gyujt)) {
      megallt = true;
      break;
    }
  }
  megallt = megallt || l.mind.terjeszt(gyujt);
  std::uint32_t e = kNincs;
  if (ugyanaz != kNincs) {
    e = teljes_tar_.felvesz_mint(lenyomat, kezdo_, ugyanaz);
  } else if (!megallt) {
    std::sort(teljes_tagok_.begin(), teljes_tagok_.end());
    e = teljes_tar_.felvesz(lenyomat, kezdo_, teljes_tagok_);
  }
  if (e == kNincs) return kNincs;
  // The closure of one node: walks that reach the node use it.
  if (kezdo_.empty()) return e;
  const std::uint32_t c = l.mind_komp.komp(kezdo_.front());
  if (std::all_of(kezdo_.begin(), kezdo_.end(),
                  [&l, c](std::uint32_t a) { return l.mind_komp.komp(a) == c; }))
    komp_lezart_[c] = e;
  return e;
}

}  // namespace megorzes
