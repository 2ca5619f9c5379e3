// The stamped set and the lazy counters built on it: emptying by a new epoch,
// and the epoch counter wrapping round (8-bit stamps wrap after 255 rounds).
#include "engine/belyegzett_halmaz.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

#include "engine/lusta_szamlalok.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

// Many rounds of random inserts and removals against std::set, with stamps
// that wrap round several times: an id stamped long ago must never look
// current again.
TEST(BelyegzettHalmaz, KorokonAtEgyezikEgyHalmazzal) {
  teszt::veletlen v(teszt::mag(11));
  belyegzett_halmaz_t<std::uint8_t> h(40);
  for (int kor = 0; kor < 1000; ++kor) {
    h.uj_kor();
    std::set<std::uint32_t> vart;
    // Most rounds leave the set empty, so that stamps of long ago survive
    // until the epoch counter meets them again.
    const std::uint32_t lepesek = v.esely(1) ? v.alatt(30) : 0;
    for (std::uint32_t i = 0; i < lepesek; ++i) {
      const std::uint32_t x = v.alatt(40);
      if (v.esely(75)) {
        EXPECT_EQ(h.betesz(x), vart.insert(x).second) << "round " << kor;
      } else {
        h.kivesz(x);
        vart.erase(x);
      }
    }
    for (std::uint32_t x = 0; x < 40; ++x)
      ASSERT_EQ(h.van(x), vart.count(x) == 1) << "round " << kor << ", id " << x;
  }
}

TEST(BelyegzettHalmaz, BovitettHelyekUresek) {
  belyegzett_halmaz h(2);
  h.betesz(1);
  h.bovit(5);
  EXPECT_EQ(h.hatar(), 5u);
  EXPECT_TRUE(h.van(1));
  for (std::uint32_t x : {0u, 2u, 3u, 4u}) EXPECT_FALSE(h.van(x)) << x;
}

// A counter starts from the value its first caller gives in each round, and
// only the touched counters restart.
TEST(LustaSzamlalok, KorhonkentUjraIndul) {
  lusta_szamlalok sz(3);
  EXPECT_EQ(sz.csokkent(0, 3), 2u);
  EXPECT_EQ(sz.csokkent(0, 3), 1u);
  EXPECT_EQ(sz.csokkent(2, 1), 0u);
  sz.uj_kor();
  EXPECT_EQ(sz.csokkent(0, 5), 4u);  // starts again, from the new value
  sz.bovit(4);
  EXPECT_EQ(sz.csokkent(3, 2), 1u);
  EXPECT_EQ(sz.csokkent(0, 5), 3u);
}

}  // namespace
}  // namespace megorzes
