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
  const Eset esetek[] = {
      {{"B", "A", "B", "C"}, {"C"}, {"B", "A", "B"}},
      {{"A"}, {}, {"A"}},
      {{}, {"A"}, {}},
      {{"A", "B"}, {"B", "A"}, {}},
      {{"", "A", ""}, {"A"}, {"", ""}},
  };
  for (const Eset& e : esetek) EXPECT_EQ(kulonbseg(listava(e.a), listava(e.b)), listava(e.eredmeny));
}

TEST(SetOps, OperandsAreLeftUnchanged) {
  const attr_lista a = listava({"B", "A", "B"});
  const attr_lista b = listava({"C", "A"});
  // NOLINTNEXTLINE(performance-unnecessary-copy-initialization): copies to compare with afterwards
  const attr_lista a0 = a, b0 = b;
  resze(a, b);
  metszet(a, b);
  unio(a, b);
  kulonbseg(a, b);
  EXPECT_EQ(a, a0);
  EXPECT_EQ(b, b0);
}

TEST(SetOps, StringKiWritesNamesBackToBack) {
  testing::internal::CaptureStdout();
  string_ki(listava({"A", "", "BC"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ABC\n");
}

}  // namespace
}  // namespace megorzes
