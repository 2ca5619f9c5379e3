// The design facts of an input (minimal cover, keys, projections, normal
// forms) against plain judges on thousands of seeded small inputs, and on
// textbook schemas; the caps and budgets leave honest, partial answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "support/veletlen.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/kulcsok.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/normalforma.h"
#include "tervezes/vetulet.h"
#include "tervezes_biro.h"

namespace megorzes {
namespace {

using teszt::kulcsok_nyersen;
using teszt::lezart;
using teszt::maszk;
using teszt::maszkka;
using teszt::maszkokka;
using teszt::mfugg;
using teszt::nevei;
using teszt::reszmaszk;
using teszt::szovegkent;

// Random tests draw this many inputs from a generator with a fixed seed, turn each into a bemenet
// and its dependencies F, and hand F with a work budget to the code under test. Results come back
// as id sets, which maszkka and maszkokka turn into bit masks, so that subset and closure checks
// are plain bit operations of the judges. Textbook tests build their input with bemenet_epito
// instead and compare names. A munkakeret is spent by the work done under it, so tests make a new
// one where an earlier computation must not shorten a later one.
constexpr int kEsetek = 3000;

// Shifting a 32-bit value by 32 is undefined, so the full mask is made apart. Otherwise n = 3
// gives 8 - 1 = 7, the bits of ids 0, 1 and 2, and n = 0 gives the empty set.
maszk mind(std::size_t n) { return n == 32 ? ~maszk{0} : (maszk{1} << n) - 1; }

// The whole name set as ids in ascending order, the relation whose keys are sought: n = 3 gives 0,
// 1, 2.
id_halmaz mind_id(std::size_t n) {
  id_halmaz h(n);
  for (std::uint32_t a = 0; a < n; ++a) h[a] = a;
  return h;
}

// G implies every dependency of F and F every one of G.
void egyenerteku(const std::vector<mfugg>& F, const std::vector<mfugg>& G, const std::string& be) {
  // X->Y follows from a list exactly when the closure of X under it holds Y. This direction
  // catches a dependency lost from G, the next one a dependency that G invented.
  for (const mfugg& f : F) EXPECT_TRUE(reszmaszk(f.jobb, lezart(f.bal, G))) << be;
  for (const mfugg& g : G) EXPECT_TRUE(reszmaszk(g.jobb, lezart(g.bal, F))) << be;
}

// Every left side once, no right name on its left side or implied by the
// rest, no left name that can go.
void minimalis(const std::vector<halmaz_fugg>& G, const std::string& be) {
  // Gm[i] and G[i] must be the same dependency: the masks serve the set tests, the id lists the
  // loops over single names.
  std::vector<mfugg> Gm = maszkokka(G);
  for (std::size_t i = 0; i < Gm.size(); ++i) {
    EXPECT_NE(Gm[i].jobb, 0U) << be;
    EXPECT_EQ(Gm[i].bal & Gm[i].jobb, 0U) << be;
    // Comparing with the earlier ones only still covers each pair once. Two dependencies with one
    // left side should have been merged into one.
    for (std::size_t j = 0; j < i; ++j) EXPECT_NE(Gm[i].bal, Gm[j].bal) << be;
    for (const std::uint32_t a : G[i].jobb) {
      const maszk bit = maszk{1} << a;
      // Only one right name is taken out, in a copy, so the rest of the dependency stays in force.
      // With A->B,C and B->C, dropping C from the first still leaves C in {A}+, so C was redundant
      // there.
      std::vector<mfugg> nelkule = Gm;
      nelkule[i].jobb &= ~bit;
      EXPECT_EQ(lezart(Gm[i].bal, nelkule) & bit, 0U) << "implied: " << a << "\n" << be;
      // Here the closure runs under the full list, the dependency itself included. With A->B and
      // A,B->C, leaving out B gives {A}+ = {A,B,C}, which holds C, so B was not needed on the
      // left.
      for (const std::uint32_t b : G[i].bal) {
        EXPECT_EQ(lezart(Gm[i].bal & ~(maszk{1} << b), Gm) & bit, 0U) << "left name too many: " << b << "\n"
                                                                      << be;
      }
    }
  }
}

TEST(MinimalisFedes, EquivalentAndMinimalOnRandomInputs) {
  teszt::veletlen v(11);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::string be = szovegkent(kb);
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    munkakeret k;
    const fedes G = minimalis_fedes(b.nevek.size(), F, k);
    // With the default budget the cover has to be finished; a list that is not claimed minimal
    // would make the checks below pointless.
    ASSERT_TRUE(G.minimalis) << be;
    egyenerteku(maszkokka(F), maszkokka(G.fuggosegek), be);
    minimalis(G.fuggosegek, be);
    // The same dependencies in another order give an equivalent minimal cover too.
    std::vector<halmaz_fugg> keverve = F;
    v.kever(keverve);
    munkakeret k2;
    const fedes G2 = minimalis_fedes(b.nevek.size(), keverve, k2);
    // G2 is held against F and not against G, because minimal covers are not unique. If each of A,
    // B and C determines the others, A->B, B->C, C->A is one cover and A->C, C->B, B->A another.
    egyenerteku(maszkokka(F), maszkokka(G2.fuggosegek), be);
    minimalis(G2.fuggosegek, be);
  }
}

TEST(MinimalisFedes, ABudgetCutShortStillGivesAnEquivalentList) {
  teszt::veletlen v(12);
  int nem_minimalis = 0;
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    // Budgets from 0 to 59, small enough that the work runs out on some of the inputs.
    munkakeret k(v.alatt(60));
    const fedes G = minimalis_fedes(b.nevek.size(), F, k);
    // Equivalence is demanded whether or not the work was finished; only minimality may be given
    // up, and then the flag has to say so.
    egyenerteku(maszkokka(F), maszkokka(G.fuggosegek), szovegkent(kb));
    if (G.minimalis) {
      minimalis(G.fuggosegek, szovegkent(kb));
    } else {
      ++nem_minimalis;
    }
  }
  // Without a single cut-short run the loop would pass and prove nothing about small budgets.
  EXPECT_GT(nem_minimalis, 0);
}

