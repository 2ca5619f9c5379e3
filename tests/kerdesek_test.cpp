// The questions about the dependencies as the report answers them, from the
// bytes of two inputs to the JSON keys: closures, implication and
// equivalence by their definitions over the names of both inputs (every
// two-row relation), so that reading the names of a question and joining
// the names of a second input are judged too.
#include "report/kerdesek.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "report/beolvasas.h"
#include "report/jelentes.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using nlohmann::json;
using nevhalmaz = std::set<std::string>;

struct fugg {
  nevhalmaz bal;
  nevhalmaz jobb;
};

nevhalmaz lezart(nevhalmaz x, const std::vector<fugg>& F) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const fugg& f : F) {
      if (!std::includes(x.begin(), x.end(), f.bal.begin(), f.bal.end())) continue;
      for (const std::string& a : f.jobb) valtozott = x.insert(a).second || valtozott;
    }
  }
  return x;
}

// Two rows that agree exactly on e satisfy f.
bool teljesiti(const nevhalmaz& e, const fugg& f) {
  return !std::includes(e.begin(), e.end(), f.bal.begin(), f.bal.end()) ||
         std::includes(e.begin(), e.end(), f.jobb.begin(), f.jobb.end());
}

// F implies f: every agreement set over the names that satisfies F
// satisfies f.
bool kovetkezik(const std::vector<fugg>& F, const fugg& f, const std::vector<std::string>& nevek) {
  for (std::uint32_t m = 0; m < (1U << nevek.size()); ++m) {
    nevhalmaz e;
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      if ((m >> i) & 1) e.insert(nevek[i]);
    }
    if (std::all_of(F.begin(), F.end(), [&](const fugg& g) { return teljesiti(e, g); }) && !teljesiti(e, f)) {
      return false;
    }
  }
  return true;
}

nevhalmaz halmaz(const json& j) { return nevhalmaz(j.begin(), j.end()); }

std::string lista(const nevhalmaz& s) {
  std::string ki;
  for (const std::string& a : s) ki += (ki.empty() ? "" : ",") + a;
  return ki;
}

// A random dependency section over some of the names.
std::vector<fugg> fuggosegek(teszt::veletlen& v, const std::vector<std::string>& nevek) {
  std::vector<fugg> F;
  const std::uint32_t db = v.alatt(6);
  for (std::uint32_t i = 0; i < db; ++i) {
    fugg f;
    const std::uint32_t b = 1 + v.alatt(2);
    for (std::uint32_t k = 0; k < b; ++k) f.bal.insert(v.egy(nevek));
    const std::uint32_t j = 1 + v.alatt(2);
    for (std::uint32_t k = 0; k < j; ++k) f.jobb.insert(v.egy(nevek));
    F.push_back(f);
  }
  return F;
}

std::string szoveg(const std::vector<std::string>& reszek, const std::vector<fugg>& F) {
  std::string s;
  for (const std::string& r : reszek) s += r + "\n";
  s += "\n";
  for (const fugg& f : F) s += lista(f.bal) + "->" + lista(f.jobb) + "\n";
  return s;
}

