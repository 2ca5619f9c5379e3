#include "tervezes/minimalis_fedes.h"

#include <algorithm>
#include <utility>

namespace megorzes {

namespace {

// The names of x that some left side lying in x without being x leaves out:
// only these can be dropped from x, since without one of the others nothing
// fires from what is left of x.
id_halmaz elhagyhatok(const id_halmaz& x, fugg_lezaro& l, const std::vector<halmaz_fugg>& H) {
  std::size_t kisebbek = 0;
  std::vector<std::uint32_t> db(x.size(), 0);
  l.bal_reszei(x, [&](std::uint32_t k) {
    const id_halmaz& bal = H[k].bal;
    if (bal.size() == x.size()) return;
    ++kisebbek;
    std::size_t i = 0;
    for (const std::uint32_t a : bal) {
      while (x[i] != a) ++i;
      ++db[i];
    }
  });
  id_halmaz ki;
  for (std::size_t i = 0; i < x.size(); ++i) {
    if (db[i] != kisebbek) ki.push_back(x[i]);
  }
  return ki;
}

// A left side as it shrinks, with the right names that still share it.
struct resz {
  id_halmaz bal;
  id_halmaz jobb;
};

// The reduced left sides of X->jobb: every right name keeps the names of X
// it cannot do without; right names that end with the same left side stay
// together, and a closure of a left side without one name serves them all.
std::vector<resz> szukit(const halmaz_fugg& f, fugg_lezaro& l, const std::vector<halmaz_fugg>& H,
                         const munkakeret& keret, bool& kesz) {
  std::vector<resz> reszek{{f.bal, f.jobb}};
  std::vector<resz> ujak;
  for (const std::uint32_t b : elhagyhatok(f.bal, l, H)) {
    ujak.clear();
    for (resz& r : reszek) {
      if (!std::binary_search(r.bal.begin(), r.bal.end(), b)) {
        ujak.push_back(std::move(r));
        continue;
      }
      if (keret.elfogyott()) {
        kesz = false;
        ujak.push_back(std::move(r));
        continue;
      }
      resz szukebb{r.bal, {}};
      szukebb.bal.erase(std::lower_bound(szukebb.bal.begin(), szukebb.bal.end(), b));
      l.lezar(szukebb.bal, &r.jobb);
      resz marad{std::move(r.bal), {}};
      for (const std::uint32_t a : r.jobb) (l.benne(a) ? szukebb : marad).jobb.push_back(a);
      if (!szukebb.jobb.empty()) ujak.push_back(std::move(szukebb));
      if (!marad.jobb.empty()) ujak.push_back(std::move(marad));
    }
    std::swap(reszek, ujak);
  }
  return reszek;
}

}  // namespace

std::vector<halmaz_fugg> osszevonva(const std::vector<halmaz_fugg>& F) {
  std::vector<halmaz_fugg> G;
  G.reserve(F.size());
  for (const halmaz_fugg& f : F) {
    id_halmaz j = kulonbseg(f.jobb, f.bal);
    if (!j.empty()) G.push_back({f.bal, std::move(j)});
  }
  const std::vector<std::uint32_t> elso = elso_azonos_bal(G);
  std::vector<halmaz_fugg> ki;
  ki.reserve(G.size());
  std::vector<std::uint32_t> hova(G.size(), 0);
  for (std::size_t k = 0; k < G.size(); ++k) {
    if (elso[k] == k) {
      hova[k] = static_cast<std::uint32_t>(ki.size());
      ki.push_back(std::move(G[k]));
    } else {
      id_halmaz& j = ki[hova[elso[k]]].jobb;
      j.insert(j.end(), G[k].jobb.begin(), G[k].jobb.end());
    }
  }
  for (halmaz_fugg& h : ki) {
    if (!std::is_sorted(h.jobb.begin(), h.jobb.end())) std::sort(h.jobb.begin(), h.jobb.end());
    h.jobb.erase(std::unique(h.jobb.begin(), h.jobb.end()), h.jobb.end());
  }
  return ki;
}

id_halmaz bal_szukites(id_halmaz x, std::uint32_t a, fugg_lezaro& l, munkakeret& keret) {
  const id_halmaz cel{a};
  id_halmaz maradek;
  for (std::size_t i = 0; i < x.size() && !keret.elfogyott();) {
    maradek = x;
    maradek.erase(maradek.begin() + static_cast<std::ptrdiff_t>(i));
    if (l.lezar(maradek, &cel)) {
      x.swap(maradek);
    } else {
      ++i;
    }
  }
  return x;
}

std::vector<halmaz_fugg> bal_szukitve(std::size_t nevek, const std::vector<halmaz_fugg>& F,
                                      std::vector<halmaz_fugg>& H, munkakeret& keret, bool& kesz) {
  // F and H are read while the later left sides are reduced, so the reduced
  // ones are kept apart and H is moved into the result afterwards.
  std::vector<std::vector<resz>> szukebb(H.size());
  bool szukult = false;
  {
    fugg_lezaro l(nevek, F, &keret);
    // A left side of one name can lose it only to a dependency with an
    // empty left side.
    const bool ures_bal = std::any_of(F.begin(), F.end(), [](const halmaz_fugg& h) { return h.bal.empty(); });
    for (std::size_t k = 0; k < H.size(); ++k) {
      if (H[k].bal.size() <= 1 && !ures_bal) continue;
      if (keret.elfogyott()) {
        kesz = false;
        break;
      }
      std::vector<resz> reszek = szukit(H[k], l, F, keret, kesz);
      if (reszek.size() == 1 && reszek[0].bal.size() == H[k].bal.size()) continue;
      szukult = true;
      szukebb[k] = std::move(reszek);
    }
  }
  std::vector<halmaz_fugg> G;
  G.reserve(H.size());
  for (std::size_t k = 0; k < H.size(); ++k) {
    if (szukebb[k].empty()) {
      G.push_back(std::move(H[k]));
    } else {
      for (resz& r : szukebb[k]) G.push_back({std::move(r.bal), std::move(r.jobb)});
    }
  }
  // A reduced left side may now equal another.
  if (szukult) G = osszevonva(G);
  return G;
}

std::vector<halmaz_fugg> bekapcsoltak(const std::vector<halmaz_fugg>& G, const fugg_lezaro& l) {
  std::vector<halmaz_fugg> ki;
  for (std::size_t k = 0; k < G.size(); ++k) {
    halmaz_fugg g{G[k].bal, {}};
    for (std::size_t j = 0; j < G[k].jobb.size(); ++j) {
      if (l.aktiv(k, j)) g.jobb.push_back(G[k].jobb[j]);
    }
    if (!g.jobb.empty()) ki.push_back(std::move(g));
  }
  return ki;
}

fedes minimalis_fedes(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret) {
  fedes f;
  std::vector<halmaz_fugg> H = osszevonva(F);
  keret.fogyaszt(H.size());
  // Left sides: closures under H, which has the closures of F.
  std::vector<halmaz_fugg> G = bal_szukitve(nevek, H, H, keret, f.minimalis);

  // Right names the others give anyway, in order: X->a goes when the rest
  // gives a from X. Only a name that another dependency gives can go.
  if (f.minimalis) {
    std::vector<std::uint32_t> ado(nevek, 0);
    for (const halmaz_fugg& g : G) {
      for (const std::uint32_t a : g.jobb) ++ado[a];
    }
    fugg_lezaro l(nevek, G, &keret);
    id_halmaz cel(1);
    for (std::size_t k = 0; k < G.size() && f.minimalis; ++k) {
      for (std::size_t j = 0; j < G[k].jobb.size(); ++j) {
        const std::uint32_t a = G[k].jobb[j];
        if (ado[a] < 2) continue;
        if (keret.elfogyott()) {
          f.minimalis = false;
          break;
        }
        l.kikapcsol(k, j);
        cel[0] = a;
        if (l.lezar(G[k].bal, &cel)) {
          --ado[a];
        } else {
          l.bekapcsol(k, j);
        }
      }
    }
    f.fuggosegek = bekapcsoltak(G, l);
  } else {
    f.fuggosegek = std::move(G);
  }
  return f;
}

}  // namespace megorzes