TEST(MinimalisFedes, Textbook) {
  bemenet_epito e;
  // A->B, B->C, A->C, A,B->D, D->D: A->C is implied, B of A,B->D can go,
  // D->D says nothing; the cover keeps the order of first appearance.
  e.fugg_sor("A->B");
  e.fugg_sor("B->C");
  e.fugg_sor("A->C");
  e.fugg_sor("A,B->D");
  e.fugg_sor("D->D");
  const bemenet b = e.kesz();
  munkakeret k;
  const fedes G = minimalis_fedes(b.nevek.size(), halmaz_fuggosegek(b), k);
  ASSERT_TRUE(G.minimalis);
  // {A}+ holds B, so A,B->D shrinks to A->D and joins A->B under one left side. Five lines end as
  // A->B,D and B->C, and the checks below rely on that order.
  ASSERT_EQ(G.fuggosegek.size(), 2U);
  EXPECT_EQ(nevei(b, G.fuggosegek[0].bal), (std::vector<std::string>{"A"}));
  EXPECT_EQ(nevei(b, G.fuggosegek[0].jobb), (std::vector<std::string>{"B", "D"}));
  EXPECT_EQ(nevei(b, G.fuggosegek[1].bal), (std::vector<std::string>{"B"}));
  EXPECT_EQ(nevei(b, G.fuggosegek[1].jobb), (std::vector<std::string>{"C"}));
}

TEST(Kulcsok, AllKeysOnRandomInputs) {
  teszt::veletlen v(21);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 10);
    const bemenet b = kb.epit();
    const std::size_t n = b.nevek.size();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    munkakeret k;
    kulcs_kereso kk(n, mind_id(n), F, k);
    const kulcs_lista L = kk.mind(100);
    // The lists can be compared as equal only if the search claims to have found all keys within
    // its cap of 100.
    ASSERT_TRUE(L.teljes) << szovegkent(kb);
    std::vector<maszk> kapott;
    maszk prim = 0;
    for (const id_halmaz& kulcs : L.kulcsok) {
      kapott.push_back(maszkka(kulcs));
      // A name is prime when it is in some key, so the union of the key masks is what elsodleges
      // must hold.
      prim |= kapott.back();
    }
    std::vector<maszk> vart = kulcsok_nyersen(mind(n), maszkokka(F));
    // Both lists are sorted by mask value, as the order among keys is not compared here. L.kulcsok
    // itself stays untouched, so the loop below can still check its order by length.
    std::sort(kapott.begin(), kapott.end());
    std::sort(vart.begin(), vart.end());
    EXPECT_EQ(kapott, vart) << szovegkent(kb);
    EXPECT_EQ(maszkka(L.elsodleges), prim) << szovegkent(kb);
    for (std::size_t j = 1; j < L.kulcsok.size(); ++j) {
      EXPECT_LE(L.kulcsok[j - 1].size(), L.kulcsok[j].size()) << "shortest first";
    }
  }
}

