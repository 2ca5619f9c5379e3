// The preservation verdict and the list closure against the definitional
// checker and a naive closure, on hand-picked course examples and on seeded
// random small inputs. A disagreement prints the input as the lines a user
// would write, so it can be reproduced.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "api/linearis_lezaras.h"
#include "api/megoriz.h"
#include "definitional_checker.h"
#include "model/attr_lista.h"
#include "model/dekomp.h"
#include "model/fugg.h"
#include "support/lathato.h"
#include "support/nevlista.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using Nevek = teszt::nevsor;
using teszt::fuggoseg;
using teszt::idezve;
using teszt::listava;
using teszt::osszefuz;

// A decomposition line as the program reads it: split at every ","; an empty
// line holds no name.
Nevek dekomp_sor_nevei(const std::string& sor) {
  Nevek nevek;
  if (sor.empty()) return nevek;
  std::string nev;
  for (char c : sor) {
    if (c == ',') {
      nevek.push_back(nev);
      nev.clear();
    } else {
      nev += c;
    }
  }
  nevek.push_back(nev);
  return nevek;
}

// A dependency the line "bal->jobb" reads back exactly (the names never hold
// "," or "-" here): the left side of such a line has at least one name, and a
// right side of one empty name reads back as no name.
bool sorkent_irhato(const fuggoseg& f) {
  return !f.bal.empty() && !(f.jobb.size() == 1 && f.jobb[0].empty());
}

std::string idezve(const Nevek& nevek) {
  std::string s = "{";
  for (std::size_t i = 0; i < nevek.size(); ++i) s += (i > 0 ? ", " : "") + idezve(nevek[i]);
  return s + "}";
}

struct Bemenet {
  std::vector<std::string> dekomp_sorok;
  std::vector<fuggoseg> fuggosegek;
};

// The input as lines (quoted, bytes outside printable ASCII as \xHH). A
// dependency no line can express is given in list form.
std::string leiras(const Bemenet& be) {
  std::ostringstream os;
  os << "decomposition lines:\n";
  for (const std::string& sor : be.dekomp_sorok) {
    os << "  " << idezve(sor) << (sor.empty() ? "   (a sub-schema with no name; API only)" : "") << "\n";
  }
  os << "dependency lines:\n";
  for (const fuggoseg& f : be.fuggosegek) {
    if (sorkent_irhato(f)) {
      os << "  " << idezve(osszefuz(f.bal) + "->" + osszefuz(f.jobb)) << "\n";
    } else {
      os << "  list form: left " << idezve(f.bal) << " right " << idezve(f.jobb) << "\n";
    }
  }
  return os.str();
}

// megoriz on the model values: sub-schemas from their lines, dependencies from
// their lines where a line expresses them, else from the lists.
std::string megoriz_futtat(const Bemenet& be) {
  std::vector<dekomp> dekompok;
  for (const std::string& sor : be.dekomp_sorok) {
    dekomp d;
    d.set_dekomp(sor);
    Nevek rendezve = dekomp_sor_nevei(sor);
    std::sort(rendezve.begin(), rendezve.end());
    EXPECT_EQ(d.get_list(), listava(rendezve)) << leiras(be);
    dekompok.push_back(d);
  }
  std::vector<fugg> fuggosegek;
  for (const fuggoseg& f : be.fuggosegek) {
    fugg g;
    if (sorkent_irhato(f)) {
      g.set_fugg(osszefuz(f.bal) + "->" + osszefuz(f.jobb));
      // A parse fault would show up as a verdict fault; name it here instead.
      EXPECT_EQ(g.get_fugg_b_list(), listava(f.bal)) << leiras(be);
      EXPECT_EQ(g.get_fugg_j_list(), listava(f.jobb)) << leiras(be);
    } else {
      g.set_fugg(listava(f.bal), listava(f.jobb), 0);
    }
    fuggosegek.push_back(g);
  }
  return megoriz(dekompok, fuggosegek);
}

std::optional<bool> checker_futtat(const Bemenet& be) {
  std::vector<Nevek> reszek;
  for (const std::string& sor : be.dekomp_sorok) reszek.push_back(dekomp_sor_nevei(sor));
  return teszt::megorzi_definicio_szerint(reszek, be.fuggosegek);
}

std::string verdikt(bool megorzi) { return std::string(megorzi ? kFuggosegorzo : kNemFuggosegorzo); }

