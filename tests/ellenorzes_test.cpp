// The input checks: a table of inputs with the findings expected (kind,
// line, column, suggestion); no finding on inputs that mean what they say
// (the bundled examples, every benchmark family at small sizes, random clean
// inputs in both encodings); fixing gives no findings; at most so many
// findings of a kind; the rewrites keep line ends; and the encoding the
// checks share with the report agrees with the names the program reads.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "ellenorzes/bemenet_kodolasa.h"
#include "ellenorzes/ellenorzo.h"
#include "ellenorzes/javitas.h"
#include "ellenorzes/uzenetek.h"
#include "generator.h"
#include "io/kodolas.h"
#include "io/sor_olvaso.h"
#include "report/beolvasas.h"
#include "support/lathato.h"
#include "support/tiszta_bemenet.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

using teszt::lathato;

// A finding as the table writes it: "kind line:column => suggestion" with
// its line feeds as \n, the suggestion left out when there is none.
std::string leir(const eszrevetel& e) {
  std::string s =
      std::string(fajta_azonosito(e.f)) + " " + std::to_string(e.sor) + ":" + std::to_string(e.oszlop);
  if (!e.javaslat) return s;
  s += " => ";
  for (const char c : *e.javaslat) s += c == '\n' ? std::string("\\n") : std::string(1, c);
  return s;
}

std::vector<std::string> leirva(const std::vector<eszrevetel>& ek) {
  std::vector<std::string> ki;
  ki.reserve(ek.size());
  for (const eszrevetel& e : ek) ki.push_back(leir(e));
  return ki;
}

struct eset {
  const char* nev;
  std::string bemenet;
  std::vector<std::string> vart;
  bool javitva_tiszta;  // applying the suggestions leaves no finding
};

