// The BCNF decomposition and the search for a dependency-preserving one,
// against plain judges on seeded small inputs: every part in BCNF by all its
// subsets, the join by a naive chase, the lost dependencies by the
// definitional checker, each step by closures taken by full passes; the
// existence answer against enumerating the decompositions into BCNF
// sub-schemas. Textbook exercises in a table; the bounds and budgets leave
// honest answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "definitional_checker.h"
#include "support/veletlen.h"
#include "tervezes/bcnf_felbontas.h"
#include "tervezes/bcnf_megorzo.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes_biro.h"

namespace megorzes {
namespace {

using teszt::lezart;
using teszt::maszk;
using teszt::maszkka;
using teszt::maszkokka;
using teszt::mfugg;
using teszt::nevei;
using teszt::reszmaszk;
using teszt::szovegkent;

maszk mind(std::size_t n) { return n == 32 ? ~maszk{0} : (maszk{1} << n) - 1; }

bool bcnf_ben(maszk r, const std::vector<mfugg>& F) { return teszt::normalforma_nyersen(r, F) == 0; }

std::vector<maszk> maszkok(const std::vector<id_halmaz>& R) {
  std::vector<maszk> m;
  m.reserve(R.size());
  for (const id_halmaz& r : R) m.push_back(maszkka(r));
  return m;
}

// The closure of x under the union of the projections of F onto R, by the
// definition: every subset s of a part r gives s -> s+ ∩ r.
maszk vetuletek_szerint(maszk x, const std::vector<maszk>& R, const std::vector<mfugg>& F) {
  std::vector<mfugg> G;
  for (const maszk r : R) {
    for (maszk s = r;; s = (s - 1) & r) {
      G.push_back({s, lezart(s, F) & r});
      if (s == 0) break;
    }
  }
  return lezart(x, G);
}

bool megorzo_maszkkal(const std::vector<maszk>& R, const std::vector<mfugg>& F) {
  return std::all_of(F.begin(), F.end(),
                     [&](const mfugg& f) { return reszmaszk(f.jobb, vetuletek_szerint(f.bal, R, F)); });
}

// The judges' view of an input.
struct nezet {
  const bemenet& b;
  std::size_t n;
  std::vector<halmaz_fugg> Fh;
  std::vector<mfugg> Fm;
  std::vector<teszt::fuggoseg> F;