// Course examples with known verdicts; each is checked against both the
// checker and megoriz, which shows the checker itself right.
TEST(DefinitionalChecker, CourseExamplesAgreeWithBothJudges) {
  struct Eset {
    const char* nev;
    Bemenet be;
    bool megorzi;
  };
  const Eset esetek[] = {
      {"D->A comes back around the chain of sub-schemas",
       {{"A,B", "B,C", "C,D"}, {{{"A"}, {"B"}}, {{"B"}, {"C"}}, {{"C"}, {"D"}}, {{"D"}, {"A"}}}},
       true},
      {"B->C is lost when B and C share no sub-schema",
       {{"A,B", "A,C"}, {{{"A"}, {"B"}}, {{"B"}, {"C"}}}},
       false},
      {"left side outside the decomposition", {{"A", "B"}, {{{"Q"}, {"B"}}, {{"A"}, {"B"}}}}, false},
      {"street/city/zip: the BCNF split loses City,Street->Zip",
       {{"Street,Zip", "City,Zip"}, {{{"City", "Street"}, {"Zip"}}, {{"Zip"}, {"City"}}}},
       false},
      {"street/city/zip kept whole",
       {{"City,Street,Zip"}, {{{"City", "Street"}, {"Zip"}}, {{"Zip"}, {"City"}}}},
       true},
      {"C->A through C->B and B->A of the projections",
       {{"A,B", "B,C"}, {{{"A"}, {"B"}}, {{"B"}, {"C"}}, {{"C"}, {"A"}}}},
       true},
      {"3NF synthesis with a key schema", {{"A,B", "C,D", "A,C"}, {{{"A"}, {"B"}}, {{"C"}, {"D"}}}}, true},
      {"BC->D split over two sub-schemas", {{"A,B", "A,C,D"}, {{{"A"}, {"B"}}, {{"B", "C"}, {"D"}}}}, false},
      {"BC->D inside one sub-schema", {{"A,B", "B,C,D"}, {{{"A"}, {"B"}}, {{"B", "C"}, {"D"}}}}, true},
      {"implied A->C needs no sub-schema of its own",
       {{"A,B", "B,C"}, {{{"A"}, {"B"}}, {{"B"}, {"C"}}, {{"A"}, {"C"}}}},
       true},
      {"A->B lost when the middle name is elsewhere",
       {{"A,C", "B,C"}, {{{"A"}, {"B"}}, {{"B"}, {"C"}}, {{"A"}, {"C"}}}},
       false},
      {"projection through a name in no sub-schema", {{"A,C", "X"}, {{{"A"}, {"X"}}, {{"X"}, {"C"}}}}, false},
      {"what follows from nothing is in every projection", {{"A", "B"}, {{{}, {"A"}}, {{"A"}, {"B"}}}}, true},
      {"empty left side, right side in no sub-schema", {{"A"}, {{{}, {"B"}}}}, false},
      {"empty left side, right side in a sub-schema", {{"B"}, {{{}, {"B"}}}}, true},
      {"no sub-schema, trivial dependency", {{}, {{{"A", "B"}, {"A"}}, {{"Q"}, {}}}}, true},
      {"no sub-schema, no dependency", {{}, {}}, true},
      {"no sub-schema, A->B", {{}, {{{"A"}, {"B"}}}}, false},
      {"trivial dependencies of outside names", {{"A"}, {{{"Q", "R"}, {"Q"}}, {{"Q"}, {}}}}, true},
      {"empty name in a sub-schema", {{",A"}, {{{""}, {"A"}}, {{"A"}, {""}}}}, true},
      {"empty name in no sub-schema", {{"A", "B"}, {{{"A"}, {""}}, {{""}, {"B"}}}}, false},
      {"repetitions change nothing",
       {{"A,A,B", "B,B,C"}, {{{"A", "A"}, {"C", "C"}}, {{"A"}, {"B", "B"}}, {{"B"}, {"C"}}}},
       true},
      {"a sub-schema with no name adds nothing", {{"", "A"}, {{{"A"}, {"B"}}}}, false},
      {"a sub-schema used again once another one adds to it",
       {{"A,B,C", "P,C"}, {{{"P"}, {"C"}}, {{"A", "C"}, {"B"}}, {{"A", "P"}, {"B"}}}},
       true},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(checker_futtat(e.be), std::optional<bool>(e.megorzi)) << leiras(e.be);
    EXPECT_EQ(megoriz_futtat(e.be), verdikt(e.megorzi)) << leiras(e.be);
  }
}

