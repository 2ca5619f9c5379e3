#include "generator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "support/veletlen.h"

namespace megorzes::bench {

namespace {

using lista = std::vector<std::uint32_t>;

struct fuggoseg {
  lista bal, jobb;
};

// Seeded draws from std::mt19937's raw output only, shared with the tests.
using vel = teszt::veletlen;

void nev_ir(std::string& ki, char elotag, std::uint32_t i) {
  ki.push_back(elotag);
  ki += std::to_string(i);
}

// Two names and the line end, "ai,bj" or "ai->bj" as kozte says: a whole
// line, or the end of one.
void ket_nev_sor(std::string& ki, char a, std::uint32_t i, std::string_view kozte, char b, std::uint32_t j) {
  nev_ir(ki, a, i);
  ki += kozte;
  nev_ir(ki, b, j);
  ki.push_back('\n');
}

void lista_ir(std::string& ki, char elotag, const lista& l) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i > 0) ki.push_back(',');
    nev_ir(ki, elotag, l[i]);
  }
}

std::string szoveg(const std::vector<lista>& reszek, const std::vector<fuggoseg>& fk, char elotag = 'A') {
  std::string ki;
  for (const lista& r : reszek) {
    lista_ir(ki, elotag, r);
    ki.push_back('\n');
  }
  ki.push_back('\n');
  for (const fuggoseg& f : fk) {
    lista_ir(ki, elotag, f.bal);
    ki += "->";
    lista_ir(ki, elotag, f.jobb);
    ki.push_back('\n');
  }
  return ki;
}

// Textbook exercises, u of them side by side over one attribute pool: 8u
// attributes, 3u sub-schemas of 4 attributes, 8u dependencies with one or two
// names on the left and one on the right.
struct tankonyv_peldany {
  std::size_t n = 0;
  std::vector<lista> reszek;
  std::vector<fuggoseg> fk;
};

tankonyv_peldany tankonyv(int fok, std::uint32_t mag) {
  vel v(mag);
  const std::uint32_t u = 1u << fok;
  const std::uint32_t n = 8 * u;
  lista mind(n);
  for (std::uint32_t a = 0; a < n; ++a) mind[a] = a;
  std::vector<lista> reszek;
  for (std::uint32_t i = 0; i < 3 * u; ++i) reszek.push_back(v.valaszt(mind, 4));
  std::vector<fuggoseg> fk;
  for (std::uint32_t i = 0; i < 8 * u; ++i) {
    lista harom = v.valaszt(mind, 3);
    fuggoseg f;
    f.bal.assign(harom.begin(), harom.begin() + 1 + v.alatt(2));
    f.jobb.push_back(harom[2]);
    fk.push_back(std::move(f));
  }
  return {n, std::move(reszek), std::move(fk)};
}

// Closures under a fixed dependency list, each in the order the attributes
// are derived.
class lezaro_sorrendben {
 public:
  lezaro_sorrendben(std::size_t n, const std::vector<fuggoseg>& g) : g_(g), index_(n), benne_(n, 0) {
    for (std::uint32_t d = 0; d < g.size(); ++d) {
      for (std::uint32_t a : g[d].bal) index_[a].push_back(d);
    }
  }
  lista operator()(const lista& x) {
    std::vector<std::uint32_t> hiany(g_.size());
    for (std::size_t d = 0; d < g_.size(); ++d) hiany[d] = static_cast<std::uint32_t>(g_[d].bal.size());
    lista sorrend;
    auto felvesz = [&](std::uint32_t a) {
      if (!benne_[a]) {
        benne_[a] = 1;
        sorrend.push_back(a);
      }
    };
    for (std::uint32_t a : x) felvesz(a);
    for (std::size_t i = 0; i < sorrend.size(); ++i) {
      for (std::uint32_t d : index_[sorrend[i]]) {
        if (--hiany[d] == 0) {
          for (std::uint32_t b : g_[d].jobb) felvesz(b);
        }
      }
    }
    for (std::uint32_t a : sorrend) benne_[a] = 0;
    return sorrend;
  }

 private:
  const std::vector<fuggoseg>& g_;
  std::vector<lista> index_;
  std::vector<char> benne_;
};

// The textbook test, written plainly: for each dependency X->Y in turn, Z
// grows from X by Z := Z + ((Z & Ri)+ & Ri) over the sub-schemas Ri until a
// whole round adds nothing; the decomposition preserves the dependencies when
// every Y lies in its Z.
bool tankonyv_szerint_megorzo(const tankonyv_peldany& p) {
  lezaro_sorrendben lezaras(p.n, p.fk);
  for (const fuggoseg& f : p.fk) {
    std::vector<char> z(p.n, 0);
    for (std::uint32_t a : f.bal) z[a] = 1;
    for (bool valtozott = true; valtozott;) {
      valtozott = false;
      for (const lista& r : p.reszek) {
        lista metszet;
        for (std::uint32_t a : r) {
          if (z[a]) metszet.push_back(a);
        }
        std::vector<char> lezart(p.n, 0);
        for (std::uint32_t a : lezaras(metszet)) lezart[a] = 1;
        for (std::uint32_t a : r) {
          if (lezart[a] && !z[a]) {
            z[a] = 1;
            valtozott = true;
          }
        }
      }
    }
    for (std::uint32_t a : f.jobb) {
      if (!z[a]) return false;
    }
  }
  return true;
}

struct megorzo_peldany {
  std::size_t n = 0;
  std::vector<lista> reszek;
  std::vector<fuggoseg> fk;
  lista nagy_bal;  // the implied dependencies' left side with the largest closure
};

