// The repair of a decomposition and the 3NF synthesis: on thousands of seeded
// small inputs the definitional checker confirms that the result preserves
// the dependencies and a naive chase that its join is lossless; the lists of
// what each added sub-schema restores are checked against the definition;
// textbook cases and odd inputs (names in no sub-schema, empty sides, no
// sub-schema, no name) in tables.
#include "tervezes/javitas.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "definitional_checker.h"
#include "support/veletlen.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/javitas_kereses.h"
#include "tervezes/kulcsok.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/szintezis.h"
#include "tervezes/terv.h"
#include "tervezes_biro.h"

namespace megorzes {
namespace {

using teszt::maszk;
using teszt::maszkka;
using teszt::maszkokka;
using teszt::nevei;
using teszt::szovegkent;

constexpr int kEsetek = 3000;

// The judges' view of an input: dependencies as names and as masks.
struct nezet {
  const bemenet& b;
  std::vector<teszt::fuggoseg> F;
  std::vector<teszt::mfugg> Fm;

  explicit nezet(const bemenet& be) : b(be), Fm(maszkokka(halmaz_fuggosegek(be))) {
    for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
      F.push_back({nevei(b, halmazza(b.bal(d))), nevei(b, halmazza(b.jobb(d)))});
    }
  }
  std::vector<std::vector<std::string>> nevsorok(const std::vector<id_halmaz>& R) const {
    std::vector<std::vector<std::string>> ki;
    ki.reserve(R.size());
    for (const id_halmaz& r : R) ki.push_back(nevei(b, r));
    return ki;
  }
  // By the definition: does R preserve dependency d (all of them when d is
  // missing)?
  bool megorzi(const std::vector<id_halmaz>& R, std::optional<std::size_t> d = std::nullopt) const {
    const std::optional<bool> v = d ? teszt::megorzi_definicio_szerint(nevsorok(R), F, *d)
                                    : teszt::megorzi_definicio_szerint(nevsorok(R), F);
    EXPECT_TRUE(v.has_value());
    return v.value_or(false);
  }
  bool veszteseg_mentes(const std::vector<id_halmaz>& R) const {
    std::vector<maszk> m;
    m.reserve(R.size());
    for (const id_halmaz& r : R) m.push_back(maszkka(r));
    return teszt::veszteseg_mentes_nyersen(m, b.nevek.size(), Fm);
  }
};

// By the definition, on masks: the union G of the projections of F onto the
// parts (S -> S+ ∩ P for every S ⊆ P) implies every dependency of F; and the
// naive chase finds the join lossless.
bool javit_nyersen(const std::vector<maszk>& reszek, std::size_t n, const std::vector<teszt::mfugg>& F) {
  std::vector<teszt::mfugg> G;
  for (const maszk p : reszek) {
    for (maszk s = p;; s = (s - 1) & p) {
      G.push_back({s, teszt::lezart(s, F) & p});
      if (s == 0) break;
    }
  }
  for (const teszt::mfugg& f : F) {
    if (!teszt::reszmaszk(f.jobb, teszt::lezart(f.bal, G))) return false;
  }
  return teszt::veszteseg_mentes_nyersen(reszek, n, F);
}

std::vector<maszk> maszkok(const std::vector<id_halmaz>& R) {
  std::vector<maszk> m;
  m.reserve(R.size());
  for (const id_halmaz& r : R) m.push_back(maszkka(r));
  return m;
}

int formakod(normalforma f) {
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
  return -1;
}

std::vector<id_halmaz> egyutt(std::vector<id_halmaz> a, const std::vector<id_halmaz>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Every check of one repair against the judges.
void javitast_ellenoriz(const nezet& v, const javitas& j, const std::vector<char>& megorzott, bool vm,
                        const std::string& be) {
  const std::vector<id_halmaz> R = halmaz_reszek(v.b);
  const bool hibas = std::count(megorzott.begin(), megorzott.end(), 0) > 0 || !vm;
  ASSERT_EQ(j.kell, v.b.nevek.size() > 0 && hibas) << be;
  if (!j.kell) {
    EXPECT_TRUE(j.hozzaadott.empty()) << be;
    return;
  }
  const std::vector<id_halmaz> D = egyutt(R, j.hozzaadott);
  EXPECT_TRUE(v.megorzi(D)) << be;
  EXPECT_TRUE(v.veszteseg_mentes(D)) << be;
  EXPECT_TRUE(j.megorzo) << be;
  EXPECT_TRUE(j.veszteseg_mentes) << be;
  EXPECT_EQ(j.lehet_kisebb, !j.keresett) << be;
  EXPECT_EQ(j.veszteseget_javit, !vm) << be;
  ASSERT_EQ(j.helyreallit.size(), j.hozzaadott.size()) << be;
  ASSERT_EQ(j.egyutt.size(), j.hozzaadott.size()) << be;
  ASSERT_EQ(j.tartalmaz.size(), j.hozzaadott.size()) << be;
  ASSERT_EQ(j.formak.size(), j.hozzaadott.size()) << be;
  ASSERT_EQ(j.kulcsot_tart.size(), j.hozzaadott.size()) << be;
  for (const id_halmaz& h : j.hozzaadott) EXPECT_FALSE(h.empty()) << be;
  const std::size_t n = v.b.nevek.size();
  const maszk U = (maszk{1} << n) - 1;
  const auto javit_e = [&](const std::vector<id_halmaz>& A) {
    return javit_nyersen(maszkok(egyutt(R, A)), n, v.Fm);
  };
  // Irredundant and reduced: no added sub-schema, no name of one can go.
  if (j.szukitett) {
    for (std::size_t i = 0; i < j.hozzaadott.size(); ++i) {
      std::vector<id_halmaz> A = j.hozzaadott;
      A.erase(A.begin() + static_cast<std::ptrdiff_t>(i));
      EXPECT_FALSE(javit_e(A)) << "sub-schema " << i << " can go\n" << be;
      for (std::size_t k = 0; k < j.hozzaadott[i].size() && j.hozzaadott[i].size() > 1; ++k) {
        A = j.hozzaadott;
        A[i].erase(A[i].begin() + static_cast<std::ptrdiff_t>(k));
        EXPECT_FALSE(javit_e(A)) << "a name of sub-schema " << i << " can go\n" << be;
      }
    }
  }
  // What each added sub-schema holds, its normal form, whether it holds a key.
  for (std::size_t i = 0; i < j.hozzaadott.size(); ++i) {
    const id_halmaz& a = j.hozzaadott[i];
    std::vector<std::uint32_t> benne;
    for (std::uint32_t r = 0; r < R.size(); ++r) {
      if (resze(R[r], a)) benne.push_back(r);
    }
    EXPECT_EQ(j.tartalmaz[i], benne) << be;
    const int nf = teszt::normalforma_nyersen(maszkka(a), v.Fm);
    if (j.formak[i].forma != normalforma::nincs_eldontve) {
      EXPECT_EQ(formakod(j.formak[i].forma), nf) << be;
    }
    if (j.keresett) {
      EXPECT_TRUE(nf == 0 || nf == 3) << be;
    }
    EXPECT_EQ(j.kulcsot_tart[i] != 0, !vm && teszt::lezart(maszkka(a), v.Fm) == U) << be;
  }
  // A repair adding BCNF sub-schemas only exists exactly when adding every
  // BCNF set of names repairs.
  if (j.bcnf_van >= 0) {
    std::vector<maszk> mind = maszkok(R);
    for (maszk s = 1; s <= U; ++s) {
      if (teszt::normalforma_nyersen(s, v.Fm) == 0) mind.push_back(s);
    }
    EXPECT_EQ(j.bcnf_van == 1, javit_nyersen(mind, n, v.Fm)) << be;
  }
  // No added sub-schema lies in another added one or an existing one.
  for (std::size_t i = 0; i < j.hozzaadott.size(); ++i) {
    for (std::size_t k = 0; k < D.size(); ++k) {
      if (k != R.size() + i) {
        EXPECT_FALSE(resze(j.hozzaadott[i], D[k])) << be;
      }
    }
  }
  if (j.kulcs_resz) {
    // The key sub-schema is needed: without it the join is lossy.
    std::vector<id_halmaz> nelkule = D;
    nelkule.pop_back();
    EXPECT_FALSE(v.veszteseg_mentes(nelkule)) << be;
  }
  if (!j.helyreallit_ismert) return;
  // Each lost dependency is listed; one listed under sub-schema i needs it,
  // or can do without every single one and i is the first that completes it.
  for (std::size_t d = 0; d < megorzott.size(); ++d) {
    std::vector<std::size_t> hol;
    for (std::size_t i = 0; i < j.helyreallit.size(); ++i) {
      const std::vector<std::uint32_t>& h = j.helyreallit[i];
      if (std::find(h.begin(), h.end(), d) != h.end()) hol.push_back(i);
    }
    if (megorzott[d] != 0) {
      EXPECT_TRUE(hol.empty()) << "preserved before, listed: " << d << "\n" << be;
      continue;
    }
    EXPECT_FALSE(hol.empty()) << "lost, not listed: " << d << "\n" << be;
    std::vector<std::size_t> kell;
    for (std::size_t i = 0; i < j.hozzaadott.size(); ++i) {
      std::vector<id_halmaz> nelkule = D;
      nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(R.size() + i));
      if (!v.megorzi(nelkule, d)) kell.push_back(i);
    }
    if (!kell.empty()) {
      EXPECT_EQ(hol, kell) << d << "\n" << be;
      continue;
    }
    ASSERT_EQ(hol.size(), 1U) << be;
    std::vector<id_halmaz> elotag = R;
    for (std::size_t i = 0; i < hol[0]; ++i) {
      elotag.push_back(j.hozzaadott[i]);
      EXPECT_FALSE(v.megorzi(elotag, d)) << be;
    }
    elotag.push_back(j.hozzaadott[hol[0]]);
    EXPECT_TRUE(v.megorzi(elotag, d)) << be;
  }
  // Restored only together: the input's sub-schemas with that one alone
  // still lose it.
  if (!j.egyutt_ismert) return;
  for (std::size_t i = 0; i < j.hozzaadott.size(); ++i) {
    std::vector<std::uint32_t> egyutt_kell;
    for (const std::uint32_t d : j.helyreallit[i]) {
      if (!v.megorzi(egyutt(R, {j.hozzaadott[i]}), d)) egyutt_kell.push_back(d);
    }
    EXPECT_EQ(j.egyutt[i], egyutt_kell) << be;
  }
}

// The verdicts the report passes in, from the judges; the missing names of
// each dependency from the textbook fixpoint Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri).
struct itelet {
  ismert_itelet it;
  std::vector<id_halmaz> hianyzo;
  std::vector<char>& megorzott = it.megorzott;
  bool& vm = it.veszteseg_mentes;

