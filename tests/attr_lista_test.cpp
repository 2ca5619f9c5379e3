#include "model/attr_lista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_util.h"

namespace megorzes {
namespace {

using Nevek = std::vector<std::string>;

TEST(AttrLista, NameOrderingIsByUnsignedBytesWithPrefixFirst) {
  // Each name must sort strictly before the next one.
  const Nevek novekvo = {
      "", std::string("\0", 1), " ", "0", "A", "AB", "B", "Z", "a", "z", "\x7f", "\x80", "\xFF", "\xFF\x01"};
  for (std::size_t i = 0; i + 1 < novekvo.size(); ++i) {
    EXPECT_TRUE(nev_kisebb(novekvo[i], novekvo[i + 1])) << i;
    EXPECT_FALSE(nev_kisebb(novekvo[i + 1], novekvo[i])) << i;
  }
}

TEST(AttrLista, SortKeepsRepetitionsAndUniqueDropsOnlyNeighbours) {
  struct Eset {
    Nevek be;
    Nevek rendezve;
    Nevek egyedi;  // unique alone, without sorting
  };
  const Eset esetek[] = {
      {{}, {}, {}},
      {{"B", "A", "", "B", "A"}, {"", "A", "A", "B", "B"}, {"B", "A", "", "B", "A"}},
      {{"A", "A", "B", "A"}, {"A", "A", "A", "B"}, {"A", "B", "A"}},
      {{"a", "B", "AB", "A"}, {"A", "AB", "B", "a"}, {"a", "B", "AB", "A"}},
      {{"A ", "A"}, {"A", "A "}, {"A ", "A"}},
  };
  for (const Eset& e : esetek) {
    attr_lista r = lista(e.be);
    r.sort();
    EXPECT_EQ(r, lista(e.rendezve));
    attr_lista u = lista(e.be);
    u.unique();
    EXPECT_EQ(u, lista(e.egyedi));
  }
  attr_lista l = lista({"B", "A", "", "B", "A"});
  l.sort();
  l.unique();
  EXPECT_EQ(l, lista({"", "A", "B"}));
}

TEST(AttrLista, EqualityCountsOrderRepetitionsAndNameBoundaries) {
  EXPECT_EQ(lista({}), lista({}));
  EXPECT_NE(lista({"A", "B"}), lista({"B", "A"}));
  EXPECT_NE(lista({"A"}), lista({"A", "A"}));
  // The same bytes split differently are different lists.
  EXPECT_NE(lista({"AB", ""}), lista({"A", "B"}));
  EXPECT_NE(lista({""}), lista({}));
}

TEST(AttrLista, NamesKeepEveryByte) {
  const std::string furcsa("x\0\r\xE9,", 5);
  attr_lista l;
  l.push_back(furcsa);
  l.push_back("");
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(std::string(l[0]), furcsa);
  EXPECT_EQ(l[1], "");
}

TEST(AttrLista, NevPozicionGivesFirstForLowIndexAndEmptyPastTheEnd) {
  const attr_lista l = lista({"A", "B", "C"});
  EXPECT_EQ(nev_pozicion(l, 0), "A");
  EXPECT_EQ(nev_pozicion(l, 2), "C");
  EXPECT_EQ(nev_pozicion(l, -1), "A");
  EXPECT_EQ(nev_pozicion(l, 3), "");
  EXPECT_EQ(nev_pozicion(lista({}), 0), "");
  EXPECT_EQ(nev_pozicion(lista({}), -5), "");
}

}  // namespace
}  // namespace megorzes
