// The preservation engine against a plain textbook fixpoint written on its
// own (support/tankonyvi.h), compared dependency by dependency on thousands
// of seeded random inputs (MEGORZES_SEED draws others), and on deep chains
// and wide lines, under the program's tuning, with every shortcut off, and
// with every shortcut at its extremes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/hangolas.h"
#include "support/motor_bemenet.h"
#include "support/motor_osszevetes.h"
#include "support/nevlista.h"
#include "support/tankonyvi.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using teszt::nevsor;
using teszt::nyers_bemenet;
using teszt::nyers_fugg;
using teszt::tankonyvi;
using teszt::veletlen;

// h with no allowance for the shortcuts: the engine turns to the plain
// fixpoint as soon as they have spent more than the plain work.
hangolas sima_utan(hangolas h) {
  h.sima_tartalek = 0;
  return h;
}

// Compares every dependency's answer, not only the verdict (which stops at
// the first dependency that is not preserved), seven times: in input order of
// an engine as the program builds it; in reverse order, each answer followed
// by its complete fixpoint, of one whose budgets run out at once; in input
// order with the fixpoints, and in reverse order with each complete fixpoint
// first (so that closings run to the end and are remembered before the same
// start sets come again), of one with every shortcut at its most eager; in
// input order, with the fixpoints, of one with every shortcut off (the plain
// incremental fixpoint); and twice more with the plain fixpoint taking
// over once the shortcuts overspend. Returns the number of preserved
// dependencies.

template <std::size_t N>
std::size_t osszevet(const nyers_bemenet& be, const std::string& eset) {
  tankonyvi<N> tk(be);
  const bemenet b = teszt::epit(be);
  const std::size_t m = be.fk.size();
  std::vector<bool> vart(m);
  std::size_t megorzott = 0;
  bool mind = true;
  for (std::size_t d = 0; d < m; ++d) {
    vart[d] = tk.megorzi(d);
    megorzott += vart[d];
    mind = mind && vart[d];
  }
  std::vector<std::size_t> elore(m);
  std::iota(elore.begin(), elore.end(), std::size_t{0});
  const std::vector<std::size_t> hatra(elore.rbegin(), elore.rend());
  using teszt::kerdesek;
  struct futas {
    const char* nev;
    hangolas h;
    const std::vector<std::size_t>& sorrend;
    kerdesek k;
  };
  const futas futasok[] = {
      {"default", hangolas(), elore, kerdesek::valasz},
      {"small budgets, backwards", teszt::szuk_hangolas(), hatra, kerdesek::valasz_es_fixpont},
      {"eager", teszt::moho_hangolas(), elore, kerdesek::valasz_es_fixpont},
      {"eager, backwards, fixpoints first", teszt::moho_hangolas(), hatra, kerdesek::fixpont_es_valasz},
      {"every shortcut off", hangolas::kikapcsolt(), elore, kerdesek::valasz_es_fixpont},
      {"small budgets, plain once they overspend", sima_utan(teszt::szuk_hangolas()), hatra,
       kerdesek::valasz_es_fixpont},
      {"eager, plain once they overspend", sima_utan(teszt::moho_hangolas()), elore,
       kerdesek::fixpont_es_valasz},
  };
  for (const futas& f : futasok) {
    for (const std::string& e : teszt::elteresek(b, tk, vart, f.h, f.sorrend, f.k, eset + ", " + f.nev))
      ADD_FAILURE() << e;
  }
  EXPECT_EQ(fuggosegorzo(b), mind) << eset;
  return megorzott;
}

TEST(MegorzesNaiv, VeletlenBemenetekenEgyezik) {
  veletlen v(teszt::mag(20240611));
  std::size_t megorzott = 0, osszes = 0, igen = 0;
  constexpr int kBemenetek = 3000;
  for (int i = 0; i < kBemenetek; ++i) {
    const nyers_bemenet be = teszt::veletlen_motor_bemenet(v);
    const std::size_t db =
        osszevet<64>(be, "random input " + std::to_string(i) + " of " + teszt::kiirt_mag());
    megorzott += db;
    osszes += be.fk.size();
    igen += db == be.fk.size();
    if (HasFailure()) break;
  }
  // The inputs must exercise both answers, per dependency and per verdict.
  EXPECT_GT(megorzott, osszes / 5);
  EXPECT_LT(megorzott, osszes - osszes / 5);
  EXPECT_GT(igen, kBemenetek / 40u);
  EXPECT_LT(igen, kBemenetek - kBemenetek / 40u);
}