TEST(Kerdesek, AnswersInJsonAgreeWithTheDefinitions) {
  teszt::veletlen v(41);
  const std::vector<std::string> keszlet = {"A", "B", "C", "D", "E", "F"};
  for (int eset = 0; eset < 400; ++eset) {
    // The first input knows the names of its sub-schema line; the second may
    // have names the first lacks (E, F).
    const std::vector<std::string> elso_nevek(keszlet.begin(), keszlet.begin() + 4);
    const std::vector<fugg> F = fuggosegek(v, elso_nevek);
    const std::vector<fugg> G = fuggosegek(v, keszlet);
    const std::string be1 = szoveg({"A,B,C,D"}, F);
    const std::string be2 = szoveg({"A"}, G);
    const beolvasott a = beolvas_bajtokbol(be1);
    const beolvasott b = beolvas_bajtokbol(be2);
    nevhalmaz x;
    nevhalmaz y;
    for (const std::string& n : elso_nevek) {
      if (v.esely(40)) x.insert(n);
      if (v.esely(30)) y.insert(n);
    }
    if (y.empty()) y.insert("D");
    kerdes_keres k;
    k.lezart = lista(x);
    k.kovetkezik = lista(x) + "->" + lista(y);
    k.masodik = &b;
    k.masodik_nev = "second";
    kerdes_valaszok valasz;
    std::string hiba;
    ASSERT_TRUE(kerdesekre_valaszol(a, k, jelentes_nyelv::angol, valasz, hiba)) << hiba;
    elemzes_beallitas beallitas;
    beallitas.valaszok = &valasz;
    const json j = json::parse(jelentes_json(a, beallitas));
    std::string eset_szoveg = be1 + "--\n";
    eset_szoveg += be2;
    eset_szoveg += "X = " + lista(x);
    eset_szoveg += ", Y = " + lista(y);

    EXPECT_EQ(halmaz(j.at("closure").at("result")), lezart(x, F)) << eset_szoveg;
    const json& imp = j.at("implies");
    const std::vector<std::string>& mind = keszlet;
    EXPECT_EQ(imp.at("holds"), kovetkezik(F, {x, y}, mind)) << eset_szoveg;
    if (imp.at("holds") == false) {
      // The counterexample's agreement set satisfies F and breaks X->Y.
      const nevhalmaz e = halmaz(imp.at("counterexample").at("agree"));
      for (const fugg& f : F) EXPECT_TRUE(teljesiti(e, f)) << eset_szoveg;
      EXPECT_FALSE(teljesiti(e, {x, y})) << eset_szoveg;
    }
    const json& ekv = j.at("equivalent");
    std::vector<int> masodik_nem;
    for (std::size_t d = 0; d < F.size(); ++d) {
      if (!kovetkezik(G, F[d], mind)) masodik_nem.push_back(static_cast<int>(d));
    }
    std::vector<int> elso_nem;
    for (std::size_t d = 0; d < G.size(); ++d) {
      if (!kovetkezik(F, G[d], mind)) elso_nem.push_back(static_cast<int>(d));
    }
    std::vector<int> kapott;
    for (const json& m : ekv.at("not_implied_by_second")) kapott.push_back(m.at("dependency"));
    EXPECT_EQ(kapott, masodik_nem) << eset_szoveg;
    kapott.clear();
    for (const json& m : ekv.at("not_implied_by_first")) {
      kapott.push_back(m.at("dependency"));
      const nevhalmaz e = halmaz(m.at("counterexample").at("agree"));
      for (const fugg& f : F) EXPECT_TRUE(teljesiti(e, f)) << eset_szoveg;
      EXPECT_FALSE(teljesiti(e, G[m.at("dependency").get<std::size_t>()])) << eset_szoveg;
    }
    EXPECT_EQ(kapott, elso_nem) << eset_szoveg;
    EXPECT_EQ(ekv.at("holds"), masodik_nem.empty() && elso_nem.empty()) << eset_szoveg;
  }
}

TEST(Kerdesek, BadQuestionsAreRefusedWithAReason) {
  const beolvasott a = beolvas_bajtokbol("A,B\n\nA->B\n");
  struct eset {
    std::optional<std::string> lezart;
    std::optional<std::string> kovetkezik;
    std::string uzenet;  // a part of the message
  };
  const eset esetek[] = {
      {std::string("A,Q"), std::nullopt, "--closure: no such name in the input: \"Q\""},
      {std::nullopt, std::string("A B"), "--implies: no arrow"},
      {std::nullopt, std::string("A->"), "the right side is empty"},
      {std::nullopt, std::string("A->C"), "no such name in the input: \"C\""},
  };
  for (const eset& e : esetek) {
    kerdes_keres k;
    k.lezart = e.lezart;
    k.kovetkezik = e.kovetkezik;
    kerdes_valaszok v;
    std::string hiba;
    EXPECT_FALSE(kerdesekre_valaszol(a, k, jelentes_nyelv::angol, v, hiba)) << e.uzenet;
    EXPECT_NE(hiba.find(e.uzenet), std::string::npos) << hiba;
  }
  // Blanks around a name and arrow look-alikes are read as meant; the empty
  // argument is the empty set.
  for (const std::string& s : {std::string(" A -> B"),
                               std::string("A\xE2\x86\x92"
                                           "B"),
                               std::string("A=>B")}) {
    kerdes_keres k;
    k.kovetkezik = s;
    kerdes_valaszok v;
    std::string hiba;
    ASSERT_TRUE(kerdesekre_valaszol(a, k, jelentes_nyelv::angol, v, hiba)) << s << ": " << hiba;
    EXPECT_TRUE(v.kovetkezik.teljesul) << s;
  }
  kerdes_keres k;
  k.lezart = "";
  kerdes_valaszok v;
  std::string hiba;
  ASSERT_TRUE(kerdesekre_valaszol(a, k, jelentes_nyelv::angol, v, hiba));
  EXPECT_TRUE(v.lezart.eredmeny.empty());
}

}  // namespace
}  // namespace megorzes