// n = 125 * 2^fok attributes covered by n / 20 random sub-schemas of 40
// attributes (each attribute in two on average); 10n dependencies, every one
// preserved:
// - half lie inside one random sub-schema (the set G), with 1, 2 or 3 names
//   on the left (1/16, 7/16, 1/2: about one closure in ten spreads over most
//   attributes, the others stay small) and 1 or 2 on the right;
// - most of the rest are X->Y, X one or two names of a sub-schema and Y drawn
//   from the last-derived quarter of the closure of X under G: they hold
//   through several sub-schemas;
// - one in 32 of the rest is a detour triple X->e, e->c, c->e, where X and
//   c lie in one sub-schema, c and e in another, e not in the first: X->e
//   holds only through the projection X->c of the first sub-schema, which no
//   dependency states.
//
// The dense variant (suru) has n = 250 * 2^fok attributes in n / 10
// sub-schemas of 200 (each attribute in twenty on average), the rest alike:
// every attribute is held by more sub-schemas than one that simply queues
// its own when it joins Z.
megorzo_peldany megorzo(int fok, std::uint32_t mag, bool suru = false) {
  vel v(mag);
  megorzo_peldany p;
  const std::uint32_t n = (suru ? 250u : 125u) << fok;
  const std::uint32_t s = suru ? n / 10 : n / 20;
  const std::uint32_t resz_meret = suru ? 200 : 40;
  const std::uint32_t m = 10 * n;
  p.n = n;
  lista mind(n);
  for (std::uint32_t a = 0; a < n; ++a) mind[a] = a;
  lista sorrend = mind;
  v.kever(sorrend);
  p.reszek.resize(s);
  for (std::uint32_t i = 0; i < n; ++i) p.reszek[i % s].push_back(sorrend[i]);
  std::vector<lista> tartalmazo(n);  // sub-schemas of each attribute
  for (std::uint32_t i = 0; i < s; ++i) {
    lista& r = p.reszek[i];
    std::vector<char> benne(n, 0);
    for (std::uint32_t a : r) benne[a] = 1;
    while (r.size() < resz_meret) {
      const std::uint32_t a = v.alatt(n);
      if (!benne[a]) {
        benne[a] = 1;
        r.push_back(a);
      }
    }
    v.kever(r);
    for (std::uint32_t a : r) tartalmazo[a].push_back(i);
  }
  std::vector<fuggoseg> g;
  for (std::uint32_t i = 0; i < m / 2; ++i) {
    const lista& r = p.reszek[v.alatt(s)];
    const std::uint32_t x = v.alatt(16);
    const std::size_t bal = x == 0 ? 1 : x < 8 ? 2 : 3;
    const lista t = v.valaszt(r, bal + 1 + v.alatt(2));
    fuggoseg f;
    f.bal.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(bal));
    f.jobb.assign(t.begin() + static_cast<std::ptrdiff_t>(bal), t.end());
    g.push_back(std::move(f));
  }
  std::vector<fuggoseg> h;
  lezaro_sorrendben lezaras(n, g);
  std::size_t legnagyobb = 0;
  while (h.size() < m - g.size()) {
    const std::uint32_t i = v.alatt(s);
    const lista& r = p.reszek[i];
    if (v.alatt(32) == 0 && m - g.size() - h.size() >= 3) {
      const lista t = v.valaszt(r, 3);
      const std::uint32_t c = t[2];
      const lista& masik = tartalmazo[c];
      const std::uint32_t j = masik[v.alatt(static_cast<std::uint32_t>(masik.size()))];
      if (j == i) continue;
      const std::uint32_t e = p.reszek[j][v.alatt(resz_meret)];
      if (std::find(r.begin(), r.end(), e) != r.end()) continue;
      fuggoseg f;
      f.bal.assign(t.begin(), t.begin() + 1 + v.alatt(2));
      f.jobb = {e};
      h.push_back(std::move(f));
      h.push_back({{e}, {c}});
      h.push_back({{c}, {e}});
      continue;
    }
    const lista x = v.valaszt(r, 1 + v.alatt(2));
    const lista c = lezaras(x);
    const std::size_t uj = c.size() - x.size();
    if (uj == 0) continue;
    const std::size_t kezd = x.size() + uj - (uj + 3) / 4;
    const lista vege(c.begin() + static_cast<std::ptrdiff_t>(kezd), c.end());
    fuggoseg f;
    f.bal = x;
    f.jobb = v.valaszt(vege, std::min<std::size_t>(vege.size(), 1 + v.alatt(2)));
    if (c.size() > legnagyobb) {
      legnagyobb = c.size();
      p.nagy_bal = x;
    }
    h.push_back(std::move(f));
  }
  p.fk = std::move(g);
  p.fk.insert(p.fk.end(), h.begin(), h.end());
  v.kever(p.fk);
  return p;
}

// The megorzo input with one more sub-schema {Q, Q'} of two fresh attributes
// and, at 63/64 of the list, X->Q for the implied dependencies' left side X
// with the largest closure: Q follows only from X->Q, which no sub-schema holds whole, and
// nothing else yields Q or Q', so that dependency is the first not preserved
// and its fixpoint must run to the end.
std::string nem_megorzo(int fok, std::uint32_t mag) {
  megorzo_peldany p = megorzo(fok, mag);
  const auto q = static_cast<std::uint32_t>(p.n);
  p.reszek.push_back({q, q + 1});
  fuggoseg f;
  f.bal = p.nagy_bal;
  f.jobb = {q};
  const std::size_t hely = p.fk.size() - p.fk.size() / 64;
  p.fk.insert(p.fk.begin() + static_cast<std::ptrdiff_t>(hely), std::move(f));
  return szoveg(p.reszek, p.fk);
}

// k = 625 * 2^fok: sub-schemas {A1,A2}, ..., {A(k-1),Ak}, dependencies
// A1->A2, ..., A(k-1)->Ak and Ak->A1.
std::string lanc(int fok) {
  const std::uint32_t k = 625u << fok;
  std::string ki;
  for (std::uint32_t i = 1; i < k; ++i) {
    ket_nev_sor(ki, 'A', i, ",", 'A', i + 1);
  }
  ki.push_back('\n');
  for (std::uint32_t i = 1; i <= k; ++i) {
    ket_nev_sor(ki, 'A', i, "->", 'A', i == k ? 1 : i + 1);
  }
  return ki;
}

// N = 6250 * 2^fok: sub-schemas {A0..A(N-1)} and {B0..B(N-1)}, one
// dependency from all the A names to all the B names, each list in random
// order. Not preserved: the closure inside the A sub-schema yields every B,
// but none of them lies there.
std::string szeles(int fok, std::uint32_t mag) {
  vel v(mag);
  const std::uint32_t n = 6250u << fok;
  lista a(n);
  for (std::uint32_t i = 0; i < n; ++i) a[i] = i;
  lista b = a;
  std::string ki;
  v.kever(a);
  lista_ir(ki, 'A', a);
  ki.push_back('\n');
  v.kever(b);
  lista_ir(ki, 'B', b);
  ki += "\n\n";
  v.kever(a);
  lista_ir(ki, 'A', a);
  ki += "->";
  v.kever(b);
  lista_ir(ki, 'B', b);
  ki.push_back('\n');
  return ki;
}