TEST(DefinitionalChecker, RefusesOnlyTooManyDistinctNames) {
  Nevek nevek;
  for (int i = 0; i < static_cast<int>(teszt::kMaxReszNevek); ++i) nevek.push_back("N" + std::to_string(i));
  const std::vector<fuggoseg> F = {{{"N0"}, {"N13"}}, {{"N13"}, {"N0"}}};

  Nevek ismetelve = nevek;
  ismetelve.insert(ismetelve.end(), nevek.begin(), nevek.end());
  EXPECT_EQ(teszt::megorzi_definicio_szerint({ismetelve}, F), std::optional<bool>(true));

  nevek.push_back("N14");
  EXPECT_EQ(teszt::megorzi_definicio_szerint({nevek}, F), std::nullopt);
}

// Names of the sub-schemas: a small pool, so that overlaps happen, with the
// empty name, a name that extends another, and a byte above 0x7F.
const Nevek kNevkeszlet = {"A", "B", "C", "D", "", "AB", "\xE9", "E"};
// Names no sub-schema ever holds.
const Nevek kKulso = {"Q", "Z"};

struct Nevhuzo {
  teszt::veletlen& v;
  std::uint32_t keszlet;  // sub-schema names come from kNevkeszlet[0 .. keszlet)

  std::string resz_nev() { return kNevkeszlet[v.alatt(keszlet)]; }
  std::string fugg_nev() {
    if (v.esely(12)) return v.egy(kKulso);
    return resz_nev();
  }
  Nevek fugg_oldal(std::uint32_t max) {
    Nevek oldal;
    for (std::uint32_t n = v.alatt(max + 1); n > 0; --n) oldal.push_back(fugg_nev());
    return oldal;
  }
  // 0 to 3 names, the empty side less often than the others.
  Nevek bal_oldal() { return v.esely(10) ? Nevek{} : fugg_oldal(3); }
};

Bemenet veletlen_bemenet(teszt::veletlen& v) {
  Nevhuzo h{v, 3 + v.alatt(static_cast<std::uint32_t>(kNevkeszlet.size()) - 2)};
  Bemenet be;
  for (std::uint32_t r = v.alatt(6); r > 0; --r) {
    Nevek resz;
    for (std::uint32_t n = v.alatt(7); n > 0; --n) resz.push_back(h.resz_nev());
    be.dekomp_sorok.push_back(osszefuz(resz));
  }
  for (std::uint32_t d = v.alatt(9); d > 0; --d) {
    if (!be.fuggosegek.empty() && v.esely(10)) {
      be.fuggosegek.push_back(v.egy(be.fuggosegek));
      continue;
    }
    fuggoseg f;
    f.bal = h.bal_oldal();
    f.jobb = h.fugg_oldal(3);
    be.fuggosegek.push_back(f);
  }
  return be;
}

// Inputs where preservation takes several sub-schemas in turn: most
// dependencies lie inside one sub-schema, and a few more have a two-name left
// side and a right side drawn mostly from what the inner ones derive from it.
Bemenet szarmaztatott_bemenet(teszt::veletlen& v) {
  Nevhuzo h{v, 6 + v.alatt(3)};
  Bemenet be;
  std::vector<Nevek> reszek;
  for (std::uint32_t r = 3 + v.alatt(3); r > 0; --r) {
    Nevek resz;
    for (std::uint32_t n = 2 + v.alatt(3); n > 0; --n) resz.push_back(h.resz_nev());
    be.dekomp_sorok.push_back(osszefuz(resz));
    reszek.push_back(resz);
  }
  for (std::uint32_t d = 6 + v.alatt(3); d > 0; --d) {
    const Nevek& resz = v.egy(reszek);
    auto nev = [&v, &resz] { return v.egy(resz); };
    fuggoseg f;
    for (std::uint32_t n = 1 + v.alatt(2); n > 0; --n) f.bal.push_back(nev());
    f.jobb.push_back(nev());
    be.fuggosegek.push_back(f);
  }
  const std::vector<fuggoseg> belso = be.fuggosegek;
  for (std::uint32_t d = 1 + v.alatt(3); d > 0; --d) {
    fuggoseg f;
    f.bal = {h.fugg_nev(), h.fugg_nev()};
    const std::set<std::string> Z = teszt::lezaras(std::set<std::string>(f.bal.begin(), f.bal.end()), belso);
    const Nevek z(Z.begin(), Z.end());
    for (std::uint32_t n = 1 + v.alatt(2); n > 0; --n) {
      f.jobb.push_back(v.esely(15) ? h.fugg_nev() : v.egy(z));
    }
    be.fuggosegek.push_back(f);
  }
  return be;
}

