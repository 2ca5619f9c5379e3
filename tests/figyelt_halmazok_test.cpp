// Watched sets against a plain check of every set after every join: many
// rounds over one family, each a growth from the empty set in a random
// order, some stopped half way, so that watches left by earlier rounds are
// what each round starts from.
#include "engine/figyelt_halmazok.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using teszt::veletlen;

TEST(FigyeltHalmazok, ReportsEachSetOnceWhenItsLastNodeJoins) {
  veletlen v(teszt::mag(99));
  for (int eset = 0; eset < 300; ++eset) {
    const std::uint32_t n = 1 + v.alatt(40);
    std::vector<std::vector<std::uint32_t>> halmazok(v.alatt(60));
    id_listak listak;
    for (auto& h : halmazok) {
      // Mostly small sets; some share one popular node.
      const std::uint32_t db = v.esely(10) ? 0 : 1 + v.alatt(std::min<std::uint32_t>(n, 5));
      std::vector<std::uint32_t> jelolt(n);
      for (std::uint32_t i = 0; i < n; ++i) jelolt[i] = i;
      v.kever(jelolt);
      h.assign(jelolt.begin(), jelolt.begin() + db);
      if (!h.empty() && v.esely(40) && std::find(h.begin(), h.end(), 0u) == h.end()) h.back() = 0;
      for (std::uint32_t c : h) listak.hozzafuz(c);
      listak.lezar();
    }
    figyelt_halmazok f(listak, n);
    for (const auto& h : halmazok) {
      for (std::uint32_t c : h) EXPECT_TRUE(f.nevezi(c));
    }
    for (int kor = 0; kor < 20; ++kor) {
      std::vector<std::uint32_t> sorrend(n);
      for (std::uint32_t i = 0; i < n; ++i) sorrend[i] = i;
      v.kever(sorrend);
      const std::size_t meddig = v.esely(30) ? v.alatt(n + 1) : n;
      std::vector<bool> benne(n, false);
      std::vector<int> jelentve(halmazok.size(), 0);
      for (std::size_t i = 0; i < meddig; ++i) {
        const std::uint32_t c = sorrend[i];
        benne[c] = true;
        f.belep(
            c, [&](std::uint32_t x) { return static_cast<bool>(benne[x]); },
            [&](std::uint32_t s) {
              ++jelentve[s];
              // Whole now, and c was its last missing node.
              const auto& h = halmazok[s];
              EXPECT_TRUE(std::find(h.begin(), h.end(), c) != h.end());
              EXPECT_TRUE(std::all_of(h.begin(), h.end(), [&](std::uint32_t x) { return benne[x]; }));
            });
      }
      for (std::size_t s = 0; s < halmazok.size(); ++s) {
        const auto& h = halmazok[s];
        const bool egesz =
            !h.empty() && std::all_of(h.begin(), h.end(), [&](std::uint32_t x) { return benne[x]; });
        ASSERT_EQ(jelentve[s], egesz ? 1 : 0) << "case " << eset << " round " << kor << " set " << s;
      }
    }
  }
}

}  // namespace
}  // namespace megorzes
