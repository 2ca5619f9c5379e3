/*
 * Checks how a dependency line is split into left and right name lists, printed back, read by
 * index, compared and counted. Most tests build their objects through olvasva, which feeds one
 * line to a new fugg, then compare the lists with listava or the printed text with kiirva. No
 * object is shared, so the tests can run in any order.
 */
#include "model/fugg.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/nevlista.h"

namespace megorzes {
namespace {

using teszt::kiirva;
using teszt::listava;

// Starts from a new object because set_fugg with a line appends to the names already there.
fugg olvasva(const std::string& sor) {
  fugg f;
  f.set_fugg(sor);
  return f;
}

TEST(Fugg, LineSyntaxParsesAndPrintsBack) {
  struct Eset {
    std::string sor;
    std::vector<std::string> bal, jobb;
    std::string kiirva;
  };
  // The first dash ends the left side and the character after it is dropped whatever it is, so
  // A-B-C gives A and -C. A left name is stored only once a comma or that dash closes it: A,B
  // keeps A and loses B. The last row passes its length because a zero byte would otherwise cut
  // the literal short.
  const Eset esetek[] = {
      {"A,B->C,D", {"A", "B"}, {"C", "D"}, "A,B->C,D"},
      {"AB->CD,EF", {"AB"}, {"CD", "EF"}, "AB->CD,EF"},
      {"A, B -> C", {"A", " B "}, {" C"}, "A, B -> C"},
      {"B,A,A->C", {"B", "A", "A"}, {"C"}, "B,A,A->C"},
      {"A-xC", {"A"}, {"C"}, "A->C"},
      {"A-,B", {"A"}, {"B"}, "A->B"},
      {"A->B->C", {"A"}, {"B->C"}, "A->B->C"},
      {"A-B-C", {"A"}, {"-C"}, "A->-C"},
      {"A,,B->C", {"A", "", "B"}, {"C"}, "A,,B->C"},
      {",A->B", {"", "A"}, {"B"}, ",A->B"},
      {"A,->B", {"A", ""}, {"B"}, "A,->B"},
      {"->B", {""}, {"B"}, "->B"},
      {"A->", {"A"}, {}, "A->"},
      {"A-", {"A"}, {}, "A->"},
      {"A->,B", {"A"}, {"", "B"}, "A->,B"},
      {"A->B,", {"A"}, {"B", ""}, "A->B,"},
      {"A->,", {"A"}, {"", ""}, "A->,"},
      {"A,B", {"A"}, {}, "A->"},
      {"A", {}, {}, "->"},
      {"", {}, {}, "->"},
      {"-", {""}, {}, "->"},
      {"->", {""}, {}, "->"},
      {"-->", {""}, {">"}, "->>"},
      {std::string("\xE9\0->\r", 5), {std::string("\xE9\0", 2)}, {"\r"}, std::string("\xE9\0->\r", 5)},
  };
  for (const Eset& e : esetek) {
    const fugg f = olvasva(e.sor);
    EXPECT_EQ(f.get_fugg_b_list(), listava(e.bal)) << e.sor;
    EXPECT_EQ(f.get_fugg_j_list(), listava(e.jobb)) << e.sor;
    EXPECT_EQ(f.get_fugg_e(), 0);
    EXPECT_EQ(kiirva(f), e.kiirva);
    EXPECT_EQ(f.get_bal_size(), static_cast<std::int64_t>(e.bal.size()));
  }
}

TEST(Fugg, IndexedGetters) {
  const fugg f = olvasva("A,B->C");
  EXPECT_EQ(f.get_fugg_b(0), "A");
  EXPECT_EQ(f.get_fugg_b(1), "B");
  // A negative index yields the first name, while one past the end yields an empty string.
  EXPECT_EQ(f.get_fugg_b(-1), "A");
  EXPECT_EQ(f.get_fugg_j(0), "C");
  EXPECT_EQ(f.get_fugg_b(2), "");
  EXPECT_EQ(f.get_fugg_j(7), "");
  EXPECT_EQ(olvasva("A->").get_fugg_j(0), "");
  EXPECT_EQ(fugg().get_fugg_b(0), "");
}

TEST(Fugg, LineFormAppendsWhileListFormReplaces) {
  fugg f = olvasva("A->B");
  f.set_ert(4);
  // The names go behind the old ones, yet the counter falls from 4 to 0.
  f.set_fugg("C->D");
  EXPECT_EQ(kiirva(f), "A,C->B,D");
  EXPECT_EQ(f.get_fugg_e(), 0);

  fugg g = olvasva("X->Y");
  g.set_fugg(listava({"A"}), listava({"B"}), 5);
  EXPECT_EQ(kiirva(g), "A->B");
  EXPECT_EQ(g.get_fugg_e(), 5);
}

TEST(Fugg, CounterOperations) {
  fugg f;
  f.set_ert(2);
  f.erteket_csokkent();
  f.erteket_csokkent();
  EXPECT_EQ(f.get_fugg_e(), 0);
  // The counter has no floor at zero.
  f.erteket_csokkent();
  EXPECT_EQ(f.get_fugg_e(), -1);
  f.erteket_novel();
  EXPECT_EQ(f.get_fugg_e(), 0);
}

TEST(Fugg, EqualityComparesBothListsAndCounter) {
  EXPECT_EQ(olvasva("A,B->C"), olvasva("A,B->C"));
  EXPECT_NE(olvasva("A,B->C"), olvasva("B,A->C"));
  EXPECT_NE(olvasva("A->B"), olvasva("A,A->B"));
  // The trailing comma adds an empty right name, which counts in the comparison.
  EXPECT_NE(olvasva("A->B"), olvasva("A->B,"));
  fugg egyes = olvasva("A->B");
  egyes.set_ert(1);
  EXPECT_NE(olvasva("A->B"), egyes);
  fugg masolat;
  masolat.set_fugg(egyes.get_fugg_b_list(), egyes.get_fugg_j_list(), egyes.get_fugg_e());
  EXPECT_EQ(masolat, egyes);
}

TEST(Fugg, FuggKiWritesDependenciesBackToBack) {
  testing::internal::CaptureStdout();
  fugg_ki({olvasva("A->B"), olvasva("C,D->")});
  // Only one newline is written, after the last dependency.
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "A->BC,D->\n");
}

}  // namespace
}  // namespace megorzes
