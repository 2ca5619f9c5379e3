// The batched closure against plain closures by repeated passes, on seeded
// random dependency lists: a left side's bit is reported exactly when its
// right side lies in the closure of the left side under the given
// dependencies with at most kBalHatar names on the left. Names on the left
// of many dependencies (read only through the waiting lists), empty left
// sides, cycles, batches of every size, and one engine reused for many
// batches, so that what a batch leaves behind shows as a wrong answer.
#include "engine/kotegelt_lezaro.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using teszt::veletlen;
using idk = std::vector<std::uint32_t>;

// The closure of x under the dependencies listed whose left side has at most
// kBalHatar distinct names, by passes until nothing changes.
std::vector<char> lezart(const bemenet& b, const idk& fuggk, const idk& x) {
  std::vector<char> benne(b.nevek.size(), 0);
  for (std::uint32_t a : x) benne[a] = 1;
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::uint32_t d : fuggk) {
      std::vector<char> lattam(b.nevek.size(), 0);
      std::size_t kulonbozo = 0;
      bool mind = true;
      for (std::uint32_t a : b.bal(d)) {
        if (lattam[a] == 0) ++kulonbozo;
        lattam[a] = 1;
        mind = mind && benne[a] != 0;
      }
      if (!mind || kulonbozo > kotegelt_lezaro::kBalHatar) continue;
      for (std::uint32_t a : b.jobb(d)) {
        if (benne[a] != 0) continue;
        benne[a] = 1;
        valtozott = true;
      }
    }
  }
  return benne;
}

// n names; m dependencies, most with one or two names on the left; with
// nepszeru, name 0 stands on the left of many (beyond kNepszeru), alone and
// beside others.
bemenet veletlen_lista(veletlen& v, std::uint32_t n, std::uint32_t m, bool nepszeru) {
  bemenet_epito e;
  std::vector<std::string> mind;
  for (std::uint32_t i = 0; i < n; ++i) mind.push_back("N" + std::to_string(1000 + i));
  e.dekomp_lista(mind);  // ids are the names' numbers
  for (std::uint32_t d = 0; d < m; ++d) {
    std::vector<std::string> bal, jobb;
    const std::uint32_t bal_db = v.esely(50) ? 1 : v.esely(4) ? 0 : 2 + v.alatt(5);
    if (nepszeru && v.esely(60)) bal.push_back(mind[0]);
    for (std::uint32_t i = 0; i < bal_db; ++i) bal.push_back(v.egy(mind));
    for (std::uint32_t i = 0, db = 1 + v.alatt(3); i < db; ++i) jobb.push_back(v.egy(mind));
    e.fugg_lista(bal, jobb);
  }
  return e.kesz();
}

TEST(KotegeltLezaro, EgyezikASimaLezarassal) {
  veletlen v(teszt::mag(20261217));
  for (int eset = 0; eset < 400; ++eset) {
    const bool nepszeru = eset % 2 == 1;
    const std::uint32_t n = 2 + v.alatt(40);
    const bemenet b = veletlen_lista(v, n, nepszeru ? 60 + v.alatt(80) : v.alatt(3 * n), nepszeru);
    idk fuggk;  // a random part of the list, as the dependencies inside one sub-schema would be
    for (std::uint32_t d = 0; d < b.fugg_szam(); ++d) {
      if (v.esely(80)) fuggk.push_back(d);
    }
    kotegelt_lezaro k(b, fuggk);
    for (int koteg = 0; koteg < 6; ++koteg) {
      const std::size_t db = 1 + v.alatt(kotegelt_lezaro::kKoteg);
      std::vector<idk> x(db), y(db);
      k.uj_koteg();
      for (std::size_t j = 0; j < db; ++j) {
        idk szabad;
        for (std::uint32_t a = 0; a < n; ++a) {
          if (v.esely(n < 8 ? 30 : 8)) {
            x[j].push_back(a);
          } else {
            szabad.push_back(a);
          }
        }
        for (std::uint32_t a : szabad) {
          if (v.esely(10)) y[j].push_back(a);
        }
        EXPECT_EQ(k.hozzaad(x[j], y[j]), j);
      }
      const std::uint64_t eldolt = k.futtat(~std::uint64_t{0});
      for (std::size_t j = 0; j < db; ++j) {
        const std::vector<char> z = lezart(b, fuggk, x[j]);
        bool vart = true;
        for (std::uint32_t a : y[j]) vart = vart && z[a] != 0;
        EXPECT_EQ(((eldolt >> j) & 1) != 0, vart) << "case " << eset << ", batch " << koteg << ", left side "
                                                  << j << " of " << db << " (" << teszt::kiirt_mag() << ")";
      }
      if (HasFailure()) return;
    }
  }
}

// A batch cut short by its step budget reports only what it showed: never a
// right side outside the closure.
TEST(KotegeltLezaro, KeretbenCsakIgazat) {
  veletlen v(teszt::mag(17));
  for (int eset = 0; eset < 200; ++eset) {
    const std::uint32_t n = 2 + v.alatt(40);
    const bemenet b = veletlen_lista(v, n, v.alatt(4 * n), eset % 3 == 0);
    idk fuggk;
    for (std::uint32_t d = 0; d < b.fugg_szam(); ++d) fuggk.push_back(d);
    kotegelt_lezaro k(b, fuggk);
    k.uj_koteg();
    std::vector<idk> x(kotegelt_lezaro::kKoteg), y(kotegelt_lezaro::kKoteg);
    for (std::size_t j = 0; j < x.size(); ++j) {
      x[j] = {v.alatt(n)};
      const std::uint32_t c = v.alatt(n);
      if (c != x[j][0]) y[j] = {c};
      k.hozzaad(x[j], y[j]);
    }
    const std::uint64_t eldolt = k.futtat(k.lepesek() + v.alatt(30));
    for (std::size_t j = 0; j < x.size(); ++j) {
      if (((eldolt >> j) & 1) == 0) continue;
      const std::vector<char> z = lezart(b, fuggk, x[j]);
      for (std::uint32_t a : y[j]) EXPECT_TRUE(z[a] != 0) << "case " << eset << ", left side " << j;
    }
    if (HasFailure()) return;
  }
}

}  // namespace
}  // namespace megorzes
