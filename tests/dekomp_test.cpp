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
  EXPECT_EQ(d.get_element(-1), "A");
  EXPECT_EQ(d.get_element(3), "");
  EXPECT_EQ(dekomp().get_element(0), "");
}

TEST(Dekomp, SecondLineIsAddedAndEverythingResorted) {
  dekomp d;
  d.set_dekomp("C,A");
  d.set_dekomp("B");
  EXPECT_EQ(d.get_list(), listava({"A", "B", "C"}));
  dekomp e;
  e.set_dekomp("A");
  e.set_dekomp("A");
  EXPECT_EQ(e.get_list(), listava({"A", "A"}));
}

TEST(Dekomp, CopiesAreIndependent) {
  dekomp d;
  d.set_dekomp("B,A,B");
  attr_lista masolat = d.get_list();
  masolat.push_back("X");
  dekomp e = d;
  e.set_dekomp("Z");
  EXPECT_EQ(d.get_size(), 3);
  EXPECT_EQ(e.get_size(), 4);
}

}  // namespace
}  // namespace megorzes
