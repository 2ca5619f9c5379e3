/*
 * Turns the input's id lists into ascending sets without repetition and works on those sets. The
 * set operations are merges that give right answers only on such sorted operands, and their
 * results keep the same form. Grouping goes through elso_azonos_bal(), which finds the first
 * dependency with an equal left side; bal_szerint() then gathers the right sides into that one's
 * set.
 */
#include "tervezes/halmaz_fugg.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "compact/kever.h"

namespace megorzes {

id_halmaz halmazza(id_szelet ids) {
  id_halmaz h(ids.begin(), ids.end());
  if (!std::is_sorted(h.begin(), h.end())) std::sort(h.begin(), h.end());
  // unique drops only adjacent repeats, hence the sort first: 3, 1, 3 becomes 1, 3, 3 and then 1,
  // 3.
  h.erase(std::unique(h.begin(), h.end()), h.end());
  return h;
}

std::vector<halmaz_fugg> halmaz_fuggosegek(const bemenet& b) {
  std::vector<halmaz_fugg> F;
  F.reserve(b.fugg_szam());
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) F.push_back({halmazza(b.bal(d)), halmazza(b.jobb(d))});
  return F;
}

std::vector<id_halmaz> halmaz_reszek(const bemenet& b) {
  std::vector<id_halmaz> R;
  R.reserve(b.dekompok.size());
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) R.push_back(halmazza(b.dekompok[i]));
  return R;
}

std::vector<std::uint32_t> elso_azonos_bal(const std::vector<halmaz_fugg>& F) {
  std::vector<std::uint32_t> elso(F.size());
  // Open addressing with linear probing: a slot holds a left side's hash and
  // the first dependency + 1 that has it (0: free).
  std::size_t meret = 16;
  while (meret < 2 * F.size()) meret *= 2;
  // A power of two lets the mask stand for modulo, and at least half the slots stay free, so each
  // probe ends: 9 dependencies get 32 slots.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> tabla(meret, {0, 0});
  for (std::uint32_t k = 0; k < F.size(); ++k) {
    const std::uint64_t h = lista_kever(F[k].bal);
    for (std::size_t i = static_cast<std::size_t>(h) & (meret - 1);; i = (i + 1) & (meret - 1)) {
      if (tabla[i].second == 0) {
        tabla[i] = {h, k + 1};
        elso[k] = k;
        break;
      }
      // Different left sides may share a hash, so the sets decide; on a mismatch probing goes on.
      if (tabla[i].first == h && F[tabla[i].second - 1].bal == F[k].bal) {
        elso[k] = tabla[i].second - 1;
        break;
      }
    }
  }
  return elso;
}

std::vector<id_halmaz> bal_szerint(const std::vector<halmaz_fugg>& F) {
  const std::vector<std::uint32_t> elso = elso_azonos_bal(F);
  std::vector<id_halmaz> ki;
  std::vector<std::uint32_t> csoport(F.size(), 0);
  for (std::size_t k = 0; k < F.size(); ++k) {
    if (elso[k] == k) {
      csoport[k] = static_cast<std::uint32_t>(ki.size());
      ki.push_back(F[k].bal);
    } else {
      // elso[k] is below k here, so its group number is already set.
      csoport[k] = csoport[elso[k]];
    }
    // Taken only after the push_back, which may move the sets.
    id_halmaz& h = ki[csoport[k]];
    h.insert(h.end(), F[k].jobb.begin(), F[k].jobb.end());
  }
  for (id_halmaz& h : ki) {
    std::sort(h.begin(), h.end());
    h.erase(std::unique(h.begin(), h.end()), h.end());
  }
  return ki;
}

bool resze(const id_halmaz& a, const id_halmaz& b) {
  return std::includes(b.begin(), b.end(), a.begin(), a.end());
}

id_halmaz unio(const id_halmaz& a, const id_halmaz& b) {
  id_halmaz u;
  u.reserve(a.size() + b.size());
  std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(u));
  return u;
}

id_halmaz kulonbseg(const id_halmaz& a, const id_halmaz& b) {
  id_halmaz k;
  k.reserve(a.size());
  std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(k));
  return k;
}

}  // namespace megorzes