// Compares megoriz with the checker on the inputs of seeds [elso, elso + db);
// stops at the first disagreement. The draws must reach both verdicts often,
// or the comparison proves little.
void veletlen_osszevetes(Bemenet (*general)(teszt::veletlen&), std::uint32_t elso, std::uint32_t db) {
  std::uint32_t megorzo = 0;
  for (std::uint32_t mag = elso; mag < elso + db; ++mag) {
    teszt::veletlen v(teszt::mag(mag));
    const Bemenet be = general(v);
    const std::optional<bool> vart = checker_futtat(be);
    ASSERT_TRUE(vart.has_value());
    if (*vart) ++megorzo;
    const std::string kapott = megoriz_futtat(be);
    if (::testing::Test::HasFailure()) return;  // a line read back wrong: reported once
    ASSERT_EQ(kapott, verdikt(*vart))
        << "seed " << mag << " of " << teszt::kiirt_mag() << ", the definition says "
        << (*vart ? "preserved" : "not preserved") << "\n"
        << leiras(be);
  }
  EXPECT_GT(megorzo, db / 5);
  EXPECT_LT(megorzo, db - db / 5);
}

TEST(MegorizRandom, AgreesWithDefinitionalChecker) { veletlen_osszevetes(veletlen_bemenet, 1, 4000); }

TEST(MegorizRandom, AgreesWithDefinitionalCheckerOnDerivedDependencies) {
  veletlen_osszevetes(szarmaztatott_bemenet, 200001, 10000);
}

TEST(MegorizRandom, LinearisLezarasMatchesNaiveClosure) {
  constexpr std::uint32_t kEsetek = 4000;
  std::uint32_t nem_tuzelt = 0;
  for (std::uint32_t mag = 1; mag <= kEsetek; ++mag) {
    teszt::veletlen v(teszt::mag(100000 + mag));
    Nevhuzo h{v, static_cast<std::uint32_t>(kNevkeszlet.size())};
    const Nevek X = h.fugg_oldal(4);
    std::vector<fuggoseg> F;
    std::vector<fugg> fuggosegek;
    for (std::uint32_t d = v.alatt(7); d > 0; --d) {
      fuggoseg f{h.bal_oldal(), h.fugg_oldal(3)};
      fugg g;
      g.set_fugg(listava(f.bal), listava(f.jobb), 0);
      F.push_back(f);
      fuggosegek.push_back(g);
    }
    const Nevek R = h.fugg_oldal(3);

    // Expected: X as given when no dependency fires, else the closure sorted
    // (std::string orders bytes as unsigned), each name once.
    const std::set<std::string> Z = teszt::lezaras(std::set<std::string>(X.begin(), X.end()), F);
    bool tuzelt = false;
    for (const fuggoseg& f : F) {
      bool bal_benne = true;
      for (const std::string& n : f.bal) bal_benne = bal_benne && Z.count(n) != 0;
      tuzelt = tuzelt || bal_benne;
    }
    if (!tuzelt) ++nem_tuzelt;
    const attr_lista vart = tuzelt ? listava(Nevek(Z.begin(), Z.end())) : listava(X);

    std::ostringstream be;
    be << "seed " << 100000 + mag << "\nX " << idezve(X) << "\nR " << idezve(R) << "\n";
    for (const fuggoseg& f : F) be << "  left " << idezve(f.bal) << " right " << idezve(f.jobb) << "\n";
    EXPECT_EQ(linearis_lezaras(listava(R), fuggosegek, listava(X)), vart) << be.str();
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(nem_tuzelt, kEsetek / 10);
  EXPECT_LT(nem_tuzelt, kEsetek - kEsetek / 10);
}

}  // namespace
}  // namespace megorzes