  explicit itelet(const nezet& v) {
    const std::vector<id_halmaz> R = halmaz_reszek(v.b);
    for (std::size_t d = 0; d < v.F.size(); ++d) megorzott.push_back(v.megorzi(R, d) ? 1 : 0);
    vm = v.veszteseg_mentes(R);
    for (const teszt::mfugg& f : v.Fm) {
      maszk z = f.bal;
      for (maszk elozo = ~z; elozo != z;) {
        elozo = z;
        for (const id_halmaz& r : R) z |= teszt::lezart(z & maszkka(r), v.Fm) & maszkka(r);
      }
      id_halmaz h;
      for (std::uint32_t a = 0; a < 32; ++a) {
        if (((f.jobb & ~z) >> a) & 1) h.push_back(a);
      }
      hianyzo.push_back(h);
    }
  }
  itelet(const itelet&) = delete;
  itelet& operator=(const itelet&) = delete;
  // With the missing names given, or left for the engine to find.
  const ismert_itelet& ismert(bool hianyzo_ismert) {
    it.hianyzo = hianyzo_ismert ? &hianyzo : nullptr;
    return it;
  }
};

TEST(Javitas, PreservingAndLosslessOnRandomInputs) {
  teszt::veletlen r(51);
  int javitott = 0;
  int kulccsal = 0;
  int tobb = 0;
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(r, 7);
    const bemenet b = kb.epit();
    const nezet v(b);
    itelet it(v);
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    // From a minimal cover, and from the input's lost dependencies (their
    // missing names given or found by the engine) with a small budget.
    munkakeret k;
    const fedes G = minimalis_fedes(b.nevek.size(), F, k);
    ASSERT_TRUE(G.minimalis);
    munkakeret k2;
    const javitas j = javit(b, F, it.ismert(false), &G, nullptr, true, k2);
    javitast_ellenoriz(v, j, it.megorzott, it.vm, szovegkent(kb));
    munkakeret k3(r.alatt(2000));
    javitast_ellenoriz(v, javit(b, F, it.ismert(r.esely(50)), nullptr, nullptr, true, k3), it.megorzott,
                       it.vm, szovegkent(kb));
    javitott += j.kell ? 1 : 0;
    kulccsal += j.kulcs_resz ? 1 : 0;
    tobb += j.hozzaadott.size() > 1 ? 1 : 0;
  }
  EXPECT_GT(javitott, kEsetek / 4);
  EXPECT_GT(kulccsal, 0);
  EXPECT_GT(tobb, 0);
}

