#include "engine/lezart_tar.h"

#include <algorithm>

#include "compact/kever.h"

namespace megorzes {

namespace {

// Bytes an entry costs beside its ids: two list bounds and the index's nodes.
constexpr std::size_t kBejegyzesBajt = 48;
// Bytes the count of one start set's walks costs: a node of the hash.
constexpr std::size_t kKoltsegBajt = 48;

}  // namespace

std::uint64_t lezart_tar::lenyomat(const std::vector<std::uint32_t>& t) { return lista_kever(t); }

std::uint32_t lezart_tar::keres(std::uint64_t l, const std::vector<std::uint32_t>& t) const {
  ++probak_;
  const auto it = index_.find(l);
  if (it == index_.end()) return kNincs;
  for (std::uint32_t e : it->second) {
    const id_szelet k = kezdok_[e];
    if (k.size() == t.size() && std::equal(k.begin(), k.end(), t.begin())) return e;
  }
  return kNincs;
}

void lezart_tar::koltott(std::uint64_t l, std::size_t n) {
  const auto it = koltsegek_.find(l);
  if (it != koltsegek_.end()) {
    it->second.elkoltott += n;
    ++it->second.jarasok;
    return;
  }
  if (foglalt_ + kKoltsegBajt > keret_) return;
  foglalt_ += kKoltsegBajt;
  koltseg& k = koltsegek_[l];
  k.elkoltott = n;
  k.jarasok = 1;
}

std::size_t lezart_tar::probakeret(std::uint64_t l) {
  const auto it = koltsegek_.find(l);
  if (it == koltsegek_.end() || it->second.jarasok < 2 || it->second.elkoltott <= 2 * it->second.utolso_proba)
    return 0;
  it->second.utolso_proba = it->second.elkoltott;
  return it->second.elkoltott;
}

std::uint32_t lezart_tar::felvesz(std::uint64_t l, const std::vector<std::uint32_t>& t,
                                  const std::vector<std::uint32_t>& lezart) {
  if (foglalt_ + kBejegyzesBajt + 4 * (t.size() + lezart.size()) > keret_) return kNincs;
  foglalt_ += 4 * lezart.size();
  for (std::uint32_t a : lezart) lezartak_.hozzafuz(a);
  lezartak_.lezar();
  return bejegyez(l, t, static_cast<std::uint32_t>(lezartak_.size() - 1));
}

std::uint32_t lezart_tar::felvesz_mint(std::uint64_t l, const std::vector<std::uint32_t>& t,
                                       std::uint32_t e) {
  if (foglalt_ + kBejegyzesBajt + 4 * t.size() > keret_) return kNincs;
  return bejegyez(l, t, halmaz_[e]);
}

std::uint32_t lezart_tar::bejegyez(std::uint64_t l, const std::vector<std::uint32_t>& t,
                                   std::uint32_t halmaz) {
  foglalt_ += kBejegyzesBajt + 4 * t.size();
  const auto e = static_cast<std::uint32_t>(kezdok_.size());
  for (std::uint32_t a : t) kezdok_.hozzafuz(a);
  kezdok_.lezar();
  halmaz_.push_back(halmaz);
  index_[l].push_back(e);
  return e;
}

}  // namespace megorzes
