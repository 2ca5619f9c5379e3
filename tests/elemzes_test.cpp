// The report's content against plainly written judges on random inputs: the
// verdict against the program's output, every closure and missing list
// against the textbook fixpoint, the derivations against the textbook rounds
// (in the report and one dependency at a time), and the counterexample
// checked against every projected dependency.
#include "report/elemzes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "definitional_checker.h"
#include "model/itelet.h"
#include "program/memoriabeli_futas.h"
#include "report/beolvasas.h"
#include "report/fugg_elemzo.h"
#include "report/jelentes.h"
#include "report/kozos_lezartak.h"
#include "report/levezetes.h"
#include "support/nevlista.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using nlohmann::json;
using teszt::fuggoseg;
using teszt::nevsor;
using halmaz = std::set<std::string>;

struct feladat {
  std::vector<nevsor> reszek;
  std::vector<fuggoseg> F;
  std::string bajtok() const {
    std::string s;
    for (const nevsor& r : reszek) s += teszt::osszefuz(r) + "\n";
    s += "\n";
    for (const fuggoseg& d : F) s += teszt::osszefuz(d.bal) + "->" + teszt::osszefuz(d.jobb) + "\n";
    return s;
  }
  // Built from name lists: an empty left side stays empty (no line of the
  // input syntax gives one with a right side).
  bemenet epit() const {
    bemenet_epito epito;
    for (const nevsor& r : reszek) epito.dekomp_lista(r);
    for (const fuggoseg& d : F) epito.fugg_lista(d.bal, d.jobb);
    return epito.kesz();
  }
};

// Names with more than one byte and one that sorts differently by bytes
// than by letters, so that "sorted by byte value" is really checked.
const nevsor kNevek = {"A", "B", "C", "D", "E", "F", "G", "a", "AB", "\xC5\x91"};

feladat veletlen_feladat(teszt::veletlen& v) {
  const std::uint32_t n = 2 + v.alatt(static_cast<std::uint32_t>(kNevek.size()) - 1);
  const nevsor nevek = v.valaszt(kNevek, n);
  feladat f;
  const std::uint32_t r = v.alatt(5);
  for (std::uint32_t i = 0; i < r; ++i) f.reszek.push_back(v.valaszt(nevek, 1 + v.alatt(std::min(n, 5u))));
  const std::uint32_t m = 1 + v.alatt(6);
  for (std::uint32_t i = 0; i < m; ++i) {
    fuggoseg d;
    d.bal = v.valaszt(nevek, 1 + v.alatt(2));  // a line's left side has at least one name
    d.jobb = v.valaszt(nevek, 1 + v.alatt(3));
    if (v.esely(15) && !d.jobb.empty()) d.jobb.push_back(d.jobb[0]);  // a repeated name
    f.F.push_back(d);
  }
  return f;
}

// The textbook fixpoint: Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri) until nothing changes.
halmaz tankonyvi_fixpont(const feladat& f, const nevsor& X) {
  halmaz z(X.begin(), X.end());
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (const nevsor& r : f.reszek) {
      const halmaz R(r.begin(), r.end());
      halmaz zr;
      for (const std::string& a : R) {
        if (z.count(a) != 0) zr.insert(a);
      }
      for (const std::string& a : teszt::lezaras(zr, f.F)) {
        if (R.count(a) != 0 && z.insert(a).second) valtozott = true;
      }
    }
  }
  return z;
}

nevsor nevei(const json& t) { return t.get<nevsor>(); }

nevsor bajtsorrendben(const halmaz& h) { return nevsor(h.begin(), h.end()); }  // std::string orders by byte

// One step of the textbook rounds, as names.
struct kezi_lepes {
  std::size_t kor;
  std::size_t resz;
  halmaz metszet;
  halmaz hozzaadott;
  bool operator==(const kezi_lepes& m) const {
    return kor == m.kor && resz == m.resz && metszet == m.metszet && hozzaadott == m.hozzaadott;
  }
};

void PrintTo(const kezi_lepes& l, std::ostream* os) {
  *os << "round " << l.kor << " R" << l.resz + 1 << ": {" << teszt::osszefuz(bajtsorrendben(l.metszet))
      << "} adds {" << teszt::osszefuz(bajtsorrendben(l.hozzaadott)) << "}";
}