TEST(Kulcsok, CapAndBudgetListOnlyKeysAndSaySo) {
  teszt::veletlen v(22);
  int csonka = 0;
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 10);
    const bemenet b = kb.epit();
    const std::size_t n = b.nevek.size();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    munkakeret k(v.alatt(80));
    kulcs_kereso kk(n, mind_id(n), F, k);
    // The cap is 1 or 2 keys and the budget 0 to 79, so either limit can end the search first.
    const kulcs_lista L = kk.mind(1 + v.alatt(2));
    const std::vector<maszk> vart = kulcsok_nyersen(mind(n), maszkokka(F));
    for (const id_halmaz& kulcs : L.kulcsok) {
      // A set found before the search was cut short must already be a real key, not a superkey
      // still waiting to be reduced.
      EXPECT_NE(std::find(vart.begin(), vart.end(), maszkka(kulcs)), vart.end()) << szovegkent(kb);
    }
    if (L.teljes) {
      // The listed sets are known to be keys by now, so an equal count means a full list as long
      // as none is repeated.
      EXPECT_EQ(L.kulcsok.size(), vart.size()) << szovegkent(kb);
    } else {
      ++csonka;
    }
  }
  EXPECT_GT(csonka, 0);
}

// One textbook case. The test sorts the list of keys but not the names within a key, so kulcsok
// has to be written with sorted keys and with names in the order nevei gives.
struct kulcs_eset {
  const char* nev;
  std::vector<const char*> F;
  std::vector<std::vector<std::string>> kulcsok;
};

TEST(Kulcsok, Textbook) {
  // In the third case B is on no right side, so it is in each key, but {B}+ is only {B}. Adding
  // any one of A, C or D brings in the others: {B,D} gives A by D->A, then C by A,B->C.
  const std::vector<kulcs_eset> esetek = {
      {"street, city, zip", {"street,city->zip", "zip->city"}, {{"city", "street"}, {"street", "zip"}}},
      {"a cycle: every name a key", {"A->B", "B->C", "C->A"}, {{"A"}, {"B"}, {"C"}}},
      {"three keys of two names", {"A,B->C", "C->D", "D->A"}, {{"A", "B"}, {"B", "C"}, {"B", "D"}}},
      {"a name in no dependency is in every key", {"A->B", "E->E"}, {{"A", "E"}}},
      {"an empty left side: the constant is in no key", {"->B"}, {{""}}},
  };
  for (const kulcs_eset& e : esetek) {
    bemenet_epito ep;
    for (const char* f : e.F) ep.fugg_sor(f);
    const bemenet b = ep.kesz();
    munkakeret k;
    kulcs_kereso kk(b.nevek.size(), mind_id(b.nevek.size()), halmaz_fuggosegek(b), k);
    const kulcs_lista L = kk.mind(100);
    EXPECT_TRUE(L.teljes) << e.nev;
    std::vector<std::vector<std::string>> kapott;
    for (const id_halmaz& kulcs : L.kulcsok) kapott.push_back(nevei(b, kulcs));
    std::sort(kapott.begin(), kapott.end());
    EXPECT_EQ(kapott, e.kulcsok) << e.nev;
  }
}

TEST(Kulcsok, NoNamesHaveTheEmptyKey) {
  const bemenet b = bemenet_epito().kesz();
  munkakeret k;
  // With no names the empty set already determines everything and has no smaller part. The right
  // answer is therefore one key that is empty, not a list without keys.
  kulcs_kereso kk(0, {}, {}, k);
  const kulcs_lista L = kk.mind(100);
  EXPECT_TRUE(L.teljes);
  ASSERT_EQ(L.kulcsok.size(), 1U);
  EXPECT_TRUE(L.kulcsok[0].empty());
  EXPECT_EQ(b.nevek.size(), 0U);
}

