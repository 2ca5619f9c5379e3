/*
 * Keeps its own copy of the input, whose sub-schemas can be swapped, and answers preservation and
 * join questions about it. reszek installs a decomposition and forgets the stored verdict; megorzo
 * fills it on first use and veszteseg_mentes reuses it. The two per-dependency queries build a new
 * engine on each call and leave the verdict alone.
 */
#include "tervezes/felbontas_proba.h"

#include <utility>

#include "engine/fuggosegorzo.h"
#include "engine/kulcs_reszsema.h"
#include "engine/megorzes_vizsgalo.h"
#include "engine/tabla_kovetes.h"

namespace megorzes {

felbontas_proba::felbontas_proba(const bemenet& b) {
  b_.nevek = b.nevek;
  b_.fuggosegek = b.fuggosegek;
  b_.dekompok = b.dekompok;
}

felbontas_proba::felbontas_proba(const bemenet& b, const std::vector<halmaz_fugg>& F) {
  b_.nevek = b.nevek;
  b_.dekompok = b.dekompok;
  // Two lists go in per dependency, left side then right, so indices given to the queries follow
  // F's order, not b's.
  for (const halmaz_fugg& f : F) {
    for (const std::uint32_t a : f.bal) b_.fuggosegek.hozzafuz(a);
    b_.fuggosegek.lezar();
    for (const std::uint32_t a : f.jobb) b_.fuggosegek.hozzafuz(a);
    b_.fuggosegek.lezar();
  }
}

void felbontas_proba::reszek(const std::vector<id_halmaz>& R) {
  id_listak d;
  for (const id_halmaz& r : R) {
    for (const std::uint32_t a : r) d.hozzafuz(a);
    d.lezar();
  }
  b_.dekompok = std::move(d);
  // The stored verdict belongs to the replaced sub-schemas; if kept, megorzo() would return it
  // without asking the engine.
  megorzo_ = -1;
}

bool felbontas_proba::megorzo() {
  if (megorzo_ < 0) megorzo_ = fuggosegorzo(b_) ? 1 : 0;
  return megorzo_ != 0;
}

std::vector<char> felbontas_proba::megorzottek(const std::vector<std::uint32_t>& d) const {
  megorzes_vizsgalo v(b_);
  std::vector<char> ki;
  ki.reserve(d.size());
  for (const std::uint32_t k : d) ki.push_back(v.megorzi(k) ? 1 : 0);
  return ki;
}

std::vector<id_halmaz> felbontas_proba::hianyzok(const std::vector<std::uint32_t>& d) const {
  megorzes_vizsgalo v(b_);
  std::vector<id_halmaz> ki(d.size());
  for (std::size_t i = 0; i < d.size(); ++i) {
    // A preserved d[i] leaves ki[i] empty, which keeps the result aligned with d.
    if (v.megorzi(d[i])) continue;
    const id_halmaz z = v.fixpont(d[i]);
    ki[i] = kulonbseg(halmazza(b_.jobb(d[i])), z);
  }
  return ki;
}

bool felbontas_proba::veszteseg_mentes() {
  // A row of the tableau ends distinguished only in the columns of its
  // sub-schema's closure; when the decomposition is preserving, the row of a
  // sub-schema whose closure is every name does (see kulcs_reszsema.h).
  if (kulcs_reszsema(b_) == 0xFFFFFFFFu) return false;
  if (megorzo()) return true;
  tabla_kovetes t(b_);
  return t.kovet(false);
}

}  // namespace megorzes
