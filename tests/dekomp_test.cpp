/*
 * Tests how dekomp turns comma-separated lines into a sorted list of names, and how that list
 * behaves under indexing, further lines, copying and assignment. The tests fill objects through
 * set_dekomp, which adds to what is already held, and compare get_list with an expected list.
 */
#include "model/dekomp.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/nevlista.h"

namespace megorzes {
namespace {

using teszt::kiirva;
using teszt::listava;

TEST(Dekomp, LineIsSplitAtCommasSortedAndPrintedBack) {
  struct Eset {
    std::string sor;
    std::vector<std::string> lista;
    std::string kiirva;
  };
  // Empty pieces count as names, so "," gives two, yet the empty line gives none. Blanks are kept
  // and sort as bytes, which puts " B" before "A ". The explicit lengths in the last row keep the
  // NUL bytes, at which a plain C string would end.
  const Eset esetek[] = {
      {"A,B,C", {"A", "B", "C"}, "A,B,C"},
      {"C,A,B", {"A", "B", "C"}, "A,B,C"},
      {"B,A,B", {"A", "B", "B"}, "A,B,B"},
      {"A", {"A"}, "A"},
      {"A,,B", {"", "A", "B"}, ",A,B"},
      {",A", {"", "A"}, ",A"},
      {"A,", {"", "A"}, ",A"},
      {",", {"", ""}, ","},
      {" B,A", {" B", "A"}, " B,A"},
      {"A , B", {" B", "A "}, " B,A "},
      {"a,B,AB,A", {"A", "AB", "B", "a"}, "A,AB,B,a"},
      {"", {}, ""},
      {"A->B", {"A->B"}, "A->B"},
      {std::string("\xE9,z,\0", 5), {std::string("\0", 1), "z", "\xE9"}, std::string("\0,z,\xE9", 5)},
  };
  for (const Eset& e : esetek) {
    dekomp d;
    d.set_dekomp(e.sor);
    EXPECT_EQ(d.get_list(), listava(e.lista)) << e.sor;
    EXPECT_EQ(d.get_size(), static_cast<std::int64_t>(e.lista.size()));
    EXPECT_EQ(kiirva(d), e.kiirva);
  }
}

TEST(Dekomp, GetElementCountsFromZeroAndToleratesBadIndexes) {
  dekomp d;
  d.set_dekomp("C,A,B");
  EXPECT_EQ(d.get_element(0), "A");
  EXPECT_EQ(d.get_element(2), "C");
  // A negative index yields the first name, one past the end an empty string.
  EXPECT_EQ(d.get_element(-1), "A");
  EXPECT_EQ(d.get_element(3), "");
  EXPECT_EQ(dekomp().get_element(0), "");
}

TEST(Dekomp, SecondLineIsAddedAndEverythingResorted) {
  dekomp d;
  d.set_dekomp("C,A");
  // B belongs between the names already held, so merely appending it would fail.
  d.set_dekomp("B");
  EXPECT_EQ(d.get_list(), listava({"A", "B", "C"}));
  dekomp e;
  e.set_dekomp("A");
  e.set_dekomp("A");
  EXPECT_EQ(e.get_list(), listava({"A", "A"}));
}

// A copy and its original are changed after the copy and both are checked;
// then assignment over a sub-schema that had names, and onto itself.
TEST(Dekomp, CopiesAndAssignmentsKeepTheirOwnNames) {
  dekomp d;
  d.set_dekomp("B,A,B");
  dekomp masolat = d;
  // With shared storage, Z would turn up in d or C in masolat.
  masolat.set_dekomp("Z");
  d.set_dekomp("C");
  EXPECT_EQ(d.get_list(), listava({"A", "B", "B", "C"}));
  EXPECT_EQ(masolat.get_list(), listava({"A", "B", "B", "Z"}));

  dekomp hozzarendelt;
  hozzarendelt.set_dekomp("Q,R");
  // Q and R must vanish: assignment replaces the names where set_dekomp would add to them.
  hozzarendelt = d;
  d.set_dekomp("D");
  EXPECT_EQ(hozzarendelt.get_list(), listava({"A", "B", "B", "C"}));
  EXPECT_EQ(d.get_list(), listava({"A", "B", "B", "C", "D"}));

  const dekomp& ugyanaz = d;
  // ugyanaz is d itself, so an assignment that emptied its target before copying would lose all
  // five names.
  d = ugyanaz;
  EXPECT_EQ(d.get_list(), listava({"A", "B", "B", "C", "D"}));
  EXPECT_EQ(kiirva(d), "A,B,B,C,D");
}

}  // namespace
}  // namespace megorzes