struct javitas_eset {
  const char* nev;
  std::vector<const char*> reszek;
  std::vector<const char*> F;
  std::vector<std::vector<std::string>> hozzaadott;
  std::vector<std::vector<std::uint32_t>> helyreallit;
  bool kulcs_resz;
  // Of each added sub-schema's list, what it restores only together with
  // another (none when empty).
  std::vector<std::vector<std::uint32_t>> egyutt = {};
};

TEST(Javitas, Textbook) {
  const std::vector<javitas_eset> esetek = {
      {"street, city, zip: BCNF-able, not preserving",
       {"street,zip", "city,zip"},
       {"street,city->zip", "zip->city"},
       {{"city", "street", "zip"}},
       {{0}},
       false},
      {"A,B / A,C with A->B, B->C", {"A,B", "A,C"}, {"A->B", "B->C"}, {{"B", "C"}}, {{1}}, false},
      {"the lossy pair: a key is added", {"A,B", "B,C"}, {"A->B"}, {{"A", "C"}}, {{}}, true},
      {"several keys: D->A lost", {"A,B,C", "C,D"}, {"A,B->C", "C->D", "D->A"}, {{"A", "D"}}, {{2}}, false},
      {"two groups, each needed",
       {"A", "B", "C"},
       {"A->B", "B->C"},
       {{"A", "B"}, {"B", "C"}},
       {{0}, {1}},
       false},
      {"a dependency that needs both: {A,B,C} is narrower but not in 3NF",
       {"A", "B", "C"},
       {"A->B", "B->C", "A->C"},
       {{"A", "B"}, {"B", "C"}},
       {{0, 2}, {1, 2}},
       false,
       {{2}, {2}}},
      {"no group with a name that can go ({G,H,P} where {H,P} does as much); T,D->G,T,R needs both",
       {"R,P"},
       {"H->G,T,P", "G,D->H,T", "T,D->G,T,R", "P->T"},
       {{"D", "G", "R"}, {"D", "G", "H", "P", "T"}},
       {{2}, {0, 1, 2, 3}},
       false,
       {{2}, {2}}},
      {"the added sub-schema also makes the join lossless",
       {"A,B", "B,C"},
       {"A->C"},
       {{"A", "C"}},
       {{0}},
       false},
      {"a right name in no sub-schema", {"A,B"}, {"A->C"}, {{"A", "C"}}, {{0}}, false},
      {"a left name in no sub-schema: B,Q lies in the group of A,Q",
       {"A,B"},
       {"A,Q->B", "B->Q"},
       {{"A", "B", "Q"}},
       {{0, 1}},
       false},
      {"no dependency, lossy", {"A,B", "B,C"}, {}, {{"A", "B", "C"}}, {{}}, true},
      {"no sub-schema", {}, {"A->B"}, {{"A", "B"}}, {{0}}, false},
      {"repeated names and a trivial part",
       {"A,B", "A,C"},
       {"B,B->C,B,C", "A->B"},
       {{"B", "C"}},
       {{0}},
       false},
      {"the empty name is a name; an empty right side says nothing",
       {",A", "A,B"},
       {"A->", "B->,A"},
       {{"", "B"}},
       {{1}},
       false},
  };
  for (const javitas_eset& e : esetek) {
    bemenet_epito ep;
    for (const char* r : e.reszek) ep.dekomp_sor(r);
    for (const char* f : e.F) ep.fugg_sor(f);
    const bemenet b = ep.kesz();
    const nezet v(b);
    itelet it(v);
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    munkakeret k;
    const fedes G = minimalis_fedes(b.nevek.size(), F, k);
    const javitas j = javit(b, F, it.ismert(false), &G, nullptr, true, k);
    std::vector<std::vector<std::string>> hozzaadott;
    for (const id_halmaz& h : j.hozzaadott) hozzaadott.push_back(nevei(b, h));
    EXPECT_EQ(hozzaadott, e.hozzaadott) << e.nev;
    EXPECT_EQ(j.helyreallit, e.helyreallit) << e.nev;
    EXPECT_EQ(j.kulcs_resz, e.kulcs_resz) << e.nev;
    EXPECT_EQ(j.kell, !e.hozzaadott.empty()) << e.nev;
    javitast_ellenoriz(v, j, it.megorzott, it.vm, e.nev);
    const javitas j2 = javit(b, F, it.ismert(true), nullptr, nullptr, true, k);
    javitast_ellenoriz(v, j2, it.megorzott, it.vm, e.nev);
    EXPECT_EQ(j2.hozzaadott, j.hozzaadott) << e.nev;
    EXPECT_EQ(j2.helyreallit, j.helyreallit) << e.nev;
    std::vector<std::vector<std::uint32_t>> csak_egyutt = e.egyutt;
    if (csak_egyutt.empty()) csak_egyutt.assign(j.hozzaadott.size(), {});
    EXPECT_EQ(j.egyutt, csak_egyutt) << e.nev;
  }
}

