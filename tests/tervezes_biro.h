// Plain judges of the design facts, for inputs of a few names: sets are bit
// masks over the name ids, closures are taken by full passes until nothing
// changes, keys and normal forms come from every subset, and the chase
// equates symbols pair by pair. Also a seeded generator of small inputs that
// repeat names, leave names out of every sub-schema and have empty sides.
#ifndef MEGORZES_TESTS_TERVEZES_BIRO_H_
#define MEGORZES_TESTS_TERVEZES_BIRO_H_

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "compact/bemenet.h"
#include "support/veletlen.h"
#include "tervezes/halmaz_fugg.h"

namespace megorzes::teszt {

using maszk = std::uint32_t;

struct mfugg {
  maszk bal;
  maszk jobb;
};

inline maszk maszkka(const id_halmaz& h) {
  maszk m = 0;
  for (const std::uint32_t a : h) m |= maszk{1} << a;
  return m;
}

inline std::vector<mfugg> maszkokka(const std::vector<halmaz_fugg>& F) {
  std::vector<mfugg> ki;
  ki.reserve(F.size());
  for (const halmaz_fugg& f : F) ki.push_back({maszkka(f.bal), maszkka(f.jobb)});
  return ki;
}

inline maszk lezart(maszk x, const std::vector<mfugg>& F) {
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (const mfugg& f : F) {
      if ((f.bal & ~x) == 0 && (f.jobb & ~x) != 0) {
        x |= f.jobb;
        valtozott = true;
      }
    }
  }
  return x;
}

inline bool reszmaszk(maszk a, maszk b) { return (a & ~b) == 0; }

// Every key of r: the subsets of r that determine r and none of whose
// subsets one name shorter does.
inline std::vector<maszk> kulcsok_nyersen(maszk r, const std::vector<mfugg>& F) {
  const auto szuper = [&](maszk s) { return reszmaszk(r, lezart(s, F)); };
  std::vector<maszk> ki;
  for (maszk s = r;; s = (s - 1) & r) {
    if (szuper(s)) {
      bool minimalis = true;
      for (maszk t = s; t != 0 && minimalis; t &= t - 1) minimalis = !szuper(s & ~(t & (~t + 1)));
      if (minimalis) ki.push_back(s);
    }
    if (s == 0) break;
  }
  return ki;
}

// The normal form of sub-schema r under the projection of F, from every
// subset of r: 0 BCNF, 3 3NF, 2 2NF, 1 1NF.
inline int normalforma_nyersen(maszk r, const std::vector<mfugg>& F) {
  maszk prim = 0;
  const std::vector<maszk> kulcsok = kulcsok_nyersen(r, F);
  for (const maszk k : kulcsok) prim |= k;
  bool bcnf = true;
  bool nf3 = true;
  for (maszk s = r;; s = (s - 1) & r) {
    const maszk kovetkezik = lezart(s, F) & r & ~s;
    if (kovetkezik != 0 && !reszmaszk(r, lezart(s, F))) {
      bcnf = false;
      if ((kovetkezik & ~prim) != 0) nf3 = false;
    }
    if (s == 0) break;
  }
  if (bcnf) return 0;
  if (nf3) return 3;
  for (const maszk k : kulcsok) {
    for (maszk s = k;; s = (s - 1) & k) {
      if (s != k && (lezart(s, F) & r & ~prim) != 0) return 1;
      if (s == 0) break;
    }
  }
  return 2;
}

// The chase of the standard tableau over names 0 .. n-1: symbol 0 is
// distinguished. True when some row ends all distinguished.
inline bool veszteseg_mentes_nyersen(const std::vector<maszk>& reszek, std::size_t n,
                                     const std::vector<mfugg>& F) {
  std::vector<std::vector<int>> t(reszek.size(), std::vector<int>(n, 0));
  int szimbolum = 1;
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    for (std::size_t a = 0; a < n; ++a) {
      if (((reszek[i] >> a) & 1) == 0) t[i][a] = szimbolum++;
    }
  }
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (const mfugg& f : F) {
      for (std::size_t r = 0; r < t.size(); ++r) {
        for (std::size_t s = r + 1; s < t.size(); ++s) {
          bool egyezik = true;
          for (std::size_t a = 0; a < n; ++a) {
            if (((f.bal >> a) & 1) != 0 && t[r][a] != t[s][a]) egyezik = false;
          }
          if (!egyezik) continue;
          for (std::size_t a = 0; a < n; ++a) {
            if (((f.jobb >> a) & 1) == 0 || t[r][a] == t[s][a]) continue;
            const int regi = std::max(t[r][a], t[s][a]);
            const int uj = std::min(t[r][a], t[s][a]);
            for (std::vector<int>& sor : t) {
              if (sor[a] == regi) sor[a] = uj;
            }
            valtozott = true;
          }
        }
      }
    }
  }
  for (const std::vector<int>& sor : t) {
    if (std::all_of(sor.begin(), sor.end(), [](int v) { return v == 0; })) return true;
  }
  return false;
}

