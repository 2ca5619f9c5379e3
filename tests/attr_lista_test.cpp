#include "model/attr_lista.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/nevlista.h"

namespace megorzes {
namespace {

using teszt::listava;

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
    attr_lista r = listava(e.be);
    r.sort();
    EXPECT_EQ(r, listava(e.rendezve));
    attr_lista u = listava(e.be);
    u.unique();
    EXPECT_EQ(u, listava(e.egyedi));
  }
  attr_lista l = listava({"B", "A", "", "B", "A"});
  l.sort();
  l.unique();
  EXPECT_EQ(l, listava({"", "A", "B"}));
}

TEST(AttrLista, EqualityCountsOrderRepetitionsAndNameBoundaries) {
  EXPECT_EQ(listava({}), listava({}));
  EXPECT_NE(listava({"A", "B"}), listava({"B", "A"}));
  EXPECT_NE(listava({"A"}), listava({"A", "A"}));
  // The same bytes split differently are different lists.
  EXPECT_NE(listava({"AB", ""}), listava({"A", "B"}));
  EXPECT_NE(listava({""}), listava({}));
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
  const attr_lista l = listava({"A", "B", "C"});
  EXPECT_EQ(nev_pozicion(l, 0), "A");
  EXPECT_EQ(nev_pozicion(l, 2), "C");
  EXPECT_EQ(nev_pozicion(l, -1), "A");
  EXPECT_EQ(nev_pozicion(l, 3), "");
  EXPECT_EQ(nev_pozicion(listava({}), 0), "");
  EXPECT_EQ(nev_pozicion(listava({}), -5), "");
}

// Appending a name the list itself holds: the view points into the list's
// own bytes, which grow (and move) while it is copied. The names are long
// enough to live outside any small-string buffer.
TEST(AttrLista, PushBackOfItsOwnName) {
  const std::string hosszu(40, 'x');
  const std::string masik = "the second name, also longer than sixteen bytes";
  attr_lista l;
  l.push_back(hosszu);
  l.push_back(masik);
  Nevek vart = {hosszu, masik};
  for (int kor = 0; kor < 40; ++kor) {
    l.push_back(l[0]);
    l.push_back(l[l.size() - 2]);
    vart.push_back(vart[0]);
    vart.push_back(vart[vart.size() - 2]);
  }
  EXPECT_EQ(l, listava(vart));
}

}  // namespace
}  // namespace megorzes