  explicit nezet(const bemenet& be)
      : b(be), n(be.nevek.size()), Fh(halmaz_fuggosegek(be)), Fm(maszkokka(Fh)) {
    for (const halmaz_fugg& f : Fh) F.push_back({nevei(b, f.bal), nevei(b, f.jobb)});
  }
  std::vector<std::vector<std::string>> nevsorok(const std::vector<id_halmaz>& R) const {
    std::vector<std::vector<std::string>> ki;
    ki.reserve(R.size());
    for (const id_halmaz& r : R) ki.push_back(nevei(b, r));
    return ki;
  }
};

// A lost dependency's proof against the definition: Z is the closure of its
// left side under the projections, the missing names are Y \ Z, and each
// witness is Z ∩ Ri with its closure inside Ri, which adds nothing to Z.
void bizonyitekot_ellenoriz(const nezet& v, const elveszett_fugg& e, const std::vector<id_halmaz>& R,
                            const std::string& be) {
  const std::vector<maszk> Rm = maszkok(R);
  const mfugg& f = v.Fm[e.fugg];
  const maszk z = vetuletek_szerint(f.bal, Rm, v.Fm);
  EXPECT_EQ(maszkka(e.z), z) << be;
  EXPECT_EQ(maszkka(e.hianyzo), f.jobb & ~z) << be;
  EXPECT_NE(maszkka(e.hianyzo), 0U) << be;
  if (R.size() > elveszett_lista::kTanuReszek) return;
  ASSERT_EQ(e.tanuk.size(), R.size()) << be;
  for (std::size_t i = 0; i < R.size(); ++i) {
    EXPECT_EQ(maszkka(e.tanuk[i].metszet), z & Rm[i]) << be;
    EXPECT_EQ(maszkka(e.tanuk[i].lezart), lezart(z & Rm[i], v.Fm) & Rm[i]) << be;
    EXPECT_TRUE(reszmaszk(maszkka(e.tanuk[i].lezart), z)) << be;
  }
}

// Whether the input's dependency as written breaks BCNF in r: its left side
// lies in r, its right side has a name of r outside the left, and the left
// side's closure is not all of r.
bool irva_serti(const mfugg& f, maszk r, const std::vector<mfugg>& F) {
  return reszmaszk(f.bal, r) && (f.jobb & r & ~f.bal) != 0 && !reszmaszk(r, lezart(f.bal, F));
}

// With ellenorzes the lost dependencies and the chase must have been
// checked; without it (a small budget) what was checked must be right.
void felbontast_ellenoriz(const nezet& v, const bcnf_felbontas& e, const std::string& be,
                          bool ellenorzes = true) {
  ASSERT_TRUE(e.teljes) << be;
  const std::vector<maszk> R = maszkok(e.reszek);
  maszk egyesites = 0;
  for (std::size_t i = 0; i < R.size(); ++i) {
    egyesites |= R[i];
    EXPECT_TRUE(bcnf_ben(R[i], v.Fm)) << "part " << i << "\n" << be;
    for (std::size_t j = 0; j < R.size(); ++j) {
      if (i != j) {
        EXPECT_FALSE(reszmaszk(R[i], R[j])) << "a part inside another\n" << be;
      }
    }
  }
  EXPECT_EQ(egyesites, mind(v.n)) << be;
  for (const id_halmaz& h : e.elhagyott) {
    EXPECT_TRUE(std::any_of(R.begin(), R.end(), [&](maszk r) { return reszmaszk(maszkka(h), r); })) << be;
  }

  // Each step is the split the header describes, on a dependency chosen as
  // it says.
  for (const bcnf_lepes& l : e.lepesek) {
    const maszk r = maszkka(l.resz);
    const maszk x = maszkka(l.sertes.bal);
    const maszk xp = lezart(x, v.Fm);
    EXPECT_TRUE(reszmaszk(x, r)) << be;
    EXPECT_EQ(maszkka(l.lezart), xp) << be;
    EXPECT_NE(xp & r & ~x, 0U) << "adds nothing\n" << be;
    EXPECT_FALSE(reszmaszk(r, xp)) << "a superkey\n" << be;
    EXPECT_EQ(maszkka(l.sertes.jobb), xp & r & ~x) << be;
    EXPECT_EQ(maszkka(l.elso), xp & r) << be;
    EXPECT_EQ(maszkka(l.masodik), r & ~(xp & ~x)) << be;
    const std::size_t elso_irva = static_cast<std::size_t>(
        std::find_if(v.Fm.begin(), v.Fm.end(), [&](const mfugg& f) { return irva_serti(f, r, v.Fm); }) -
        v.Fm.begin());
    if (l.fugg == kNincs) {
      EXPECT_EQ(elso_irva, v.Fm.size()) << "an input dependency breaks BCNF as written\n" << be;
    } else {
      EXPECT_EQ(l.fugg, elso_irva) << be;
      EXPECT_EQ(maszkka(v.Fh[l.fugg].bal), x) << be;
    }
  }

  EXPECT_TRUE(teszt::veszteseg_mentes_nyersen(R, v.n, v.Fm)) << be;
  if (ellenorzes) {
    EXPECT_TRUE(e.ellenorizve) << be;
    EXPECT_TRUE(e.elveszett.kesz) << be;
  }
  if (e.ellenorizve) {
    EXPECT_TRUE(e.veszteseg_mentes) << be;
  }
  if (!e.elveszett.kesz) return;
  std::vector<std::uint32_t> vart;
  for (std::size_t d = 0; d < v.F.size(); ++d) {
    if (teszt::megorzi_definicio_szerint(v.nevsorok(e.reszek), v.F, d) == std::optional<bool>(false)) {
      vart.push_back(static_cast<std::uint32_t>(d));
    }
  }
  std::vector<std::uint32_t> kapott;
  for (const elveszett_fugg& f : e.elveszett.fuggosegek) {
    kapott.push_back(f.fugg);
    bizonyitekot_ellenoriz(v, f, e.reszek, be);
  }
  EXPECT_EQ(kapott, vart) << be;
}

TEST(BcnfFelbontas, AgreesWithTheJudgesOnRandomInputs) {
  teszt::veletlen v(teszt::mag(61));
  for (int i = 0; i < 1500; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    if (b.nevek.size() == 0) continue;  // no name, no part (see OddInputs)
    const nezet n(b);
    munkakeret k;
    felbontast_ellenoriz(n, bcnf_felbont(b, n.Fh, nf_korlatok(), k), szovegkent(kb) + teszt::kiirt_mag());
  }
}

// Every decomposition into BCNF sub-schemas none of which holds another (one
// holding another adds nothing to the join or to preservation) with at most
// max_db parts: whether one is lossless and preserves every dependency.
class osszes_felbontas {
 public:
  osszes_felbontas(std::size_t n, const std::vector<mfugg>& F, std::size_t max_db)
      : n_(n), F_(F), max_(max_db) {
    for (maszk s = 1; s <= mind(n); ++s) {
      if (bcnf_ben(s, F)) bcnf_.push_back(s);
    }
  }
  bool van() {
    std::vector<maszk> R;
    return keres(0, R);
  }
  const std::vector<maszk>& bcnf_halmazok() const { return bcnf_; }