// N = 275 * 2^fok; a fan over one shared name a: sub-schemas {a,b1}, ...,
// {a,bN}, one wide sub-schema {a,j1,...,jN} and {z,b1}, ..., {z,bN} with
// z = jN. The dependencies tested first are a,st->bN for t = 1 .. N, each st
// a name of no sub-schema, so that no two left sides are equal; then
// a->j1,...,jN and z->b1,...,bN. Every dependency is preserved: a yields
// every j inside the wide sub-schema, and z then yields bN inside {z,bN}.
// Every {a,bk} meets Z in {a} alone, so a closure restarted for each of them
// walks the whole fan.
std::string legyezo(int fok) {
  const std::uint32_t n = 275u << fok;
  std::string ki;
  for (std::uint32_t k = 1; k <= n; ++k) {
    ki += "a,";
    nev_ir(ki, 'b', k);
    ki.push_back('\n');
  }
  ki += "a";
  for (std::uint32_t k = 1; k <= n; ++k) {
    ki.push_back(',');
    nev_ir(ki, 'j', k);
  }
  ki.push_back('\n');
  for (std::uint32_t k = 1; k <= n; ++k) {
    ket_nev_sor(ki, 'j', n, ",", 'b', k);
  }
  ki.push_back('\n');
  for (std::uint32_t t = 1; t <= n; ++t) {
    ki += "a,";
    ket_nev_sor(ki, 's', t, "->", 'b', n);
  }
  ki += "a->";
  for (std::uint32_t k = 1; k <= n; ++k) {
    if (k > 1) ki.push_back(',');
    nev_ir(ki, 'j', k);
  }
  ki.push_back('\n');
  nev_ir(ki, 'j', n);
  ki += "->";
  for (std::uint32_t k = 1; k <= n; ++k) {
    if (k > 1) ki.push_back(',');
    nev_ir(ki, 'b', k);
  }
  ki.push_back('\n');
  return ki;
}

// n = 175 * 2^fok; a chain that leaves each link's sub-schema: for i = 1 ..
// n-1 the sub-schemas {ai,a(i+1),bi} and {ci,a(i+1)}, then one sub-schema
// {an,b1,...,b(n-1)}. The dependencies ai->an for every i come first, then
// ai->ci, ci->a(i+1) and a(i+1)->ci for every i, and last an->b1,...,b(n-1).
// Every dependency is preserved: a(i+1) follows from ai inside the first
// sub-schema of link i (through ci, which lies outside it), ci from a(i+1)
// inside the second. Each bi follows only from an, so every closure of a
// link's sub-schema runs down the rest of the chain.
std::string tavoli_lanc(int fok) {
  const std::uint32_t n = 175u << fok;
  std::string ki;
  for (std::uint32_t i = 1; i < n; ++i) {
    nev_ir(ki, 'a', i);
    ki.push_back(',');
    ket_nev_sor(ki, 'a', i + 1, ",", 'b', i);
    ket_nev_sor(ki, 'c', i, ",", 'a', i + 1);
  }
  nev_ir(ki, 'a', n);
  for (std::uint32_t i = 1; i < n; ++i) {
    ki.push_back(',');
    nev_ir(ki, 'b', i);
  }
  ki += "\n\n";
  for (std::uint32_t i = 1; i < n; ++i) {
    ket_nev_sor(ki, 'a', i, "->", 'a', n);
  }
  for (std::uint32_t i = 1; i < n; ++i) {
    ket_nev_sor(ki, 'a', i, "->", 'c', i);
    ket_nev_sor(ki, 'c', i, "->", 'a', i + 1);
    ket_nev_sor(ki, 'a', i + 1, "->", 'c', i);
  }
  nev_ir(ki, 'a', n);
  ki += "->";
  for (std::uint32_t i = 1; i < n; ++i) {
    if (i > 1) ki.push_back(',');
    nev_ir(ki, 'b', i);
  }
  ki.push_back('\n');
  return ki;
}

// n = 200 * 2^fok; a ring of steps that each need a two-name left side:
// for i = 0 .. n-1 (indices mod n) the sub-schemas {ai,bi} and {ai,a(i+1)}.
// The dependencies tested first are ai,xi->a(i-1) for every i, each xi a
// name of no sub-schema, so that no two left sides are equal; then ai->bi
// and ai,bi->a(i+1) for every i. Every dependency is preserved: bi follows
// from ai inside {ai,bi}, and a(i+1) from ai inside {ai,a(i+1)} only through
// the projection ai->a(i+1), which no dependency states (its left side
// needs bi, which lies outside). Each tested fixpoint walks the whole ring
// step by step, and its left side differs from every other, so what one
// fixpoint reached does not shorten the next unless it is known by the
// attribute the next one reaches first.
std::string gyuru(int fok) {
  const std::uint32_t n = 200u << fok;
  auto kov = [n](std::uint32_t i) { return i + 1 == n ? 0 : i + 1; };
  auto elozo = [n](std::uint32_t i) { return i == 0 ? n - 1 : i - 1; };
  std::string ki;
  for (std::uint32_t i = 0; i < n; ++i) {
    ket_nev_sor(ki, 'a', i, ",", 'b', i);
    ket_nev_sor(ki, 'a', i, ",", 'a', kov(i));
  }
  ki.push_back('\n');
  for (std::uint32_t i = 0; i < n; ++i) {
    nev_ir(ki, 'a', i);
    ki.push_back(',');
    ket_nev_sor(ki, 'x', i, "->", 'a', elozo(i));
  }
  for (std::uint32_t i = 0; i < n; ++i) {
    ket_nev_sor(ki, 'a', i, "->", 'b', i);
    nev_ir(ki, 'a', i);
    ki.push_back(',');
    ket_nev_sor(ki, 'b', i, "->", 'a', kov(i));
  }
  return ki;
}

// n = 470 * 2^fok; many learned sets sharing one name: the sub-schemas
// {h,ui,c1} for i = 1 .. n, a chain {c1,c2}, ..., {c69,c70} and {c70,t}. The
// dependencies tested first are h,ui->t for every i; then c1->c2, ...,
// c69->c70, c70->t, and h,ui->c1 for every i. Every dependency is preserved:
// c1 follows from h,ui inside {h,ui,c1}, and t from c1 along the chain. Each
// tested fixpoint reaches 73 attributes, enough to be remembered for the
// later ones, and every remembered left side holds h, which every later
// fixpoint holds too.
std::string kozpont(int fok) {
  const std::uint32_t n = 470u << fok;
  constexpr std::uint32_t kLanc = 70;
  std::string ki;
  for (std::uint32_t i = 1; i <= n; ++i) {
    ki += "h,";
    nev_ir(ki, 'u', i);
    ki += ",c1\n";
  }
  for (std::uint32_t k = 1; k < kLanc; ++k) {
    ket_nev_sor(ki, 'c', k, ",", 'c', k + 1);
  }
  nev_ir(ki, 'c', kLanc);
  ki += ",t\n\n";
  for (std::uint32_t i = 1; i <= n; ++i) {
    ki += "h,";
    nev_ir(ki, 'u', i);
    ki += "->t\n";
  }
  for (std::uint32_t k = 1; k < kLanc; ++k) {
    ket_nev_sor(ki, 'c', k, "->", 'c', k + 1);
  }
  nev_ir(ki, 'c', kLanc);
  ki += "->t\n";
  for (std::uint32_t i = 1; i <= n; ++i) {
    ki += "h,";
    nev_ir(ki, 'u', i);
    ki += "->c1\n";
  }
  return ki;
}

