// The steps behind the design facts and the questions about the
// dependencies, against plain judges on seeded small inputs: closures by
// full passes, implication and equivalence by every two-row relation (two
// rows are described by the set of names they agree on), keys by every
// subset; the steps must replay to their result, and the result must be the
// one the design facts give. Textbook exercises with published steps too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "support/veletlen.h"
#include "tervezes/fedes_lepesek.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/kovetkezmeny.h"
#include "tervezes/kulcs_lepesek.h"
#include "tervezes/kulcsok.h"
#include "tervezes/lezart_korok.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/szintezis.h"
#include "tervezes/szintezis_lepesek.h"
#include "tervezes_biro.h"

namespace megorzes {
namespace {

using teszt::idk;
using teszt::kulcsok_nyersen;
using teszt::lezart;
using teszt::maszk;
using teszt::maszkka;
using teszt::maszkokka;
using teszt::mfugg;
using teszt::nevei;
using teszt::reszmaszk;
using teszt::szovegkent;

constexpr int kEsetek = 2000;

maszk mind(std::size_t n) { return (maszk{1} << n) - 1; }

// Two rows that agree exactly on the names of e satisfy f.
bool ket_sor_teljesiti(maszk e, const mfugg& f) { return !reszmaszk(f.bal, e) || reszmaszk(f.jobb, e); }

// F implies f by definition: every two-row relation over n names that
// satisfies F satisfies f (two rows suffice for functional dependencies).
bool kovetkezik_definicio(const std::vector<mfugg>& F, const mfugg& f, std::size_t n) {
  for (maszk e = 0; e <= mind(n); ++e) {
    const bool mindet =
        std::all_of(F.begin(), F.end(), [&](const mfugg& g) { return ket_sor_teljesiti(e, g); });
    if (mindet && !ket_sor_teljesiti(e, f)) return false;
  }
  return true;
}

// The steps replay to the result: each step's dependency has its left side
// among the names known before its round, adds exactly its right names not
// known yet, and the rounds go up by one.
void visszajatszik(const lezaras_korok& k, const std::vector<halmaz_fugg>& F, const std::string& be) {
  maszk elotte = maszkka(k.kezdet);  // before the current round
  maszk most = elotte;
  std::uint32_t kor = 1;
  for (const lezaras_lepes& l : k.lepesek) {
    ASSERT_TRUE(l.kor == kor || l.kor == kor + 1) << be;
    if (l.kor != kor) {
      elotte = most;
      kor = l.kor;
    }
    const mfugg f = maszkokka({F[l.fugg]})[0];
    EXPECT_TRUE(reszmaszk(f.bal, elotte)) << "fired too early: " << l.fugg << "\n" << be;
    EXPECT_NE(maszkka(l.hozzaadott), 0U) << be;
    EXPECT_EQ(maszkka(l.hozzaadott), f.jobb & ~most) << be;
    most |= f.jobb;
  }
  EXPECT_EQ(most, maszkka(k.eredmeny)) << be;
}

TEST(LezartKorok, RoundsReplayToTheClosureOnRandomInputs) {
  teszt::veletlen v(31);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    const std::size_t n = b.nevek.size();
    const maszk x = v.alatt(mind(n) + 1);
    id_halmaz xs;
    for (std::uint32_t a = 0; a < n; ++a) {
      if ((x >> a) & 1) xs.push_back(a);
    }
    munkakeret keret;
    const lezaras_korok k = lezar_korokkel(n, F, xs, keret);
    ASSERT_TRUE(k.teljes);
    EXPECT_EQ(maszkka(k.eredmeny), lezart(x, maszkokka(F))) << szovegkent(kb);
    visszajatszik(k, F, szovegkent(kb));
    EXPECT_EQ(k.korok, k.lepesek.empty() ? 0 : k.lepesek.back().kor) << szovegkent(kb);
  }
}

TEST(Kovetkezmeny, ImplicationAndEquivalenceByEveryTwoRowRelation) {
  teszt::veletlen v(32);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 6);
    const bemenet b = kb.epit();
    const std::size_t n = b.nevek.size();
    // Two lists over the same names: the input's, and a second made of its
    // dependencies changed a little, so that both answers come up.
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    std::vector<halmaz_fugg> G;
    for (const halmaz_fugg& f : F) {
      if (v.esely(30)) continue;
      halmaz_fugg g = f;
      if (v.esely(30)) g.jobb = unio(g.jobb, {v.alatt(static_cast<std::uint32_t>(n))});
      G.push_back(std::move(g));
    }
    const std::vector<mfugg> Fm = maszkokka(F);
    const std::vector<mfugg> Gm = maszkokka(G);
    const std::string be = szovegkent(kb);

