// megorzes-elemez run through a shell with the questions about the
// dependencies and with the steps: the options and their Hungarian aliases,
// the sections they add to the text and the keys to the JSON, and bad
// questions failing with a message and status 1 before any report.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// What one run of the program left behind. The fixture writes small input files, futtat runs the
// program on them through a shell with both output streams sent to files, and the tests compare
// these three values with expected text or parsed JSON.
struct futas {
  int kod;
  std::string ki;
  std::string hiba;
};

// Binary mode keeps the bytes exact for the comparisons. A file that cannot be opened reads as an
// empty string, not as an error.
std::string beolvas(const fs::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

class ElemezKerdesE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name gives each test its own directory, so tests running at the same time do not
    // overwrite each other's inputs or captured output.
    mappa_ = fs::temp_directory_path() /
             ("megorzes_elemez_kerdes_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run may have left under the same name.
    fs::remove_all(mappa_);
    fs::create_directories(mappa_);
    // Ullman's exercise: A,B->C, C->D, D->A; keys AB, BC, BD.
    elso_ = ir("elso.txt", "A,B,C\nC,D\n\nA,B->C\nC->D\nD->A\n");
    // The same closures, written otherwise, and one that lacks D->A.
    masodik_ = ir("masodik.txt", "A\n\nC->D\nD->A\nB,A->C,D\n");
    harmadik_ = ir("harmadik.txt", "A\n\nA,B->C\nC->D\n");
  }
  void TearDown() override { fs::remove_all(mappa_); }

  // Returns the path in single quotes, ready to be put into a command line. The stream closes on
  // return, so the content is on disk before the program is started.
  std::string ir(const std::string& nev, const std::string& s) const {
    std::ofstream ki(mappa_ / nev, std::ios::binary);
    ki << s;
    return "'" + (mappa_ / nev).string() + "'";
  }
  futas futtat(const std::string& argumentumok) const {
    const fs::path ki = mappa_ / "stdout";
    const fs::path hiba = mappa_ / "stderr";
    // The single quotes inside the double-quoted script reach the inner sh, where they keep the >
    // of 'C->A' from being a redirection. The arguments must therefore hold no double quote.
    const std::string parancs = "sh -c \"'" + std::string(MEGORZES_ELEMEZ_EXE) + "' " + argumentumok +
                                " > '" + ki.string() + "' 2> '" + hiba.string() + "'\"";
    const int s = std::system(parancs.c_str());
    // A run that did not exit normally gives -1, which no test expects. Both files are rewritten
    // by each run, so they hold this run's output alone.
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, beolvas(ki), beolvas(hiba)};
  }

  fs::path mappa_;
  // These three hold quoted paths from ir, not file contents.
  std::string elso_;
  std::string masodik_;
  std::string harmadik_;
};

TEST_F(ElemezKerdesE2e, QuestionsInTheTextAndTheJson) {
  const futas f = futtat("--lang en --closure C --implies 'C->A' --equivalent " + harmadik_ + " " + elso_);
  ASSERT_EQ(f.kod, 0) << f.hiba;
  // If the heading is missing, find gives npos and substr throws, which also fails the test.
  const std::string kerdesek = f.ki.substr(f.ki.find("\nQuestions about the dependencies\n"));
  // D->A comes after C->D in the input yet belongs to round 2: a name added in a round counts only
  // from the next one.
  EXPECT_NE(kerdesek.find("Closure: {C}+\n  round 1: 2. C->D adds D\n  round 2: 3. D->A adds A\n"
                          "  {C}+ = {A,C,D}\n"),
            std::string::npos)
      << kerdesek;
  EXPECT_NE(kerdesek.find("Do the dependencies imply C->A? yes\n"), std::string::npos) << kerdesek;
  EXPECT_NE(kerdesek.find("equivalent? no\n"), std::string::npos) << kerdesek;
  EXPECT_NE(kerdesek.find("    3. D->A: {D}+ = {D} under"), std::string::npos) << kerdesek;
  // The Hungarian aliases ask the same.
  const futas hu = futtat("--lang en --lezart C --kovetkezik 'C->A' --ekvivalens " + harmadik_ + " " + elso_);
  EXPECT_EQ(hu.ki, f.ki);

  const json j =
      json::parse(futtat("--json --closure C --implies 'D->B' --equivalent " + masodik_ + " " + elso_).ki);
  // The JSON counts dependencies from 0, so C->D, number 2 in the text, is 1 here; rounds still
  // start at 1.
  EXPECT_EQ(j.at("closure"), json::parse(R"({"of": ["C"], "result": ["A", "C", "D"], "complete": true,
      "rounds": [{"round": 1, "dependency": 1, "added": ["D"]}, {"round": 2, "dependency": 2, "added": ["A"]}]})"));
  // The counterexample's rows agree exactly on {D}+ = {A,D} and differ on the rest, B among them,
  // so D->B fails.
  EXPECT_EQ(j.at("implies"), json::parse(R"({"left": ["D"], "right": ["B"], "holds": false,
      "closure": ["A", "D"], "missing": ["B"], "counterexample": {"agree": ["A", "D"], "differ": ["B", "C"]}})"));
  EXPECT_EQ(j.at("equivalent"), json::parse(R"({"holds": true, "not_implied_by_second": [],
      "not_implied_by_first": [], "complete": true})"));
  // Without a question the keys are not there.
  EXPECT_FALSE(json::parse(futtat("--json " + elso_).ki).contains("closure"));
}