// The kozpont input with every spoke derivable: n = 470 * 2^fok, and for
// each i one more sub-schema {xi,ui} and dependency xi->ui. Still every
// dependency is preserved. Now each {h,uj,c1} holds an attribute some
// dependency yields besides c1, so when c1 joins Z every one of them is a
// candidate to close again, although none can add to Z: uj does not follow
// from the fixpoint's X (h,ui), only from xj.
std::string kullo(int fok) {
  std::string ki = kozpont(fok);
  const std::uint32_t n = 470u << fok;
  const std::size_t fugg = ki.find("\n\n") + 1;  // the blank line between the sections
  std::string reszek, fk;
  for (std::uint32_t i = 1; i <= n; ++i) {
    ket_nev_sor(reszek, 'x', i, ",", 'u', i);
    ket_nev_sor(fk, 'x', i, "->", 'u', i);
  }
  ki.insert(fugg, reszek);
  return ki + fk;
}

// N = 3,500 * 2^fok copies of the sub-schema {A,B} and N lines A->B: every
// line lies inside every sub-schema. Preserving.
std::string egyenlo(int fok) {
  const std::uint32_t n = 3500u << fok;
  std::string ki;
  for (std::uint32_t i = 0; i < n; ++i) ki += "A,B\n";
  ki.push_back('\n');
  for (std::uint32_t i = 0; i < n; ++i) ki += "A->B\n";
  return ki;
}

// M = 200 * 2^fok steps of a chain beside one wide sub-schema W =
// {a1,...,a(M+1)}: for k = 1 .. M the sub-schemas {ak,ek,a(k+1)} and
// {gk,a(k+1)}, the dependencies ak,ek->gk, gk->a(k+1) and a(k+1)->gk; tested
// first, a1,e1,...,eM->a(M+1). Preserving: a(k+1) follows from ak,ek inside
// {ak,ek,a(k+1)} (through gk, which lies outside). Each ak is held by few
// sub-schemas and stands on a left side, so its joining Z queues W again,
// though closing W adds nothing.
std::string szeles_ujra(int fok) {
  const std::uint32_t m = 200u << fok;
  std::string ki;
  nev_ir(ki, 'a', 1);
  for (std::uint32_t k = 2; k <= m + 1; ++k) {
    ki.push_back(',');
    nev_ir(ki, 'a', k);
  }
  ki.push_back('\n');
  for (std::uint32_t k = 1; k <= m; ++k) {
    nev_ir(ki, 'a', k);
    ki.push_back(',');
    nev_ir(ki, 'e', k);
    ki.push_back(',');
    nev_ir(ki, 'a', k + 1);
    ki.push_back('\n');
    ket_nev_sor(ki, 'g', k, ",", 'a', k + 1);
  }
  ki.push_back('\n');
  nev_ir(ki, 'a', 1);
  for (std::uint32_t k = 1; k <= m; ++k) {
    ki.push_back(',');
    nev_ir(ki, 'e', k);
  }
  ki += "->";
  nev_ir(ki, 'a', m + 1);
  ki.push_back('\n');
  for (std::uint32_t k = 1; k <= m; ++k) {
    nev_ir(ki, 'a', k);
    ki.push_back(',');
    ket_nev_sor(ki, 'e', k, "->", 'g', k);
    ket_nev_sor(ki, 'g', k, "->", 'a', k + 1);
    ket_nev_sor(ki, 'a', k + 1, "->", 'g', k);
  }
  return ki;
}

// s = 140 * 2^fok; F = s tested dependencies xi->yi, each with its own left
// side, and a chain c1->c2->...->cm of m = s links in the sub-schemas
// {ck,c(k+1)}; for each i the sub-schemas {xi,c1}, {xi,ui}, {cm,ui,yi} and
// the dependencies xi->c1, xi->ui, cm,ui->yi. Preserving: every fixpoint of
// an xi runs down the whole chain to cm, which with ui yields yi. No tested
// left side lies in another's fixpoint.
std::string kozos_farok(int fok) {
  const std::uint32_t s = 140u << fok;
  std::string ki;
  for (std::uint32_t k = 1; k < s; ++k) ket_nev_sor(ki, 'c', k, ",", 'c', k + 1);
  for (std::uint32_t i = 1; i <= s; ++i) {
    ket_nev_sor(ki, 'x', i, ",", 'c', 1);
    ket_nev_sor(ki, 'x', i, ",", 'u', i);
    nev_ir(ki, 'c', s);
    ki.push_back(',');
    ket_nev_sor(ki, 'u', i, ",", 'y', i);
  }
  ki.push_back('\n');
  for (std::uint32_t i = 1; i <= s; ++i) ket_nev_sor(ki, 'x', i, "->", 'y', i);
  for (std::uint32_t k = 1; k < s; ++k) ket_nev_sor(ki, 'c', k, "->", 'c', k + 1);
  for (std::uint32_t i = 1; i <= s; ++i) {
    ket_nev_sor(ki, 'x', i, "->", 'c', 1);
    ket_nev_sor(ki, 'x', i, "->", 'u', i);
    nev_ir(ki, 'c', s);
    ki.push_back(',');
    ket_nev_sor(ki, 'u', i, "->", 'y', i);
  }
  return ki;
}

// The chain of csalik and kuszob_alatt: for i = 0 .. 19 the sub-schemas
// {ai,bi} and {ai,a(i+1)} and the dependencies ai->bi and ai,bi->a(i+1).
// a(i+1) follows from ai only through the projection ai->a(i+1) of
// {ai,a(i+1)}, which no dependency states, so a fixpoint from a0 takes the
// chain one closing at a time and holds 41 attributes at a20: fewer than
// the 64 from which the engine records a fixpoint for the later ones.
constexpr std::uint32_t kCsaliLanc = 20;

void csali_lanc_reszek(std::string& ki) {
  for (std::uint32_t i = 0; i < kCsaliLanc; ++i) {
    ket_nev_sor(ki, 'a', i, ",", 'b', i);
    ket_nev_sor(ki, 'a', i, ",", 'a', i + 1);
  }
}

void csali_lanc_fuggosegek(std::string& ki) {
  for (std::uint32_t i = 0; i < kCsaliLanc; ++i) {
    ket_nev_sor(ki, 'a', i, "->", 'b', i);
    nev_ir(ki, 'a', i);
    ki.push_back(',');
    ket_nev_sor(ki, 'b', i, "->", 'a', i + 1);
  }
}

