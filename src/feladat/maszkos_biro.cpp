/*
 * Decides closures, keys, normal forms, preservation and lossless joins by brute force on bit
 * masks, where bit a stands for name a. Apart from the chase, the decisions rest on lezart; vetit
 * turns a projection into an ordinary dependency list that lezart can close under again. The
 * functions keep no state between calls.
 */
#include "feladat/maszkos_biro.h"

#include <algorithm>

namespace megorzes::biro {

int elemszam(maszk m) {
  int n = 0;
  // m & (m - 1) clears the lowest set bit, so the loop runs once per name: 1011, 1010, 1000, 0
  // counts 3.
  for (; m != 0; m &= m - 1) ++n;
  return n;
}

maszk lezart(maszk x, const std::vector<mfugg>& F) {
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (const mfugg& f : F) {
      // The second test is what ends the outer loop: a pass is repeated only after x has gained a
      // name.
      if (resze(f.bal, x) && !resze(f.jobb, x)) {
        x |= f.jobb;
        valtozott = true;
      }
    }
  }
  return x;
}

namespace {

// The projection of F onto r: S -> S+ ∩ r for every subset S of r.
void vetit(maszk r, const std::vector<mfugg>& F, std::vector<mfugg>& G) {
  // (s - 1) & r is the next smaller subset of r: for 101 the order is 101, 100, 001, 000. The exit
  // stands at the end because the empty set must be handled too, and stepping on from 0 would wrap
  // round to r.
  for (maszk s = r;; s = (s - 1) & r) {
    const maszk jobb = lezart(s, F) & r & ~s;
    if (jobb != 0) G.push_back({s, jobb});
    if (s == 0) break;
  }
}

}  // namespace

// All projections go into one list before closing, so a derivation may pass from one sub-schema to
// another. With parts AB and BC and A->B, B->C, the closure of A is ABC, although no part holds
// both A and C.
maszk vetuletek_lezartja(maszk x, const std::vector<maszk>& reszek, const std::vector<mfugg>& F) {
  std::vector<mfugg> G;
  for (const maszk r : reszek) vetit(r, F, G);
  return lezart(x, G);
}

maszk egy_vetulet_lezartja(maszk x, maszk r, const std::vector<mfugg>& F) {
  std::vector<mfugg> G;
  vetit(r, F, G);
  return lezart(x, G);
}

bool megorzott(const std::vector<maszk>& reszek, const std::vector<mfugg>& F, std::size_t d) {
  return resze(F[d].jobb, vetuletek_lezartja(F[d].bal, reszek, F));
}

bool megorzo(const std::vector<maszk>& reszek, const std::vector<mfugg>& F) {
  std::vector<mfugg> G;
  for (const maszk r : reszek) vetit(r, F, G);
  return std::all_of(F.begin(), F.end(), [&](const mfugg& f) { return resze(f.jobb, lezart(f.bal, G)); });
}

std::vector<maszk> kulcsok(maszk r, const std::vector<mfugg>& F) {
  const auto szuper = [&](maszk s) { return resze(r, lezart(s, F)); };
  std::vector<maszk> ki;
  for (maszk s = r;; s = (s - 1) & r) {
    if (szuper(s)) {
      bool minimalis_e = true;
      // Dropping one name at a time is enough: closure is monotone, so if any smaller subset were
      // a superkey, some s without one name would be too. t & (~t + 1) isolates the lowest set
      // bit.
      for (maszk t = s; t != 0 && minimalis_e; t &= t - 1) minimalis_e = !szuper(s & ~(t & (~t + 1)));
      if (minimalis_e) ki.push_back(s);
    }
    if (s == 0) break;
  }
  return ki;
}

int normalforma(maszk r, const std::vector<mfugg>& F) {
  const std::vector<maszk> k = kulcsok(r, F);
  maszk prim = 0;
  for (const maszk x : k) prim |= x;
  bool bcnf = true;
  bool nf3 = true;
  for (maszk s = r;; s = (s - 1) & r) {
    const maszk zart = lezart(s, F);
    const maszk kovetkezik = zart & r & ~s;
    // A non-superkey that determines something new breaks BCNF; it breaks 3NF as well only if a
    // non-prime name is among what it determines.
    if (kovetkezik != 0 && !resze(r, zart)) {
      bcnf = false;
      if ((kovetkezik & ~prim) != 0) nf3 = false;
    }
    if (s == 0) break;
  }
  if (bcnf) return 4;
  if (nf3) return 3;
  for (const maszk x : k) {
    for (maszk s = x;; s = (s - 1) & x) {
      // 2NF fails when a proper part of a key determines a non-prime name. For ABC with A->C the
      // key is AB, and A alone reaches C, so the result is 1.
      if (s != x && (lezart(s, F) & r & ~prim) != 0) return 1;
      if (s == 0) break;
    }
  }
  return 2;
}