TEST(Javitas, ASuperkeyTakesTheGroupsItHolds) {
  // When the budget leaves only a superkey for the lossless join, a group
  // inside it goes, and the superkey restores what the group did; then the
  // narrowest reduced repair replaces them: one added sub-schema both
  // restores and holds a key, so none is there for the key alone.
  bemenet_epito e;
  e.dekomp_sor("E,A,A");
  e.fugg_sor("E,A,D->D,D,C");
  e.fugg_sor("C->E,F,F");
  e.fugg_sor("B,C,F->A");
  const bemenet b = e.kesz();
  const nezet v(b);
  itelet it(v);
  const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
  const id_halmaz szuperkulcs = teszt::idk(b, {"A", "B", "C", "D"});
  munkakeret k;
  const javitas j = javit(b, F, it.ismert(true), nullptr, &szuperkulcs, false, k);
  std::vector<std::vector<std::string>> hozzaadott;
  for (const id_halmaz& h : j.hozzaadott) hozzaadott.push_back(nevei(b, h));
  EXPECT_EQ(hozzaadott, (std::vector<std::vector<std::string>>{{"C", "F"}, {"A", "B", "C", "D", "E"}}));
  EXPECT_FALSE(j.kulcs_resz);
  EXPECT_EQ(j.kulcsot_tart, (std::vector<char>{0, 1}));
  EXPECT_TRUE(j.keresett);
  javitast_ellenoriz(v, j, it.megorzott, it.vm, "superkey");
}