TEST_F(ElemezKerdesE2e, StepsWithLepesekInTheTextAlwaysInTheJson) {
  const std::string sima = futtat("--lang en " + elso_).ki;
  const std::string lepesek = futtat("--lang en --lepesek " + elso_).ki;
  EXPECT_EQ(sima.find("  Steps:\n"), std::string::npos);
  // B is in every key, so the three-name candidates are ABC, ABD and BCD; each holds one of the
  // keys AB, BC, BD.
  for (const char* sor :
       {"    on no right side, so in every key: B\n",
        "    3 more candidates of 3 names hold a key found: skipped\n",
        "    1. Right sides split: A,B->C; C->D; D->A\n",
        "     steps: {C}+ ∩ R1 = {A,C} is not every name of it, so {C} is not a superkey; A is "
        "prime (in the key {A,B}), so 3NF but not BCNF\n"}) {
    EXPECT_NE(lepesek.find(sor), std::string::npos) << sor << "\n" << lepesek;
  }
  // Run without --lepesek: the JSON has the steps anyway.
  const json j = json::parse(futtat("--json " + elso_).ki);
  EXPECT_EQ(j.at("design_steps").at("keys").at("keys"),
            json::parse(R"([["A", "B"], ["B", "C"], ["B", "D"]])"));
  EXPECT_EQ(j.at("design_steps").at("keys").at("complete"), true);
  // The canonical cover of A->B,C; B->C; A->B; A,B->C: A goes from A,B->C
  // ({B}+ = {B,C}), then A->C is implied by the rest.
  const json c = json::parse(futtat("--json " + ir("fedes.txt", "A,B,C\n\nA->B,C\nB->C\nA->B\nA,B->C\n")).ki);
  const json& f = c.at("design_steps").at("cover");
  EXPECT_EQ(f.at("extraneous"),
            json::parse(R"([{"left": ["A", "B"], "right": ["C"], "name": "A", "closure": ["B", "C"]}])"));
  // Without A->C, A still reaches C through A->B and B->C. The repeated A->B and B->C are not
  // listed as redundant.
  EXPECT_EQ(f.at("redundant"),
            json::parse(R"([{"left": ["A"], "right": ["C"], "closure": ["A", "B", "C"]}])"));
  // Ties the last step to the cover reported at the top level.
  EXPECT_EQ(f.at("result"), c.at("cover"));
}

TEST_F(ElemezKerdesE2e, BadQuestionsFailBeforeAnyReport) {
  struct eset {
    std::string args;
    std::string uzenet;
  };
  // The second case gives no --lang and expects Hungarian. The shell strips the quotes around
  // nincs.txt, so the message shows the bare path.
  const eset esetek[] = {
      {"--lang en --closure A,Q " + elso_, "megorzes-elemez: --closure: no such name in the input: \"Q\"\n"},
      {"--closure A,Q " + elso_, "megorzes-elemez: --closure: nincs ilyen név a bemenetben: \"Q\"\n"},
      {"--lang en --implies A " + elso_, "megorzes-elemez: --implies: no arrow (->) in \"A\"\n"},
      {"--lang en --implies 'A->' " + elso_,
       "megorzes-elemez: --implies: the right side is empty: \"A->\"\n"},
      {"--lang en --equivalent '" + (mappa_ / "nincs.txt").string() + "' " + elso_,
       "megorzes-elemez: --equivalent: " + (mappa_ / "nincs.txt").string() +
           ": cannot open or read the file\n"},
  };
  for (const eset& e : esetek) {
    const futas f = futtat(e.args);
    EXPECT_EQ(f.kod, 1) << e.args;
    EXPECT_EQ(f.ki, "") << e.args;
    // Compared whole, so any further line on stderr fails too.
    EXPECT_EQ(f.hiba, e.uzenet) << e.args;
  }
}

}  // namespace