// Hand-made inputs for what random ones reach only rarely.
TEST(MegorzesNaiv, KeziEsetekenEgyezik) {
  const std::vector<std::pair<std::string, nyers_bemenet>> esetek = {
      // While {A,C,P,D} is closed from A, C joins Z, and C,E->P (inside
      // {C,E,P}) adds P: P must count for {A,C,P,D} too, whose closure then
      // yields D through the hidden H2.
      {"joins while closed",
       {{{"A", "C", "P", "D"}, {"C", "E", "P"}},
        {{{"A"}, {"H"}},
         {{"H"}, {"C"}},
         {{"C", "E"}, {"P"}},
         {{"P"}, {"H2"}},
         {{"H2"}, {"D"}},
         {{"A", "E"}, {"D"}}}}},
      // What follows from nothing is in every closure.
      {"empty left side", {{{"A", "B"}, {"B", "C"}}, {{{}, {"H"}}, {{"H", "A"}, {"C"}}, {{"A"}, {"C"}}}}},
      // A cycle of single attributes across sub-schemas.
      {"cycle",
       {{{"A", "B"}, {"B", "C"}, {"C", "A"}},
        {{{"A"}, {"B"}}, {{"B"}, {"C"}}, {{"C"}, {"A"}}, {{"A"}, {"C"}}}}},
      // {A,V,T} has one name on a left side, A. The complete fixpoint of P
      // closes it from {A,V}, which adds nothing; from {A} alone (the
      // fixpoint of Q) it adds V through the hidden W. Only a closing from A
      // alone may show that the sub-schema never adds anything.
      {"one left name, closed from more",
       {{{"A", "V", "T"}, {"P", "A"}, {"P", "V"}, {"Q", "A"}},
        {{{"A"}, {"W"}},
         {{"W"}, {"V"}},
         {{"P"}, {"A"}},
         {{"P"}, {"V"}},
         {{"Q"}, {"A"}},
         {{"Z"}, {"T"}},
         {{"P"}, {"A", "V"}},
         {{"Q"}, {"V"}}}}},
  };
  for (const auto& [leiras, be] : esetek) osszevet<64>(be, leiras);
}

std::string a(std::uint32_t i) { return "A" + std::to_string(i); }

// {A1,A2}, ..., {A(k-1),Ak} with A1->A2, ..., A(k-1)->Ak, Ak->A1, and
// variations of it.
enum class lanc_valtozat { pontos, forditott, hianyzo_el, hianyzo_resz, harmas_reszek, ketbalos_zaro };

nyers_bemenet lanc(std::uint32_t k, lanc_valtozat valt) {
  nyers_bemenet be;
  const std::uint32_t kimarad = k / 2;
  for (std::uint32_t i = 1; i < k; ++i) {
    if (valt == lanc_valtozat::hianyzo_resz && i == kimarad) continue;
    if (valt == lanc_valtozat::harmas_reszek && i + 2 <= k) {
      be.reszek.push_back({a(i), a(i + 1), a(i + 2)});
    } else {
      be.reszek.push_back({a(i), a(i + 1)});
    }
  }
  for (std::uint32_t i = 1; i < k; ++i) {
    if (valt == lanc_valtozat::hianyzo_el && i == kimarad) continue;
    be.fk.push_back({{a(i)}, {a(i + 1)}});
  }
  if (valt == lanc_valtozat::ketbalos_zaro) {
    be.fk.push_back({{a(k - 1), a(k)}, {a(1)}});
  } else {
    be.fk.push_back({{a(k)}, {a(1)}});
  }
  if (valt == lanc_valtozat::forditott) std::reverse(be.fk.begin(), be.fk.end());
  return be;
}

TEST(MegorzesNaiv, MelyLancokonEgyezik) {
  for (std::uint32_t k : {2u, 3u, 4u, 17u, 100u}) {
    for (lanc_valtozat valt :
         {lanc_valtozat::pontos, lanc_valtozat::forditott, lanc_valtozat::hianyzo_el,
          lanc_valtozat::hianyzo_resz, lanc_valtozat::harmas_reszek, lanc_valtozat::ketbalos_zaro}) {
      const nyers_bemenet be = lanc(k, valt);
      const std::size_t db = osszevet<128>(
          be, "chain k=" + std::to_string(k) + " variant " + std::to_string(static_cast<int>(valt)));
      if (valt == lanc_valtozat::pontos) {
        EXPECT_EQ(db, be.fk.size()) << "k=" << k;
      }
    }
  }
}

