// The lossless-join chase against a naive chase written plainly (every
// dependency against every pair of rows, until a full pass changes nothing),
// its recorded steps replayed against the same, against the rule for two
// sub-schemas, and on textbook cases.
#include "engine/tabla_kovetes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "definitional_checker.h"
#include "engine/kulcs_reszsema.h"
#include "report/elemzes.h"
#include "support/nevlista.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using teszt::fuggoseg;
using teszt::nevsor;

struct feladat {
  std::vector<nevsor> reszek;
  std::vector<fuggoseg> F;
};

bemenet epit(const feladat& f) {
  bemenet_epito e;
  for (const nevsor& r : f.reszek) e.dekomp_lista(r);
  for (const fuggoseg& d : f.F) e.fugg_lista(d.bal, d.jobb);
  return e.kesz();
}

// The standard tableau on names: symbol 0 is distinguished, any other value
// a nondistinguished symbol, each its own. Columns in name order.
std::vector<std::vector<int>> kezdo_tabla(const feladat& f, std::vector<std::string>& oszlopok) {
  std::set<std::string> u;
  for (const nevsor& r : f.reszek) u.insert(r.begin(), r.end());
  for (const fuggoseg& d : f.F) {
    u.insert(d.bal.begin(), d.bal.end());
    u.insert(d.jobb.begin(), d.jobb.end());
  }
  oszlopok.assign(u.begin(), u.end());
  std::vector<std::vector<int>> t(f.reszek.size(), std::vector<int>(oszlopok.size()));
  int kovetkezo = 1;
  for (std::size_t i = 0; i < t.size(); ++i) {
    for (std::size_t j = 0; j < oszlopok.size(); ++j) {
      const bool benne = std::find(f.reszek[i].begin(), f.reszek[i].end(), oszlopok[j]) != f.reszek[i].end();
      t[i][j] = benne ? 0 : kovetkezo++;
    }
  }
  return t;
}

// Makes the symbols of rows r and s in column j one: every occurrence of the
// larger becomes the smaller (so the distinguished 0 stays).
void egyenlove(std::vector<std::vector<int>>& t, std::size_t r, std::size_t s, std::size_t j) {
  const int regi = std::max(t[r][j], t[s][j]);
  const int uj = std::min(t[r][j], t[s][j]);
  for (auto& sor : t) {
    if (sor[j] == regi) sor[j] = uj;
  }
}

// The naive chase on names. Returns the final tableau, columns in name order.
std::vector<std::vector<int>> naiv_kovetes(const feladat& f, std::vector<std::string>& oszlopok) {
  std::vector<std::vector<int>> t = kezdo_tabla(f, oszlopok);
  const auto oszlop = [&](const std::string& n) {
    return static_cast<std::size_t>(std::lower_bound(oszlopok.begin(), oszlopok.end(), n) - oszlopok.begin());
  };
  bool valtozott = true;
  while (valtozott) {
    valtozott = false;
    for (const fuggoseg& d : f.F) {
      for (std::size_t r = 0; r < t.size(); ++r) {
        for (std::size_t s = 0; s < t.size(); ++s) {
          bool egyezik = true;
          for (const std::string& x : d.bal) egyezik = egyezik && t[r][oszlop(x)] == t[s][oszlop(x)];
          if (!egyezik) continue;
          for (const std::string& y : d.jobb) {
            const std::size_t j = oszlop(y);
            if (t[r][j] == t[s][j]) continue;
            egyenlove(t, r, s, j);
            valtozott = true;
          }
        }
      }
    }
  }
  return t;
}

bool teljes_sora_van(const std::vector<std::vector<int>>& t) {
  return std::any_of(t.begin(), t.end(), [](const std::vector<int>& sor) {
    return std::all_of(sor.begin(), sor.end(), [](int x) { return x == 0; });
  });
}

