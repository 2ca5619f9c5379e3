#include "tervezes/bcnf_felbontas.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "compact/bemenet.h"
#include "engine/tabla_kovetes.h"
#include "tervezes/fugg_lezaro.h"
#include "tervezes/tartalmazott.h"
#include "tervezes/vetulet.h"

namespace megorzes {

namespace {

// The parts of R that a split on X with closure X+ gives: X+ ∩ R and
// R \ (X+ \ X).
void kettevag(const id_halmaz& r, const id_halmaz& x, const id_halmaz& xp, bcnf_lepes& l) {
  std::set_intersection(r.begin(), r.end(), xp.begin(), xp.end(), std::back_inserter(l.elso));
  const id_halmaz tobblet = kulonbseg(xp, x);
  std::set_difference(r.begin(), r.end(), tobblet.begin(), tobblet.end(), std::back_inserter(l.masodik));
}

bcnf_felbontas::miert miert_nem(vetulet::allapot a) {
  switch (a) {
    case vetulet::allapot::szeles:
      return bcnf_felbontas::miert::szeles;
    case vetulet::allapot::sok:
      return bcnf_felbontas::miert::sok_fugg;
    case vetulet::allapot::keret:
    case vetulet::allapot::teljes:
      break;
  }
  return bcnf_felbontas::miert::keret;
}

}  // namespace

bcnf_felbontas bcnf_felbont(const bemenet& b, const std::vector<halmaz_fugg>& F, const nf_korlatok& korlat,
                            munkakeret& keret) {
  bcnf_felbontas e;
  const std::size_t n = b.nevek.size();
  if (n == 0) {
    // No name: no part is needed, and nothing can be lost or joined wrong.
    e.elveszett.kesz = true;
    e.ellenorizve = true;
    e.veszteseg_mentes = true;
    return e;
  }
  fugg_lezaro l(n, F, &keret);
  vetito vt(n, F, keret);
  // The closure of each distinct left side, made when a part first holds it.
  const std::vector<std::uint32_t> elso = elso_azonos_bal(F);
  std::vector<id_halmaz> lezartak(F.size());
  std::vector<char> lezarva(F.size(), 0);
  const auto lezartja = [&](std::size_t d) -> const id_halmaz& {
    const std::size_t k = elso[d];
    if (lezarva[k] == 0) {
      l.lezar(F[k].bal);
      lezartak[k] = l.tagok();
      std::sort(lezartak[k].begin(), lezartak[k].end());
      lezarva[k] = 1;
    }
    return lezartak[k];
  };
  const auto zart = [&](const id_halmaz& x) {
    l.lezar(x);
    id_halmaz xp = l.tagok();
    std::sort(xp.begin(), xp.end());
    return xp;
  };

  id_halmaz mind(n);
  for (std::uint32_t a = 0; a < n; ++a) mind[a] = a;
  std::vector<id_halmaz> reszek{mind};
  // Per part before i: why it was not shown to be in BCNF (semmi: it was),
  // and the names of it on a left side.
  std::vector<std::pair<bcnf_felbontas::miert, std::size_t>> dontes;
  std::vector<char> jel(n, 0);
  // Two names are in BCNF, unless a dependency with an empty left side makes
  // one of them constant and not the other.
  const bool ures_bal = std::any_of(F.begin(), F.end(), [](const halmaz_fugg& f) { return f.bal.empty(); });
  const std::size_t mindig_bcnf = ures_bal ? 1 : 2;
  std::size_t i = 0;
  while (i < reszek.size()) {
    if (keret.elfogyott()) {
      dontes.resize(reszek.size(), {bcnf_felbontas::miert::keret, 0});
      break;
    }
    const id_halmaz r = reszek[i];
    if (r.size() <= mindig_bcnf) {
      dontes.emplace_back(bcnf_felbontas::miert::semmi, 0);
      ++i;
      continue;
    }
    for (const std::uint32_t a : r) jel[a] = 1;
    keret.fogyaszt(r.size());
    bcnf_lepes lp;
    bool talalt = false;
    bool kifogyott = false;
    for (std::size_t d = 0; d < F.size() && !talalt; ++d) {
      if (keret.elfogyott()) {
        kifogyott = true;
        break;
      }
      const halmaz_fugg& f = F[d];
      keret.fogyaszt(1 + f.bal.size());
      if (!std::all_of(f.bal.begin(), f.bal.end(), [&](std::uint32_t a) { return jel[a] != 0; })) continue;
      // As written, the dependency says something inside R.
      const bool r_ben = std::any_of(f.jobb.begin(), f.jobb.end(), [&](std::uint32_t a) {
        return jel[a] != 0 && !std::binary_search(f.bal.begin(), f.bal.end(), a);
      });
      if (!r_ben) continue;
      const id_halmaz& xp = lezartja(d);
      keret.fogyaszt(xp.size());
      std::size_t benne = 0;
      for (const std::uint32_t a : xp) benne += jel[a];
      if (benne == r.size()) continue;  // X is a superkey of R
      talalt = true;
      lp.fugg = static_cast<std::uint32_t>(d);
      lp.sertes.bal = f.bal;
      lp.lezart = xp;
    }
    for (const std::uint32_t a : r) jel[a] = 0;
    if (kifogyott) {
      dontes.resize(reszek.size(), {bcnf_felbontas::miert::keret, 0});
      break;
    }
    if (!talalt) {
      // No dependency of the input breaks BCNF in R as written: one of the
      // projection's may still.
      const vetulet v = vt.vetit(r, korlat.szelesseg, korlat.max_fugg);
      if (v.all != vetulet::allapot::teljes) {
        dontes.emplace_back(miert_nem(v.all), v.szelesseg);
        ++i;
        continue;
      }
      for (const halmaz_fugg& g : v.fuggosegek) {
        id_halmaz xp = zart(g.bal);
        if (resze(r, xp)) continue;
        talalt = true;
        lp.fugg = kNincs;
        lp.sertes.bal = g.bal;
        lp.lezart = std::move(xp);
        break;
      }
    }
    if (!talalt) {
      dontes.emplace_back(bcnf_felbontas::miert::semmi, 0);
      ++i;
      continue;
    }
    kettevag(r, lp.sertes.bal, lp.lezart, lp);
    lp.sertes.jobb = kulonbseg(lp.elso, lp.sertes.bal);
    lp.resz = r;
    keret.fogyaszt(r.size() + lp.lezart.size());
    reszek[i] = lp.elso;
    reszek.insert(reszek.begin() + static_cast<std::ptrdiff_t>(i) + 1, lp.masodik);
    e.lepesek.push_back(std::move(lp));
  }

  // A part that another holds adds nothing to the join or to preservation.
  // A part held by one in BCNF is in BCNF too (a dependency X->a of its
  // projection holds on the larger part, so X is a superkey there).
  const std::vector<char> megy = tartalmazottak(reszek, {}, n);
  for (std::size_t k = 0; k < reszek.size(); ++k) {
    if (megy[k] != 0) {
      e.elhagyott.push_back(std::move(reszek[k]));
      continue;
    }
    if (dontes[k].first != bcnf_felbontas::miert::semmi && e.teljes) {
      e.teljes = false;
      e.eldontetlen = dontes[k].first;
      e.eldontetlen_resz = e.reszek.size();
      e.szelesseg = dontes[k].second;
    }
    e.reszek.push_back(std::move(reszek[k]));
  }

  e.elveszett = elveszettek(b, F, e.reszek, F.size(), keret);
  const std::uint64_t kovetes = static_cast<std::uint64_t>(e.reszek.size()) * n;
  if (e.elveszett.kesz && keret.belefer(kovetes)) {
    keret.fogyaszt(kovetes);
    tabla_kovetes t(reszekkel(b, e.reszek));
    e.ellenorizve = true;
    e.veszteseg_mentes = t.kovet(false);
  }
  return e;
}

}  // namespace megorzes