    const halmaz_fugg kerdes{idk(b, {}), {}};
    halmaz_fugg f = kerdes;
    for (std::uint32_t a = 0; a < n; ++a) {
      if (v.esely(30)) f.bal.push_back(a);
      if (v.esely(30)) f.jobb.push_back(a);
    }
    munkakeret keret;
    const kovetkezmeny k = kovetkezik_e(n, F, f, keret);
    const mfugg fm = maszkokka({f})[0];
    EXPECT_EQ(k.teljesul, kovetkezik_definicio(Fm, fm, n)) << be;
    if (k.teljesul) {
      visszajatszik(k.lezaras, F, be);
      EXPECT_TRUE(reszmaszk(fm.jobb, maszkka(k.lezaras.eredmeny))) << be;
    } else {
      // The counterexample: rows agreeing on X+ satisfy F and break f.
      const maszk e = maszkka(k.lezaras.eredmeny);
      for (const mfugg& g : Fm) EXPECT_TRUE(ket_sor_teljesiti(e, g)) << be;
      EXPECT_FALSE(ket_sor_teljesiti(e, fm)) << be;
      EXPECT_EQ(maszkka(k.hianyzo), fm.jobb & ~e) << be;
    }

    const ekvivalencia q = ekvivalens(n, F, G, keret);
    ASSERT_TRUE(q.teljes);
    std::vector<std::uint32_t> masodik_nem;
    for (std::uint32_t d = 0; d < Fm.size(); ++d) {
      if (!kovetkezik_definicio(Gm, Fm[d], n)) masodik_nem.push_back(d);
    }
    std::vector<std::uint32_t> elso_nem;
    for (std::uint32_t d = 0; d < Gm.size(); ++d) {
      if (!kovetkezik_definicio(Fm, Gm[d], n)) elso_nem.push_back(d);
    }
    std::vector<std::uint32_t> kapott;
    for (const nem_kovetett& m : q.masodik_nem) kapott.push_back(m.fugg);
    EXPECT_EQ(kapott, masodik_nem) << be;
    kapott.clear();
    for (const nem_kovetett& m : q.elso_nem) {
      kapott.push_back(m.fugg);
      const maszk e = maszkka(m.miert.lezaras.eredmeny);
      for (const mfugg& g : Fm) EXPECT_TRUE(ket_sor_teljesiti(e, g)) << be;
      EXPECT_FALSE(ket_sor_teljesiti(e, Gm[m.fugg])) << be;
    }
    EXPECT_EQ(kapott, elso_nem) << be;
    EXPECT_EQ(q.ekvivalens, masodik_nem.empty() && elso_nem.empty()) << be;
  }
}

