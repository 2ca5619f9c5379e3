// The closure engine and the strongly connected components it runs over,
// against plain closures by repeated passes over the dependencies, on seeded
// random dependency lists (cycles of single attributes, empty left sides,
// repeated names) and start sets. One engine serves many closures, some
// stopped on the way and resumed, so stale state from an earlier closure
// shows as a wrong answer.
#include "engine/lezaro.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "engine/komponensek.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using teszt::veletlen;
using fugglista = std::vector<std::uint32_t>;

// n attributes N0.., m dependencies, mostly with one left attribute so that
// cycles form; ids are the attributes' numbers.
bemenet veletlen_lista(veletlen& v, std::uint32_t n, std::uint32_t m) {
  bemenet_epito e;
  std::vector<std::string> mind;
  for (std::uint32_t i = 0; i < n; ++i)
    mind.push_back("N" + std::string(1, static_cast<char>('a' + i / 26)) +
                   std::string(1, static_cast<char>('a' + i % 26)));
  e.dekomp_lista(mind);  // every name interned, in name order
  for (std::uint32_t d = 0; d < m; ++d) {
    std::vector<std::string> bal, jobb;
    const std::uint32_t bal_db = v.esely(60) ? 1 : v.esely(5) ? 0 : 2 + v.alatt(2);
    for (std::uint32_t i = 0; i < bal_db; ++i) bal.push_back(v.egy(mind));
    if (bal_db == 1 && v.esely(10)) bal.push_back(bal[0]);  // a repeated left name
    for (std::uint32_t i = 0, db = 1 + v.alatt(3); i < db; ++i) jobb.push_back(v.egy(mind));
    e.fugg_lista(bal, jobb);
  }
  return e.kesz();
}

// A random list of dependencies and a random half of them: each test runs
// over both, the whole list (null) and the half.
struct veletlen_eset {
  std::uint32_t n;
  bemenet b;
  fugglista resz;

  static veletlen_eset keszit(veletlen& v) {
    veletlen_eset e;
    e.n = 1 + v.alatt(30);
    e.b = veletlen_lista(v, e.n, v.alatt(3 * e.n));
    for (std::uint32_t d = 0; d < e.b.fugg_szam(); ++d) {
      if (v.esely(50)) e.resz.push_back(d);
    }
    return e;
  }
  std::array<const fugglista*, 2> listak() const { return {nullptr, &resz}; }
};

// The closure of start under the dependencies listed (all when null).
std::vector<bool> naiv_lezaras(const bemenet& b, const std::vector<std::uint32_t>* fk, std::vector<bool> s,
                               bool csak_egybalos = false) {
  const std::size_t m = fk != nullptr ? fk->size() : b.fugg_szam();
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::size_t i = 0; i < m; ++i) {
      const std::size_t d = fk != nullptr ? (*fk)[i] : i;
      const id_szelet bal = b.bal(d);
      if (csak_egybalos && (bal.empty() || !std::all_of(bal.begin(), bal.end(),
                                                        [&](std::uint32_t a) { return a == *bal.begin(); })))
        continue;
      if (!std::all_of(bal.begin(), bal.end(), [&](std::uint32_t a) { return s[a]; })) continue;
      for (std::uint32_t a : b.jobb(d)) {
        if (!s[a]) s[a] = valtozott = true;
      }
    }
  }
  return s;
}

TEST(Komponensek, KolcsonosElerhetoseg) {
  veletlen v(teszt::mag(3));
  for (int eset = 0; eset < 200; ++eset) {
    const veletlen_eset e = veletlen_eset::keszit(v);
    const std::uint32_t n = e.n;
    const bemenet& b = e.b;
    for (const fugglista* fk : e.listak()) {
      const komponensek k(b, fk);
      std::vector<std::vector<bool>> eler(n);
      for (std::uint32_t a = 0; a < n; ++a) {
        std::vector<bool> s(n, false);
        s[a] = true;
        eler[a] = naiv_lezaras(b, fk, s, true);
      }
      std::size_t tagok = 0;
      for (std::uint32_t c = 0; c < k.szam(); ++c) {
        const auto t = k.tagok(c);
        ASSERT_TRUE(std::is_sorted(t.begin(), t.end()));
        for (std::uint32_t a : t) EXPECT_EQ(k.komp(a), c);
        tagok += static_cast<std::size_t>(t.end() - t.begin());
      }
      EXPECT_EQ(tagok, n) << "case " << eset;
      for (std::uint32_t a = 0; a < n; ++a) {
        for (std::uint32_t c = 0; c < n; ++c) {
          EXPECT_EQ(k.komp(a) == k.komp(c), eler[a][c] && eler[c][a])
              << "case " << eset << ": " << a << ", " << c;
        }
      }
    }
  }
}

TEST(Lezaro, NaivLezarassalEgyezik) {
  veletlen v(teszt::mag(5));
  for (int eset = 0; eset < 200; ++eset) {
    const veletlen_eset e = veletlen_eset::keszit(v);
    const std::uint32_t n = e.n;
    const bemenet& b = e.b;
    for (const fugglista* fk : e.listak()) {
      const komponensek k(b, fk);
      lezaro l(b, k, fk);
      for (int kor = 0; kor < 6; ++kor) {
        std::vector<bool> start(n, false);
        std::vector<std::uint32_t> startlista;
        for (std::uint32_t i = 0, db = v.alatt(4); i < db; ++i) {
          const std::uint32_t a = v.alatt(n);
          start[a] = true;
          startlista.push_back(a);
        }
        // Every node entered once; on odd rounds the closure stops after a
        // few nodes and is resumed.
        std::vector<int> belepett(k.szam(), 0);
        std::size_t megallni = kor % 2 == 1 ? v.alatt(4) : k.szam() + 1, db = 0;
        auto uj = [&](std::uint32_t c) {
          ++belepett[c];
          return ++db == megallni;
        };
        l.uj_lezaras();
        for (std::uint32_t a : startlista) l.hozzaad(k.komp(a), uj);
        while (l.terjeszt(uj)) {
        }
        const std::vector<bool> vart = naiv_lezaras(b, fk, start);
        for (std::uint32_t a = 0; a < n; ++a) {
          const std::uint32_t c = k.komp(a);
          EXPECT_EQ(l.benne(c), vart[a]) << "case " << eset << " round " << kor << ", attribute " << a;
          EXPECT_EQ(belepett[c], vart[a] ? 1 : 0)
              << "case " << eset << " round " << kor << ", attribute " << a;
        }
      }
    }
  }
}

}  // namespace
}  // namespace megorzes