// A small random input: up to pool names (one of them sometimes the empty
// name), sub-schemas with repeated names, dependencies with empty or
// repeated sides and names in no sub-schema. As lines: sub-schemas, then
// dependencies as left and right name lists.
struct kis_bemenet {
  std::vector<std::vector<std::string>> reszek;
  std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> F;

  bemenet epit() const {
    // Names enter the name table in the order they first appear; kesz()
    // renumbers them in name order.
    bemenet_epito e;
    for (const auto& r : reszek) e.dekomp_lista(r);
    for (const auto& f : F) e.fugg_lista(f.first, f.second);
    return e.kesz();
  }
};

inline kis_bemenet veletlen_bemenet(veletlen& v, std::uint32_t max_nevek) {
  std::vector<std::string> nevek;
  const std::uint32_t db = 1 + v.alatt(max_nevek);
  for (std::uint32_t i = 0; i < db; ++i) nevek.emplace_back(1, static_cast<char>('A' + i));
  if (v.esely(10)) nevek[v.alatt(db)] = "";
  const auto nevsor = [&](std::uint32_t max) {
    std::vector<std::string> s;
    const std::uint32_t k = v.alatt(max + 1);
    for (std::uint32_t i = 0; i < k; ++i) s.push_back(v.egy(nevek));
    return s;
  };
  kis_bemenet b;
  const std::uint32_t reszek = v.esely(5) ? 0 : 1 + v.alatt(4);
  for (std::uint32_t i = 0; i < reszek; ++i) {
    std::vector<std::string> r = nevsor(db);
    if (r.empty()) r.push_back(v.egy(nevek));
    b.reszek.push_back(r);
  }
  const std::uint32_t fk = v.alatt(7);
  for (std::uint32_t i = 0; i < fk; ++i) {
    std::vector<std::string> bal = nevsor(3);
    if (bal.empty() && !v.esely(20)) bal.push_back(v.egy(nevek));
    b.F.emplace_back(bal, nevsor(3));
  }
  return b;
}

// The input as lines, for failure messages.
inline std::string szovegkent(const kis_bemenet& b) {
  std::string s;
  // The empty name shown as '' so that it can be seen.
  const auto lista = [](const std::vector<std::string>& l) {
    std::string t;
    for (std::size_t i = 0; i < l.size(); ++i) t += (i > 0 ? "," : "") + (l[i].empty() ? "''" : l[i]);
    return t;
  };
  for (const auto& r : b.reszek) s += lista(r) + "\n";
  s += "\n";
  for (const auto& f : b.F) s += lista(f.first) + "->" + lista(f.second) + "\n";
  return s;
}

}  // namespace megorzes::teszt

namespace megorzes::teszt {

// The names of a set of ids, in id (that is, name) order.
inline std::vector<std::string> nevei(const bemenet& b, const id_halmaz& h) {
  std::vector<std::string> ki;
  for (const std::uint32_t a : h) ki.emplace_back(b.nevek.nev(a));
  return ki;
}

// The ids of the names (each must be a name of b), as a set.
inline id_halmaz idk(const bemenet& b, const std::vector<std::string>& nevek) {
  id_halmaz ki;
  for (const std::string& n : nevek) {
    for (std::uint32_t a = 0; a < b.nevek.size(); ++a) {
      if (b.nevek.nev(a) == n) ki.push_back(a);
    }
  }
  std::sort(ki.begin(), ki.end());
  return ki;
}

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_TERVEZES_BIRO_H_
