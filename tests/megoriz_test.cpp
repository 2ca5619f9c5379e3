/*
 * Checks megoriz from attribute names to verdict text. Most cases pass as strings through itelet,
 * which turns each into a dekomp or fugg and returns the answer of megoriz; one case sets its
 * lists directly. Answers are compared with the two verdict constants, whose own bytes are pinned
 * against literals in a separate test.
 */
#include "api/megoriz.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace megorzes {
namespace {

std::string itelet(const std::vector<std::string>& reszek, const std::vector<std::string>& fuggosegek) {
  std::vector<dekomp> d(reszek.size());
  for (std::size_t i = 0; i < reszek.size(); ++i) d[i].set_dekomp(reszek[i]);
  std::vector<fugg> f(fuggosegek.size());
  for (std::size_t i = 0; i < fuggosegek.size(); ++i) f[i].set_fugg(fuggosegek[i]);
  return megoriz(d, f);
}

TEST(Megoriz, VerdictBytes) {
  // The second constant is more than a prefix on the first: after "nem ", the ninth byte of the
  // word is F5 where the first has F6.
  EXPECT_EQ(kFuggosegorzo, std::string_view("f\xFCgg\xF5s\xE9g\xF6rz\xF5"));
  EXPECT_EQ(kNemFuggosegorzo, std::string_view("nem f\xFCgg\xF5s\xE9g\xF5rz\xF5"));
  EXPECT_EQ(kFuggosegorzo.size(), 12u);
  EXPECT_EQ(kNemFuggosegorzo.size(), 16u);
}

TEST(Megoriz, Verdicts) {
  struct Eset {
    const char* nev;
    std::vector<std::string> reszek, fuggosegek;
    bool megorzo;
  };
  // Traced for "B->C lost": B's closure {B,C} adds nothing within {A,B}, and {A,C} does not
  // contain B, so C is never reached.
  const Eset esetek[] = {
      {"each dependency inside one element", {"A,B", "B,C"}, {"A->B", "B->C"}, true},
      {"B->C lost", {"A,B", "A,C"}, {"A->B", "B->C"}, false},
      {"failing one first", {"A,B", "A,C"}, {"B->C", "A->B"}, false},
      {"cycle implied through three elements", {"A,B", "B,C", "C,D"}, {"A->B", "B->C", "C->D", "D->A"}, true},
      {"nothing connects A and C", {"A,B", "C,D"}, {"A->C"}, false},
      {"right name in no element", {"A,B"}, {"A->C"}, false},
      {"unsorted left side", {"A,B,C"}, {"B,A->C"}, true},
      {"empty right side", {"A,B"}, {"A->"}, true},
      {"no dependencies", {"A,B", "C"}, {}, true},
      {"nothing at all", {}, {}, true},
      {"empty decomposition, Y not in X", {}, {"A->B"}, false},
      {"empty decomposition, Y in X", {}, {"A,B->A"}, true},
      {"repeated dependency", {"A,B", "B,C"}, {"A->B", "A->B", "B->C"}, true},
      {"element naming A twice", {"A,A,B", "B,C"}, {"A->B", "B->C"}, true},
      // Left names outside the decomposition count as missing.
      {"left name outside", {"A", "B"}, {"Q->B", "A->B"}, false},
      {"left name outside, other order", {"A", "B"}, {"A->B", "Q->B"}, false},
      // Only A->C survives the projection onto {A,C}; A->B is not implied.
      {"A->B lost, A->C kept", {"A,C", "B,C"}, {"A->B", "B->C"}, false},
      {"transitive inside elements", {"A,B", "B,C"}, {"A->B", "B->C", "A->C"}, true},
      {"two-attribute left side joined across elements",
       {"A,B", "A,C", "B,C,D"},
       {"A->B", "A->C", "B,C->D", "A->D"},
       true},
      {"empty name", {",A", "A,B"}, {"->A", "A->B", "->B"}, true},
      {"empty name missing", {"A", "A,B"}, {"->A"}, false},
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(itelet(e.reszek, e.fuggosegek), e.megorzo ? kFuggosegorzo : kNemFuggosegorzo) << e.nev;
  }
}

TEST(Megoriz, EmptyLeftListHoldsInEveryClosure) {
  // []->B makes B follow from nothing, so A->B is preserved through {B}.
  std::vector<dekomp> d(2);
  d[0].set_dekomp("A");
  d[1].set_dekomp("B");
  std::vector<fugg> f(2);
  // The text form "->B" would give a left side holding one empty name, which must then occur in an
  // element; only the list form gives a left side with no names.
  f[0].set_fugg(attr_lista(), attr_lista{"B"}, 0);
  f[1].set_fugg("A->B");
  EXPECT_EQ(megoriz(d, f), kFuggosegorzo);
}

TEST(Megoriz, LongChainNeedsManyRounds) {
  // Elements {A0,A1}, {A1,A2}, ...; dependencies Ai->Ai+1 and the last back to
  // A0: the back edge is implied only by walking the whole cycle.
  const int k = 200;
  std::vector<std::string> reszek, fuggosegek;
  // Gives 199 elements in ascending order. The back edge is walked from A199 downwards, so a plain
  // pass in list order would gain one name per pass.
  for (int i = 0; i + 1 < k; ++i) {
    reszek.push_back("A" + std::to_string(i) + ",A" + std::to_string(i + 1));
    fuggosegek.push_back("A" + std::to_string(i) + "->A" + std::to_string(i + 1));
  }
  fuggosegek.push_back("A" + std::to_string(k - 1) + "->A0");
  EXPECT_EQ(itelet(reszek, fuggosegek), kFuggosegorzo);
  // Without the back edge as a dependency, A(k-1)->A0 does not follow.
  fuggosegek.erase(fuggosegek.end() - 2);
  // The erased entry is A198->A199, so A199->A0 is still tested. From A199, {A198,A199} adds A198,
  // but A198 now determines nothing else and the walk stops there.
  EXPECT_EQ(itelet(reszek, fuggosegek), kNemFuggosegorzo);
}

}  // namespace
}  // namespace megorzes