// The fast chase agrees with the naive one: the verdict, the row it names,
// and which cells of each column hold the same symbol.
void osszevet(const feladat& f, const std::string& leiras) {
  std::vector<std::string> oszlopok;
  const std::vector<std::vector<int>> naiv = naiv_kovetes(f, oszlopok);
  const bemenet b = epit(f);
  ASSERT_EQ(b.nevek.size(), oszlopok.size());
  const bool vart = teljes_sora_van(naiv);

  tabla_kovetes gyors(b);
  EXPECT_EQ(gyors.kovet(false), vart) << leiras;
  if (vart) {
    const std::uint32_t r = gyors.teljes_sor();
    ASSERT_LT(r, naiv.size()) << leiras;
    for (int x : naiv[r]) EXPECT_EQ(x, 0) << leiras << " row " << r;
  }

  tabla_kovetes teljes(b);
  EXPECT_EQ(teljes.kovet(true), vart) << leiras;
  EXPECT_TRUE(teljes.lepesek().empty()) << "steps only when asked for";

  // The recorded steps, replayed on the standard tableau: each is a step of
  // the chase (the rows agree on the dependency's left side, and differ in
  // each column listed, which its right side names), and together they give
  // the naive chase's final tableau.
  tabla_kovetes rogzito(b);
  rogzito.lepeseket_rogzit();
  EXPECT_EQ(rogzito.kovet(true), vart) << leiras;
  std::vector<std::string> kezdo_oszlopok;
  std::vector<std::vector<int>> t = kezdo_tabla(f, kezdo_oszlopok);
  const auto oszlop = [&](const std::string& n) {
    return static_cast<std::size_t>(std::lower_bound(oszlopok.begin(), oszlopok.end(), n) - oszlopok.begin());
  };
  for (const tabla_kovetes::lepes& l : rogzito.lepesek()) {
    ASSERT_LT(l.fugg, f.F.size()) << leiras;
    ASSERT_LT(l.sor1, l.sor2) << leiras;
    ASSERT_LT(l.sor2, t.size()) << leiras;
    const fuggoseg& d = f.F[l.fugg];
    for (const std::string& x : d.bal) {
      ASSERT_EQ(t[l.sor1][oszlop(x)], t[l.sor2][oszlop(x)]) << leiras << " step on " << l.fugg;
    }
    ASSERT_FALSE(l.oszlopok.empty()) << leiras;
    for (const std::uint32_t j : l.oszlopok) {
      const std::string nev(b.nevek.nev(j));
      ASSERT_NE(std::find(d.jobb.begin(), d.jobb.end(), nev), d.jobb.end()) << leiras;
      ASSERT_NE(t[l.sor1][oszlop(nev)], t[l.sor2][oszlop(nev)]) << leiras;
      egyenlove(t, l.sor1, l.sor2, oszlop(nev));
    }
  }
  for (std::size_t j = 0; j < oszlopok.size(); ++j) {
    for (std::size_t r = 0; r < naiv.size(); ++r) {
      for (std::size_t s = 0; s <= r; ++s) {
        EXPECT_EQ(t[r][j] == t[s][j], naiv[r][j] == naiv[s][j])
            << leiras << " replayed, column " << oszlopok[j];
      }
      EXPECT_EQ(t[r][j] == 0, naiv[r][j] == 0) << leiras << " replayed, column " << oszlopok[j];
    }
  }
  for (std::uint32_t j = 0; j < oszlopok.size(); ++j) {
    for (std::uint32_t r = 0; r < naiv.size(); ++r) {
      const auto c = teljes.cella(r, j);
      EXPECT_EQ(c.megkulonboztetett, naiv[r][j] == 0) << leiras << " cell " << r << "," << oszlopok[j];
      for (std::uint32_t s = 0; s < r; ++s) {
        const auto d = teljes.cella(s, j);
        const bool egyenlo = c.megkulonboztetett
                                 ? d.megkulonboztetett
                                 : (c.osztaly != tabla_kovetes::kNincs && c.osztaly == d.osztaly);
        EXPECT_EQ(egyenlo, naiv[r][j] == naiv[s][j])
            << leiras << " rows " << s << "," << r << " " << oszlopok[j];
      }
    }
  }
}

std::string leir(const feladat& f) {
  std::string s;
  for (const nevsor& r : f.reszek) s += teszt::osszefuz(r) + " / ";
  s += "|";
  for (const fuggoseg& d : f.F) s += " " + teszt::osszefuz(d.bal) + "->" + teszt::osszefuz(d.jobb);
  return s;
}

