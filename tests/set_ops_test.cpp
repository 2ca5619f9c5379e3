/*
 * Pins down the list operations and string_ki on tables of small cases. Each row holds plain
 * string vectors, which listava turns into attribute lists just before the call, so repetitions,
 * order and empty names reach the operation as written. The tables fix where repetitions survive
 * and whose order the result takes; the last two tests cover aliased operands and printed output.
 */
#include "model/set_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/nevlista.h"

namespace megorzes {
namespace {

using teszt::listava;

using Nevek = std::vector<std::string>;

TEST(SetOps, Resze) {
  struct Eset {
    Nevek a, b;
    bool resze;
  };
  // Only membership counts: {"A", "A"} lies within {"A"}. The empty name is a name like the
  // others, so {""} is not within {"A"}, while the empty list is within both lists tried.
  const Eset esetek[] = {
      {{}, {}, true},
      {{}, {"A"}, true},
      {{"A"}, {}, false},
      {{"A", "A"}, {"A"}, true},
      {{"B", "A"}, {"A", "B", "C"}, true},
      {{"a"}, {"A"}, false},
      {{""}, {"A"}, false},
      {{""}, {"A", ""}, true},
      {{"A", "D"}, {"A", "B", "C"}, false},
  };
  for (const Eset& e : esetek)
    EXPECT_EQ(resze(listava(e.a), listava(e.b)), e.resze) << listava(e.a) << listava(e.b);
}

TEST(SetOps, MetszetFollowsFirstOperandAndMultipliesRepetitions) {
  struct Eset {
    Nevek a, b, eredmeny;
  };
  // A name of a is written once per equal name in b: two "A" against two "A" give 2 * 2 = 4.
  const Eset esetek[] = {
      {{"A", "B", "C"}, {"C", "A"}, {"A", "C"}},
      {{"A", "A", "B"}, {"A"}, {"A", "A"}},
      {{"A"}, {"A", "A"}, {"A", "A"}},
      {{"A", "A"}, {"A", "A"}, {"A", "A", "A", "A"}},
      {{"A"}, {}, {}},
      {{}, {"A"}, {}},
      {{"C", "", "B"}, {"B", "", "X"}, {"", "B"}},
  };
  for (const Eset& e : esetek) EXPECT_EQ(metszet(listava(e.a), listava(e.b)), listava(e.eredmeny));
}

TEST(SetOps, UnioIsSortedWithoutRepetitions) {
  struct Eset {
    Nevek a, b, eredmeny;
  };
  // The order is by unsigned bytes: "B" before "a", a prefix before the longer name, and \xE9
  // after "z", where a signed char comparison would put it first.
  const Eset esetek[] = {
      {{"C", "A"}, {"B", "A"}, {"A", "B", "C"}},
      {{"B", "B"}, {}, {"B"}},
      {{}, {}, {}},
      {{"a", "B"}, {"AB", "A"}, {"A", "AB", "B", "a"}},
      {{"A"}, {""}, {"", "A"}},
      {{"A "}, {"A"}, {"A", "A "}},
      {{"\xE9"}, {"z"}, {"z", "\xE9"}},
  };
  for (const Eset& e : esetek) EXPECT_EQ(unio(listava(e.a), listava(e.b)), listava(e.eredmeny));
}

TEST(SetOps, KulonbsegKeepsOrderAndRepetitionsOfFirstOperand) {
  struct Eset {
    Nevek a, b, eredmeny;
  };
  // One occurrence in b removes every occurrence in a.
  const Eset esetek[] = {
      {{"B", "A", "B", "C"}, {"C"}, {"B", "A", "B"}},
      {{"A"}, {}, {"A"}},
      {{}, {"A"}, {}},
      {{"A", "B"}, {"B", "A"}, {}},
      {{"", "A", ""}, {"A"}, {"", ""}},
  };
  for (const Eset& e : esetek) EXPECT_EQ(kulonbseg(listava(e.a), listava(e.b)), listava(e.eredmeny));
}

// One list as both operands: a shortcut on identity (&a == &b) or an
// operation that changes one operand while reading the other gives a wrong
// list here. The lists are unsorted, with repetitions and the empty name.
TEST(SetOps, OneListAsBothOperands) {
  struct Eset {
    Nevek a, metszet, unio;
  };
  // In the third row "B" occurs twice, so metszet writes each of its two places twice and "A"
  // once, five names in all.
  const Eset esetek[] = {
      {{}, {}, {}},
      {{"C"}, {"C"}, {"C"}},
      {{"B", "A", "B"}, {"B", "B", "A", "B", "B"}, {"A", "B"}},
      {{"", "C", "", "A"}, {"", "", "C", "", "", "A"}, {"", "A", "C"}},
  };
  for (const Eset& e : esetek) {
    const attr_lista a = listava(e.a);
    EXPECT_TRUE(resze(a, a)) << a;
    EXPECT_EQ(metszet(a, a), listava(e.metszet)) << a;
    EXPECT_EQ(unio(a, a), listava(e.unio)) << a;
    EXPECT_EQ(kulonbseg(a, a), attr_lista()) << a;
    // Compared with a freshly built list, since the four calls must leave their operand unchanged.
    EXPECT_EQ(a, listava(e.a));
  }
}

TEST(SetOps, StringKiWritesNamesBackToBack) {
  testing::internal::CaptureStdout();
  // The empty name adds no byte, and the line feed comes once, after the last name.
  string_ki(listava({"A", "", "BC"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ABC\n");
}

}  // namespace
}  // namespace megorzes