// The textbook rounds, written plainly: each round takes every sub-schema in
// order and adds (Z ∩ Ri)+ ∩ Ri to Z at once, until Z holds Y; a step is a
// sub-schema that added something.
std::vector<kezi_lepes> tankonyvi_levezetes(const feladat& f, const fuggoseg& d) {
  halmaz z(d.bal.begin(), d.bal.end());
  const halmaz y(d.jobb.begin(), d.jobb.end());
  const auto megvan = [&] { return std::includes(z.begin(), z.end(), y.begin(), y.end()); };
  std::vector<kezi_lepes> lepesek;
  for (std::size_t kor = 1; !megvan(); ++kor) {
    bool valtozott = false;
    for (std::size_t i = 0; i < f.reszek.size() && !megvan(); ++i) {
      const halmaz R(f.reszek[i].begin(), f.reszek[i].end());
      kezi_lepes l{kor, i, {}, {}};
      for (const std::string& a : R) {
        if (z.count(a) != 0) l.metszet.insert(a);
      }
      for (const std::string& a : teszt::lezaras(l.metszet, f.F)) {
        if (R.count(a) != 0 && z.count(a) == 0) l.hozzaadott.insert(a);
      }
      if (l.hozzaadott.empty()) continue;
      z.insert(l.hozzaadott.begin(), l.hozzaadott.end());
      lepesek.push_back(std::move(l));
      valtozott = true;
    }
    if (!valtozott) break;
  }
  return lepesek;
}

// The steps of a derivation as names; the ids must ascend.
std::vector<kezi_lepes> nevekkel(const bemenet& b, const std::vector<lepes>& lepesek) {
  const auto nevek = [&](const std::vector<std::uint32_t>& ids) {
    halmaz h;
    for (const std::uint32_t a : ids) h.insert(std::string(b.nevek.nev(a)));
    EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
    return h;
  };
  std::vector<kezi_lepes> ki;
  ki.reserve(lepesek.size());
  for (const lepes& l : lepesek) ki.push_back({l.kor, l.resz, nevek(l.metszet), nevek(l.hozzaadott)});
  return ki;
}

TEST(Elemzes, ReportAgreesWithTheTextbookFixpointAndTheProgram) {
  teszt::veletlen v(4242);
  for (int i = 0; i < 2000 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = veletlen_feladat(v);
    const std::string be = f.bajtok();
    elemzes_beallitas beall;
    beall.lepesek = v.esely(50);
    const json j = json::parse(elemzes_json(be, beall));
    const std::string kimenet = memoriabeli_futas(be, "\n");
    const bool program_szerint =
        kimenet.size() >= kFuggosegorzo.size() &&
        kimenet.compare(kimenet.size() - kFuggosegorzo.size(), std::string::npos, kFuggosegorzo) == 0 &&
        (kimenet.size() < kNemFuggosegorzo.size() ||
         kimenet.compare(kimenet.size() - kNemFuggosegorzo.size(), std::string::npos, kNemFuggosegorzo) != 0);
    EXPECT_EQ(j.at("preserving").get<bool>(), program_szerint) << be;
    EXPECT_EQ(j.at("encoding"), "utf-8");

    halmaz fedett;
    for (const nevsor& r : f.reszek) fedett.insert(r.begin(), r.end());
    halmaz kivul;
    for (const fuggoseg& d : f.F) {
      for (const nevsor* oldal : {&d.bal, &d.jobb}) {
        for (const std::string& a : *oldal) {
          if (fedett.count(a) == 0) kivul.insert(a);
        }
      }
    }
    EXPECT_EQ(nevei(j.at("outside")), bajtsorrendben(kivul)) << be;

    const json& deps = j.at("dependencies");
    ASSERT_EQ(deps.size(), f.F.size()) << be;
    bool mind = true;
    for (std::size_t d = 0; d < f.F.size(); ++d) {
      const json& o = deps[d];
      EXPECT_EQ(nevei(o.at("left")), f.F[d].bal) << be;
      EXPECT_EQ(nevei(o.at("right")), f.F[d].jobb) << be;
      const halmaz z = tankonyvi_fixpont(f, f.F[d].bal);
      halmaz hiany;
      for (const std::string& a : f.F[d].jobb) {
        if (z.count(a) == 0) hiany.insert(a);
      }
      EXPECT_EQ(o.at("preserved").get<bool>(), hiany.empty()) << be << " dependency " << d;
      mind = mind && hiany.empty();
      if (hiany.empty()) {
        EXPECT_FALSE(o.contains("closure"));
        std::vector<kezi_lepes> lepesek;
        for (const json& l : o.value("steps", json::array())) {
          const nevsor m = nevei(l.at("intersection"));
          const nevsor h = nevei(l.at("added"));
          EXPECT_TRUE(std::is_sorted(m.begin(), m.end()) && std::is_sorted(h.begin(), h.end())) << be;
          lepesek.push_back({l.at("round").get<std::size_t>(), l.at("subschema").get<std::size_t>(),
                             halmaz(m.begin(), m.end()), halmaz(h.begin(), h.end())});
        }
        EXPECT_EQ(lepesek, beall.lepesek ? tankonyvi_levezetes(f, f.F[d]) : std::vector<kezi_lepes>{})
            << be << " dependency " << d;
        continue;
      }
      EXPECT_EQ(nevei(o.at("closure")), bajtsorrendben(z)) << be << " dependency " << d;
      EXPECT_EQ(nevei(o.at("missing")), bajtsorrendben(hiany)) << be << " dependency " << d;
    }
    EXPECT_EQ(j.at("preserving").get<bool>(), mind) << be;
  }
}

