// The steps of a run in the test process: the outcomes beolvas and megnyit
// return for files that cannot be used, an output file left unfinished, and
// the run without the decision
// (atir, the benchmark's I/O floor), which must write exactly what the full
// run writes up to the verdict.
#include "program/futas.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

#include "support/lathato.h"

namespace megorzes {
namespace {

namespace fs = std::filesystem;
using teszt::lathato;

class Futas : public ::testing::Test {
 protected:
  void SetUp() override {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    mappa_ = fs::temp_directory_path() / (std::string("megorzes_futas_") + info->name());
    fs::remove_all(mappa_);
    fs::create_directories(mappa_);
  }
  void TearDown() override {
    std::error_code hiba;
    fs::remove_all(mappa_, hiba);
  }

  std::string ut(const char* nev) const { return (mappa_ / nev).string(); }

  static void ir(const std::string& utvonal, std::string_view bajtok) {
    std::ofstream ki(utvonal, std::ios::binary | std::ios::trunc);
    ki.write(bajtok.data(), static_cast<std::streamsize>(bajtok.size()));
  }
  static std::string olvas(const std::string& utvonal) {
    std::ifstream be(utvonal, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
  }

  // Runs fn (futtat or atir) on the two paths; returns the exit status and
  // sets konzol to what it printed.
  static int lefuttat(int (*fn)(int, const char* const*, std::FILE*), const std::string& be,
                      const std::string& ki, std::string& konzol) {
    std::FILE* f = std::tmpfile();
    EXPECT_NE(f, nullptr);
    if (f == nullptr) return -1;
    const char* argv[] = {"megorzes", be.c_str(), ki.c_str(), nullptr};
    const int kod = fn(3, argv, f);
    std::rewind(f);
    konzol.clear();
    for (int c; (c = std::fgetc(f)) != EOF;) konzol.push_back(static_cast<char>(c));
    std::fclose(f);
    return kod;
  }

  fs::path mappa_;
};

TEST_F(Futas, UnusableFilesGiveTheirOutcome) {
  bemenet b;
  EXPECT_EQ(beolvas(ut("nincs.txt").c_str(), b), allapot::input_hiba);
  ir(ut("van.txt"), "A,B\n\nA->B\n");
  EXPECT_EQ(beolvas(ut("van.txt").c_str(), b), allapot::rendben);

  std::unique_ptr<kimenet> k;
  EXPECT_EQ(megnyit(ut("nincs_ilyen_mappa/ki.txt").c_str(), k), allapot::output_megnyitas);
  EXPECT_EQ(k, nullptr);
  EXPECT_EQ(megnyit(mappa_.string().c_str(), k), allapot::output_megnyitas);
  EXPECT_EQ(megnyit(ut("ki.txt").c_str(), k), allapot::rendben);
  ASSERT_NE(k, nullptr);
  EXPECT_TRUE(k->lezar());
}

// A run that stops between opening and closing its output (an exception on
// the way) leaves the old file as it was and no other file beside it; only
// lezar() puts the new bytes in its place.
TEST_F(Futas, AnUnfinishedOutputLeavesTheOldFile) {
  ir(ut("ki.txt"), "regi");
  std::unique_ptr<kimenet> k;
  ASSERT_EQ(megnyit(ut("ki.txt").c_str(), k), allapot::rendben);
  k->ir("uj tartalom");
  k.reset();
  EXPECT_EQ(olvas(ut("ki.txt")), "regi");
  ASSERT_EQ(megnyit(ut("ki.txt").c_str(), k), allapot::rendben);
  k->ir("uj tartalom");
  EXPECT_EQ(olvas(ut("ki.txt")), "regi");
  EXPECT_TRUE(k->lezar());
  EXPECT_EQ(olvas(ut("ki.txt")), "uj tartalom");
  std::size_t fajlok = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(mappa_)) fajlok += e.is_regular_file() ? 1 : 0;
  EXPECT_EQ(fajlok, 1u);
}

TEST_F(Futas, AtirWritesWhatFuttatWritesBeforeTheVerdict) {
  constexpr std::string_view kOrzo = "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF6\x72\x7A\xF5";
  constexpr std::string_view kNemOrzo = "\x6E\x65\x6D\x20\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5";
  struct Eset {
    std::string bemenet;
    std::string_view itelet;
  };
  const Eset esetek[] = {
      {"", kOrzo},
      {"C,B\nA\n", kOrzo},
      {"A,B\nC,B\n\nA->B\nB->C\n", kOrzo},
      {"A,C\r\nB,C\r\n\r\nA->B\r\n", kNemOrzo},
      {"B,A\n\nA,B->C,D\n\nnever read\n", kNemOrzo},
  };
  for (const Eset& e : esetek) {
    SCOPED_TRACE(lathato(e.bemenet));
    ir(ut("be.txt"), e.bemenet);
    std::string konzol;
    ASSERT_EQ(lefuttat(futtat, ut("be.txt"), ut("teljes.txt"), konzol), 0);
    EXPECT_EQ(konzol, "");
    ASSERT_EQ(lefuttat(atir, ut("be.txt"), ut("atirt.txt"), konzol), 0);
    EXPECT_EQ(konzol, "");
    const std::string atirt = olvas(ut("atirt.txt"));
    EXPECT_FALSE(atirt.empty());
    EXPECT_EQ(lathato(olvas(ut("teljes.txt"))), lathato(atirt + std::string(e.itelet)));
  }
}

TEST_F(Futas, AtirReportsFailuresLikeFuttat) {
  std::string konzol;
  EXPECT_EQ(lefuttat(atir, ut("nincs.txt"), ut("ki.txt"), konzol), 1);
  EXPECT_EQ(konzol, "Nem tudtam megnyitni az input fajlt!\n");
  EXPECT_FALSE(fs::exists(ut("ki.txt")));
  ir(ut("be.txt"), "A\n");
  EXPECT_EQ(lefuttat(atir, ut("be.txt"), mappa_.string(), konzol), 1);
  EXPECT_EQ(konzol, "Nem tudtam megnyitni az output fajlt!\n");
}

}  // namespace
}  // namespace megorzes
