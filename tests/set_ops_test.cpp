#include "model/set_ops.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_util.h"

namespace megorzes {
namespace {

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
  for (const Eset& e : esetek) EXPECT_EQ(resze(lista(e.a), lista(e.b)), e.resze) << lista(e.a) << lista(e.b);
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
  for (const Eset& e : esetek) EXPECT_EQ(metszet(lista(e.a), lista(e.b)), lista(e.eredmeny));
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
  for (const Eset& e : esetek) EXPECT_EQ(unio(lista(e.a), lista(e.b)), lista(e.eredmeny));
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
  for (const Eset& e : esetek) EXPECT_EQ(kulonbseg(lista(e.a), lista(e.b)), lista(e.eredmeny));
}

TEST(SetOps, OperandsAreLeftUnchanged) {
  const attr_lista a = lista({"B", "A", "B"});
  const attr_lista b = lista({"C", "A"});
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
  string_ki(lista({"A", "", "BC"}));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "ABC\n");
}

}  // namespace
}  // namespace megorzes