TEST(KulcsLepesek, CandidatesClosuresAndKeysOnRandomInputs) {
  teszt::veletlen v(33);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    const std::vector<mfugg> Fm = maszkokka(F);
    const std::size_t n = b.nevek.size();
    const std::string be = szovegkent(kb);
    munkakeret keret;
    const kulcs_lepesek k = kulcsok_lepesenkent(n, F, keret, 1000);
    ASSERT_TRUE(k.teljes) << be;
    std::vector<maszk> nyers = kulcsok_nyersen(mind(n), Fm);
    // The core is in every key, the names on no left side in none.
    for (const maszk kulcs : nyers) {
      EXPECT_TRUE(reszmaszk(maszkka(k.minden_kulcsban), kulcs)) << be;
      EXPECT_EQ(kulcs & maszkka(k.egyikben_sem), 0U) << be;
    }
    EXPECT_EQ(maszkka(k.mag_lezart), lezart(maszkka(k.minden_kulcsban), Fm)) << be;
    // Every candidate closed holds no key found before it; with those
    // skipped, every subset of the other names is accounted for up to the
    // last size looked at.
    std::vector<std::size_t> db(n + 1, 0);
    std::vector<maszk> talalt;
    for (const kulcs_jelolt& j : k.jeloltek) {
      if (j.e == kulcs_jelolt::eredmeny::kulcsot_tartalmaz) {
        db[j.meret] += j.db;
        continue;
      }
      const maszk s = maszkka(j.halmaz);
      ++db[j.halmaz.size()];
      for (const maszk t : talalt) EXPECT_FALSE(reszmaszk(t, s)) << be;
      EXPECT_EQ(maszkka(j.lezart), lezart(s, Fm)) << be;
      EXPECT_EQ(j.e == kulcs_jelolt::eredmeny::kulcs, lezart(s, Fm) == mind(n)) << be;
      if (j.e == kulcs_jelolt::eredmeny::kulcs) talalt.push_back(s);
    }
    const std::size_t c = k.minden_kulcsban.size();
    const std::size_t m = k.tobbi.size();
    for (std::size_t meret = c + 1; meret <= n && db[meret] > 0; ++meret) {
      std::size_t binom = 1;
      for (std::size_t t = 0; t < meret - c; ++t) binom = binom * (m - t) / (t + 1);
      EXPECT_EQ(db[meret], binom) << be;
    }
    std::vector<maszk> kapott;
    for (const id_halmaz& kulcs : k.kulcsok) kapott.push_back(maszkka(kulcs));
    std::sort(kapott.begin(), kapott.end());
    std::sort(nyers.begin(), nyers.end());
    EXPECT_EQ(kapott, nyers) << be;
    // The same keys as the design facts give.
    id_halmaz r(n);
    for (std::uint32_t a = 0; a < n; ++a) r[a] = a;
    munkakeret k2;
    kulcs_kereso kk(n, r, F, k2);
    std::vector<maszk> lo;
    for (const id_halmaz& kulcs : kk.mind(1000).kulcsok) lo.push_back(maszkka(kulcs));
    std::sort(lo.begin(), lo.end());
    EXPECT_EQ(lo, nyers) << be;
  }
}

TEST(KulcsLepesek, CapAndBudgetSayTheSearchStopped) {
  // A_i <-> B_i for six pairs: 64 keys of six names, 2^12 candidates.
  bemenet_epito e;
  for (char c = 'a'; c < 'g'; ++c) {
    const char kicsi[] = {c, '-', '>', static_cast<char>(c - 'a' + 'A'), '\0'};
    const char nagy[] = {static_cast<char>(c - 'a' + 'A'), '-', '>', c, '\0'};
    e.fugg_sor(kicsi);
    e.fugg_sor(nagy);
  }
  const bemenet b = e.kesz();
  const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
  munkakeret bo;
  const kulcs_lepesek teljes = kulcsok_lepesenkent(b.nevek.size(), F, bo, 100000);
  EXPECT_TRUE(teljes.teljes);
  EXPECT_EQ(teljes.kulcsok.size(), 64U);

  struct eset {
    std::size_t sapka;
    std::uint64_t keret;
    bool sapka_allitotta;
  };
  for (const eset& c : {eset{50, munkakeret::kKorlatlan, true}, eset{100000, 2000, false}}) {
    munkakeret keret(c.keret);
    const kulcs_lepesek k = kulcsok_lepesenkent(b.nevek.size(), F, keret, c.sapka);
    EXPECT_FALSE(k.teljes);
    EXPECT_EQ(k.sapka, c.sapka_allitotta);
    EXPECT_LT(k.kulcsok.size(), 64U);
    for (const id_halmaz& kulcs : k.kulcsok) {
      EXPECT_EQ(std::count(teljes.kulcsok.begin(), teljes.kulcsok.end(), kulcs), 1) << "not a key";
    }
  }
}

