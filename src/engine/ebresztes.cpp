#include "engine/ebresztes.h"

namespace megorzes {

ebresztes::ebresztes(const bemenet& b, const reszsema_index& ix, const lezarok& l, const hangolas& h)
    : ix_(&ix),
      ebreszto_(b, ix, h.figyelesi_hatar, h.figyeles_koltseg != 0, l.semmibol),
      hasztalan_(h.hasztalan_reszek != 0) {
  egy_bal_.assign(ix.szam(), kNincs);
  halott_.assign(ix.szam(), 0);
  for (std::uint32_t r = 0; r < ix.szam() && hasztalan_; ++r) {
    std::size_t db = 0;
    for (std::uint32_t a : ix.resz(r)) {
      if (!ebreszto_.bal_oldalon(a)) continue;
      egy_bal_[r] = a;
      ++db;
    }
    if (db != 1) egy_bal_[r] = kNincs;
  }
  if (!ebreszto_.van_gyakori()) return;
  // The lists of closed sub-schemas serve only names that many sub-schemas
  // hold: without one they cost no memory.
  zart_ = belyegzett_halmaz(ix.szam());
  zart_fej_jo_ = belyegzett_halmaz(b.nevek.size());
  zart_fej_.assign(b.nevek.size(), kNincs);
}

void ebresztes::uj_kor() {
  zart_.uj_kor();
  zart_fej_jo_.uj_kor();
  zart_lanc_.clear();
  halasztott_.clear();
  halasztott_fej_ = 0;
  jelolt_lista_ = kNincs;
  varo_nevek_.clear();
}

void ebresztes::gyakori_belep(std::uint32_t a, const z_halmaz& z) {
  // Its closed sub-schemas are read when they are queued: none is added to
  // its list meanwhile, as a is in Z.
  if (ebreszto_.bal_oldalon(a) && zart_fej_jo_.van(a)) varo_nevek_.push_back(a);
  ebreszto_.belep(
      a, [&z](std::uint32_t x) { return z.van(x); }, [this](std::uint32_t s) { halasztott_.push_back(s); });
}

void ebresztes::varokat_sorba(munkasor& sor) {
  for (const std::uint32_t a : varo_nevek_) {
    if (ebreszto_.ritka(a)) {
      for (const std::uint32_t r : ix_->tartalmazo(a)) {
        if (halott_[r] == 0) sor.sorba(r);
      }
    } else {
      for (std::uint32_t i = zart_fej_[a]; i != kNincs; i = zart_lanc_[i].second) {
        if (halott_[zart_lanc_[i].first] == 0) sor.sorba(zart_lanc_[i].first);
      }
    }
  }
  varo_nevek_.clear();
}

void ebresztes::halasztottat_ebreszt(munkasor& sor) {
  sorba_allit(sor);
  // Candidates are woken one at a time, and only while no sub-schema waits
  // that was not closed yet in this fixpoint (one closed before and queued
  // again waits behind them, munkasor): a fixpoint that reaches Y
  // meanwhile never reads the rest, and a
  // candidate that is woken gets closed, so that one that never adds is
  // learned once (semmit_sem_adott) and then leaves the list.
  auto halott = [this](std::uint32_t r) { return halott_[r] != 0; };
  while (!sor.elsok_varnak() && halasztott_fej_ < halasztott_.size()) {
    const std::uint32_t s = halasztott_[halasztott_fej_];
    if (jelolt_lista_ == kNincs) {
      jelolt_lista_ = ebreszto_.jelolt_lista(s);
      jelolt_poz_ = 0;
    }
    std::uint32_t r = 0;
    while (!sor.elsok_varnak() && ebreszto_.kovetkezo_jelolt(jelolt_lista_, jelolt_poz_, halott, r))
      ebreszt(r, s, sor);
    if (!sor.elsok_varnak()) {  // s has no candidate left
      ++halasztott_fej_;
      jelolt_lista_ = kNincs;
    }
  }
}

// Queues candidate r of left side s when it holds s. One queued already, or
// closed before in this fixpoint, is left alone without a look: a closed
// one is on the list of s's last name to join, which queues it again.
void ebresztes::ebreszt(std::uint32_t r, std::uint32_t s, munkasor& sor) {
  ++nezett_;
  if (sor.van(r) || zart_.van(r) || !ebreszto_.tartja(r, s)) return;
  sor.sorba(r);
}

void ebresztes::lezarando(std::uint32_t r, const z_halmaz& z) {
  if (!ebreszto_.van_gyakori() || !zart_.betesz(r)) return;
  resz_nevek_ += ix_->resz(r).size();
  for (std::uint32_t b : ix_->resz(r)) {
    if (ebreszto_.ritka(b) || !ebreszto_.bal_oldalon(b) || z.van(b)) continue;
    if (zart_fej_jo_.betesz(b)) zart_fej_[b] = kNincs;
    zart_lanc_.emplace_back(r, zart_fej_[b]);
    zart_fej_[b] = static_cast<std::uint32_t>(zart_lanc_.size() - 1);
  }
}

}  // namespace megorzes