TEST(Vetulet, CoversTheProjectionOnRandomInputs) {
  teszt::veletlen v(31);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    const std::vector<mfugg> Fm = maszkokka(F);
    munkakeret k;
    // One projector and one budget serve all sub-schemas of an input, so nothing left over from
    // one projection may change the next.
    vetito vt(b.nevek.size(), F, k);
    for (const id_halmaz& r : halmaz_reszek(b)) {
      const vetulet p = vt.vetit(r, 20, 200);
      ASSERT_EQ(p.all, vetulet::allapot::teljes) << szovegkent(kb);
      const maszk rm = maszkka(r);
      const std::vector<mfugg> Pm = maszkokka(p.fuggosegek);
      // A projection may speak only of names inside the sub-schema, even where it was derived
      // through names outside.
      for (const mfugg& g : Pm) EXPECT_TRUE(reszmaszk(g.bal | g.jobb, rm)) << szovegkent(kb);
      // Walks down through all subsets of rm: from 101 the masks are 101, 100, 001, 000. The break
      // at zero is needed because 0 - 1 wraps to all ones, and masking with rm would start the
      // walk again.
      for (maszk s = rm;; s = (s - 1) & rm) {
        // The closure under F may leave the sub-schema and return, so both sides are cut to rm.
        // With A->B and B->C projected to {A,C}, {A}+ must hold C although B is gone.
        EXPECT_EQ(lezart(s, Pm) & rm, lezart(s, Fm) & rm) << "subset " << s << "\n" << szovegkent(kb);
        if (s == 0) break;
      }
      minimalis(p.fuggosegek, szovegkent(kb));
    }
  }
}

TEST(Vetulet, WideBudgetAndCapAreSaid) {
  // A chain A1->A2->...->A22 on one sub-schema: every name but the last is
  // on a left side.
  bemenet_epito e;
  std::vector<std::string> nevek;
  // Adding 100 gives each name three digits, A101 to A122, so alphabetical order is also the order
  // of the chain.
  for (int i = 1; i <= 22; ++i) nevek.push_back("A" + std::to_string(100 + i));
  e.dekomp_lista(nevek);
  for (std::size_t i = 0; i + 1 < nevek.size(); ++i) e.fugg_sor(nevek[i] + "->" + nevek[i + 1]);
  const bemenet b = e.kesz();
  const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
  const id_halmaz r = halmaz_reszek(b)[0];
  munkakeret k;
  vetito vt(b.nevek.size(), F, k);
  const vetulet szeles = vt.vetit(r, 20, 200);
  EXPECT_EQ(szeles.all, vetulet::allapot::szeles);
  EXPECT_EQ(szeles.szelesseg, 21U);
  // The 21 left names now fit the width, but the chain needs 21 dependencies and only 5 are
  // allowed.
  EXPECT_EQ(vt.vetit(r, 21, 5).all, vetulet::allapot::sok);
  munkakeret kicsi(1000);
  vetito vt2(b.nevek.size(), F, kicsi);
  // Width and cap are both wide enough here, so the budget of 1000 is the only limit that can stop
  // the work.
  const vetulet keret = vt2.vetit(r, 21, 200);
  EXPECT_EQ(keret.all, vetulet::allapot::keret);
  // What was found holds even when cut short.
  for (const halmaz_fugg& g : keret.fuggosegek) {
    // Checked one way only: each dependency found must follow from F, while others may be absent
    // from a partial list.
    EXPECT_TRUE(reszmaszk(maszkka(g.jobb), lezart(maszkka(g.bal), maszkokka(F))));
  }
}

// The form the judge gives, in the judge's numbers.
int szamkent(normalforma f) {
  switch (f) {
    case normalforma::bcnf:
      return 0;
    case normalforma::harmadik:
      return 3;
    case normalforma::masodik:
      return 2;
    case normalforma::elso:
      return 1;
    case normalforma::nincs_eldontve:
      break;
  }
  // An undecided form gets a number the judge does not use, so it can't pass for a decided one.
  return -1;
}