// Inputs with longer derivations than veletlen_feladat's: more sub-schemas
// and dependencies over a few names, so that rounds repeat, sub-schemas meet
// Z in the same names for many dependencies, and a left side may be empty.
feladat hosszu_feladat(teszt::veletlen& v) {
  const std::uint32_t n = 3 + v.alatt(static_cast<std::uint32_t>(kNevek.size()) - 2);
  const nevsor nevek = v.valaszt(kNevek, n);
  feladat f;
  const std::uint32_t r = 1 + v.alatt(12);
  for (std::uint32_t i = 0; i < r; ++i) f.reszek.push_back(v.valaszt(nevek, 1 + v.alatt(std::min(n, 4u))));
  const std::uint32_t m = 1 + v.alatt(16);
  for (std::uint32_t i = 0; i < m; ++i) {
    fuggoseg d;
    d.bal = v.valaszt(nevek, v.esely(5) ? 0 : 1 + v.alatt(2));
    d.jobb = v.valaszt(nevek, 1 + v.alatt(3));
    f.F.push_back(d);
  }
  return f;
}

// The derivation of every preserved dependency is exactly the textbook
// rounds: the same steps in the same order, whatever the deriver skipped or
// remembered from the dependencies before.
TEST(Elemzes, DerivationsAreTheTextbookRounds) {
  teszt::veletlen v(99);
  std::size_t levezetett = 0;
  for (int i = 0; i < 3000 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = i % 2 == 0 ? veletlen_feladat(v) : hosszu_feladat(v);
    const bemenet b = f.epit();
    const elemzes e = elemez(b, false);
    levezeto lv(b);
    for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
      if (!e.fuggosegek[d].megorzott) continue;
      EXPECT_EQ(nevekkel(b, lv.levezet(d)), tankonyvi_levezetes(f, f.F[d]))
          << f.bajtok() << " dependency " << d;
      ++levezetett;
    }
  }
  // Most inputs preserve something: the comparison ran on thousands.
  EXPECT_GT(levezetett, 3000u);
}

// A single name's closure, walked for or shared with another name, is the
// textbook closure of that name, whatever the budget; a budget spent in the
// middle of a walk leaves nothing wrong behind, and an ample one finds
// every closure.
TEST(Elemzes, SharedClosuresOfSingleNamesAreTheTextbookOnes) {
  teszt::veletlen v(7);
  for (int i = 0; i < 2000 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = i % 2 == 0 ? veletlen_feladat(v) : hosszu_feladat(v);
    const bemenet b = f.epit();
    const auto nevek = [&](const std::vector<std::uint32_t>& ids) {
      EXPECT_TRUE(std::is_sorted(ids.begin(), ids.end()));
      halmaz h;
      for (const std::uint32_t a : ids) h.insert(std::string(b.nevek.nev(a)));
      return h;
    };
    for (const std::size_t keret : {std::size_t{0}, std::size_t{4}, std::size_t{20}, std::size_t{1} << 20}) {
      kozos_lezartak k(b, keret);
      std::vector<std::uint32_t> sorrend(b.nevek.size());
      for (std::uint32_t a = 0; a < sorrend.size(); ++a) sorrend[a] = a;
      v.kever(sorrend);
      for (const std::uint32_t a : sorrend) {
        const std::vector<std::uint32_t>* l = k.lezart(a);
        EXPECT_TRUE(l != nullptr || keret < 1000) << f.bajtok();
        if (l == nullptr) continue;
        EXPECT_EQ(nevek(*l), teszt::lezaras({std::string(b.nevek.nev(a))}, f.F))
            << f.bajtok() << "budget " << keret << ", name " << b.nevek.nev(a);
      }
      for (std::uint32_t a = 0; a < b.nevek.size(); ++a) {
        if (const std::vector<std::uint32_t>* l = k.ismert(a)) {
          EXPECT_EQ(nevek(*l), teszt::lezaras({std::string(b.nevek.nev(a))}, f.F))
              << f.bajtok() << "budget " << keret;
        }
      }
    }
  }
}