 private:
  bool keres(std::size_t i, std::vector<maszk>& R) {
    if (!R.empty() && teszt::veszteseg_mentes_nyersen(R, n_, F_) && megorzo_maszkkal(R, F_)) return true;
    if (R.size() == max_) return false;
    for (std::size_t j = i; j < bcnf_.size(); ++j) {
      const maszk s = bcnf_[j];
      if (std::any_of(R.begin(), R.end(), [&](maszk r) { return reszmaszk(s, r) || reszmaszk(r, s); }))
        continue;
      R.push_back(s);
      const bool jo = keres(j + 1, R);
      R.pop_back();
      if (jo) return true;
    }
    return false;
  }

  std::size_t n_;
  std::vector<mfugg> F_;
  std::size_t max_;
  std::vector<maszk> bcnf_;
};

// Three to six names and a few dependencies of one or two names on the left
// and one on the right, where both answers are common; now and then an odd
// input of the shared generator.
teszt::kis_bemenet bcnf_bemenet(teszt::veletlen& v) {
  if (v.esely(15)) return teszt::veletlen_bemenet(v, 6);
  const std::uint32_t n = 3 + v.alatt(4);
  std::vector<std::string> nevek;
  for (std::uint32_t i = 0; i < n; ++i) nevek.emplace_back(1, static_cast<char>('A' + i));
  teszt::kis_bemenet b;
  const std::uint32_t db = 1 + v.alatt(6);
  for (std::uint32_t i = 0; i < db; ++i) {
    std::vector<std::string> bal{v.egy(nevek)};
    if (v.esely(75)) bal.push_back(v.egy(nevek));
    b.F.emplace_back(bal, std::vector<std::string>{v.egy(nevek)});
  }
  b.reszek.push_back(nevek);  // every name in the input
  return b;
}

TEST(BcnfMegorzo, AgreesWithEveryDecompositionOnRandomInputs) {
  teszt::veletlen v(teszt::mag(62));
  int van = 0;
  int nincs = 0;
  for (int i = 0; i < 600; ++i) {
    const teszt::kis_bemenet kb = bcnf_bemenet(v);
    const bemenet b = kb.epit();
    if (b.nevek.size() == 0) continue;
    const nezet nz(b);
    const std::string be = szovegkent(kb) + teszt::kiirt_mag();
    munkakeret k;
    const bcnf_megorzo e = bcnf_megorzot_keres(b, nz.Fh, k);
    ASSERT_NE(e.v, bcnf_megorzo::valasz::nem_eldontott) << be;

    // Every decomposition of up to 5 names; of 6 names, those of up to 3
    // sub-schemas.
    osszes_felbontas osszes(nz.n, nz.Fm, nz.n <= 5 ? nz.n + 1 : 3);
    std::vector<maszk> legnagyobbak;
    for (const maszk s : osszes.bcnf_halmazok()) {
      bool legnagyobb = true;
      for (const maszk t : osszes.bcnf_halmazok()) legnagyobb = legnagyobb && !(s != t && reszmaszk(s, t));
      if (legnagyobb) legnagyobbak.push_back(s);
    }
    std::vector<maszk> kapott = maszkok(e.legnagyobbak);
    std::sort(kapott.begin(), kapott.end());
    EXPECT_EQ(kapott, legnagyobbak) << be;
    const bool talalt = osszes.van();

    if (e.v == bcnf_megorzo::valasz::van) {
      ++van;
      const std::vector<maszk> R = maszkok(e.reszek);
      for (const maszk r : R) EXPECT_TRUE(bcnf_ben(r, nz.Fm)) << be;
      EXPECT_TRUE(teszt::veszteseg_mentes_nyersen(R, nz.n, nz.Fm)) << be;
      EXPECT_EQ(teszt::megorzi_definicio_szerint(nz.nevsorok(e.reszek), nz.F), std::optional<bool>(true))
          << be;
      EXPECT_TRUE(e.megorzo && e.veszteseg_mentes) << be;
      // Each sub-schema is needed.
      for (std::size_t j = 0; j < R.size(); ++j) {
        std::vector<maszk> nelkule = R;
        nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(j));
        EXPECT_FALSE(teszt::veszteseg_mentes_nyersen(nelkule, nz.n, nz.Fm) &&
                     megorzo_maszkkal(nelkule, nz.Fm))
            << be;
      }
      if (nz.n <= 5) {
        EXPECT_TRUE(talalt) << be;
      }
    } else {
      ++nincs;
      EXPECT_FALSE(talalt) << be;
      // The proof: the dependency is lost even with every largest BCNF
      // sub-schema.
      EXPECT_EQ(teszt::megorzi_definicio_szerint(nz.nevsorok(e.legnagyobbak), nz.F, e.bizonyitek.fugg),
                std::optional<bool>(false))
          << be;
      bizonyitekot_ellenoriz(nz, e.bizonyitek, e.legnagyobbak, be);
    }
  }
  // Both answers are drawn often enough to mean something.
  EXPECT_GT(van, 40);
  EXPECT_GT(nincs, 40);
}

struct tankonyvi_eset {
  const char* nev;
  std::vector<const char*> F;
  std::vector<std::vector<std::string>> reszek;  // the textbook decomposition, as the choice makes it
  std::vector<std::size_t> elveszett;            // the input's dependencies it loses
  bool megorzo_van;
};

TEST(Bcnf, TextbookExercises) {
  const std::vector<tankonyvi_eset> esetek = {
      // Every BCNF decomposition loses street,city->zip: why 3NF is the
      // answer there.
      {"street, city, zip",
       {"street,city->zip", "zip->city"},
       {{"city", "zip"}, {"street", "zip"}},
       {0},
       false},
      {"a chain", {"A->B", "B->C"}, {{"B", "C"}, {"A", "B"}}, {}, true},
      // Three keys AB, BC, BD; C->D and D->A break BCNF.
      {"AB->C, C->D, D->A", {"A,B->C", "C->D", "D->A"}, {{"A", "D"}, {"C", "D"}, {"B", "C"}}, {0}, false},
      // Keys A, E, BC, CD; B->D breaks BCNF, the rest are keys.
      {"A->BC, CD->E, B->D, E->A",
       {"A->B,C", "C,D->E", "B->D", "E->A"},
       {{"B", "D"}, {"A", "B", "C", "E"}},
       {1},
       true},
      // On {B,C,D,E} no dependency as written breaks BCNF, its projection's
      // C,D->E (from D->A, A,C->E) does; {B,D} goes inside {B,C,D}. Another
      // choice keeps A,C->E: {A,C,E}, {A,D}, {B,C,D}.
      {"only the projection breaks it",
       {"D,B->A", "A,C->E", "D->A"},
       {{"A", "D"}, {"C", "D", "E"}, {"B", "C", "D"}},
       {1},
       true},
      // The choice of A->D loses C,D->B, which {A,B,C}, {A,D}, {B,C,D} keep.
      {"the choice loses what another keeps",
       {"C,D->B", "A->D", "C,B->A"},
       {{"A", "D"}, {"A", "B", "C"}},
       {0},
       true},
  };
  for (const tankonyvi_eset& t : esetek) {
    bemenet_epito ep;
    for (const char* f : t.F) ep.fugg_sor(f);
    const bemenet b = ep.kesz();
    const nezet n(b);
    munkakeret k;
    const bcnf_felbontas e = bcnf_felbont(b, n.Fh, nf_korlatok(), k);
    felbontast_ellenoriz(n, e, t.nev);
    std::vector<std::vector<std::string>> reszek;
    for (const id_halmaz& r : e.reszek) reszek.push_back(nevei(b, r));
    EXPECT_EQ(reszek, t.reszek) << t.nev;
    std::vector<std::size_t> elveszett;
    for (const elveszett_fugg& f : e.elveszett.fuggosegek) elveszett.push_back(f.fugg);
    EXPECT_EQ(elveszett, t.elveszett) << t.nev;
    munkakeret k2;
    const bcnf_megorzo m = bcnf_megorzot_keres(b, n.Fh, k2);
    EXPECT_EQ(m.v, t.megorzo_van ? bcnf_megorzo::valasz::van : bcnf_megorzo::valasz::nincs) << t.nev;
  }
}

TEST(Bcnf, BoundsAndBudgetsAreSaid) {
  // Thirteen names: beyond the exact search.
  {
    bemenet_epito ep;
    for (int i = 0; i < 12; ++i) ep.fugg_sor("A" + std::to_string(10 + i) + "->A" + std::to_string(11 + i));
    const bemenet b = ep.kesz();
    ASSERT_EQ(b.nevek.size(), 13U);
    munkakeret k;
    const bcnf_megorzo m = bcnf_megorzot_keres(b, halmaz_fuggosegek(b), k);
    EXPECT_EQ(m.v, bcnf_megorzo::valasz::nem_eldontott);
    EXPECT_EQ(m.eldontetlen, bcnf_megorzo::miert::nevek);
  }
  // A cycle of 22 names: every left side is a key, so no dependency as
  // written breaks BCNF, and 22 names on a left side are too many for the
  // projection.
  {
    bemenet_epito ep;
    for (int i = 0; i < 22; ++i)
      ep.fugg_sor("A" + std::to_string(10 + i) + "->A" + std::to_string(10 + (i + 1) % 22));
    const bemenet b = ep.kesz();
    munkakeret k;
    const bcnf_felbontas e = bcnf_felbont(b, halmaz_fuggosegek(b), nf_korlatok(), k);
    EXPECT_FALSE(e.teljes);
    EXPECT_EQ(e.eldontetlen, bcnf_felbontas::miert::szeles);
    EXPECT_EQ(e.szelesseg, 22U);
    ASSERT_EQ(e.reszek.size(), 1U);
    EXPECT_TRUE(e.elveszett.kesz && e.elveszett.fuggosegek.empty());
  }
  // Small budgets: what is said still holds.
  teszt::veletlen v(teszt::mag(63));
  int csonka = 0;
  int eldontetlen = 0;
  for (int i = 0; i < 800; ++i) {
    const teszt::kis_bemenet kb = teszt::veletlen_bemenet(v, 8);
    const bemenet b = kb.epit();
    if (b.nevek.size() == 0) continue;
    const nezet n(b);
    const std::string be = szovegkent(kb);
    munkakeret k(v.alatt(400));
    const bcnf_felbontas e = bcnf_felbont(b, n.Fh, nf_korlatok(), k);
    maszk egyesites = 0;
    for (const id_halmaz& r : e.reszek) egyesites |= maszkka(r);
    EXPECT_EQ(egyesites, mind(n.n)) << be;
    if (e.teljes) {
      felbontast_ellenoriz(n, e, be, false);
    } else {
      ++csonka;
      EXPECT_EQ(e.eldontetlen, bcnf_felbontas::miert::keret) << be;
      if (e.ellenorizve) {
        EXPECT_TRUE(e.veszteseg_mentes) << be;
      }
    }
    munkakeret k2(v.alatt(3000));
    const bcnf_megorzo m = bcnf_megorzot_keres(b, n.Fh, k2);
    if (m.v == bcnf_megorzo::valasz::nem_eldontott) {
      ++eldontetlen;
      EXPECT_EQ(m.eldontetlen, bcnf_megorzo::miert::keret) << be;
    } else {
      munkakeret korlatlan;
      EXPECT_EQ(m.v, bcnf_megorzot_keres(b, n.Fh, korlatlan).v) << be;
    }
  }
  EXPECT_GT(csonka, 0);
  EXPECT_GT(eldontetlen, 0);
}

TEST(Bcnf, OddInputs) {
  // No name at all, a constant (an empty left side), the empty name.
  {
    const bemenet b = bemenet_epito().kesz();
    munkakeret k;
    const bcnf_felbontas e = bcnf_felbont(b, {}, nf_korlatok(), k);
    EXPECT_TRUE(e.teljes && e.reszek.empty() && e.veszteseg_mentes);
    const bcnf_megorzo m = bcnf_megorzot_keres(b, {}, k);
    EXPECT_EQ(m.v, bcnf_megorzo::valasz::van);
    EXPECT_TRUE(m.reszek.empty());
  }
  for (const std::vector<std::vector<std::string>>& sorok :
       std::vector<std::vector<std::vector<std::string>>>{
           {{}, {"B"}, {"A"}, {"C"}},        // ->B, A->C: B is constant, so {A,B} breaks BCNF
           {{""}, {"A"}, {"A"}, {"B"}},      // the empty name is a name
           {{"A"}, {"B"}, {"B"}, {"A"}}}) {  // two keys
    bemenet_epito ep;
    for (std::size_t i = 0; i + 1 < sorok.size(); i += 2) ep.fugg_lista(sorok[i], sorok[i + 1]);
    const bemenet b = ep.kesz();
    const nezet n(b);
    munkakeret k;
    felbontast_ellenoriz(n, bcnf_felbont(b, n.Fh, nf_korlatok(), k), "odd input");
  }
}

}  // namespace
}  // namespace megorzes
