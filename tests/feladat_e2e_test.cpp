// End-to-end tests of megorzes-feladat (Linux only, through a shell): the
// files of one run, NN.json as megorzes-elemez --json writes on NN.txt plus
// the exercise, the same seed giving the same bytes, and every bad option
// and I/O failure with a message and its exit status, writing nothing.
#include <gtest/gtest.h>

#if defined(__linux__)

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as written, so results can be compared byte for byte. A file that
// cannot be opened reads as an empty string, not as an error.
std::string beolvas(const fs::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

// Gives each test its own folder under the temporary directory and runs the programs through the
// shell.
class FeladatE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep tests running at the same time out of each other's
    // folders; a leftover folder of the same name is emptied first.
    mappa_ = fs::temp_directory_path() / ("megorzes_feladat_e2e_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mappa_);
    fs::create_directories(mappa_);
  }
  void TearDown() override {
    std::error_code e;
    // One test takes the write permission from "zart"; it is given back so that nothing inside can
    // block the removal. In the other tests the folder does not exist, and the error goes into e
    // instead of being thrown.
    fs::permissions(mappa_ / "zart", fs::perms::owner_all, e);
    fs::remove_all(mappa_);
  }

  // The exit status; standard error in hiba_.
  int futtat(const std::string& exe, const std::string& argumentumok, const std::string& ki = "/dev/null") {
    // The arguments and the output path go into the command unquoted, so callers quote their own
    // paths, and '' in the arguments passes an empty one.
    const std::string parancs =
        "'" + exe + "' " + argumentumok + " >" + ki + " 2>'" + (mappa_ / "stderr").string() + "'";
    const int s = std::system(parancs.c_str());
    hiba_ = beolvas(mappa_ / "stderr");
    // A command that did not exit normally gives -1, which equals none of the statuses the tests
    // expect (0, 1, 2).
    return WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
  int feladat(const std::string& argumentumok) { return futtat(MEGORZES_FELADAT_EXE, argumentumok); }

  fs::path mappa_;
  std::string hiba_;
};

TEST_F(FeladatE2e, FajlokEsJsonAzElemzoJelentese) {
  // Neither level exists yet, so the program has to make the parent folder too.
  const fs::path ki = mappa_ / "uj" / "mappa";
  ASSERT_EQ(feladat("--kind keys --count 3 --seed 9 --level easy --lang en --names words --out '" +
                    ki.string() + "'"),
            0)
      << hiba_;
  for (const char* nev : {"01.txt", "01.json", "02.txt", "02.json", "03.txt", "03.json", "sheet.md", "key.md",
                          "sheet.tex", "key.tex", "quiz.xml"}) {
    EXPECT_TRUE(fs::is_regular_file(ki / nev)) << nev;
  }
  EXPECT_FALSE(fs::exists(ki / "04.txt"));
  for (const char* n : {"01", "02", "03"}) {
    const fs::path elemzes = mappa_ / "elemzes.json";
    ASSERT_EQ(futtat(MEGORZES_ELEMEZ_EXE, "--json '" + (ki / (std::string(n) + ".txt")).string() + "'",
                     "'" + elemzes.string() + "'"),
              0);
    const std::string jelentes = beolvas(elemzes);
    const std::string j = beolvas(ki / (std::string(n) + ".json"));
    // The sizes are unsigned: with fewer than two bytes, the size() - 2 below would wrap around.
    ASSERT_GT(jelentes.size(), 2U);
    // The report's bytes up to its last brace, then the exercise.
    EXPECT_EQ(j.substr(0, jelentes.size() - 2), jelentes.substr(0, jelentes.size() - 2));
    // The 13 characters of ,"exercise":{ stand exactly where the report has its closing brace.
    EXPECT_EQ(j.compare(jelentes.size() - 2, 13, ",\"exercise\":{"), 0);
    // Parsing throws on malformed text, so this also checks that the joined file is still one
    // valid JSON document.
    const nlohmann::json o = nlohmann::json::parse(j);
    EXPECT_EQ(o["exercise"]["kind"], "keys");
    EXPECT_EQ(o["exercise"]["level"], "easy");
    EXPECT_EQ(o["exercise"]["seed"], 9);
    EXPECT_EQ(o["exercise"]["lang"], "en");
    EXPECT_TRUE(o["exercise"]["theme"].is_string());
    EXPECT_EQ(o["exercise"]["properties"], nlohmann::json::array({"two_keys"}));
  }
}

TEST_F(FeladatE2e, UgyanazAMagUgyanazokAFajlok) {
  // The seed is 2^64 - 1, the largest 64-bit unsigned value; the bad options below include the
  // number one above it.
  const std::string opciok = "--kind repair --count 4 --seed 18446744073709551615 --level hard --out ";
  ASSERT_EQ(feladat(opciok + "'" + (mappa_ / "a").string() + "'"), 0) << hiba_;
  ASSERT_EQ(feladat(opciok + "'" + (mappa_ / "b").string() + "'"), 0) << hiba_;
  std::size_t n = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(mappa_ / "a")) {
    EXPECT_EQ(beolvas(e.path()), beolvas(mappa_ / "b" / e.path().filename())) << e.path();
    ++n;
  }
  // Four exercises with a .txt and a .json each, plus the two sheets, two keys and the quiz: 13
  // files. An empty folder would otherwise pass the loop unnoticed.
  EXPECT_EQ(n, 4U * 2 + 5);
}