TEST(Normalforma, FormAndReasonOnRandomInputs) {
  teszt::veletlen v(41);
  // Counts by the judge's number: 0 is BCNF, and 1 to 3 are the normal forms of that number.
  int formak[4] = {0, 0, 0, 0};
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::string be = szovegkent(kb);
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    const std::vector<mfugg> Fm = maszkokka(F);
    munkakeret k;
    nf_dontes nf(b.nevek.size(), F, k);
    for (const id_halmaz& r : halmaz_reszek(b)) {
      const nf_eredmeny e = nf.dont(r, nf_korlatok());
      const maszk rm = maszkka(r);
      const int vart = teszt::normalforma_nyersen(rm, Fm);
      ASSERT_EQ(szamkent(e.forma), vart) << be;
      ++formak[vart == 0 ? 0 : vart];
      // A reason is due exactly when the form is below BCNF, as a relation in BCNF has nothing
      // that breaks it.
      EXPECT_EQ(e.van_ok, e.forma != normalforma::bcnf) << be;
      if (!e.van_ok) continue;
      // The reason is a dependency of the projection that breaks the form above.
      const maszk x = maszkka(e.ok.bal);
      ASSERT_EQ(e.ok.jobb.size(), 1U);
      const maszk a = maszkka(e.ok.jobb);
      EXPECT_TRUE(reszmaszk(x | a, rm)) << be;
      EXPECT_EQ(x & a, 0U) << be;
      // The closure is taken under all of F, since a dependency of the projection can run through
      // names outside the sub-schema.
      EXPECT_NE(lezart(x, Fm) & a, 0U) << be;
      EXPECT_FALSE(reszmaszk(rm, lezart(x, Fm))) << "left side a superkey\n" << be;
      maszk prim = 0;
      for (const maszk kulcs : kulcsok_nyersen(rm, Fm)) prim |= kulcs;
      // In 3NF the right name may be prime, as city is in zip->city. In 2NF or 1NF the reason has
      // to break 3NF as well, so the name must be in no key.
      if (e.forma != normalforma::harmadik) {
        EXPECT_EQ(a & prim, 0U) << "right name prime\n" << be;
      }
      // 1NF needs a partial dependency as proof: the left side is a proper part of the real key
      // reported. With A,B->C and B->D that is B->D and the key {A,B}.
      if (e.forma == normalforma::elso) {
        const maszk kulcs = maszkka(e.kulcs);
        const std::vector<maszk> kulcsok = kulcsok_nyersen(rm, Fm);
        EXPECT_NE(std::find(kulcsok.begin(), kulcsok.end(), kulcs), kulcsok.end()) << be;
        EXPECT_TRUE(reszmaszk(x, kulcs) && x != kulcs) << "not a proper part of the key\n" << be;
      }
    }
  }
  // A form that was never drawn would leave its branch of the checks unused.
  for (const int db : formak) EXPECT_GT(db, 0) << "every form drawn";
}

// One sub-schema with its expected verdict. The reason fields stay empty for BCNF, and kulcs is
// filled only for 1NF, where a key is part of the reason.
struct nf_eset {
  const char* nev;
  std::vector<std::string> resz;
  std::vector<const char*> F;
  normalforma forma;
  std::vector<std::string> ok_bal, ok_jobb, kulcs;
};

TEST(Normalforma, Textbook) {
  // In the last case B is outside the sub-schema, yet A->B->C projects to A->C. The only key is A,
  // and C->D has a left side that is no superkey and a right name that is not prime, which leaves
  // 2NF.
  const std::vector<nf_eset> esetek = {
      {"A key determines all", {"A", "B"}, {"A->B"}, normalforma::bcnf, {}, {}, {}},
      {"street, city, zip: 3NF, zip->city breaks BCNF",
       {"city", "street", "zip"},
       {"street,city->zip", "zip->city"},
       normalforma::harmadik,
       {"zip"},
       {"city"},
       {}},
      {"transitive: 2NF", {"A", "B", "C"}, {"A->B", "B->C"}, normalforma::masodik, {"B"}, {"C"}, {}},
      {"partial: 1NF", {"A", "B", "C", "D"}, {"A,B->C", "B->D"}, normalforma::elso, {"B"}, {"D"}, {"A", "B"}},
      {"projected through a name outside: A->C via B",
       {"A", "C"},
       {"A->B", "B->C"},
       normalforma::bcnf,
       {},
       {},
       {}},
      {"projected transitive through a name outside",
       {"A", "C", "D"},
       {"A->B", "B->C", "C->D"},
       normalforma::masodik,
       {"C"},
       {"D"},
       {}},
  };
  for (const nf_eset& e : esetek) {
    bemenet_epito ep;
    ep.dekomp_lista(e.resz);
    for (const char* f : e.F) ep.fugg_sor(f);
    const bemenet b = ep.kesz();
    munkakeret k;
    nf_dontes nf(b.nevek.size(), halmaz_fuggosegek(b), k);
    const nf_eredmeny r = nf.dont(halmaz_reszek(b)[0], nf_korlatok());
    EXPECT_EQ(r.forma, e.forma) << e.nev;
    EXPECT_EQ(nevei(b, r.ok.bal), e.ok_bal) << e.nev;
    EXPECT_EQ(nevei(b, r.ok.jobb), e.ok_jobb) << e.nev;
    EXPECT_EQ(nevei(b, r.kulcs), e.kulcs) << e.nev;
  }
}

