// Reading from memory gives what reading the same bytes from a file gives:
// the same lines, and the same output bytes of the whole program.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/fuggosegorzo.h"
#include "io/platform.h"
#include "io/sor_olvaso.h"
#include "program/futas.h"
#include "program/memoriabeli_futas.h"
#include "report/beolvasas.h"

namespace megorzes {
namespace {

namespace fs = std::filesystem;

const std::string kHosszu(70000, 'x');  // longer than the file reader's buffer

// Inputs that exercise the reader and both sections.
const std::vector<std::string>& bemenetek() {
  // The input with NUL bytes needs its explicit length of 14; built from the bare literal, the
  // string would end after the first "A".
  static const std::vector<std::string> esetek = {
      "",
      "\n",
      "A,B\nB,C\n\nA->B\nB->C\n",
      "A,B\r\nB,C\r\n\r\nA->B\r\nB->C",
      "A,C\nB,C\n\nA->B\n",
      "A,B\n\nA->B\n\nthis is never read\n",
      "A\r",
      std::string("A\0B,C\n\nC->A\0B\n", 14),
      "B,A,A\n,\n\n,->\nA-B\nA,\n-\n",
      "\xF5,\xFB\n\n\xF5->\xFB\n",
      kHosszu + ",y\r\n\r\ny->" + kHosszu,
  };
  return esetek;
}

std::vector<std::string> sorai(sor_olvaso& o) {
  // Owned copies, so the list stays valid after the reader moves on and can be compared once both
  // readers have finished.
  std::vector<std::string> sorok;
  std::string_view sor;
  while (o.kovetkezo(sor)) sorok.emplace_back(sor);
  EXPECT_FALSE(o.kovetkezo(sor)) << "the end of the input must stay the end";
  EXPECT_FALSE(o.hiba());
  return sorok;
}

TEST(Memoriabeli, LineReaderReadsBytesAsItReadsAFile) {
  std::vector<std::string> esetek = bemenetek();
  esetek.insert(esetek.end(), {"A\r\r\n", "\r\n", "\n\n", "A\rB\n", std::string("\xFF\0", 2)});
  for (const std::string& bajtok : esetek) {
    std::FILE* f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fwrite(bajtok.data(), 1, bajtok.size(), f);
    // Besides going back to the start, this is the repositioning that C requires between writing
    // to a stream and reading from it.
    std::rewind(f);
    sor_olvaso fajlbol(f, 3);
    sor_olvaso memoriabol(bajtok);
    EXPECT_EQ(sorai(memoriabol), sorai(fajlbol)) << "input size " << bajtok.size();
    std::fclose(f);
  }
}

std::string beolvas_fajl(const fs::path& p) {
  // Binary mode keeps CR LF pairs as they are on disk, so the comparison sees the real line ends.
  // A file that cannot be opened reads as an empty string.
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

// Expects text whose line ends are bare LF: "a\nb\n" with "\r\n" gives "a\r\nb\r\n", but a CR
// already before an LF would be doubled.
std::string lf_helyett(const std::string& s, const std::string& sorveg) {
  std::string ki;
  for (const char c : s) {
    if (c == '\n') {
      ki += sorveg;
    } else {
      ki += c;
    }
  }
  return ki;
}

TEST(Memoriabeli, OutputEqualsTheProgramsOutputFile) {
  const fs::path mappa =
      fs::temp_directory_path() /
      ("megorzes_memoriabeli_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  fs::create_directories(mappa);
  const std::string be = (mappa / "be.txt").string();
  const std::string ki = (mappa / "ki.txt").string();
  for (const std::string& bajtok : bemenetek()) {
    {
      // The inner scope closes the stream, so all bytes are in the file before futtat opens it by
      // name.
      std::ofstream f(be, std::ios::binary);
      f.write(bajtok.data(), static_cast<std::streamsize>(bajtok.size()));
    }
    const char* argv[] = {"megorzes", be.c_str(), ki.c_str()};
    std::FILE* konzol = std::tmpfile();
    ASSERT_NE(konzol, nullptr);
    ASSERT_EQ(futtat(3, argv, konzol), 0);
    std::fclose(konzol);
    const std::string fajl = beolvas_fajl(ki);
    EXPECT_EQ(memoriabeli_futas(bajtok), fajl) << "input size " << bajtok.size();
    // Together with the call above, this pins the default line end to the platform's own.
    EXPECT_EQ(memoriabeli_futas(bajtok, platform::kSorveg), fajl);
    // The platform's line end written as LF, then as each chosen line end.
    const std::string lf = platform::kSorveg == "\n" ? fajl : [&] {
      std::string s = fajl;
      // Erasing one character drops the CR and leaves the LF at p, so the search goes on from
      // there without matching the same pair again. A CR that stands alone is kept.
      for (std::size_t p = s.find("\r\n"); p != std::string::npos; p = s.find("\r\n", p)) s.erase(p, 1);
      return s;
    }();
    EXPECT_EQ(memoriabeli_futas(bajtok, "\n"), lf);
    EXPECT_EQ(memoriabeli_futas(bajtok, "\r\n"), lf_helyett(lf, "\r\n"));
    // The input read once by the report's reader, its verdict decided once.
    const beolvasott olvasott = beolvas_bajtokbol(bajtok);
    // Here the verdict is computed by the caller and passed in with the parsed input; the output
    // must still match the run that starts from raw bytes.
    EXPECT_EQ(memoriabeli_futas(olvasott.b, fuggosegorzo(olvasott.b), "\n"), lf);
  }
  fs::remove_all(mappa);
}

}  // namespace
}  // namespace megorzes