TEST(FedesLepesek, StepsShowEachReductionAndEndInTheCover) {
  teszt::veletlen v(34);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    const std::vector<mfugg> Fm = maszkokka(F);
    const std::size_t n = b.nevek.size();
    const std::string be = szovegkent(kb);
    munkakeret keret;
    const fedes_lepesek f = fedes_lepesenkent(n, F, keret);
    ASSERT_TRUE(f.teljes);
    munkakeret k2;
    EXPECT_EQ(f.eredmeny, minimalis_fedes(n, F, k2).fuggosegek) << be;
    // Each split dependency follows from F and has one right name.
    for (const halmaz_fugg& s : f.szetbontva) {
      ASSERT_EQ(s.jobb.size(), 1U);
      EXPECT_TRUE(reszmaszk(maszkka(s.jobb), lezart(maszkka(s.bal), Fm))) << be;
    }
    // A name goes when the closure of the rest holds the right name.
    for (const fedes_lepesek::felesleges_nev& l : f.bal_lepesek) {
      const maszk x = maszkka(l.fugg.bal) & ~(maszk{1} << l.nev);
      EXPECT_TRUE(std::binary_search(l.fugg.bal.begin(), l.fugg.bal.end(), l.nev)) << be;
      EXPECT_EQ(maszkka(l.lezart), lezart(x, Fm)) << be;
      EXPECT_TRUE(reszmaszk(maszkka(l.fugg.jobb), maszkka(l.lezart))) << be;
    }
    // A redundant dependency: its closure holds its right name, and dropping
    // it (with the others dropped before) leaves an equivalent list.
    for (const fedes_lepesek::felesleges_fugg& r : f.redundansak) {
      EXPECT_TRUE(reszmaszk(maszkka(r.fugg.jobb), maszkka(r.lezart))) << be;
      EXPECT_TRUE(reszmaszk(maszkka(r.lezart), lezart(maszkka(r.fugg.bal), Fm))) << be;
    }
  }
}

TEST(SzintezisLepesek, GroupsAndDropsGiveTheSynthesis) {
  teszt::veletlen v(35);
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    const std::size_t n = b.nevek.size();
    const std::string be = szovegkent(kb);
    munkakeret keret;
    const fedes G = minimalis_fedes(n, F, keret);
    id_halmaz r(n);
    for (std::uint32_t a = 0; a < n; ++a) r[a] = a;
    kulcs_kereso kk(n, r, F, keret);
    const id_halmaz kulcs = kk.egy_kulcs();
    const szintezis sz = szintetizal(b, G, kulcs, true, keret);
    const szintezis_lepesek l = szintezis_lepesenkent(n, G, kulcs, keret);
    ASSERT_TRUE(l.teljes);
    std::vector<id_halmaz> csoportok = l.csoportok;
    if (l.kulcs_hozzaadva) csoportok.push_back(l.kulcs);
    std::vector<char> megy(csoportok.size(), 0);
    for (const szintezis_lepesek::elhagyas& e : l.elhagyottak) {
      EXPECT_TRUE(resze(csoportok[e.csoport], csoportok[e.tartalmazo])) << be;
      megy[e.csoport] = 1;
    }
    std::vector<id_halmaz> marad;
    for (std::size_t c = 0; c < csoportok.size(); ++c) {
      if (megy[c] == 0) marad.push_back(csoportok[c]);
    }
    EXPECT_EQ(marad, sz.reszek) << be;
    EXPECT_EQ(l.kulcs_hozzaadva, n > 0 && l.szuperkulcs_csoport == kNincs) << be;
    if (l.szuperkulcs_csoport != kNincs) {
      EXPECT_EQ(lezart(maszkka(l.csoportok[l.szuperkulcs_csoport]), maszkokka(F)), mind(n)) << be;
    }
  }
}