// "v1,...,vn" and the line end.
void v_nevek_sor(std::string& ki, std::uint32_t n) {
  for (std::uint32_t j = 1; j <= n; ++j) {
    if (j > 1) ki.push_back(',');
    nev_ir(ki, 'v', j);
  }
  ki.push_back('\n');
}

// "a20,pk" and then utana.
void a_p_sor(std::string& ki, std::uint32_t k, const char* utana) {
  nev_ir(ki, 'a', kCsaliLanc);
  ki.push_back(',');
  nev_ir(ki, 'p', k);
  ki += utana;
}

// n = 300 * 2^fok; many left sides that share a start, and every fixpoint
// wakes n sub-schemas that add nothing. The chain above; n baits {ai,vj}
// (i = j mod 20) for j = 1 .. n; for k = 1 .. n the sub-schema {a20,pk,q}
// with a20,pk->q; and {q,v1,...,vn} with q->v1,...,vn. Tested first:
// a0,pk->a20 for every k. Preserving: a20 follows from a0 down the chain,
// and every other dependency lies in one sub-schema. No tested left side
// lies in another's fixpoint (pk only in its own), so nothing one fixpoint
// records, at any size, shortens another. Every vj follows from the left
// side (a20 and pk yield q, which yields vj), so the closure of the left
// side rules out no bait, while closing {ai,vj} from ai yields nothing,
// since vj needs pk: an engine that does not learn which sub-schemas never
// add closes all n baits in every fixpoint, n x n closings in all.
std::string csalik(int fok) {
  const std::uint32_t n = 300u << fok;
  std::string ki;
  csali_lanc_reszek(ki);
  for (std::uint32_t j = 1; j <= n; ++j) ket_nev_sor(ki, 'a', j % kCsaliLanc, ",", 'v', j);
  for (std::uint32_t k = 1; k <= n; ++k) a_p_sor(ki, k, ",q\n");
  ki += "q,";
  v_nevek_sor(ki, n);
  ki.push_back('\n');
  for (std::uint32_t k = 1; k <= n; ++k) {
    ki += "a0,";
    ket_nev_sor(ki, 'p', k, "->", 'a', kCsaliLanc);
  }
  csali_lanc_fuggosegek(ki);
  for (std::uint32_t k = 1; k <= n; ++k) a_p_sor(ki, k, "->q\n");
  ki += "q->";
  v_nevek_sor(ki, n);
  return ki;
}

// n = 400 * 2^fok; one left side on many lines, its fixpoint too small to
// be recorded by its size, so that every line walks it again and wakes n sub-schemas
// that add nothing (the shape the search for slow inputs converges on). The
// chain above; n baits {ai,vj} (i = 1 + j mod 19: not a0) for j = 1 .. n;
// the sub-schemas {a0,r}, {a20,q} and {q,r,v1,...,vn} with a0->r, a20->q
// and q,r->v1,...,vn. Tested first: n lines a0,S->a20,T, for S and T
// disjoint sets of at most three names b0 .. b19, taken in a fixed order
// (by size, then by their names), so that no two lines are equal.
// Preserving: a20 follows from a0 down the chain, the names of T on the way,
// and every other dependency lies in one sub-schema. Each tested fixpoint
// stops at a20 with 42 attributes (the chain's and r), so none is
// recorded by its size, and the next line, whose left side holds a0 too, walks the
// chain again. Every vj
// follows from a0 (through r, and through a20 and q), so the closure of the
// left side rules out no bait, while closing {ai,vj} from ai yields nothing,
// since vj needs r: every fixpoint closes all n baits, n x n closings in
// all, unless the engine records a fixpoint for what it cost: that one
// answers every later line.
std::string kuszob_alatt(int fok) {
  const std::uint32_t n = 400u << fok;
  std::string ki;
  csali_lanc_reszek(ki);
  for (std::uint32_t j = 1; j <= n; ++j) ket_nev_sor(ki, 'a', 1 + j % (kCsaliLanc - 1), ",", 'v', j);
  ki += "a0,r\n";
  nev_ir(ki, 'a', kCsaliLanc);
  ki += ",q\nq,r,";
  v_nevek_sor(ki, n);
  ki.push_back('\n');
  std::vector<lista> halmazok{{}};  // the sets of at most three b names, in order
  for (std::uint32_t a = 0; a < kCsaliLanc; ++a) halmazok.push_back({a});
  for (std::uint32_t a = 0; a < kCsaliLanc; ++a) {
    for (std::uint32_t b = a + 1; b < kCsaliLanc; ++b) halmazok.push_back({a, b});
  }
  for (std::uint32_t a = 0; a < kCsaliLanc; ++a) {
    for (std::uint32_t b = a + 1; b < kCsaliLanc; ++b) {
      for (std::uint32_t c = b + 1; c < kCsaliLanc; ++c) halmazok.push_back({a, b, c});
    }
  }
  auto diszjunkt = [](const lista& s, const lista& t) {
    return std::none_of(s.begin(), s.end(),
                        [&t](std::uint32_t a) { return std::find(t.begin(), t.end(), a) != t.end(); });
  };
  std::uint32_t sorok = 0;
  for (std::size_t s = 0; s < halmazok.size() && sorok < n; ++s) {
    for (std::size_t t = 0; t < halmazok.size() && sorok < n; ++t) {
      if (!diszjunkt(halmazok[s], halmazok[t])) continue;
      ki += "a0";
      for (std::uint32_t b : halmazok[s]) {
        ki.push_back(',');
        nev_ir(ki, 'b', b);
      }
      ki += "->";
      nev_ir(ki, 'a', kCsaliLanc);
      for (std::uint32_t b : halmazok[t]) {
        ki.push_back(',');
        nev_ir(ki, 'b', b);
      }
      ki.push_back('\n');
      ++sorok;
    }
  }
  csali_lanc_fuggosegek(ki);
  ki += "a0->r\n";
  nev_ir(ki, 'a', kCsaliLanc);
  ki += "->q\nq,r->";
  v_nevek_sor(ki, n);
  return ki;
}