TEST(Javitas, TheTradeOffShown) {
  // What an added sub-schema holds (the input's ones it makes droppable),
  // its normal form, whether a repair in BCNF exists at all, and whether
  // the repair also makes the join lossless.
  struct eset {
    const char* nev;
    std::vector<const char*> reszek;
    std::vector<const char*> F;
    std::vector<std::vector<std::uint32_t>> tartalmaz;
    std::vector<normalforma> formak;
    int bcnf_van;
    std::vector<char> kulcsot_tart;
    bool veszteseget_javit;
  };
  const std::vector<eset> esetek = {
      {"street, city, zip: 3NF, no BCNF repair exists",
       {"street,zip", "city,zip"},
       {"street,city->zip", "zip->city"},
       {{0, 1}},
       {normalforma::harmadik},
       0,
       {0},
       false},
      {"a chain: the added pair holds one input sub-schema, BCNF",
       {"A,B", "A,C", "C"},
       {"A->B", "B->C"},
       {{2}},
       {normalforma::bcnf},
       1,
       {0},
       false},
      {"lossy and not preserving: restoring A->C makes the join lossless through A,B",
       {"A,B", "B,C"},
       {"A->C"},
       {{}},
       {normalforma::bcnf},
       1,
       {0},
       true},
      {"lossy only: a key added", {"A,B", "B,C"}, {"A->B"}, {{}}, {normalforma::bcnf}, 1, {1}, true},
  };
  for (const eset& e : esetek) {
    bemenet_epito ep;
    for (const char* r : e.reszek) ep.dekomp_sor(r);
    for (const char* f : e.F) ep.fugg_sor(f);
    const bemenet b = ep.kesz();
    const nezet v(b);
    itelet it(v);
    munkakeret k;
    const javitas j = javit(b, halmaz_fuggosegek(b), it.ismert(true), nullptr, nullptr, true, k);
    EXPECT_EQ(j.tartalmaz, e.tartalmaz) << e.nev;
    std::vector<normalforma> formak;
    for (const nf_eredmeny& f : j.formak) formak.push_back(f.forma);
    EXPECT_EQ(formak, e.formak) << e.nev;
    EXPECT_EQ(j.bcnf_van, e.bcnf_van) << e.nev;
    EXPECT_TRUE(j.keresett) << e.nev;
    EXPECT_EQ(j.kulcsot_tart, e.kulcsot_tart) << e.nev;
    EXPECT_EQ(j.veszteseget_javit, e.veszteseget_javit) << e.nev;
    javitast_ellenoriz(v, j, it.megorzott, it.vm, e.nev);
  }
}