TEST(Normalforma, NeverGuessesPastItsLimits) {
  // Twenty-two names in a chain, every one but the last on a left side.
  bemenet_epito e;
  std::vector<std::string> nevek;
  for (int i = 1; i <= 22; ++i) nevek.push_back("A" + std::to_string(100 + i));
  e.dekomp_lista(nevek);
  for (std::size_t i = 0; i + 1 < nevek.size(); ++i) e.fugg_sor(nevek[i] + "->" + nevek[i + 1]);
  const bemenet b = e.kesz();
  munkakeret k;
  nf_dontes nf(b.nevek.size(), halmaz_fuggosegek(b), k);
  const nf_eredmeny szeles = nf.dont(halmaz_reszek(b)[0], nf_korlatok());
  EXPECT_EQ(szeles.forma, normalforma::nincs_eldontve);
  EXPECT_EQ(szeles.eldontetlen, nf_eredmeny::miert::szeles);
  nf_korlatok egy_kulcs;
  // A key of one name has no proper part but the empty set, so no dependency here is partial,
  // while A102->A103 breaks 3NF. The same object decides again, so its undecided answer above must
  // not stick.
  egy_kulcs.szelesseg = 21;
  // Fits with 21 names allowed: a chain is in 2NF (A101 is the only key).
  EXPECT_EQ(nf.dont(halmaz_reszek(b)[0], egy_kulcs).forma, normalforma::masodik);

  // Many keys: A1..A4 <-> B1..B4 pairwise give 16 keys.
  bemenet_epito e2;
  e2.dekomp_lista(std::vector<std::string>{"A1", "A2", "A3", "A4", "B1", "B2", "B3", "B4", "C"});
  for (int i = 1; i <= 4; ++i) {
    e2.fugg_sor("A" + std::to_string(i) + "->B" + std::to_string(i));
    e2.fugg_sor("B" + std::to_string(i) + "->A" + std::to_string(i));
  }
  // A1 is a proper part of the key {A1,A2,A3,A4} and C is in no key, so this line brings the form
  // down to 1NF once all 16 keys may be listed.
  e2.fugg_sor("A1->C");
  const bemenet b2 = e2.kesz();
  munkakeret k2;
  nf_dontes nf2(b2.nevek.size(), halmaz_fuggosegek(b2), k2);
  nf_korlatok keves;
  // Ten keys allowed against the sixteen there are, so primality can't be settled.
  keves.max_kulcs = 10;
  const nf_eredmeny sok = nf2.dont(halmaz_reszek(b2)[0], keves);
  EXPECT_EQ(sok.forma, normalforma::nincs_eldontve);
  EXPECT_EQ(sok.eldontetlen, nf_eredmeny::miert::sok_kulcs);
  EXPECT_EQ(nf2.dont(halmaz_reszek(b2)[0], nf_korlatok()).forma, normalforma::elso);

  // With no work allowed, the answer has to be undecided because of the budget, not a form that
  // was guessed.
  munkakeret semmi(0);
  nf_dontes nf3(b2.nevek.size(), halmaz_fuggosegek(b2), semmi);
  const nf_eredmeny keret = nf3.dont(halmaz_reszek(b2)[0], nf_korlatok());
  EXPECT_EQ(keret.forma, normalforma::nincs_eldontve);
  EXPECT_EQ(keret.eldontetlen, nf_eredmeny::miert::keret);
}

}  // namespace
}  // namespace megorzes