// n = 125 * 2^fok names; n / 20 sub-schemas of 40 names each drawn at random
// (a name may be in none); 10n dependencies, every one preserved: half lie
// inside one random sub-schema (1 to 3 names on the left, 1 or 2 on the
// right; the set G), the other half have 1 to 3 random names of some
// sub-schema on the left and on the right 1 or 2 names drawn from the
// closure of their left side under G (any of it, not only its end), which
// the decomposition derives, since every dependency of G is preserved. In
// random order.
std::string veletlen(int fok, std::uint32_t mag) {
  vel v(mag);
  const std::uint32_t n = 125u << fok;
  const std::uint32_t s = n / 20;
  const std::uint32_t m = 10 * n;
  lista mind(n);
  for (std::uint32_t a = 0; a < n; ++a) mind[a] = a;
  std::vector<lista> reszek;
  std::vector<char> fedett(n, 0);
  for (std::uint32_t i = 0; i < s; ++i) {
    reszek.push_back(v.valaszt(mind, 40));
    for (std::uint32_t a : reszek.back()) fedett[a] = 1;
  }
  lista fedettek;
  for (std::uint32_t a = 0; a < n; ++a) {
    if (fedett[a] != 0) fedettek.push_back(a);
  }
  std::vector<fuggoseg> g;
  for (std::uint32_t i = 0; i < m / 2; ++i) {
    const lista& r = reszek[v.alatt(s)];
    const std::size_t bal = 1 + v.alatt(3);
    const lista t = v.valaszt(r, bal + 1 + v.alatt(2));
    fuggoseg f;
    f.bal.assign(t.begin(), t.begin() + static_cast<std::ptrdiff_t>(bal));
    f.jobb.assign(t.begin() + static_cast<std::ptrdiff_t>(bal), t.end());
    g.push_back(std::move(f));
  }
  lezaro_sorrendben lezaras(n, g);
  std::vector<fuggoseg> fk = g;
  while (fk.size() < m) {
    const lista x = v.valaszt(fedettek, 1 + v.alatt(3));
    const lista c = lezaras(x);
    if (c.size() == x.size()) continue;
    const lista uj(c.begin() + static_cast<std::ptrdiff_t>(x.size()), c.end());
    fuggoseg f;
    f.bal = x;
    f.jobb = v.valaszt(uj, std::min<std::size_t>(uj.size(), 1 + v.alatt(2)));
    fk.push_back(std::move(f));
  }
  v.kever(fk);
  return szoveg(reszek, fk, 'N');
}

// A chain of m = 600 projection steps: for i = 0 .. m-1 the sub-schemas
// {ai,bi} and {ai,a(i+1)} with ai->bi and ai,bi->a(i+1), so a(i+1) follows
// from ai only through the projection ai->a(i+1) of {ai,a(i+1)}, which no
// dependency states; for k = 1 .. n the sub-schema {pk} alone. Tested
// first: a0,pk->am for every k. Preserving. Every fixpoint closes the m
// steps one at a time, each from its own start set {ai}, whose whole
// closure is the rest of the chain: storing all of them takes about 4 m^2
// bytes, more than the store of whole closures holds, so the store fills
// while the fixpoints still ask for more. Each fixpoint joins the whole
// chain, so n x m is the problem's own cost here; what a full store must
// not add is a retry of the same whole closure in every fixpoint.
constexpr std::uint32_t kVetitoLanc = 600;

void vetito_lepesek(std::string& ki, std::uint32_t m, bool gyuru) {
  for (std::uint32_t i = 0; i < m; ++i) {
    ket_nev_sor(ki, 'a', i, ",", 'b', i);
    ket_nev_sor(ki, 'a', i, ",", 'a', gyuru && i + 1 == m ? 0 : i + 1);
  }
}

void vetito_fuggosegek(std::string& ki, std::uint32_t m, bool gyuru) {
  for (std::uint32_t i = 0; i < m; ++i) {
    ket_nev_sor(ki, 'a', i, "->", 'b', i);
    nev_ir(ki, 'a', i);
    ki.push_back(',');
    ket_nev_sor(ki, 'b', i, "->", 'a', gyuru && i + 1 == m ? 0 : i + 1);
  }
}

// "pk" lines for k = 1 .. n.
void p_sorok(std::string& ki, std::uint32_t n) {
  for (std::uint32_t k = 1; k <= n; ++k) {
    nev_ir(ki, 'p', k);
    ki.push_back('\n');
  }
}

std::string vetito_lanc(int fok) {
  const std::uint32_t n = 600u << fok;
  std::string ki;
  vetito_lepesek(ki, kVetitoLanc, false);
  p_sorok(ki, n);
  ki.push_back('\n');
  for (std::uint32_t k = 1; k <= n; ++k) {
    ki += "a0,";
    ket_nev_sor(ki, 'p', k, "->", 'a', kVetitoLanc);
  }
  vetito_fuggosegek(ki, kVetitoLanc, false);
  return ki;
}

// A ring of m = 600 projection steps (the steps of vetito_lanc, a(m-1) back
// to a0) with a shared tail: the sub-schemas {a0,c1} and {cj,c(j+1)} for
// j = 1 .. 199, with a0->c1 and cj->c(j+1); for k = 1 .. n the sub-schema
// {pk} alone. Tested first: ai,pk->c200 with i = k mod m. Preserving: from
// any ai the ring leads round to a0 and down the tail. Every step's start
// set {ai} has the whole ring and the tail as its closure, m (2m + 200) ids
// for all of them, more than the store of whole closures holds.
std::string farok_gyuru(int fok) {
  const std::uint32_t n = 600u << fok;
  constexpr std::uint32_t kFarok = 200;
  std::string ki;
  vetito_lepesek(ki, kVetitoLanc, true);
  ki += "a0,c1\n";
  for (std::uint32_t j = 1; j < kFarok; ++j) ket_nev_sor(ki, 'c', j, ",", 'c', j + 1);
  p_sorok(ki, n);
  ki.push_back('\n');
  for (std::uint32_t k = 1; k <= n; ++k) {
    nev_ir(ki, 'a', k % kVetitoLanc);
    ki.push_back(',');
    ket_nev_sor(ki, 'p', k, "->", 'c', kFarok);
  }
  vetito_fuggosegek(ki, kVetitoLanc, true);
  ki += "a0->c1\n";
  for (std::uint32_t j = 1; j < kFarok; ++j) ket_nev_sor(ki, 'c', j, "->", 'c', j + 1);
  return ki;
}

// n = 1125 * 2^fok distinct two-name sub-schemas {x,y} over v = n / 2 names
// n000000 .. (fixed width, so that their ids are their numbers), chosen so
// that a table of equal sub-schemas keyed by (length, first id, last id)
// without a final mix puts them all into one window of 128 slots: with
// linear probing, one cluster of n. The one dependency is x->y of the first
// pair. Preserving. The key below is the one such a table used:
// (x + 1) * 0x9e3779b97f4a7c15 ^ y * 0xc2b2ae3d27d4eb4f ^ (2 << 40), its
// bits 32 and up, modulo the table's size (the power of two from 16 up that
// is at least 2n).
void sorszamos_nev(std::string& ki, std::uint32_t i) {
  std::string s = std::to_string(i);
  ki.push_back('n');
  ki.append(6 - std::min<std::size_t>(6, s.size()), '0');
  ki += s;
}

