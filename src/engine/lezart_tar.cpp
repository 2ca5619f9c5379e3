/*
 * Keeps two linear-probing tables under one byte budget: entries that map a start set to a stored
 * closure, and counts of walking per lenyomat. A caller looks a set up with keres, reports walks
 * with koltott, asks probakeret whether a whole closure may be tried, and stores the result with
 * felvesz or felvesz_mint. Both recorders end in bejegyez, which appends the entry and indexes it.
 * Nothing is ever removed, so entry numbers stay valid and probing needs no deletion marks.
 */
#include "engine/lezart_tar.h"

#include <algorithm>

#include "compact/kever.h"

namespace megorzes {

namespace {

// Bytes an entry costs beside its ids: two list bounds, its lenyomat and
// closure, and its slots in the index.
constexpr std::size_t kBejegyzesBajt = 48;
// Bytes the count of one start set's walks costs: its slot of 32 bytes in a
// table at most half full.
constexpr std::size_t kKoltsegBajt = 64;

}  // namespace

std::uint64_t lezart_tar::lenyomat(const std::vector<std::uint32_t>& t) { return lista_kever(t); }

// Equal hashes are not proof, so the ids are compared too. The probe ends because at least half
// the slots hold kNincs.
std::uint32_t lezart_tar::keres(std::uint64_t l, const std::vector<std::uint32_t>& t) const {
  ++probak_;
  if (index_.empty()) return kNincs;
  const std::size_t maszk = index_.size() - 1;
  for (std::size_t h = l & maszk; index_[h] != kNincs; h = (h + 1) & maszk) {
    const std::uint32_t e = index_[h];
    if (kulcsok_[e] != l) continue;
    const id_szelet k = kezdok_[e];
    if (k.size() == t.size() && std::equal(k.begin(), k.end(), t.begin())) return e;
  }
  return kNincs;
}

// Start sets with equal lenyomat share one count, as the sets themselves are not compared. The
// pointer holds only until koltott grows the table.
lezart_tar::koltseg* lezart_tar::koltsege(std::uint64_t l) {
  if (koltsegek_.empty()) return nullptr;
  const std::size_t maszk = koltsegek_.size() - 1;
  for (std::size_t h = l & maszk; koltsegek_[h].jarasok != 0; h = (h + 1) & maszk) {
    if (koltsegek_[h].kulcs == l) return &koltsegek_[h];
  }
  return nullptr;
}

void lezart_tar::koltott(std::uint64_t l, std::size_t n) {
  if (koltseg* k = koltsege(l)) {
    k->elkoltott += n;
    ++k->jarasok;
    return;
  }
  // A full budget refuses new counts only; existing ones keep growing, and tele_ stays unset.
  if (foglalt_ + kKoltsegBajt > keret_) return;
  foglalt_ += kKoltsegBajt;
  if (2 * (koltseg_db_ + 1) > koltsegek_.size()) {
    // Twice as many slots: each count moves once per doubling.
    std::vector<koltseg> regi(std::max<std::size_t>(16, 2 * koltsegek_.size()));
    regi.swap(koltsegek_);
    const std::size_t maszk = koltsegek_.size() - 1;
    for (const koltseg& k : regi) {
      if (k.jarasok == 0) continue;
      std::size_t h = k.kulcs & maszk;
      while (koltsegek_[h].jarasok != 0) h = (h + 1) & maszk;
      koltsegek_[h] = k;
    }
  }
  const std::size_t maszk = koltsegek_.size() - 1;
  std::size_t h = l & maszk;
  while (koltsegek_[h].jarasok != 0) h = (h + 1) & maszk;
  koltseg& k = koltsegek_[h];
  k.kulcs = l;
  k.elkoltott = n;
  k.jarasok = 1;
  ++koltseg_db_;
}

// A nonzero answer uses up the chance: after 100 nodes in two walks it returns 100, then 0 until
// the count exceeds 200.
std::size_t lezart_tar::probakeret(std::uint64_t l) {
  if (tele_) return 0;
  koltseg* k = koltsege(l);
  if (k == nullptr || k->jarasok < 2 || k->elkoltott <= 2 * k->utolso_proba) return 0;
  k->utolso_proba = k->elkoltott;
  return k->elkoltott;
}

std::uint32_t lezart_tar::felvesz(std::uint64_t l, const std::vector<std::uint32_t>& t,
                                  const std::vector<std::uint32_t>& lezart) {
  // Three start ids and ten closure ids need 48 + 4 * 13 = 100 bytes. One refusal sets tele_ for
  // good, even if a smaller record would still fit.
  if (foglalt_ + kBejegyzesBajt + 4 * (t.size() + lezart.size()) > keret_) {
    tele_ = true;
    return kNincs;
  }
  foglalt_ += 4 * lezart.size();
  for (std::uint32_t a : lezart) lezartak_.hozzafuz(a);
  lezartak_.lezar();
  return bejegyez(l, t, static_cast<std::uint32_t>(lezartak_.size() - 1));
}

std::uint32_t lezart_tar::felvesz_mint(std::uint64_t l, const std::vector<std::uint32_t>& t,
                                       std::uint32_t e) {
  if (foglalt_ + kBejegyzesBajt + 4 * t.size() > keret_) {
    tele_ = true;
    return kNincs;
  }
  return bejegyez(l, t, halmaz_[e]);
}

// Does not check for t already being recorded, so callers look it up first.
std::uint32_t lezart_tar::bejegyez(std::uint64_t l, const std::vector<std::uint32_t>& t,
                                   std::uint32_t halmaz) {
  foglalt_ += kBejegyzesBajt + 4 * t.size();
  const auto e = static_cast<std::uint32_t>(kezdok_.size());
  for (std::uint32_t a : t) kezdok_.hozzafuz(a);
  kezdok_.lezar();
  halmaz_.push_back(halmaz);
  kulcsok_.push_back(l);
  // The new key is already in kulcsok_, so the rebuild places it too: the ninth entry turns 16
  // slots into 32.
  if (2 * kulcsok_.size() > index_.size()) {
    // Twice as many slots: each entry moves once per doubling.
    index_.assign(std::max<std::size_t>(16, 2 * index_.size()), kNincs);
    const std::size_t maszk = index_.size() - 1;
    for (std::uint32_t f = 0; f < kulcsok_.size(); ++f) {
      std::size_t h = kulcsok_[f] & maszk;
      while (index_[h] != kNincs) h = (h + 1) & maszk;
      index_[h] = f;
    }
  } else {
    const std::size_t maszk = index_.size() - 1;
    std::size_t h = l & maszk;
    while (index_[h] != kNincs) h = (h + 1) & maszk;
    index_[h] = e;
  }
  return e;
}

}  // namespace megorzes