TEST(Javitas, NothingToRepair) {
  // Preserving and lossless; an empty left side (through the list form)
  // makes its right side constant; an input without names.
  bemenet_epito e;
  e.dekomp_sor("A");
  e.dekomp_sor("B");
  e.fugg_lista(std::vector<std::string>{}, std::vector<std::string>{"A"});
  const bemenet b = e.kesz();
  munkakeret k;
  const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
  const fedes G = minimalis_fedes(b.nevek.size(), F, k);
  ismert_itelet jo;
  jo.megorzott = {1};
  jo.veszteseg_mentes = true;
  EXPECT_FALSE(javit(b, F, jo, &G, nullptr, true, k).kell);
  const bemenet ures = bemenet_epito().kesz();
  const javitas j = javit(ures, {}, ismert_itelet(), nullptr, nullptr, true, k);
  EXPECT_FALSE(j.kell);
  EXPECT_TRUE(j.hozzaadott.empty());
}

TEST(Javitas, ReducedOnLargerRandomInputs) {
  // Past the names the search takes, the first repair is reduced name by
  // name: irredundant and reduced by the judges, as the small ones are.
  teszt::veletlen r(53);
  int nagy = 0;
  for (int i = 0; i < kEsetek / 2; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(r, 11);
    const bemenet b = kb.epit();
    if (b.nevek.size() <= javitas_keresese::kMaxNevek) continue;
    const nezet v(b);
    itelet it(v);
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    munkakeret k;
    const fedes G = minimalis_fedes(b.nevek.size(), F, k);
    const javitas j = javit(b, F, it.ismert(false), &G, nullptr, true, k);
    EXPECT_TRUE(j.szukitett || !j.kell) << szovegkent(kb);
    EXPECT_FALSE(j.keresett) << szovegkent(kb);
    javitast_ellenoriz(v, j, it.megorzott, it.vm, szovegkent(kb));
    const javitas j2 = javit(b, F, it.ismert(true), nullptr, nullptr, true, k);
    javitast_ellenoriz(v, j2, it.megorzott, it.vm, szovegkent(kb));
    nagy += j.kell && j.hozzaadott.size() > 1 ? 1 : 0;
  }
  EXPECT_GT(nagy, 50);
}