std::string utkozo(int fok) {
  const std::uint32_t n = 1125u << fok;
  const std::uint32_t v = n / 2;
  std::uint64_t meret = 16;
  while (meret < 2 * std::uint64_t{n}) meret *= 2;
  constexpr std::uint64_t kAblak = 128;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> parok;
  std::vector<std::uint8_t> hasznalt(v, 0);
  for (std::uint32_t x = 0; x < v && parok.size() < n; ++x) {
    for (std::uint32_t y = x + 1; y < v && parok.size() < n; ++y) {
      const std::uint64_t h = ((x + std::uint64_t{1}) * 0x9e3779b97f4a7c15ULL) ^ (y * 0xc2b2ae3d27d4eb4fULL) ^
                              (std::uint64_t{2} << 40);
      if (((h >> 32) & (meret - 1)) >= kAblak) continue;
      parok.emplace_back(x, y);
      hasznalt[x] = hasznalt[y] = 1;
    }
  }
  std::string ki;
  for (const auto& [x, y] : parok) {
    sorszamos_nev(ki, x);
    ki.push_back(',');
    sorszamos_nev(ki, y);
    ki.push_back('\n');
  }
  // The names no pair uses, each a sub-schema of its own: the table stays
  // the same size (n + v is at most its half), and every name's id is its
  // number.
  for (std::uint32_t a = 0; a < v; ++a) {
    if (hasznalt[a] == 0) {
      sorszamos_nev(ki, a);
      ki.push_back('\n');
    }
  }
  ki.push_back('\n');
  sorszamos_nev(ki, parok.front().first);
  ki += "->";
  sorszamos_nev(ki, parok.front().second);
  ki.push_back('\n');
  return ki;
}

// n = 400 * 2^fok tested lines over a hub with a fan of k = n / 4 names:
// the sub-schemas {z,b1,...,bk}, {z,r}, {z,w} and {tj} for j = 1 .. n, with
// z->b1,...,bk, z->r and z,r->w, so that w follows from z only through the
// projection z->w of {z,w}, which no dependency states. Tested first:
// z,tj->w for every j. Preserving. Every fixpoint holds z, whose fan joins
// Z inside one sub-schema before anything is closed: n x k unless what z
// reaches is shared between the fixpoints.
std::string kozpont_legyezo(int fok) {
  const std::uint32_t n = 400u << fok;
  const std::uint32_t k = n / 4;
  std::string ki = "z";
  for (std::uint32_t j = 1; j <= k; ++j) {
    ki.push_back(',');
    nev_ir(ki, 'b', j);
  }
  ki += "\nz,r\nz,w\n";
  for (std::uint32_t j = 1; j <= n; ++j) {
    nev_ir(ki, 't', j);
    ki.push_back('\n');
  }
  ki.push_back('\n');
  for (std::uint32_t j = 1; j <= n; ++j) {
    ki += "z,";
    nev_ir(ki, 't', j);
    ki += "->w\n";
  }
  ki += "z->";
  for (std::uint32_t j = 1; j <= k; ++j) {
    if (j > 1) ki.push_back(',');
    nev_ir(ki, 'b', j);
  }
  ki += "\nz->r\nz,r->w\n";
  return ki;
}

// n = 256 * 2^fok copies: the sub-schemas {e(i+1 mod n),f0}, {kf} and
// {a0,ai,kc} for each i, and once {a0,...,an-1}, {a0,...,an-1,e0,...,en-1}
// and the same with ka; the dependencies a0,f0->kc and kc->ai for each i,
// and once a0,...,an-1->f0. Tested: kc->ai, whose fixpoints grow from kc,
// which n sub-schemas hold, one ai per sub-schema closed; each ai joins the
// three wide sub-schemas, which add nothing. Not preserving (a0,f0->kc:
// neither a0 nor f0 yields anything inside a sub-schema). A fixpoint that
// closes the wide ones again after every ai that joins reads n^2 names.
std::string ujrazaro(int fok) {
  const std::uint32_t n = 256u << fok;
  std::string ki;
  for (std::uint32_t i = 0; i < n; ++i) {
    nev_ir(ki, 'e', (i + 1) % n);
    ki += ",f0\n";
  }
  for (std::uint32_t i = 0; i < n; ++i) ki += "kf\n";
  for (std::uint32_t i = 0; i < n; ++i) {
    // {a0,kc} for i = 0: a name twice in a sub-schema would be a finding of
    // the input checks, and the set is the same.
    ki += "a0,";
    if (i > 0) {
      nev_ir(ki, 'a', i);
      ki += ",";
    }
    ki += "kc\n";
  }
  std::string a_mind;
  std::string e_mind;
  for (std::uint32_t i = 0; i < n; ++i) {
    if (i > 0) {
      a_mind.push_back(',');
      e_mind.push_back(',');
    }
    nev_ir(a_mind, 'a', i);
    nev_ir(e_mind, 'e', i);
  }
  ki += a_mind + "\n" + a_mind + "," + e_mind + "\n" + a_mind + "," + e_mind + ",ka\n\n";
  for (std::uint32_t i = 0; i < n; ++i) ki += "a0,f0->kc\n";
  for (std::uint32_t i = 0; i < n; ++i) {
    ki += "kc->";
    nev_ir(ki, 'a', i);
    ki.push_back('\n');
  }
  ki += a_mind + "->f0\n";
  return ki;
}

}  // namespace

csalad csalad_sorszam(int i) { return static_cast<csalad>(i); }

std::string_view csalad_nev(csalad c) {
  switch (c) {
    case csalad::tankonyv:
      return "tankonyv";
    case csalad::megorzo:
      return "megorzo";
    case csalad::nem_megorzo:
      return "nem_megorzo";
    case csalad::lanc:
      return "lanc";
    case csalad::szeles:
      return "szeles";
    case csalad::legyezo:
      return "legyezo";
    case csalad::tavoli_lanc:
      return "tavoli_lanc";
    case csalad::gyuru:
      return "gyuru";
    case csalad::kozpont:
      return "kozpont";
    case csalad::kullo:
      return "kullo";
    case csalad::suru:
      return "suru";
    case csalad::egyenlo:
      return "egyenlo";
    case csalad::szeles_ujra:
      return "szeles_ujra";
    case csalad::kozpont_ures:
      return "kozpont_ures";
    case csalad::kozos_farok:
      return "kozos_farok";
    case csalad::veletlen:
      return "veletlen";
    case csalad::kuszob_alatt:
      return "kuszob_alatt";
    case csalad::csalik:
      return "csalik";
    case csalad::vetito_lanc:
      return "vetito_lanc";
    case csalad::farok_gyuru:
      return "farok_gyuru";
    case csalad::utkozo:
      return "utkozo";
    case csalad::kozpont_legyezo:
      return "kozpont_legyezo";
    case csalad::ujrazaro:
      return "ujrazaro";
  }
  return "";
}

