#include "engine/tanult_lezartak.h"

#include <algorithm>

#include "compact/kever.h"

namespace megorzes {

tanult_lezartak::tanult_lezartak(std::size_t n, std::size_t keret) : n_(n), keret_(keret) {}

std::size_t tanult_lezartak::bejegyzes_bajt(const std::vector<std::uint32_t>& bal) {
  return bal.size() * 12 + 24;  // left side, index nodes, the entry's own fields
}

std::uint64_t tanult_lezartak::lenyomat(const std::vector<std::uint32_t>& l) const {
  // Order-independent, so it needs no sorted copy.
  std::uint64_t h = kever(l.size());
  for (std::uint32_t a : l) h += kever(a + 1);
  return h;
}

bool tanult_lezartak::egyenlo(const halmaz& h, const std::vector<std::uint32_t>& tagok) const {
  if (h.meret != tagok.size()) return false;
  if (h.bitek.empty()) return h.tagok == tagok;
  return std::all_of(tagok.begin(), tagok.end(),
                     [&h](std::uint32_t a) { return (h.bitek[a >> 6] >> (a & 63)) & 1; });
}

bool tanult_lezartak::felvesz(const std::vector<std::uint32_t>& bal, std::vector<std::uint32_t> tagok,
                              bool teljes) {
  // Dense sets take a bit per attribute and need no order; sparse ones are
  // kept as a sorted list.
  const bool suru = tagok.size() * 32 >= n_;
  if (!suru) std::sort(tagok.begin(), tagok.end());
  // The set: an equal one already stored, or a new one while the budget
  // lasts.
  const std::uint64_t hl = lenyomat(tagok);
  std::uint32_t hi = kNincs;
  auto& jeloltek = halmaz_lenyomat_[hl];
  for (std::uint32_t j : jeloltek) {
    if (egyenlo(halmazok_[j], tagok)) {
      hi = j;
      break;
    }
  }
  if (hi == kNincs) {
    const std::size_t bajt = suru ? (n_ + 63) / 64 * 8 : tagok.size() * 4;
    if (foglalt_ + bajt + bejegyzes_bajt(bal) > keret_) return false;
    foglalt_ += bajt;
    halmaz h;
    h.meret = tagok.size();
    if (suru) {
      h.bitek.assign((n_ + 63) / 64, 0);
      for (std::uint32_t a : tagok) h.bitek[a >> 6] |= std::uint64_t{1} << (a & 63);
    } else {
      h.tagok = tagok;
    }
    hi = static_cast<std::uint32_t>(halmazok_.size());
    halmazok_.push_back(std::move(h));
    jeloltek.push_back(hi);
  }
  return bejegyez(bal, hi, teljes);
}

bool tanult_lezartak::felvesz_mint(const std::vector<std::uint32_t>& bal, std::uint32_t e) {
  return bejegyez(bal, bejegyzes_halmaz_[e], false);
}

bool tanult_lezartak::bejegyez(const std::vector<std::uint32_t>& bal, std::uint32_t hi, bool teljes) {
  if (foglalt_ + bejegyzes_bajt(bal) > keret_) return false;
  foglalt_ += bejegyzes_bajt(bal);
  // The entry, indexed by its left attributes.
  const auto e = static_cast<std::uint32_t>(bejegyzes_halmaz_.size());
  for (std::uint32_t a : bal) balok_.hozzafuz(a);
  balok_.lezar();
  bejegyzes_halmaz_.push_back(hi);
  teljes_.push_back(teljes);
  // A left side may have sets recorded as they stood and, later, its whole
  // fixpoint: the whole one goes first, so that keres finds it at once.
  std::vector<std::uint32_t>& azonos = bal_lenyomat_[lenyomat(bal)];
  azonos.push_back(e);
  if (teljes) std::swap(azonos.front(), azonos.back());
  if (fej_.empty()) {
    fej_.assign(n_, kNincs);
    egymaga_.assign(n_, kNincs);
  }
  if (bal.size() == 1 && egymaga_[bal[0]] == kNincs) {
    // A left side of one name is looked at first, before the name's list:
    // the later entries that name it too cannot bury it.
    egymaga_[bal[0]] = e;
    hianyzo_.bovit(bejegyzes_halmaz_.size());
    return true;
  }
  for (std::uint32_t a : bal) {
    csomo_.emplace_back(e, fej_[a]);
    fej_[a] = static_cast<std::uint32_t>(csomo_.size() - 1);
  }
  hianyzo_.bovit(bejegyzes_halmaz_.size());
  return true;
}

std::uint32_t tanult_lezartak::keres(const std::vector<std::uint32_t>& bal) const {
  ++munka_;
  const auto it = bal_lenyomat_.find(lenyomat(bal));
  if (it == bal_lenyomat_.end()) return kNincs;
  for (std::uint32_t e : it->second) {
    const id_szelet b = balok_[e];
    if (b.size() == bal.size() && std::equal(b.begin(), b.end(), bal.begin())) return e;
  }
  return kNincs;
}

bool tanult_lezartak::tartalmaz(std::uint32_t e, std::uint32_t a) const {
  const halmaz& h = halmazok_[bejegyzes_halmaz_[e]];
  if (!h.bitek.empty()) return (h.bitek[a >> 6] >> (a & 63)) & 1;
  return std::binary_search(h.tagok.begin(), h.tagok.end(), a);
}

}  // namespace megorzes