TEST(Ellenorzes, FindingsOfEachKind) {
  const eset esetek[] = {
      {"blanks around names",
       "A, B\nB,C\n\nA -> B\nC->A ,B\n",
       {"blank_around_name 1:3 => A,B", "blank_around_name 4:2 => A->B", "blank_around_name 5:5 => C->A,B"},
       true},
      {"a blank inside a name is a name", "Vezeték név,Kor\n\nKor->Vezeték név\n", {}, true},
      {"arrow look-alikes",
       "A,B\n\nA\xE2\x86\x92"
       "B\nA\xE2\x87\x92"
       "B\nA=>B\nA\xE2\x88\x92>B\nA- >B\nA-->B\nA>B\nA-B\n",
       {"arrow_lookalike 3:2 => A->B", "arrow_lookalike 4:2 => A->B", "arrow_lookalike 5:2 => A->B",
        "arrow_lookalike 6:2 => A->B", "arrow_lookalike 7:2 => A->B", "arrow_lookalike 8:2 => A->B",
        "arrow_lookalike 9:2 => A->B", "arrow_lookalike 10:2 => A->B"},
       true},
      {"no arrow at all", "A,B\n\nAB\nA,B\n", {"no_arrow 3:0", "no_arrow 4:0"}, false},
      {"the empty line between the sections is missing",
       "A,B\nB,C\nA->B\nB->C\n",
       {"arrow_in_decomposition 3:2 => \\nA->B"},
       true},
      {"missing, with a blank-only line where it should be",
       "A,B\n  \nA->B\n",
       {"empty_name 2:1 => ", "arrow_in_decomposition 3:2 => \\nA->B"},
       true},
      {"missing, and an empty line later among the dependencies",
       "A,B\nA->B\n\nB->C\n",
       {"arrow_in_decomposition 2:2 => \\nA->B", "arrow_in_decomposition 3:0 => "},
       true},
      {"dependencies first: no fix",
       "A->B\nB->C\n",
       {"arrow_in_decomposition 1:2", "no_dependencies 2:0", "arrow_in_decomposition 2:2"},
       false},
      {"an arrow between sub-schemas: no fix",
       "A,B\nA->B\nC,D\n\nC->D\n",
       {"arrow_in_decomposition 2:2"},
       false},
      {"relation notation",
       "R1(A,B)\nR2 = B,C\nS: {C,D}\n{D,E}\nR1(A,B), R2(B,C)\n\n{A}->(B)\n",
       {"relation_syntax 1:1 => A,B", "relation_syntax 2:1 => B,C", "relation_syntax 3:1 => C,D",
        "relation_syntax 4:1 => D,E", "relation_syntax 5:1 => A,B\\nB,C", "relation_syntax 7:1 => A->B"},
       true},
      {"names with brackets are names", "Ár (Ft),Price (USD)\n\nÁr (Ft)->Price (USD)\n", {}, true},
      {"byte order mark",
       "\xEF\xBB\xBF"
       "A,B\n\nA->B\n",
       {"byte_order_mark 1:1 => A,B"},
       true},
      {"byte order mark alone on its line", "\xEF\xBB\xBF\nA,B\n\nA->B\n", {"byte_order_mark 1:1 => "}, true},
      {"control bytes",
       std::string("A,B\r\r\nB\0,C\x1B\n\nA->B\n", 18),
       {"control_byte 1:4 => A,B", "control_byte 2:2 => B,C"},
       true},
      {"carriage returns as line ends",
       "A,B\rB,C\r\rA->B\rB->C\r",
       {"no_dependencies 1:0", "control_byte 1:4 => A,B\\nB,C\\n\\nA->B\\nB->C"},
       true},
      // Until its carriage returns are line breaks the sections are not
      // known: other lines get no suggestion yet.
      {"carriage returns and a blank",
       "A,B\rB,C\n\nA ->B\n",
       {"control_byte 1:4 => A,B\\nB,C", "blank_around_name 3:2"},
       false},
      {"UTF-16 byte order mark",
       "\xFF\xFE"
       "A,B\n\nA->B\n",
       {"byte_order_mark 1:1 => A,B"},
       true},
      {"repeated and empty names",
       "A,A,B,,\n,C\n\nA,A->B\nA,->B\n",
       {"duplicate_name 1:3 => A,B", "empty_name 1:7 => A,B", "empty_name 2:1 => C",
        "duplicate_name 4:3 => A->B", "empty_name 5:2 => A->B"},
       true},
      {"empty sides: no fix",
       "A,B\n\n->B\nA->\nA ->,\n",
       {"empty_side 3:1", "empty_side 4:2", "blank_around_name 5:2", "empty_side 5:3"},
       false},
      {"a hyphen in a left-side name",
       "Szül-dátum,Név\n\nSzül-dátum->Név\nNév->Szül-dátum\n",
       {"dash_in_name 3:5"},
       false},
      {"several dependencies on one line",
       "A,B,C,D,E\n\nA->B->C\nA->B, C->D; D->E\n",
       {"several_arrows 3:5 => A->B\\nB->C", "blank_around_name 4:6 => A->B\\nC->D\\nD->E",
        "several_arrows 4:8 => A->B\\nC->D\\nD->E"},
       true},
      {"dependencies after the empty line that ends them",
       "A,B\n\nA->B\n\nB->C\n\n\nC->D\n",
       {"unread_text 4:0 => ", "unread_text 6:0 => ", "unread_text 7:0 => "},
       true},
      {"text that is never read", "A,B\n\nA->B\n\nnotes\nmore notes\n", {"unread_text 5:0"}, false},
      {"an empty line first", "\nA,B\nB,C\n\nA->B\n", {"leading_empty_line 1:0 => "}, true},
      {"an empty line first and no sub-schema below", "\nA->B\n", {"leading_empty_line 1:0"}, false},
      {"empty input", "", {"empty_input 1:0"}, false},
      {"only empty lines", "\n\n", {"empty_input 1:0"}, false},
      {"no dependencies", "A,B\nB,C\n", {"no_dependencies 2:0"}, false},
      {"no dependencies after the empty line", "A,B\n\n", {"no_dependencies 2:0"}, false},
      {"run together among one-letter names",
       "A,B,C\nAB,C\nA B;C\n\nAB->C\n",
       {"run_together 2:1 => A,B,C", "run_together 3:1 => A,B,C", "run_together 5:1 => A,B->C"},
       true},
      {"several letters are a name when another name is a word", "AB,C\nVáros,C\n\nAB->C\n", {}, true},
      {"blank-only line among the dependencies", "A,B\n\nA->B\n   \nB->A\n", {"empty_name 4:1 => "}, true},
      {"columns count characters", "Ő,Ű\n\nŐ ->Ű\n", {"blank_around_name 3:2 => Ő->Ű"}, true},
      {"columns count Windows-1250 bytes",
       "\xD5,\xDB\n\n\xD5 ->\xDB\n",
       {"blank_around_name 3:2 => Ő->Ű"},
       true},
      {"a UTF-8 arrow in a Windows-1250 input is bytes",
       "\xD5,B\n\n\xD5\xE2\x86\x92"
       "B\n",
       {"no_arrow 3:0"},
       false},
      {"CR LF line ends are clean", "A,B\r\nB,C\r\n\r\nA->B\r\n", {}, true},
      {"names that differ only in case: the sub-schemas' spelling is meant",
       "Nev,Cim\nCim,Varos\n\nnev->cim\ncim->varos\n",
       {"case_variant 4:1 => Nev->Cim", "case_variant 5:1 => Cim->Varos"},
       true},
      {"both spellings in the sub-schemas: the one written more often",
       "A,b\nB,C\n\nB->C\nb->A\nB->A\n",
       {"case_variant 1:3 => A,B", "case_variant 5:1 => B->A"},
       true},
      {"as often, both in the sub-schemas: no suggestion",
       "Ab,C\nAB,C\n\nC->Ab\nC->AB\n",
       {"case_variant 2:1", "case_variant 5:4"},
       false},
      {"Hungarian letters have a case too", "ŐR,Év\n\nőr->év\n", {"case_variant 3:1 => ŐR->Év"}, true},
      {"no letters, no case", "1,2\n\n1->2\n", {}, true},
      {"comma look-alikes",
       "A\xEF\xBC\x8C"
       "B\nB\xE3\x80\x81"
       "C\n\nA\xEF\xB9\x90"
       "B->C\n",
       {"comma_lookalike 1:2 => A,B", "comma_lookalike 2:2 => B,C", "comma_lookalike 4:2 => A,B->C"},
       true},
      {"a tab at the edge of a name",
       "A,B\t\nB,C\n\nA->\tB\n",
       {"blank_around_name 1:4 => A,B", "blank_around_name 4:4 => A->B"},
       true},
  };
  for (const eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    const std::vector<eszrevetel> ek = ellenoriz(e.bemenet);
    EXPECT_EQ(leirva(ek), e.vart);
    std::map<std::size_t, std::string> javaslat;
    for (const eszrevetel& f : ek) {
      EXPECT_FALSE(f.uzenet_hu.empty());
      EXPECT_FALSE(f.uzenet_en.empty());
      EXPECT_EQ(f.s == sulyossag::tipp, f.f == fajta::egybeirt_nevek);
      if (f.javaslat) {
        const auto [it, uj] = javaslat.emplace(f.sor, *f.javaslat);
        EXPECT_EQ(it->second, *f.javaslat) << "one suggestion per line";
      }
    }
    if (!e.javitva_tiszta) continue;
    const std::string javitott = javit(e.bemenet);
    EXPECT_EQ(leirva(ellenoriz(javitott)), std::vector<std::string>()) << lathato(javitott);
    EXPECT_EQ(javitott, javaslatokat_alkalmaz(bemenet_szovege(e.bemenet, utf8_bemenet(e.bemenet)), ek));
  }
}