bool csalad_nevbol(std::string_view nev, csalad& c) {
  for (int i = 0; i < kCsaladSzam; ++i) {
    if (csalad_nev(csalad_sorszam(i)) == nev) {
      c = csalad_sorszam(i);
      return true;
    }
  }
  return false;
}

int letra_hossz(csalad c) {
  switch (c) {
    case csalad::tankonyv:
      return 8;
    case csalad::megorzo:
    case csalad::nem_megorzo:
      return 7;
    case csalad::lanc:
      return 6;
    case csalad::szeles:
      return 5;
    case csalad::legyezo:
    case csalad::tavoli_lanc:
    case csalad::gyuru:
    case csalad::kozpont:
      return 6;
    case csalad::kullo:
      return 5;
    case csalad::suru:
      return 4;
    case csalad::egyenlo:
      return 5;
    case csalad::szeles_ujra:
    case csalad::kozpont_ures:
    case csalad::kozos_farok:
      return 6;
    case csalad::veletlen:
      return 7;
    case csalad::kuszob_alatt:
    case csalad::csalik:
    case csalad::vetito_lanc:
    case csalad::farok_gyuru:
    case csalad::utkozo:
      return 6;
    case csalad::kozpont_legyezo:
      return 7;
    case csalad::ujrazaro:
      return 6;
  }
  return 0;
}

std::string meret_leiras(csalad c, int fok) {
  const std::uint32_t u = 1u << fok;
  switch (c) {
    case csalad::tankonyv:
      return "n=" + std::to_string(8 * u) + " r=" + std::to_string(3 * u) + " f=" + std::to_string(8 * u);
    case csalad::megorzo:
    case csalad::nem_megorzo:
      return "n=" + std::to_string(125 * u) + " r=" + std::to_string(125 * u / 20) +
             " f=" + std::to_string(1250 * u);
    case csalad::lanc:
      return "k=" + std::to_string(625 * u);
    case csalad::szeles:
      return "N=" + std::to_string(6250 * u);
    case csalad::legyezo:
      return "N=" + std::to_string(275 * u);
    case csalad::tavoli_lanc:
      return "n=" + std::to_string(175 * u);
    case csalad::gyuru:
      return "n=" + std::to_string(200 * u);
    case csalad::kozpont:
    case csalad::kullo:
      return "n=" + std::to_string(470 * u);
    case csalad::suru:
      return "n=" + std::to_string(250 * u) + " r=" + std::to_string(25 * u) +
             " f=" + std::to_string(2500 * u);
    case csalad::egyenlo:
      return "N=" + std::to_string(3500 * u);
    case csalad::szeles_ujra:
      return "M=" + std::to_string(200 * u);
    case csalad::kozpont_ures:
      return "n=" + std::to_string(470 * u);
    case csalad::kozos_farok:
      return "F=m=" + std::to_string(140 * u);
    case csalad::veletlen:
      return "n=" + std::to_string(125 * u) + " r=" + std::to_string(125 * u / 20) +
             " f=" + std::to_string(1250 * u);
    case csalad::kuszob_alatt:
      return "n=" + std::to_string(400 * u);
    case csalad::csalik:
      return "n=" + std::to_string(300 * u);
    case csalad::vetito_lanc:
    case csalad::farok_gyuru:
      return "m=600 n=" + std::to_string(600 * u);
    case csalad::utkozo:
      return "n=" + std::to_string(1125 * u);
    case csalad::kozpont_legyezo:
      return "n=" + std::to_string(400 * u) + " k=" + std::to_string(100 * u);
    case csalad::ujrazaro:
      return "n=" + std::to_string(256 * u);
  }
  return "";
}

std::string general(csalad c, int fok, std::uint32_t mag) {
  switch (c) {
    case csalad::tankonyv: {
      const tankonyv_peldany p = tankonyv(fok, mag);
      return szoveg(p.reszek, p.fk);
    }
    case csalad::megorzo: {
      const megorzo_peldany p = megorzo(fok, mag);
      return szoveg(p.reszek, p.fk);
    }
    case csalad::nem_megorzo:
      return nem_megorzo(fok, mag);
    case csalad::lanc:
      return lanc(fok);
    case csalad::szeles:
      return szeles(fok, mag);
    case csalad::legyezo:
      return legyezo(fok);
    case csalad::tavoli_lanc:
      return tavoli_lanc(fok);
    case csalad::gyuru:
      return gyuru(fok);
    case csalad::kozpont:
      return kozpont(fok);
    case csalad::kullo:
      return kullo(fok);
    case csalad::suru: {
      const megorzo_peldany p = megorzo(fok, mag, true);
      return szoveg(p.reszek, p.fk);
    }
    case csalad::egyenlo:
      return egyenlo(fok);
    case csalad::szeles_ujra:
      return szeles_ujra(fok);
    case csalad::kozpont_ures:
      return kozpont(fok) + "q\n";
    case csalad::kozos_farok:
      return kozos_farok(fok);
    case csalad::veletlen:
      return veletlen(fok, mag);
    case csalad::kuszob_alatt:
      return kuszob_alatt(fok);
    case csalad::csalik:
      return csalik(fok);
    case csalad::vetito_lanc:
      return vetito_lanc(fok);
    case csalad::farok_gyuru:
      return farok_gyuru(fok);
    case csalad::utkozo:
      return utkozo(fok);
    case csalad::kozpont_legyezo:
      return kozpont_legyezo(fok);
    case csalad::ujrazaro:
      return ujrazaro(fok);
  }
  return "";
}

bool vart_itelet(csalad c, int fok, std::uint32_t mag) {
  switch (c) {
    case csalad::tankonyv:
      return tankonyv_szerint_megorzo(tankonyv(fok, mag));
    case csalad::megorzo:
    case csalad::lanc:
    case csalad::legyezo:
    case csalad::tavoli_lanc:
    case csalad::gyuru:
    case csalad::kozpont:
    case csalad::kullo:
    case csalad::suru:
    case csalad::egyenlo:
    case csalad::szeles_ujra:
    case csalad::kozpont_ures:
    case csalad::kozos_farok:
    case csalad::veletlen:
    case csalad::kuszob_alatt:
    case csalad::csalik:
    case csalad::vetito_lanc:
    case csalad::farok_gyuru:
    case csalad::utkozo:
    case csalad::kozpont_legyezo:
      return true;
    case csalad::nem_megorzo:
    case csalad::szeles:
    case csalad::ujrazaro:
      return false;
  }
  return false;
}

}  // namespace megorzes::bench
