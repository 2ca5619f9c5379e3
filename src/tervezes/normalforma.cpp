/*
 * Decides the form of a sub-schema by projecting the dependencies onto it and testing the forms
 * from BCNF downwards, returning at the first that holds. Names are renumbered as positions in the
 * sub-schema, and one closure engine over the renumbered cover serves the superkey tests, the
 * partial-key search and the reduction of the reported dependency; results are turned back into
 * input names before they are stored. The keys are searched only once BCNF has failed. Calls on
 * one nf_dontes share a budget, so earlier sub-schemas can leave later ones undecided.
 */
#include "tervezes/normalforma.h"

#include <algorithm>
#include <utility>

#include "tervezes/fugg_lezaro.h"
#include "tervezes/minimalis_fedes.h"

namespace megorzes {

namespace {

// A binary search, so r must be ascending and hold a: in r = {2, 5, 9} the name 5 gives 1. A name
// missing from r would silently give its insertion place.
std::uint32_t hely(const id_halmaz& r, std::uint32_t a) {
  return static_cast<std::uint32_t>(std::lower_bound(r.begin(), r.end(), a) - r.begin());
}

// The inverse of hely: positions {0, 2} in r = {2, 5, 9} give {2, 9}. Ascending positions give
// ascending names.
id_halmaz vissza(const id_halmaz& r, const id_halmaz& helyek) {
  id_halmaz ki;
  ki.reserve(helyek.size());
  for (const std::uint32_t i : helyek) ki.push_back(r[i]);
  return ki;
}

}  // namespace

const char* forma_nev(normalforma f, const char* nincs) {
  switch (f) {
    case normalforma::bcnf:
      return "BCNF";
    case normalforma::harmadik:
      return "3NF";
    case normalforma::masodik:
      return "2NF";
    case normalforma::elso:
      return "1NF";
    case normalforma::nincs_eldontve:
      break;
  }
  return nincs;
}

int forma_rang(normalforma f) {
  switch (f) {
    case normalforma::bcnf:
      return 4;
    case normalforma::harmadik:
      return 3;
    case normalforma::masodik:
      return 2;
    case normalforma::elso:
      return 1;
    case normalforma::nincs_eldontve:
      break;
  }
  return 0;
}

// vetito_ takes the parameter, not keret_, because keret_ is declared after it and is not bound
// yet. The budget is held by reference and must outlive this object.
nf_dontes::nf_dontes(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret)
    : vetito_(nevek, F, keret), keret_(keret) {}

nf_eredmeny nf_dontes::dont(const id_halmaz& r, const nf_korlatok& k) {
  nf_eredmeny e;
  if (keret_.elfogyott()) {
    e.eldontetlen = nf_eredmeny::miert::keret;
    e.vetites.all = vetulet::allapot::keret;
    return e;
  }
  e.vetites = vetito_.vetit(r, k.szelesseg, k.max_fugg);
  switch (e.vetites.all) {
    case vetulet::allapot::teljes:
      break;
    case vetulet::allapot::szeles:
      e.eldontetlen = nf_eredmeny::miert::szeles;
      return e;
    case vetulet::allapot::keret:
      e.eldontetlen = nf_eredmeny::miert::keret;
      return e;
    case vetulet::allapot::sok:
      e.eldontetlen = nf_eredmeny::miert::sok_fugg;
      return e;
  }

  // The rest works on the positions of r, so that its arrays are small.
  const std::size_t w = r.size();
  std::vector<halmaz_fugg> G;
  for (const halmaz_fugg& g : e.vetites.fuggosegek) {
    halmaz_fugg h;
    for (const std::uint32_t a : g.bal) h.bal.push_back(hely(r, a));
    for (const std::uint32_t a : g.jobb) h.jobb.push_back(hely(r, a));
    G.push_back(std::move(h));
  }
  id_halmaz mind(w);
  for (std::uint32_t i = 0; i < w; ++i) mind[i] = i;
  fugg_lezaro l(w, G, &keret_);
  const auto szuperkulcs = [&](const id_halmaz& x) { return l.lezar(x, &mind); };
  const auto ok = [&](const id_halmaz& bal, std::uint32_t a, const id_halmaz* kulcs) {
    e.van_ok = true;
    // The reduction runs new closures in l, so whatever l.benne answered before is gone; each
    // caller returns right after this.
    e.ok = {vissza(r, bal_szukites(bal, a, l, keret_)), {r[a]}};
    e.kulcs = kulcs != nullptr ? vissza(r, *kulcs) : id_halmaz();
  };

  // The first dependency of the cover whose left side is no superkey.
  const halmaz_fugg* bcnf_sertes = nullptr;
  std::vector<char> szuper(G.size(), 0);
  for (std::size_t i = 0; i < G.size(); ++i) {
    szuper[i] = szuperkulcs(G[i].bal) ? 1 : 0;
    if (szuper[i] == 0 && bcnf_sertes == nullptr) bcnf_sertes = &G[i];
  }
  if (bcnf_sertes == nullptr) {
    e.forma = normalforma::bcnf;
    return e;
  }

  kulcs_kereso kk(w, mind, G, keret_);
  kulcs_lista kulcsok = kk.mind(k.max_kulcs);
  // Without all the keys, a name in none of those listed could still be prime through another one,
  // so neither 3NF nor 2NF can be judged.
  if (!kulcsok.teljes) {
    e.eldontetlen = keret_.elfogyott() ? nf_eredmeny::miert::keret : nf_eredmeny::miert::sok_kulcs;
    return e;
  }
  std::vector<char> prim(w, 0);
  for (const std::uint32_t a : kulcsok.elsodleges) prim[a] = 1;
  e.kulcsok.teljes = true;
  for (const id_halmaz& kulcs : kulcsok.kulcsok) e.kulcsok.kulcsok.push_back(vissza(r, kulcs));
  e.kulcsok.elsodleges = vissza(r, kulcsok.elsodleges);

  // The first right name outside the keys whose left side is no superkey.
  const halmaz_fugg* nf3_sertes = nullptr;
  std::uint32_t nf3_jobb = 0;
  for (std::size_t i = 0; i < G.size() && nf3_sertes == nullptr; ++i) {
    if (szuper[i] != 0) continue;
    for (const std::uint32_t a : G[i].jobb) {
      if (prim[a] == 0) {
        nf3_sertes = &G[i];
        nf3_jobb = a;
        break;
      }
    }
  }
  if (nf3_sertes == nullptr) {
    e.forma = normalforma::harmadik;
    // Each right name of a left side that is no superkey is prime here, so the first one serves to
    // show why BCNF fails.
    ok(bcnf_sertes->bal, bcnf_sertes->jobb[0], nullptr);
    return e;
  }

  // A name outside the keys that a proper part of a key determines: the
  // parts one name short of a key are enough, closures being monotone.
  id_halmaz resz;
  // With key {0, 1} and {1}->{2}, dropping position 0 leaves {1}, whose closure holds 2, outside
  // the keys: 1NF. A key of one name leaves the empty set, which still finds names determined by
  // nothing. The names of resz are prime themselves, so they never count as a violation.
  for (const id_halmaz& kulcs : kulcsok.kulcsok) {
    for (std::size_t i = 0; i < kulcs.size(); ++i) {
      resz = kulcs;
      resz.erase(resz.begin() + static_cast<std::ptrdiff_t>(i));
      l.lezar(resz);
      for (std::uint32_t a = 0; a < w; ++a) {
        if (prim[a] == 0 && l.benne(a)) {
          e.forma = normalforma::elso;
          ok(resz, a, &kulcs);
          return e;
        }
      }
    }
  }
  e.forma = normalforma::masodik;
  ok(nf3_sertes->bal, nf3_jobb, nullptr);
  return e;
}

}  // namespace megorzes