// Sub-schemas {a,b1}, ..., {a,bP} sharing a; a wide {a,j1,...,jC}; {z,b1},
// ..., {z,bP} with z = jC; a->j1,...,jC, z->b1,...,bP and M tested
// dependencies a,sT->bP whose sT lies in no sub-schema (or, with sajat_s, in one
// of its own), before or after the others.
nyers_bemenet legyezo(std::uint32_t p, std::uint32_t c, std::uint32_t m, bool elol, bool sajat_s) {
  nyers_bemenet be;
  nevsor js, bs;
  for (std::uint32_t j = 1; j <= c; ++j) js.push_back("j" + std::to_string(j));
  for (std::uint32_t j = 1; j <= p; ++j) bs.push_back("b" + std::to_string(j));
  for (const std::string& b : bs) be.reszek.push_back({"a", b});
  nevsor szeles = js;
  szeles.push_back("a");
  be.reszek.push_back(szeles);
  for (const std::string& b : bs) be.reszek.push_back({js.back(), b});
  std::vector<nyers_fugg> tesztelt;
  for (std::uint32_t t = 1; t <= m; ++t) {
    const std::string s = "s" + std::to_string(t);
    if (sajat_s) be.reszek.push_back({s});
    tesztelt.push_back({{"a", s}, {bs.back()}});
  }
  if (elol) be.fk = tesztelt;
  be.fk.push_back({{"a"}, js});
  be.fk.push_back({{js.back()}, bs});
  if (!elol) be.fk.insert(be.fk.end(), tesztelt.begin(), tesztelt.end());
  return be;
}

// For i = 1..n-1 sub-schemas {ai,a(i+1),bi} and {ci,a(i+1)}, and one
// {an,b1,...,b(n-1)}; ai->ci, ci->a(i+1), a(i+1)->ci, an->b1,...,b(n-1), and
// the tested ai->an, first. With torott, the link c(n/2)->a(n/2+1) is
// missing, so the first half is not preserved.
nyers_bemenet tavoli_lanc(std::uint32_t n, bool torott) {
  nyers_bemenet be;
  auto nv = [](char betu, std::uint32_t i) { return std::string(1, betu) + std::to_string(i); };
  nevsor szeles = {nv('a', n)};
  for (std::uint32_t i = 1; i < n; ++i) {
    be.reszek.push_back({nv('a', i), nv('a', i + 1), nv('b', i)});
    be.reszek.push_back({nv('c', i), nv('a', i + 1)});
    szeles.push_back(nv('b', i));
    be.fk.push_back({{nv('a', i)}, {nv('a', n)}});
  }
  be.reszek.push_back(szeles);
  for (std::uint32_t i = 1; i < n; ++i) {
    be.fk.push_back({{nv('a', i)}, {nv('c', i)}});
    if (!torott || i != n / 2) be.fk.push_back({{nv('c', i)}, {nv('a', i + 1)}});
    be.fk.push_back({{nv('a', i + 1)}, {nv('c', i)}});
  }
  be.fk.push_back({{nv('a', n)}, nevsor(szeles.begin() + 1, szeles.end())});
  return be;
}

TEST(MegorzesNaiv, LegyezonEsTavoliLanconEgyezik) {
  for (std::uint32_t n : {1u, 2u, 5u, 12u}) {
    for (bool elol : {true, false}) {
      for (bool sajat_s : {false, true}) {
        const nyers_bemenet be = legyezo(n, n, n, elol, sajat_s);
        EXPECT_EQ(osszevet<64>(be, "fan n=" + std::to_string(n)), be.fk.size());
      }
    }
    osszevet<64>(legyezo(n, 2 * n, 3, true, false),
                 "fan P=" + std::to_string(n) + " C=" + std::to_string(2 * n));
  }
  for (std::uint32_t n : {2u, 3u, 6u, 20u}) {
    const nyers_bemenet be = tavoli_lanc(n, false);
    EXPECT_EQ(osszevet<128>(be, "far chain n=" + std::to_string(n)), be.fk.size());
    osszevet<128>(tavoli_lanc(n, true), "broken far chain n=" + std::to_string(n));
  }
}

// A hub: sub-schemas {h,ui,c1} for i = 1..n, a chain {c1,c2}, ...,
// {c(k-1),ck}, {ck,t}; tested first h,ui->t, then the chain's links and
// h,ui->c1. h and c1 are held by more sub-schemas than an attribute that
// queues all of its own, so these fixpoints wake sub-schemas through watched
// left sides. Every ui may also be derivable: from x (in no sub-schema:
// x->ui is lost) or from xi in a sub-schema {xi,ui} of its own (preserved);
// then c1 wakes every {h,ui,c1}, unless the closure of X narrows them down.
// With torott, the link c(k/2)->c(k/2+1) is missing.
enum class kozpont_u { nem_szarmazik, x_bol, sajat_xbol };