bool vesztesegmentes(const std::vector<maszk>& reszek, std::size_t n, const std::vector<mfugg>& F) {
  // Symbol 0 is the distinguished one; every other cell starts with its own.
  std::vector<std::vector<int>> t(reszek.size(), std::vector<int>(n, 0));
  int szimbolum = 1;
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    for (std::size_t a = 0; a < n; ++a) {
      if (((reszek[i] >> a) & 1U) == 0) t[i][a] = szimbolum++;
    }
  }
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (const mfugg& f : F) {
      for (std::size_t r = 0; r < t.size(); ++r) {
        for (std::size_t s = r + 1; s < t.size(); ++s) {
          bool egyezik = true;
          for (std::size_t a = 0; a < n && egyezik; ++a) {
            if (((f.bal >> a) & 1U) != 0 && t[r][a] != t[s][a]) egyezik = false;
          }
          if (!egyezik) continue;
          for (std::size_t a = 0; a < n; ++a) {
            if (((f.jobb >> a) & 1U) == 0 || t[r][a] == t[s][a]) continue;
            // The smaller symbol wins, so 0 is never replaced. Renaming within column a suffices,
            // since no other symbol occurs in two columns. With parts AB, BC and B->C, the rows 0
            // 0 1 and 2 0 0 agree on B, the 1 becomes 0, and the first row is all zero: lossless.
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
  return std::any_of(t.begin(), t.end(), [](const std::vector<int>& sor) {
    return std::all_of(sor.begin(), sor.end(), [](int v) { return v == 0; });
  });
}

bool ekvivalens(const std::vector<mfugg>& F, const std::vector<mfugg>& G) {
  const auto kovetkezik = [](const std::vector<mfugg>& A, const std::vector<mfugg>& B) {
    return std::all_of(B.begin(), B.end(), [&](const mfugg& f) { return resze(f.jobb, lezart(f.bal, A)); });
  };
  return kovetkezik(F, G) && kovetkezik(G, F);
}

bool minimalis(const std::vector<mfugg>& G) {
  for (std::size_t d = 0; d < G.size(); ++d) {
    if (elemszam(G[d].jobb) != 1 || resze(G[d].jobb, G[d].bal)) return false;
    std::vector<mfugg> tobbi = G;
    tobbi.erase(tobbi.begin() + static_cast<std::ptrdiff_t>(d));
    if (resze(G[d].jobb, lezart(G[d].bal, tobbi))) return false;
    if (folosleges_bal_nev(G, d)) return false;
  }
  return true;
}

bool folosleges_bal_nev(const std::vector<mfugg>& F, std::size_t d) {
  for (maszk t = F[d].bal; t != 0; t &= t - 1) {
    const maszk kisebb = F[d].bal & ~(t & (~t + 1));
    // Closing under all of F, F[d] included, does no harm: F[d] fires only once its whole left
    // side is present. With A->B, AB->C loses B, as A already reaches C.
    if (resze(F[d].jobb, lezart(kisebb, F))) return true;
  }
  return false;
}

bool bcnf_megorzo_letezik(std::size_t n, const std::vector<mfugg>& F) {
  // Shifting a 32-bit value by 32 or more is undefined, hence the separate case.
  const maszk mind = n >= 32 ? ~maszk{0} : (maszk{1} << n) - 1;
  std::vector<maszk> bcnf;
  for (maszk s = mind;; s = (s - 1) & mind) {
    if (s != 0 && normalforma(s, F) == 4) bcnf.push_back(s);
    if (s == 0) break;
  }
  std::vector<maszk> maximalis;
  for (const maszk s : bcnf) {
    const bool benne = std::any_of(bcnf.begin(), bcnf.end(), [&](maszk t) { return t != s && resze(s, t); });
    if (!benne) maximalis.push_back(s);
  }
  return megorzo(maximalis, F) && vesztesegmentes(maximalis, n, F);
}

}  // namespace megorzes::biro
