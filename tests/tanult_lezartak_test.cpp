// The learned sets: lookup by exact left side, membership in dense and sparse
// sets, an entry reported exactly when its whole left side has joined (once
// per round), the budget, and a cut walk that never reports wrongly.
#include "engine/tanult_lezartak.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <vector>

#include "support/veletlen.h"

namespace megorzes {
namespace {

using idk = std::vector<std::uint32_t>;

TEST(TanultLezartak, KeresEsTartalmaz) {
  tanult_lezartak t(200, 1 << 20);
  idk suru;  // a set over most attributes is stored as bits
  for (std::uint32_t a = 0; a < 200; a += 2) suru.push_back(a);
  ASSERT_TRUE(t.felvesz({3, 7}, {9, 5, 1}, false));
  ASSERT_TRUE(t.felvesz({4}, suru, true));
  ASSERT_TRUE(t.felvesz_mint({8, 9}, 0));
  const std::uint32_t e0 = t.keres({3, 7}), e1 = t.keres({4}), e2 = t.keres({8, 9});
  ASSERT_NE(e0, kNincs);
  ASSERT_NE(e1, kNincs);
  ASSERT_NE(e2, kNincs);
  EXPECT_EQ(t.keres({3}), kNincs);
  EXPECT_EQ(t.keres({3, 7, 8}), kNincs);
  EXPECT_EQ(t.keres({7, 3 + 200}), kNincs);
  EXPECT_FALSE(t.teljes(e0));
  EXPECT_TRUE(t.teljes(e1));
  EXPECT_FALSE(t.teljes(e2));  // shares e0's set, not its completeness
  EXPECT_EQ(t.meret(e0), 3u);
  EXPECT_EQ(t.meret(e2), 3u);
  EXPECT_EQ(t.meret(e1), 100u);
  for (std::uint32_t a = 0; a < 200; ++a) {
    const bool ritka = a == 1 || a == 5 || a == 9;
    EXPECT_EQ(t.tartalmaz(e0, a), ritka) << a;
    EXPECT_EQ(t.tartalmaz(e2, a), ritka) << a;
    EXPECT_EQ(t.tartalmaz(e1, a), a % 2 == 0) << a;
  }
}

TEST(TanultLezartak, KeretUtanNemVeszFel) {
  tanult_lezartak t(1000, 200);
  EXPECT_TRUE(t.felvesz({1}, {2, 3}, false));
  idk nagy;
  for (std::uint32_t a = 0; a < 100; ++a) nagy.push_back(a);
  EXPECT_FALSE(t.felvesz({5}, nagy, false));
  EXPECT_EQ(t.keres({5}), kNincs);
  EXPECT_NE(t.keres({1}), kNincs);
}

// Random entries and random orders of joining attributes: each entry is
// reported once, exactly when its last left attribute joins, in every round;
// with a cut walk only entries whose left side has joined are reported.
TEST(TanultLezartak, BelepPontosanATeljesBaloldalnal) {
  teszt::veletlen v(teszt::mag(17));
  constexpr std::uint32_t n = 30;
  tanult_lezartak t(n, 1 << 20);
  std::vector<std::set<std::uint32_t>> balok;
  for (int i = 0; i < 60; ++i) {
    std::set<std::uint32_t> bal;
    for (std::uint32_t j = 0, db = 1 + v.alatt(3); j < db; ++j) bal.insert(v.alatt(n));
    if (t.keres(idk(bal.begin(), bal.end())) != kNincs) continue;
    ASSERT_TRUE(t.felvesz(idk(bal.begin(), bal.end()), {static_cast<std::uint32_t>(i)}, false));
    balok.push_back(bal);
  }
  for (int kor = 0; kor < 20; ++kor) {
    idk sorrend;
    for (std::uint32_t a = 0; a < n; ++a) sorrend.push_back(a);
    v.kever(sorrend);
    const bool vagott = kor % 2 == 1;
    t.uj_kor();
    std::set<std::uint32_t> bent;
    std::vector<int> jelentve(balok.size(), 0);
    for (std::uint32_t a : sorrend) {
      bent.insert(a);
      t.belep(a, vagott ? 1 : ~std::size_t{0}, [&](std::uint32_t e) {
        ASSERT_LT(e, balok.size());
        ++jelentve[e];
        for (std::uint32_t b : balok[e]) EXPECT_EQ(bent.count(b), 1u) << "entry " << e << " early";
      });
    }
    for (std::size_t e = 0; e < balok.size(); ++e) {
      if (vagott) {
        EXPECT_LE(jelentve[e], 1) << "entry " << e;
      } else {
        EXPECT_EQ(jelentve[e], 1) << "round " << kor << ", entry " << e;
      }
    }
  }
}

}  // namespace
}  // namespace megorzes