// The case rewrite and the line's other rewrites make one suggestion: the
// line with all of them applied. Applying every suggestion leaves nothing to
// find but names whose spelling meant nothing tells, and applying them again
// changes nothing.
TEST(Ellenorzes, CaseRewriteComposesWithTheLinesOtherRewrites) {
  struct kis_nagy_eset {
    const char* nev;
    std::string bemenet;
    std::vector<std::string> vart;
    std::string javitott;
    std::vector<std::string> maradek;  // the findings of the fixed text: none with a suggestion
  };
  const kis_nagy_eset esetek[] = {
      // Names run together are told by the names as the suggestions write
      // them: once "b" is "B", every one-letter name is upper case and "CA"
      // is two of them.
      {"run together only once the case is fixed",
       "A,B,CA\nb,D\n\nA->B\nB->D\n",
       {"run_together 1:5 => A,B,C", "case_variant 2:1 => B,D"},
       "A,B,C\nB,D\n\nA->B\nB->D\n",
       {}},
      // ... and the other way: once "B" is "b", "BA" is no longer two names
      // (B is none), so it is not split into a "B" that the case check
      // would flag next time.
      {"not run together once the case is fixed",
       "A,b\n\nA->BA\nBA->B\n",
       {"case_variant 4:5 => BA->b"},
       "A,b\n\nA->BA\nBA->b\n",
       {}},
      {"case and run together on one line",
       "A,B,C\nAB,c\n\nA->B\nB->C\n",
       {"run_together 2:1 => A,B,C", "case_variant 2:4 => A,B,C"},
       "A,B,C\nA,B,C\n\nA->B\nB->C\n",
       {}},
      {"case and a blank",
       "Nev,Cim\n\n nev->Cim\n",
       {"blank_around_name 3:1 => Nev->Cim", "case_variant 3:2 => Nev->Cim"},
       "Nev,Cim\n\nNev->Cim\n",
       {}},
      {"case and an arrow look-alike",
       "Nev,Cim\n\nnev\xE2\x86\x92"
       "Cim\n",
       {"case_variant 3:1 => Nev->Cim", "arrow_lookalike 3:4 => Nev->Cim"},
       "Nev,Cim\n\nNev->Cim\n",
       {}},
      {"case and a comma look-alike",
       "Nev\xEF\xBC\x8C"
       "cim\nCim,Varos\n\nNev->Cim\n",
       {"comma_lookalike 1:4 => Nev,Cim", "case_variant 1:5 => Nev,Cim"},
       "Nev,Cim\nCim,Varos\n\nNev->Cim\n",
       {}},
      {"case and relation notation",
       "R1(Nev,Cim)\nR2(cim,Varos)\n\nNev->Cim\n",
       {"relation_syntax 1:1 => Nev,Cim", "relation_syntax 2:1 => Cim,Varos",
        "case_variant 2:4 => Cim,Varos"},
       "Nev,Cim\nCim,Varos\n\nNev->Cim\n",
       {}},
      {"case makes a name repeated",
       "Nev,Cim\nCim,nev,Nev\n\nNev->Cim\n",
       {"case_variant 2:5 => Cim,Nev"},
       "Nev,Cim\nCim,Nev\n\nNev->Cim\n",
       {}},
      {"case and several arrows",
       "Nev,Cim\n\nnev->cim->Nev\n",
       {"case_variant 3:1 => Nev->Cim\\nCim->Nev", "several_arrows 3:9 => Nev->Cim\\nCim->Nev"},
       "Nev,Cim\n\nNev->Cim\nCim->Nev\n",
       {}},
      // A spelling is counted once a list, as the fixed list holds it: "B"
      // and "b" stay as often as each other once "B,B" is "B".
      {"counted once a list",
       "A,B\nb,C\n\nA,B,B->C\nb->A\n",
       {"case_variant 2:1", "duplicate_name 4:5 => A,B->C", "case_variant 5:1"},
       "A,B\nb,C\n\nA,B->C\nb->A\n",
       {"case_variant 2:1", "case_variant 5:1"}},
      // The letters of the name as the case rewrite writes it.
      {"split after the case rewrite",
       "AB,C\n\nC->ab\n",
       {"run_together 1:1 => A,B,C", "run_together 3:4 => C->A,B", "case_variant 3:4 => C->A,B"},
       "A,B,C\n\nC->A,B\n",
       {}},
      // A letter that is a name in both cases, neither meant, is not split
      // off: which of the two it is is not known.
      {"not split into a letter of either case",
       "A,B,C\nb,D\n\nAB->D\nB->b\n",
       {"case_variant 2:1", "case_variant 5:4"},
       "A,B,C\nb,D\n\nAB->D\nB->b\n",
       {"case_variant 2:1", "case_variant 5:4"}},
      // One finding a line: the spelling the rewrite fixes, not the one
      // before it that nothing tells.
      {"the fixed spelling is the one named",
       "Nev,A\nCim,a\n\na,nev->A\n",
       {"case_variant 2:5", "case_variant 4:3 => a,Nev->A"},
       "Nev,A\nCim,a\n\na,Nev->A\n",
       {"case_variant 2:5", "case_variant 4:1"}},
  };
  for (const kis_nagy_eset& e : esetek) {
    SCOPED_TRACE(e.nev);
    EXPECT_EQ(leirva(ellenoriz(e.bemenet)), e.vart);
    const std::string javitott = javit(e.bemenet);
    EXPECT_EQ(javitott, e.javitott) << lathato(javitott);
    EXPECT_EQ(leirva(ellenoriz(javitott)), e.maradek) << lathato(javitott);
    EXPECT_EQ(javit(javitott), javitott);
  }
}