TEST(TablaKovetes, TextbookCases) {
  struct eset {
    const char* nev;
    feladat f;
    bool veszteseg_mentes;
    std::uint32_t sor;  // the row that becomes fully distinguished
  };
  const eset esetek[] = {
      {"lossy pair", {{{"A", "B"}, {"B", "C"}}, {{{"A"}, {"B"}}}}, false, 0},
      {"lossless pair", {{{"A", "B"}, {"B", "C"}}, {{{"B"}, {"C"}}}}, true, 0},
      // C->D first, so the naive passes need two rounds to reach row 0.
      {"three-way in two rounds",
       {{{"A", "B"}, {"B", "C"}, {"C", "D"}}, {{{"C"}, {"D"}}, {{"B"}, {"C"}}}},
       true,
       0},
      {"name in no sub-schema", {{{"A", "B"}, {"B", "C"}}, {{{"B"}, {"C", "D"}}}}, false, 0},
      {"empty left side", {{{"A"}, {"B"}}, {{{}, {"B"}}}}, true, 0},
      {"no dependencies", {{{"A", "B"}, {"A"}}, {}}, true, 0},
      {"no sub-schema", {{}, {{{"A"}, {"B"}}}}, false, 0},
      // Rows 0 and 1 agree on A, so their D symbols (neither distinguished)
      // become one, and that shared symbol then carries C to row 0.
      {"equated nondistinguished symbols",
       {{{"A", "B"}, {"A", "C"}, {"C", "D"}}, {{{"A"}, {"D"}}, {{"D"}, {"C"}}, {{"C"}, {"D"}}}},
       true,
       0},
  };
  for (const eset& e : esetek) {
    const bemenet b = epit(e.f);
    tabla_kovetes k(b);
    EXPECT_EQ(k.kovet(false), e.veszteseg_mentes) << e.nev;
    if (e.veszteseg_mentes) {
      EXPECT_EQ(k.teljes_sor(), e.sor) << e.nev;
    }
    osszevet(e.f, e.nev);
  }
}

feladat veletlen_feladat(teszt::veletlen& v, std::size_t reszek_max, std::uint32_t nevek_max = 7) {
  nevsor abc;
  for (std::uint32_t i = 0; i < nevek_max; ++i) abc.push_back(std::string(1, static_cast<char>('A' + i)));
  const std::uint32_t n = 2 + v.alatt(nevek_max - 1);
  const nevsor nevek(abc.begin(), abc.begin() + n);
  feladat f;
  const std::uint32_t r = 1 + v.alatt(static_cast<std::uint32_t>(reszek_max));
  for (std::uint32_t i = 0; i < r; ++i) f.reszek.push_back(v.valaszt(nevek, 1 + v.alatt(n)));
  const std::uint32_t m = v.alatt(nevek_max);
  for (std::uint32_t i = 0; i < m; ++i) {
    fuggoseg d;
    d.bal = v.valaszt(nevek, v.esely(10) ? 0 : 1 + v.alatt(3));
    d.jobb = v.valaszt(nevek, 1 + v.alatt(2));
    if (v.esely(20)) d.bal.push_back(d.bal.empty() ? nevek[0] : d.bal[0]);  // a repeated name
    f.F.push_back(d);
  }
  return f;
}