TEST(Javitas, NarrowestThirdNormalFormRepairAgainstEveryCollection) {
  // On inputs of up to 4 names, every collection of distinct sets of names
  // up to the answer's total width: none narrower repairs with every set in
  // 3NF and reduced, none as wide has fewer sets below BCNF; and all the
  // names in one set only when no narrower collection repairs at all.
  teszt::veletlen r(57);
  int keresett = 0;
  int esetek = 0;
  for (int i = 0; i < 300; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(r, 4);
    const bemenet b = kb.epit();
    const std::string be = szovegkent(kb);
    const nezet v(b);
    itelet it(v);
    const std::vector<halmaz_fugg> F = halmaz_fuggosegek(b);
    munkakeret k;
    const javitas j = javit(b, F, it.ismert(true), nullptr, nullptr, true, k);
    if (!j.kell) continue;
    ++esetek;
    javitast_ellenoriz(v, j, it.megorzott, it.vm, be);
    if (!j.keresett) continue;
    ++keresett;
    const std::size_t n = b.nevek.size();
    const maszk U = (maszk{1} << n) - 1;
    const std::vector<maszk> R = maszkok(halmaz_reszek(b));
    const auto jo = [&](const std::vector<maszk>& C) {
      std::vector<maszk> D = R;
      D.insert(D.end(), C.begin(), C.end());
      return javit_nyersen(D, n, v.Fm);
    };
    const auto bcnf_alatt = [&](const std::vector<maszk>& C) {
      int db = 0;
      for (const maszk c : C) db += teszt::normalforma_nyersen(c, v.Fm) == 0 ? 0 : 1;
      return db;
    };
    const std::vector<maszk> enyem = maszkok(j.hozzaadott);
    unsigned w = 0;
    for (const id_halmaz& h : j.hozzaadott) w += static_cast<unsigned>(h.size());
    const bool egesz = enyem.size() == 1 && enyem[0] == U;
    // The widths of the sets, and every collection of them within a width.
    std::vector<maszk> halmazok;
    for (maszk s = 1; s < U; ++s) halmazok.push_back(s);
    const auto meret = [](maszk m) { return static_cast<unsigned>(__builtin_popcount(m)); };
    std::vector<maszk> C;
    const auto bejar = [&](const auto& onmaga, std::size_t t, unsigned marad) -> void {
      if (!C.empty()) {
        unsigned cw = 0;
        for (const maszk c : C) cw += meret(c);
        if (egesz) {
          EXPECT_FALSE(jo(C)) << "narrower than all the names\n" << be;
        } else if (jo(C)) {
          bool nf3 = true;
          for (const maszk c : C)
            nf3 = nf3 && teszt::normalforma_nyersen(c, v.Fm) != 1 && teszt::normalforma_nyersen(c, v.Fm) != 2;
          bool szukitett = true;
          for (std::size_t x = 0; x < C.size() && szukitett; ++x) {
            std::vector<maszk> D = C;
            D.erase(D.begin() + static_cast<std::ptrdiff_t>(x));
            szukitett = !jo(D);
            for (maszk y = C[x]; y != 0 && szukitett && meret(C[x]) > 1; y &= y - 1) {
              D = C;
              D[x] &= ~(y & (~y + 1));
              szukitett = !jo(D);
            }
          }
          if (nf3 && szukitett) {
            EXPECT_GE(cw, w) << be;
            if (cw == w) {
              EXPECT_GE(bcnf_alatt(C), bcnf_alatt(enyem)) << be;
            }
          }
        }
      }
      for (std::size_t u = t; u < halmazok.size(); ++u) {
        if (meret(halmazok[u]) > marad) continue;
        C.push_back(halmazok[u]);
        onmaga(onmaga, u + 1, marad - meret(halmazok[u]));
        C.pop_back();
      }
    };
    bejar(bejar, 0, egesz ? static_cast<unsigned>(n) - 1 : w);
  }
  EXPECT_GT(keresett, esetek * 9 / 10);
}

TEST(Szintezis, ThirdNormalFormPreservingLosslessOnRandomInputs) {
  teszt::veletlen r(61);
  int kulccsal = 0;
  for (int i = 0; i < kEsetek; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(r, 7);
    const bemenet b = kb.epit();
    const std::string be = szovegkent(kb);
    const nezet v(b);
    const std::size_t n = b.nevek.size();
    munkakeret k;
    const fedes G = minimalis_fedes(n, halmaz_fuggosegek(b), k);
    id_halmaz mind(n);
    for (std::uint32_t a = 0; a < n; ++a) mind[a] = a;
    kulcs_kereso kk(n, mind, halmaz_fuggosegek(b), k);
    bool kesz = false;
    const id_halmaz kulcs = kk.egy_kulcs(&kesz);
    ASSERT_TRUE(kesz);
    const szintezis sz = szintetizal(b, G, kulcs, true, k);
    EXPECT_TRUE(sz.megorzo && sz.veszteseg_mentes && sz.harmadik_nf) << be;
    if (n == 0) {
      EXPECT_TRUE(sz.reszek.empty());
      continue;
    }
    EXPECT_TRUE(v.megorzi(sz.reszek)) << be;
    EXPECT_TRUE(v.veszteseg_mentes(sz.reszek)) << be;
    for (std::size_t x = 0; x < sz.reszek.size(); ++x) {
      const int nf = teszt::normalforma_nyersen(maszkka(sz.reszek[x]), v.Fm);
      EXPECT_TRUE(nf == 0 || nf == 3) << be;
      for (std::size_t y = 0; y < sz.reszek.size(); ++y) {
        if (x != y) {
          EXPECT_FALSE(resze(sz.reszek[x], sz.reszek[y])) << be;
        }
      }
    }
    kulccsal += sz.kulcs_resz ? 1 : 0;
  }
  EXPECT_GT(kulccsal, 0);
}