TEST(Elemzes, OneDependencyAtATimeAsInTheWholeReport) {
  // The verdicts alone, then each dependency's details in an order of its
  // own, as a page asks for them; every Z against the textbook fixpoint.
  teszt::veletlen v(5151);
  for (int i = 0; i < 1500 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = veletlen_feladat(v);
    const beolvasott be = beolvas_bajtokbol(f.bajtok());
    const bemenet& b = be.b;
    const bool lepesek = v.esely(50);
    const elemzes egesz = elemez(b, lepesek);
    const elemzes iteletek = elemez(b, lepesek, false);
    EXPECT_EQ(iteletek.megorzo, egesz.megorzo) << f.bajtok();
    EXPECT_EQ(iteletek.kivul, egesz.kivul) << f.bajtok();
    EXPECT_EQ(iteletek.veszteseg_mentes, egesz.veszteseg_mentes) << f.bajtok();
    EXPECT_EQ(iteletek.teljes_sor, egesz.teljes_sor) << f.bajtok();
    ASSERT_EQ(iteletek.fuggosegek.size(), b.fugg_szam());
    fugg_elemzo fe(b);
    for (std::size_t k = 0; k < b.fugg_szam(); ++k) {
      const std::size_t d = b.fugg_szam() - 1 - k;
      const fugg_eredmeny& vart = egesz.fuggosegek[d];
      const fugg_eredmeny& csak = iteletek.fuggosegek[d];
      EXPECT_EQ(csak.megorzott, vart.megorzott) << f.bajtok();
      EXPECT_TRUE(csak.z.empty() && csak.lepesek.empty() && csak.tanuk.empty()) << f.bajtok();
      EXPECT_EQ(fe.megorzi(d), vart.megorzott) << f.bajtok();
      const fugg_eredmeny r = fe.reszletek(d, vart.megorzott, lepesek);
      EXPECT_EQ(r.z, vart.z) << f.bajtok() << " dependency " << d;
      EXPECT_EQ(r.hianyzo, vart.hianyzo) << f.bajtok() << " dependency " << d;
      EXPECT_EQ(nevekkel(b, r.lepesek), lepesek ? tankonyvi_levezetes(f, f.F[d]) : std::vector<kezi_lepes>{})
          << f.bajtok() << " dependency " << d;
      if (lepesek && !vart.megorzott) {
        // A lost dependency's rounds end at the Z it reports: X and what
        // the rounds added.
        halmaz vege(f.F[d].bal.begin(), f.F[d].bal.end());
        for (const kezi_lepes& l : nevekkel(b, r.lepesek))
          vege.insert(l.hozzaadott.begin(), l.hozzaadott.end());
        halmaz z;
        for (const std::uint32_t a : r.z) z.insert(std::string(b.nevek.nev(a)));
        EXPECT_EQ(vege, z) << f.bajtok() << " dependency " << d;
      }
      ASSERT_EQ(r.tanuk.size(), vart.tanuk.size()) << f.bajtok() << " dependency " << d;
      for (std::size_t t = 0; t < r.tanuk.size(); ++t) EXPECT_EQ(r.tanuk[t].lezart, vart.tanuk[t].lezart);
      halmaz z;
      for (const std::uint32_t a : fe.lezart(d)) z.insert(std::string(b.nevek.nev(a)));
      EXPECT_EQ(z, tankonyvi_fixpont(f, f.F[d].bal)) << f.bajtok() << " dependency " << d;
    }
  }
}