TEST(Ellenorzes, MessagesNameTheTabAndBothSpellings) {
  const std::vector<eszrevetel> ek = ellenoriz("Nev,Cim\t\nCim,X\n\nnev->Cim\n");
  ASSERT_EQ(ek.size(), 2U);
  EXPECT_EQ(ek[0].uzenet_hu,
            "Tabulátor a név szélén: „Cim\t”. A program a név részének veszi, így ez más név, mint „Cim”.");
  EXPECT_EQ(ek[0].uzenet_en,
            "A tab at the edge of a name: “Cim\t”. The program keeps it as part of the name, "
            "so this is not the same name as “Cim”.");
  EXPECT_EQ(ek[1].uzenet_hu,
            "„nev” és „Nev” (az 1. sorban) csak kis- és nagybetűben tér el: a program két különböző névnek "
            "olvassa. A javaslat „Nev” írásmódra cseréli, mert a részsémák így írják.");
  EXPECT_EQ(ek[1].uzenet_en,
            "“nev” and “Nev” (on line 1) differ only in letter case: the program reads them as two different "
            "names. The suggestion writes it “Nev”, as the sub-schemas spell it.");
}

TEST(Ellenorzes, MessagesNameWhatTheyMean) {
  const std::vector<eszrevetel> ek = ellenoriz("A, B\n\nA=>B\n");
  ASSERT_EQ(ek.size(), 2U);
  EXPECT_EQ(ek[0].uzenet_hu,
            "Szóköz a név szélén: „ B”. A program a név részének veszi, így ez más név, mint „B”.");
  EXPECT_EQ(
      ek[0].uzenet_en,
      "A blank at the edge of a name: “ B”. The program keeps it as part of the name, so this is not the "
      "same name as “B”.");
  EXPECT_NE(ek[1].uzenet_hu.find("„=>”"), std::string::npos);
  EXPECT_NE(ek[1].uzenet_en.find("“=>”"), std::string::npos);
  // The Hungarian article before a number: "az" where its name begins with
  // a vowel.
  const std::map<std::size_t, const char*> nevelok = {
      {1, "az"},   {2, "a"},     {5, "az"},   {10, "a"},    {15, "a"},     {50, "az"},     {100, "a"},
      {500, "az"}, {1000, "az"}, {2000, "a"}, {5000, "az"}, {100000, "a"}, {1000000, "az"}};
  for (const auto& [n, v] : nevelok) EXPECT_STREQ(nevelo(n), v) << n;
}