TEST_F(FeladatE2e, RosszOpcioKettesStatuszSemmitNemIr) {
  const std::string ki = " --out '" + (mappa_ / "ki").string() + "'";
  // Each case breaks or leaves out one option and keeps the others valid, so the status can be put
  // down to that option. Counts 0 and 100 lie just outside the two-digit numbering from 01 to 99.
  const std::vector<std::string> esetek = {
      "--kind nope --count 1 --seed 1" + ki,
      "--kind keys --count 0 --seed 1" + ki,
      "--kind keys --count 100 --seed 1" + ki,
      "--kind keys --count x --seed 1" + ki,
      "--kind keys --count 1 --seed -1" + ki,
      "--kind keys --count 1 --seed abc" + ki,
      "--kind keys --count 1 --seed 18446744073709551616" + ki,
      "--kind keys --count 1 --seed ''" + ki,
      "--kind keys --count 1 --seed 1 --level extreme" + ki,
      "--kind keys --count 1 --seed 1 --lang de" + ki,
      "--kind keys --count 1 --seed 1 --names digits" + ki,
      "--kind keys --count 1 --seed 1",
      "--count 1 --seed 1" + ki,
      "--kind keys --seed 1" + ki,
      "--kind keys --count 1" + ki,
      "--kind keys --count 1 --seed 1 --bogus" + ki,
  };
  for (const std::string& e : esetek) {
    EXPECT_EQ(feladat(e), 2) << e;
    EXPECT_FALSE(hiba_.empty()) << e;
    // Not even the output folder may appear, so options have to be checked before anything is
    // created.
    EXPECT_FALSE(fs::exists(mappa_ / "ki")) << e;
  }
}

TEST_F(FeladatE2e, IrasiHibaUzenetEsNemNullaStatusz) {
  // The folder is a regular file.
  const fs::path fajl = mappa_ / "fajl";
  // The temporary stream closes at the end of the statement, so the "x" is on disk before the
  // program starts.
  std::ofstream(fajl) << "x";
  EXPECT_EQ(feladat("--kind nf --count 1 --seed 1 --out '" + fajl.string() + "'"), 1);
  EXPECT_NE(hiba_.find("cannot make the folder"), std::string::npos) << hiba_;
  EXPECT_EQ(beolvas(fajl), "x");
  // A folder where no file may be made (not for root, who may write anyway).
  if (::geteuid() != 0) {
    const fs::path zart = mappa_ / "zart";
    fs::create_directories(zart);
    // Read and execute let the folder be opened and entered but not written, so the run gets past
    // making the folder and fails at a file, with the other message.
    fs::permissions(zart, fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(feladat("--kind nf --count 1 --seed 1 --out '" + zart.string() + "'"), 1);
    EXPECT_NE(hiba_.find("cannot write the file"), std::string::npos) << hiba_;
  }
}

}  // namespace

#endif  // __linux__