TEST(Elemzes, CounterexampleSatisfiesEveryProjectedDependencyButNotTheLostOne) {
  teszt::veletlen v(7);
  for (int i = 0; i < 1500 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = veletlen_feladat(v);
    const beolvasott be = beolvas_bajtokbol(f.bajtok());
    const bemenet& b = be.b;
    const elemzes e = elemez(b, false);
    const auto id = [&](const std::string& n) {
      for (std::uint32_t a = 0; a < b.nevek.size(); ++a) {
        if (b.nevek.nev(a) == n) return a;
      }
      ADD_FAILURE() << "no name " << n;
      return 0u;
    };
    for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
      if (e.fuggosegek[d].megorzott) continue;
      const std::vector<std::vector<int>> t = ellenpelda(b, e.fuggosegek[d].z);
      ASSERT_EQ(t.size(), 2u);
      const auto egyezik = [&](const std::string& a) { return t[0][id(a)] == t[1][id(a)]; };
      for (const std::string& a : f.F[d].bal) EXPECT_TRUE(egyezik(a)) << f.bajtok();
      EXPECT_TRUE(std::any_of(f.F[d].jobb.begin(), f.F[d].jobb.end(), [&](const std::string& a) {
        return !egyezik(a);
      })) << f.bajtok();
      // Every projected dependency S -> (S+ ∩ Ri) of every sub-schema holds.
      for (const nevsor& r : f.reszek) {
        const nevsor R = bajtsorrendben(halmaz(r.begin(), r.end()));
        for (std::uint32_t maszk = 0; maszk < (1u << R.size()); ++maszk) {
          halmaz S;
          for (std::size_t k = 0; k < R.size(); ++k) {
            if ((maszk >> k & 1u) != 0) S.insert(R[k]);
          }
          if (!std::all_of(S.begin(), S.end(), egyezik)) continue;
          for (const std::string& a : teszt::lezaras(S, f.F)) {
            if (std::find(R.begin(), R.end(), a) != R.end()) {
              EXPECT_TRUE(egyezik(a)) << f.bajtok() << " " << a;
            }
          }
        }
      }
    }
  }
}

// The design keys of the JSON report read back as names: the repair makes
// the decomposition preserving by the definitional checker and names only
// lost dependencies; every key determines every name and no name of it can
// go; the cover implies F and F the cover; the synthesis preserves F.
TEST(Elemzes, DesignFactsInJsonAgreeWithTheJudges) {
  teszt::veletlen v(515);
  int javitott = 0;
  for (int i = 0; i < 800 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = veletlen_feladat(v);
    const std::string be = f.bajtok();
    const json j = json::parse(elemzes_json(be, {}));
    halmaz mind;
    for (const nevsor& r : f.reszek) mind.insert(r.begin(), r.end());
    for (const fuggoseg& d : f.F) {
      mind.insert(d.bal.begin(), d.bal.end());
      mind.insert(d.jobb.begin(), d.jobb.end());
    }
    const bool hibas = !j.at("preserving").get<bool>() || !j.at("lossless").get<bool>();
    ASSERT_EQ(j.contains("repair"), hibas) << be;
    if (hibas) {
      ++javitott;
      const json& r = j.at("repair");
      std::vector<nevsor> reszek = f.reszek;
      for (const json& h : r.at("added")) reszek.push_back(nevei(h));
      EXPECT_EQ(teszt::megorzi_definicio_szerint(reszek, f.F), std::optional<bool>(true)) << be;
      EXPECT_TRUE(r.at("preserving").get<bool>() && r.at("lossless").get<bool>()) << be;
      ASSERT_EQ(r.at("restores").size(), r.at("added").size()) << be;
      for (const json& lista : r.at("restores")) {
        for (const json& d : lista)
          EXPECT_FALSE(j.at("dependencies").at(d.get<std::size_t>()).at("preserved")) << be;
      }
    }
    ASSERT_TRUE(j.at("keys_complete").get<bool>()) << be;
    for (const json& k : j.at("keys")) {
      const nevsor kulcs = nevei(k);
      EXPECT_EQ(teszt::lezaras(halmaz(kulcs.begin(), kulcs.end()), f.F), mind) << be;
      for (std::size_t x = 0; x < kulcs.size(); ++x) {
        halmaz kisebb(kulcs.begin(), kulcs.end());
        kisebb.erase(kulcs[x]);
        EXPECT_NE(teszt::lezaras(kisebb, f.F), mind) << be;
      }
    }
    ASSERT_TRUE(j.at("cover_minimal").get<bool>()) << be;
    std::vector<fuggoseg> G;
    for (const json& g : j.at("cover")) G.push_back({nevei(g.at("left")), nevei(g.at("right"))});
    for (const fuggoseg& d : f.F) {
      const halmaz z = teszt::lezaras(halmaz(d.bal.begin(), d.bal.end()), G);
      for (const std::string& a : d.jobb) EXPECT_EQ(z.count(a), 1u) << be;
    }
    for (const fuggoseg& g : G) {
      const halmaz z = teszt::lezaras(halmaz(g.bal.begin(), g.bal.end()), f.F);
      for (const std::string& a : g.jobb) EXPECT_EQ(z.count(a), 1u) << be;
    }
    EXPECT_EQ(j.at("normal_forms").size(), f.reszek.size()) << be;
    std::vector<nevsor> szintezis;
    for (const json& h : j.at("synthesis")) szintezis.push_back(nevei(h));
    EXPECT_EQ(teszt::megorzi_definicio_szerint(szintezis, f.F), std::optional<bool>(true)) << be;
  }
  EXPECT_GT(javitott, 100);
}

