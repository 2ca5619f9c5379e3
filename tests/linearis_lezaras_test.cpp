#include "api/linearis_lezaras.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/nevlista.h"

namespace megorzes {
namespace {

using teszt::listava;

std::vector<fugg> fuggosegek(const std::vector<std::string>& sorok) {
  std::vector<fugg> f;
  for (const std::string& s : sorok) {
    f.emplace_back();
    f.back().set_fugg(s);
  }
  return f;
}

TEST(LinearisLezaras, ClosureKeepsTheListContract) {
  struct Eset {
    std::vector<std::string> R, F, X, eredmeny;
  };
  const Eset esetek[] = {
      {{"A", "B", "C", "D", "E"}, {"A->B", "B->C", "C,D->E"}, {"A"}, {"A", "B", "C"}},
      {{"A", "B", "C", "D", "E"}, {"A->B", "B->C", "C,D->E"}, {"D", "A"}, {"A", "B", "C", "D", "E"}},
      // Nothing fires: X comes back as it was, unsorted and with repetitions.
      {{"A", "B", "C"}, {}, {"C", "B", "C"}, {"C", "B", "C"}},
      {{"A", "B", "C"}, {"A->B"}, {"C", "B"}, {"C", "B"}},
      // Something fires: sorted, each name once.
      {{"A", "B", "C"}, {"C->A"}, {"C", "B", "C"}, {"A", "B", "C"}},
      {{"A", "B"}, {"A->"}, {"A", "A"}, {"A"}},
      {{"A", "B", "C"}, {"A->B", "A->B", "B->C"}, {"A"}, {"A", "B", "C"}},
      {{"A", "B", "C"}, {"A,A->B", "C->A"}, {"C"}, {"A", "B", "C"}},
      {{"A", "B", "C"}, {"A,A->B", "C->A"}, {"A"}, {"A", "B"}},
      {{"A", "B", "C"}, {"A,B->C"}, {"B", "A"}, {"A", "B", "C"}},
      {{"A", "B", "C"}, {"A,B->C"}, {"B"}, {"B"}},
      // A left name outside R and X is missing until it arrives.
      {{"A", "B"}, {"Q->B"}, {}, {}},
      {{"A", "B", "C"}, {"A->Q", "Q,B->C"}, {"A"}, {"A", "Q"}},
      {{"A", "B", "C"}, {"A->Q", "Q,B->C"}, {"A", "B"}, {"A", "B", "C", "Q"}},
      // A name repeated on a right side arrives once: B,C->D still waits for C,
      // whatever the order of the dependencies.
      {{"A", "B", "C", "D"}, {"A->B,B", "B,C->D"}, {"A"}, {"A", "B"}},
      {{"A", "B", "C", "D"}, {"A->B,B", "A->B", "B,C->D"}, {"A"}, {"A", "B"}},
      {{"A", "B", "C", "D"}, {"A->B", "A->B,B", "B,C->D"}, {"A"}, {"A", "B"}},
      // The empty name is a name like any other: "->B" needs it.
      {{"A", "B"}, {"->B"}, {"A"}, {"A"}},
      {{"A", "B"}, {"->B"}, {""}, {"", "B"}},
      // R does not limit the closure.
      {{}, {"A->B", "B->C"}, {"A"}, {"A", "B", "C"}},
  };
  for (const Eset& e : esetek) {
    EXPECT_EQ(linearis_lezaras(listava(e.R), fuggosegek(e.F), listava(e.X)), listava(e.eredmeny))
        << "X=" << listava(e.X) << " F[0]=" << (e.F.empty() ? "" : e.F[0]);
  }
}

TEST(LinearisLezaras, EmptyLeftListFiresAlways) {
  std::vector<fugg> F(1);
  F[0].set_fugg(attr_lista(), listava({"B"}), 0);
  EXPECT_EQ(linearis_lezaras(listava({"A", "B"}), F, listava({})), listava({"B"}));
}

// The closure stored into the list it starts from, that list also passed as
// R, one list object reused for every case: the answer may depend neither on
// X, R and the result sharing storage nor on what an earlier call saw there.
// A closed list closes to itself.
TEST(LinearisLezaras, ResultStoredIntoItsOwnStartList) {
  const std::vector<fugg> F = fuggosegek({"A->B", "B->C", "D->A"});
  struct Eset {
    std::vector<std::string> X, eredmeny;
  };
  const Eset esetek[] = {
      {{"A"}, {"A", "B", "C"}}, {{"C", "C"}, {"C", "C"}}, {{"D", "C"}, {"A", "B", "C", "D"}}, {{}, {}},
      {{"B"}, {"B", "C"}},
  };
  attr_lista X;
  for (const Eset& e : esetek) {
    X = listava(e.X);
    X = linearis_lezaras(X, F, X);
    EXPECT_EQ(X, listava(e.eredmeny)) << "X=" << listava(e.X);
    X = linearis_lezaras(X, F, X);
    EXPECT_EQ(X, listava(e.eredmeny)) << "closed again, X=" << listava(e.X);
  }
}

}  // namespace
}  // namespace megorzes