std::string fajl(const std::filesystem::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

TEST(Ellenorzes, BundledExamplesAreClean) {
  int db = 0;
  for (const auto& e : std::filesystem::directory_iterator(MEGORZES_EXAMPLES)) {
    EXPECT_EQ(leirva(ellenoriz(fajl(e.path()))), std::vector<std::string>()) << e.path();
    ++db;
  }
  EXPECT_GE(db, 5);
}

TEST(Ellenorzes, BenchmarkFamiliesAreClean) {
  for (int i = 0; i < bench::kCsaladSzam; ++i) {
    const bench::csalad c = bench::csalad_sorszam(i);
    for (int fok = 0; fok < std::min(2, bench::letra_hossz(c)); ++fok) {
      for (std::uint32_t mag = 1; mag <= 3; ++mag) {
        const std::vector<eszrevetel> ek = ellenoriz(bench::general(c, fok, mag));
        if (c == bench::csalad::kozpont_ures) {
          // This family holds one line without an arrow on purpose: that
          // line, and nothing else, is found.
          ASSERT_EQ(ek.size(), 1U) << fok << " " << mag;
          EXPECT_EQ(ek[0].f, fajta::nincs_nyil);
          continue;
        }
        EXPECT_EQ(leirva(ek), std::vector<std::string>()) << bench::csalad_nev(c) << " " << fok << " " << mag;
      }
    }
  }
}

TEST(Ellenorzes, RandomCleanInputsAreClean) {
  teszt::veletlen v(1515);
  for (int i = 0; i < 3000 && !::testing::Test::HasFailure(); ++i) {
    const std::string be = teszt::tiszta_bemenet(v);
    EXPECT_EQ(leirva(ellenoriz(be)), std::vector<std::string>()) << lathato(be);
    EXPECT_EQ(javit(be), bemenet_szovege(be, utf8_bemenet(be)));
  }
}

TEST(Ellenorzes, ListsAtMostSoManyOfAKindAndFixesThemAll) {
  std::string be = "A,B\n\n";
  for (int i = 0; i < 1000; ++i) be += "A ->B\n";
  const std::vector<eszrevetel> ek = ellenoriz(be, 20);
  ASSERT_EQ(ek.size(), 20U);
  EXPECT_EQ(ek.back().sor, 22U);
  EXPECT_NE(ek.back().uzenet_en.find("(and 980 more like this)"), std::string::npos) << ek.back().uzenet_en;
  EXPECT_NE(ek.back().uzenet_hu.find("(és még 980 ilyen)"), std::string::npos) << ek.back().uzenet_hu;
  EXPECT_EQ(ek[18].uzenet_en.find("more"), std::string::npos);
  const std::string javitott = javit(be);
  EXPECT_TRUE(ellenoriz(javitott).empty());
  EXPECT_EQ(javitott.find(' '), std::string::npos);
}

TEST(Ellenorzes, RewritesKeepLineEnds) {
  struct alkalmazas {
    const char* szoveg;
    std::vector<sor_javitas> javitasok;
    const char* vart;
  };
  const alkalmazas esetek[] = {
      {"A\r\nB\r\nC", {{2, "X\nY"}}, "A\r\nX\r\nY\r\nC"},
      {"A\nB\nC", {{3, ""}}, "A\nB\n"},
      {"A\nB\nC\n", {{1, ""}, {3, "\nZ"}}, "B\n\nZ\n"},
      {"A\nB\r", {{2, "Q"}}, "A\nQ\r"},
      {"A\n\nB\n", {{2, ""}}, "A\nB\n"},
      {"A\n", {{5, "X"}}, "A\n"},
  };
  for (const alkalmazas& a : esetek)
    EXPECT_EQ(javitasokat_alkalmaz(a.szoveg, a.javitasok), a.vart) << a.szoveg;
}

// The encoding decision reads line by line what the report used to read off
// the names: every line of both sections valid UTF-8, and every name the
// program reads valid UTF-8 (the byte after a "-" is skipped even when it
// starts a character).
TEST(Ellenorzes, EncodingAgreesWithTheNamesTheProgramReads) {
  const std::vector<std::string> darabok = {"A",  ",",    "-",    ">",        "\n",
                                            "\n", "\xC5", "\x91", "\xC5\x91", "\xE9"};
  teszt::veletlen v(8);
  int cp1250 = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string be;
    for (std::uint32_t n = v.alatt(14); n > 0; --n) be += v.egy(darabok);
    bemenet_epito epito;
    sor_olvaso o(be);
    bool sorok = true;
    struct figyelo {
      sor_olvaso& o;
      bool& jo;
      bool kovetkezo(std::string_view& s) {
        if (!o.kovetkezo(s)) return false;
        jo = jo && ervenyes_utf8(s);
        return true;
      }
    } f{o, sorok};
    epito.szakaszok(f);
    const bemenet b = epito.kesz();
    bool nevek = true;
    for (std::uint32_t id = 0; id < b.nevek.size(); ++id) nevek = nevek && ervenyes_utf8(b.nevek.nev(id));
    const bool vart = sorok && nevek;
    ASSERT_EQ(utf8_bemenet(be), vart) << lathato(be);
    ASSERT_EQ(beolvas_bajtokbol(be).utf8, vart) << lathato(be);
    cp1250 += vart ? 0 : 1;
  }
  EXPECT_GT(cp1250, 2000);
}

TEST(Ellenorzes, DecodedTextAndBinary) {
  EXPECT_EQ(bemenet_szovege("\xF5,B\r\n\n\xF5->B\n", false), "ő,B\r\n\nő->B\n");
  // A UTF-8 input whose unread part is not UTF-8: that part byte by byte.
  EXPECT_EQ(bemenet_szovege("ő\n\nő->B\n\n\xF5\n", true), "ő\n\nő->B\n\nő\n");
  EXPECT_FALSE(binaris("A,B\r\n\x1A"));
  EXPECT_TRUE(binaris(std::string("A\0B", 3)));
}

}  // namespace
}  // namespace megorzes