TEST(Elemzes, LosslessJoinInTheReport) {
  struct eset {
    const char* bemenet;
    bool veszteseg_mentes;
    json sor;
    std::vector<std::vector<std::string>> tabla;
  };
  const eset esetek[] = {
      {"A,B\nB,C\n\nA->B\n", false, nullptr, {{"a", "a", "b1"}, {"b2", "a", "a"}}},
      {"A,B\nB,C\n\nB->C\n", true, 0, {{"a", "a", "a"}, {"b2", "a", "a"}}},
      // The rows agree on B, so their D symbols become one (neither distinguished).
      {"A,B\nB,C\n\nB->C,D\n", false, nullptr, {{"a", "a", "a", "b1"}, {"b2", "a", "a", "b1"}}},
      {"A,B\nB,C\nC,D\n\nC->D\nB->C\n", true, 0, {}},
  };
  for (const eset& e : esetek) {
    const json j = json::parse(elemzes_json(e.bemenet, {}));
    EXPECT_EQ(j.at("lossless"), e.veszteseg_mentes) << e.bemenet;
    EXPECT_EQ(j.at("lossless_row"), e.sor) << e.bemenet;
    if (!e.tabla.empty()) {
      EXPECT_EQ(j.at("tableau").at("rows"), json(e.tabla)) << e.bemenet;
    }
  }
}

// With the derivations asked for, a tableau small enough to show comes with
// the steps of the chase (the tests of the chase replay them); a large one
// without.
TEST(Elemzes, ChaseStepsWithTheDerivations) {
  elemzes_beallitas lepesekkel;
  lepesekkel.lepesek = true;
  lepesekkel.nyelv = jelentes_nyelv::angol;
  const json j = json::parse(elemzes_json("A,B\nB,C\n\nB->C\n", lepesekkel));
  EXPECT_EQ(j.at("chase_steps"), json::parse(R"([{"dependency": 0, "rows": [0, 1], "columns": ["C"]}])"));
  EXPECT_NE(elemzes_szoveg("A,B\nB,C\n\nB->C\n", lepesekkel).find("  1. B->C: R1, R2: {C}\n"),
            std::string::npos);
  EXPECT_FALSE(json::parse(elemzes_json("A,B\nB,C\n\nB->C\n", {})).contains("chase_steps"));
  EXPECT_EQ(json::parse(elemzes_json("A,B\nB,C\n\nA->B\n", lepesekkel)).at("chase_steps"), json::array());
  EXPECT_NE(elemzes_szoveg("A,B\nB,C\n\nA->B\n", lepesekkel).find("The chase makes no symbols equal."),
            std::string::npos);
  std::string sok;
  for (int i = 0; i < 13; ++i) sok += "A" + std::to_string(i) + ",B\n";
  sok += "\nB->A0\n";
  EXPECT_FALSE(json::parse(elemzes_json(sok, lepesekkel)).contains("chase_steps"));
}