// Textbook exercises with published steps.
TEST(Lepesek, TextbookExercises) {
  // Keys of R(A,B,C,D) with A,B->C, C->D, D->A: B is on no right side, so
  // in every key; {B}+ = {B}; the candidates of two names are all keys, and
  // every candidate of three holds one.
  {
    bemenet_epito e;
    e.fugg_sor("A,B->C");
    e.fugg_sor("C->D");
    e.fugg_sor("D->A");
    const bemenet b = e.kesz();
    munkakeret keret;
    const kulcs_lepesek k = kulcsok_lepesenkent(b.nevek.size(), halmaz_fuggosegek(b), keret);
    EXPECT_EQ(nevei(b, k.minden_kulcsban), (std::vector<std::string>{"B"}));
    EXPECT_TRUE(k.egyikben_sem.empty());
    EXPECT_EQ(nevei(b, k.mag_lezart), (std::vector<std::string>{"B"}));
    ASSERT_EQ(k.kulcsok.size(), 3U);
    EXPECT_EQ(nevei(b, k.kulcsok[0]), (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(nevei(b, k.kulcsok[1]), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(nevei(b, k.kulcsok[2]), (std::vector<std::string>{"B", "D"}));
    ASSERT_EQ(k.jeloltek.size(), 4U);
    EXPECT_EQ(k.jeloltek[3].e, kulcs_jelolt::eredmeny::kulcsot_tartalmaz);
    EXPECT_EQ(k.jeloltek[3].meret, 3U);
    EXPECT_EQ(k.jeloltek[3].db, 3U);
    EXPECT_TRUE(k.teljes);
  }
  // The canonical cover of A->B,C; B->C; A->B; A,B->C: A is extraneous in
  // A,B->C ({B}+ = {B,C}), then A->C is implied by A->B and B->C.
  {
    bemenet_epito e;
    e.fugg_sor("A->B,C");
    e.fugg_sor("B->C");
    e.fugg_sor("A->B");
    e.fugg_sor("A,B->C");
    const bemenet b = e.kesz();
    munkakeret keret;
    const fedes_lepesek f = fedes_lepesenkent(b.nevek.size(), halmaz_fuggosegek(b), keret);
    ASSERT_EQ(f.bal_lepesek.size(), 1U);
    EXPECT_EQ(nevei(b, {f.bal_lepesek[0].nev}), (std::vector<std::string>{"A"}));
    EXPECT_EQ(nevei(b, f.bal_lepesek[0].lezart), (std::vector<std::string>{"B", "C"}));
    ASSERT_EQ(f.redundansak.size(), 1U);
    EXPECT_EQ(nevei(b, f.redundansak[0].fugg.bal), (std::vector<std::string>{"A"}));
    EXPECT_EQ(nevei(b, f.redundansak[0].fugg.jobb), (std::vector<std::string>{"C"}));
    ASSERT_EQ(f.eredmeny.size(), 2U);
    EXPECT_EQ(nevei(b, f.eredmeny[0].jobb), (std::vector<std::string>{"B"}));
    EXPECT_EQ(nevei(b, f.eredmeny[1].bal), (std::vector<std::string>{"B"}));
  }
  // {A,G}+ under A->B, A->C, C,G->H, C,G->I, B->H: round 1 adds B and C,
  // round 2 H (by C,G->H and B->H: the first fired adds it) and I.
  {
    bemenet_epito e;
    for (const char* s : {"A->B", "A->C", "C,G->H", "C,G->I", "B->H"}) e.fugg_sor(s);
    const bemenet b = e.kesz();
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    munkakeret keret;
    const lezaras_korok k = lezar_korokkel(b.nevek.size(), F, idk(b, {"A", "G"}), keret);
    EXPECT_EQ(k.korok, 2U);
    ASSERT_EQ(k.lepesek.size(), 4U);
    EXPECT_EQ(k.lepesek[0].fugg, 0U);
    EXPECT_EQ(k.lepesek[1].fugg, 1U);
    EXPECT_EQ(k.lepesek[2].fugg, 2U);
    EXPECT_EQ(k.lepesek[3].fugg, 3U);
    EXPECT_EQ(nevei(b, k.eredmeny), (std::vector<std::string>{"A", "B", "C", "G", "H", "I"}));
  }
}

}  // namespace
}  // namespace megorzes