TEST(Szintezis, Textbook) {
  struct eset {
    const char* nev;
    std::vector<const char*> F;
    std::vector<std::vector<std::string>> reszek;
    bool kulcs_resz;
  };
  const std::vector<eset> esetek = {
      {"street, city, zip: one sub-schema",
       {"street,city->zip", "zip->city"},
       {{"city", "street", "zip"}},
       false},
      {"a chain", {"A->B", "B->C"}, {{"A", "B"}, {"B", "C"}}, false},
      {"a key added", {"A->B", "C->D"}, {{"A", "B"}, {"C", "D"}, {"A", "C"}}, true},
      {"no dependency that says something: all names", {"A,B->A"}, {{"A", "B"}}, true},
  };
  for (const eset& e : esetek) {
    bemenet_epito ep;
    for (const char* f : e.F) ep.fugg_sor(f);
    const bemenet b = ep.kesz();
    const std::size_t n = b.nevek.size();
    munkakeret k;
    const fedes G = minimalis_fedes(n, halmaz_fuggosegek(b), k);
    id_halmaz mind(n);
    for (std::uint32_t a = 0; a < n; ++a) mind[a] = a;
    kulcs_kereso kk(n, mind, halmaz_fuggosegek(b), k);
    const szintezis sz = szintetizal(b, G, kk.egy_kulcs(), true, k);
    std::vector<std::vector<std::string>> reszek;
    for (const id_halmaz& h : sz.reszek) reszek.push_back(nevei(b, h));
    EXPECT_EQ(reszek, e.reszek) << e.nev;
    EXPECT_EQ(sz.kulcs_resz, e.kulcs_resz) << e.nev;
    EXPECT_TRUE(sz.megorzo && sz.veszteseg_mentes && sz.harmadik_nf) << e.nev;
  }
}

}  // namespace
}  // namespace megorzes

namespace megorzes {
namespace {

TEST(Terv, EveryPartForATextbookInputAndTheRepairAloneAgrees) {
  bemenet_epito e;
  e.dekomp_sor("street,zip");
  e.dekomp_sor("city,zip");
  e.fugg_sor("street,city->zip");
  e.fugg_sor("zip->city");
  const bemenet b = e.kesz();
  ismert_itelet it;
  it.megorzott = {0, 1};
  it.veszteseg_mentes = true;
  const terv t = tervez(b, it, terv_beallitas());
  ASSERT_TRUE(t.tervezve);
  EXPECT_TRUE(t.fedese.minimalis);
  EXPECT_EQ(t.fedese.fuggosegek.size(), 2U);
  EXPECT_TRUE(t.kulcsok.teljes);
  EXPECT_EQ(t.kulcsok.kulcsok.size(), 2U);
  ASSERT_EQ(t.normalformak.size(), 2U);
  EXPECT_EQ(t.normalformak[0].forma, normalforma::bcnf);
  EXPECT_EQ(t.normalformak[1].forma, normalforma::bcnf);
  ASSERT_TRUE(t.szintetizalva);
  ASSERT_EQ(t.szintezise.reszek.size(), 1U);
  EXPECT_EQ(nevei(b, t.szintezise.reszek[0]), (std::vector<std::string>{"city", "street", "zip"}));
  ASSERT_TRUE(t.javitasa.kell);
  EXPECT_EQ(t.javitasa.hozzaadott, t.szintezise.reszek);

  const terv csak = tervez(b, it, terv_beallitas::csak_javitas());
  EXPECT_FALSE(csak.tervezve);
  EXPECT_EQ(csak.javitasa.hozzaadott, t.javitasa.hozzaadott);
  EXPECT_EQ(csak.javitasa.helyreallit, t.javitasa.helyreallit);
  // The repair alone needs no cover.
  EXPECT_TRUE(csak.fedese.fuggosegek.empty());
  it.megorzott = {1, 1};
  EXPECT_FALSE(tervez(b, it, terv_beallitas::csak_javitas()).javitasa.kell);
}

TEST(Terv, NoSynthesisFromACoverCutShort) {
  bemenet_epito e;
  e.dekomp_sor("A,B");
  e.fugg_sor("A,B->C");
  e.fugg_sor("A->B");
  const bemenet b = e.kesz();
  terv_beallitas semmi;
  semmi.keret_alap = 0;
  semmi.keret_szorzo = 0;
  ismert_itelet it;
  it.megorzott = {0, 1};
  const terv t = tervez(b, it, semmi);
  EXPECT_FALSE(t.fedese.minimalis);
  EXPECT_FALSE(t.szintetizalva);
  EXPECT_FALSE(t.kulcsok.teljes);
  // The repair still comes out right, from the input's lost dependency.
  EXPECT_TRUE(t.javitasa.kell && t.javitasa.megorzo && t.javitasa.veszteseg_mentes);
}

}  // namespace
}  // namespace megorzes