// The design facts alone (the page asks for them apart, from the verdicts
// without the closures of the lost dependencies) are those of the JSON
// report, on random small inputs and on one beyond the small budgets.
TEST(Elemzes, DesignFactsAloneAreThoseOfTheJsonReport) {
  std::vector<std::string> bemenetek = {"A,B\nA,C\n\nA->B\nB->C\n", "A,B\nC,D\n\nA->C\n"};
  std::string nagy;
  for (int i = 0; i < 30; ++i) nagy += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  nagy += "\n";
  for (int i = 0; i < 30; ++i) nagy += "A" + std::to_string(i) + "->A" + std::to_string(i + 2) + "\n";
  bemenetek.push_back(nagy);
  teszt::veletlen v(2718);
  for (int i = 0; i < 300; ++i) bemenetek.push_back(veletlen_feladat(v).bajtok());
  for (const std::string& bemenet : bemenetek) {
    const json terv = json::parse(terv_jelentes_json(beolvas_bajtokbol(bemenet)));
    const json teljes = json::parse(elemzes_json(bemenet, {}));
    ASSERT_TRUE(terv.contains("cover")) << bemenet;
    for (const auto& [kulcs, ertek] : terv.items()) EXPECT_EQ(ertek, teljes.at(kulcs)) << bemenet << kulcs;
    EXPECT_EQ(terv.contains("repair"), teljes.contains("repair")) << bemenet;
  }
}

TEST(Elemzes, NamesInWindows1250AreConverted) {
  // "ő" and "ű" in Windows-1250, and the same names in UTF-8.
  const json cp = json::parse(elemzes_json("\xF5,\xFB\n\n\xF5->\xFB,x\n", {}));
  EXPECT_EQ(cp.at("encoding"), "windows-1250");
  EXPECT_EQ(cp.at("dependencies")[0].at("left"), json({"\xC5\x91"}));
  EXPECT_EQ(cp.at("outside"), json({"x"}));
  const json u = json::parse(elemzes_json("\xC5\x91,\xC5\xB1\n\n\xC5\x91->\xC5\xB1\n", {}));
  EXPECT_EQ(u.at("encoding"), "utf-8");
  EXPECT_EQ(u.at("dependencies")[0].at("right"), json({"\xC5\xB1"}));
  // A valid line whose skipped byte after "-" cuts a character leaves a name
  // that is not UTF-8.
  const json vagott = json::parse(elemzes_json("A\n\nA-\xC5\x91\n", {}));
  EXPECT_EQ(vagott.at("encoding"), "windows-1250");
  EXPECT_EQ(vagott.at("dependencies")[0].at("right"), json({"\xE2\x80\x98"}));
  // One byte outside UTF-8 anywhere in the sections makes the whole input Windows-1250.
  const json vegyes = json::parse(elemzes_json("\xC5\x91\n\n\xC5\x91->\xE9\n", {}));
  EXPECT_EQ(vegyes.at("encoding"), "windows-1250");
  EXPECT_EQ(vegyes.at("dependencies")[0].at("left"), json({"\xC4\xB9\xE2\x80\x98"}));
}

TEST(Elemzes, TextReportBranches) {
  // 13 sub-schemas make the tableau too large to show and the per-sub-schema
  // proof a sentence; long names make the counterexample a sentence.
  std::string sok;
  for (int i = 0; i < 13; ++i) sok += "A" + std::to_string(i) + ",B\n";
  sok += "\nA0->A1\n";
  const std::string hosszu(60, 'N');
  struct eset {
    std::string bemenet;
    std::vector<std::string> reszek;
  };
  const eset esetek[] = {
      {sok,
       {"1 of 1 dependencies not preserved", "Z is a fixpoint, no sub-schema adds anything to it",
        "The tableau is too large to show.", "Lossless join: no"}},
      {hosszu + "1," + hosszu + "2\n" + hosszu + "3\n\n" + hosszu + "1->" + hosszu + "3\n",
       {"Counterexample: two rows that agree on every attribute of Z (0 in both) and differ on the other 2 "
        "attributes"}},
      {"A,B\n\nB->C,D\n",
       {"Names in no sub-schema: C, D",
        "These names occur in no sub-schema, so no row can become fully "
        "distinguished: C, D"}},
      {"A,B\nB,C\n\nB->C\n",
       {"every dependency is preserved",
        "Lossless join: yes (after the chase the row of R1 is fully distinguished)"}},
  };
  elemzes_beallitas angol;
  angol.nyelv = jelentes_nyelv::angol;
  for (const eset& e : esetek) {
    const std::string szoveg = elemzes_szoveg(e.bemenet, angol);
    for (const std::string& resz : e.reszek)
      EXPECT_NE(szoveg.find(resz), std::string::npos) << resz << "\n" << szoveg;
  }
}

}  // namespace
}  // namespace megorzes