TEST(TablaKovetes, AgreesWithTheNaiveChaseOnRandomInputs) {
  teszt::veletlen v(teszt::mag(20261215));
  for (int i = 0; i < 3000; ++i) {
    const feladat f = veletlen_feladat(v, 6);
    osszevet(f, leir(f));
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(TablaKovetes, TwoSubSchemasFollowTheIntersectionRule) {
  teszt::veletlen v(teszt::mag(77));
  for (int i = 0; i < 3000; ++i) {
    feladat f = veletlen_feladat(v, 1);
    f.reszek.push_back(v.valaszt(nevsor{"A", "B", "C", "D", "E", "F", "G"}, 1 + v.alatt(5)));
    std::set<std::string> u, r1(f.reszek[0].begin(), f.reszek[0].end()),
        r2(f.reszek[1].begin(), f.reszek[1].end());
    std::set<std::string> metszet;
    for (const std::string& a : r1) {
      if (r2.count(a) != 0) metszet.insert(a);
    }
    u.insert(r1.begin(), r1.end());
    u.insert(r2.begin(), r2.end());
    bool kivul = false;
    for (const fuggoseg& d : f.F) {
      for (const auto* oldal : {&d.bal, &d.jobb}) {
        for (const std::string& a : *oldal) kivul = kivul || u.count(a) == 0;
      }
    }
    const std::set<std::string> z = teszt::lezaras(metszet, f.F);
    const auto tartalmaz = [&](const std::set<std::string>& r) {
      return std::includes(z.begin(), z.end(), r.begin(), r.end());
    };
    const bool vart = !kivul && (tartalmaz(r1) || tartalmaz(r2));
    tabla_kovetes k(epit(f));
    EXPECT_EQ(k.kovet(false), vart) << leir(f);
    if (::testing::Test::HasFailure()) break;
  }
}

// A preserving decomposition is lossless exactly when some sub-schema
// determines every name, and then that sub-schema's row ends fully
// distinguished.
TEST(TablaKovetes, PreservingDecompositionIsLosslessExactlyWithASubSchemaThatDeterminesAll) {
  teszt::veletlen v(teszt::mag(515));
  int orzo = 0;
  for (int i = 0; i < 6000 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = veletlen_feladat(v, 5);
    const bemenet b = epit(f);
    const std::uint32_t k = kulcs_reszsema(b);
    std::uint32_t vart = 0xFFFFFFFFu;  // the first sub-schema whose closure is everything
    for (std::uint32_t r = 0; r < f.reszek.size() && vart == 0xFFFFFFFFu; ++r) {
      if (teszt::lezaras(std::set<std::string>(f.reszek[r].begin(), f.reszek[r].end()), f.F).size() ==
          b.nevek.size()) {
        vart = r;
      }
    }
    ASSERT_EQ(k, vart) << leir(f);
    if (teszt::megorzi_definicio_szerint(f.reszek, f.F) != true) continue;
    ++orzo;
    std::vector<std::string> oszlopok;
    const std::vector<std::vector<int>> naiv = naiv_kovetes(f, oszlopok);
    EXPECT_EQ(teljes_sora_van(naiv), k != 0xFFFFFFFFu) << leir(f);
    if (k != 0xFFFFFFFFu) {
      for (int x : naiv[k]) EXPECT_EQ(x, 0) << leir(f) << " row " << k;
    }
  }
  EXPECT_GT(orzo, 300) << "the random inputs should often be preserving";
}

// A row ends distinguished only in columns its sub-schema determines, so
// without a sub-schema that determines every name the join is lossy. The
// report decides large tableaux by this without a chase.
TEST(TablaKovetes, RowIsDistinguishedOnlyWithinTheClosureOfItsSubSchema) {
  teszt::veletlen v(teszt::mag(4242));
  for (int i = 0; i < 3000 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = veletlen_feladat(v, 6);
    std::vector<std::string> oszlopok;
    const std::vector<std::vector<int>> naiv = naiv_kovetes(f, oszlopok);
    for (std::size_t r = 0; r < naiv.size(); ++r) {
      const std::set<std::string> z =
          teszt::lezaras(std::set<std::string>(f.reszek[r].begin(), f.reszek[r].end()), f.F);
      for (std::size_t j = 0; j < oszlopok.size(); ++j) {
        if (naiv[r][j] == 0) {
          EXPECT_EQ(z.count(oszlopok[j]), 1U) << leir(f) << " row " << r << " " << oszlopok[j];
        }
      }
    }
  }
}

// Tableaux too large to show (more than 12 rows or 16 columns) take the
// report's shortcuts; the verdict and the row it names still agree with the
// naive chase.
TEST(TablaKovetes, LargeTableauVerdictInTheReportAgreesWithTheNaiveChase) {
  teszt::veletlen v(teszt::mag(9001));
  int nagy = 0;
  int veszteseg_mentes = 0;
  for (int i = 0; i < 1500 && !::testing::Test::HasFailure(); ++i) {
    const feladat f = v.esely(50) ? veletlen_feladat(v, 16, 7) : veletlen_feladat(v, 4, 20);
    const bemenet b = epit(f);
    if (f.reszek.size() <= elemzes::kTablaSorok && b.nevek.size() <= elemzes::kTablaOszlopok) continue;
    ++nagy;
    std::vector<std::string> oszlopok;
    const std::vector<std::vector<int>> naiv = naiv_kovetes(f, oszlopok);
    const bool vart = teljes_sora_van(naiv);
    veszteseg_mentes += vart ? 1 : 0;
    const elemzes e = elemez(b, false);
    ASSERT_EQ(e.veszteseg_mentes, vart) << leir(f);
    if (vart) {
      ASSERT_LT(e.teljes_sor, naiv.size()) << leir(f);
      for (int x : naiv[e.teljes_sor]) EXPECT_EQ(x, 0) << leir(f) << " row " << e.teljes_sor;
    } else {
      EXPECT_EQ(e.teljes_sor, elemzes::kNincs) << leir(f);
    }
  }
  EXPECT_GT(nagy, 300) << "the random inputs should often be large";
  EXPECT_GT(veszteseg_mentes, 50) << "and often lossless";
}

}  // namespace
}  // namespace megorzes