nyers_bemenet kozpont(std::uint32_t n, std::uint32_t k, kozpont_u u, bool torott) {
  nyers_bemenet be;
  auto nv = [](char betu, std::uint32_t i) { return std::string(1, betu) + std::to_string(i); };
  for (std::uint32_t i = 1; i <= n; ++i) {
    be.reszek.push_back({"h", nv('u', i), "c1"});
    be.fk.push_back({{"h", nv('u', i)}, {"t"}});
  }
  for (std::uint32_t j = 1; j < k; ++j) {
    be.reszek.push_back({nv('c', j), nv('c', j + 1)});
    if (!torott || j != k / 2) be.fk.push_back({{nv('c', j)}, {nv('c', j + 1)}});
  }
  be.reszek.push_back({nv('c', k), "t"});
  be.fk.push_back({{nv('c', k)}, {"t"}});
  for (std::uint32_t i = 1; i <= n; ++i) {
    be.fk.push_back({{"h", nv('u', i)}, {"c1"}});
    if (u == kozpont_u::x_bol) be.fk.push_back({{"x"}, {nv('u', i)}});
    if (u == kozpont_u::sajat_xbol) {
      be.reszek.push_back({nv('x', i), nv('u', i)});
      be.fk.push_back({{nv('x', i)}, {nv('u', i)}});
    }
  }
  return be;
}

TEST(MegorzesNaiv, KozpontonEgyezik) {
  for (std::uint32_t n : {1u, 17u, 40u}) {
    for (kozpont_u u : {kozpont_u::nem_szarmazik, kozpont_u::x_bol, kozpont_u::sajat_xbol}) {
      const std::string eset =
          "hub n=" + std::to_string(n) + " variant " + std::to_string(static_cast<int>(u));
      const nyers_bemenet be = kozpont(n, 6, u, false);
      // Only the x->ui are lost: x lies in no sub-schema.
      EXPECT_EQ(osszevet<128>(be, eset), u == kozpont_u::x_bol ? 2 * n + 6 : be.fk.size()) << eset;
      osszevet<128>(kozpont(n, 6, u, true), "broken " + eset);
    }
  }
}

// One dependency with many names on each side, and sub-schemas as wide.
TEST(MegorzesNaiv, SzelesSorokonEgyezik) {
  veletlen v(teszt::mag(7));
  for (std::uint32_t n : {1u, 2u, 50u, 240u}) {
    nevsor as, bs;
    for (std::uint32_t i = 0; i < n; ++i) {
      as.push_back("A" + std::to_string(i));
      bs.push_back("B" + std::to_string(i));
    }
    nevsor mind = as;
    mind.insert(mind.end(), bs.begin(), bs.end());
    nevsor kevert = mind;
    v.kever(kevert);
    nevsor fel(kevert.begin(), kevert.begin() + static_cast<std::ptrdiff_t>(kevert.size() / 2));
    nevsor masik_fel(kevert.begin() + static_cast<std::ptrdiff_t>(kevert.size() / 2), kevert.end());
    nevsor ketszer = fel;  // every name of a side twice, in two orders
    ketszer.insert(ketszer.end(), fel.rbegin(), fel.rend());
    nevsor jobb_mind = mind;  // a right side that repeats the left one
    jobb_mind.insert(jobb_mind.end(), ketszer.begin(), ketszer.end());
    const std::vector<nyers_bemenet> esetek = {
        {{as, bs}, {{as, bs}}},                    // the A sub-schema's closure yields every B: not preserved
        {{mind}, {{as, bs}}},                      // inside one sub-schema
        {{as, bs}, {{as, bs}, {bs, as}}},          // not preserved either way
        {{fel, masik_fel}, {{as, bs}, {bs, as}}},  // mixed halves
        {{as, bs, mind}, {{as, bs}, {bs, {as[0]}}}},  // preserved through the whole sub-schema
        {{as, bs}, {{as, {bs[0]}}, {{bs[0]}, bs}, {bs, as}}},
        {{fel, masik_fel}, {{ketszer, jobb_mind}, {ketszer, fel}}},  // sides with repeated and shared names
        {{mind}, {{ketszer, jobb_mind}}},
    };
    for (std::size_t i = 0; i < esetek.size(); ++i) {
      osszevet<512>(esetek[i], "wide n=" + std::to_string(n) + " case " + std::to_string(i));
    }
  }
}

}  // namespace
}  // namespace megorzes
