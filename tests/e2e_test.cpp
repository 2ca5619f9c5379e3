// End-to-end tests of the built program: each case writes its files into a
// fresh temporary directory, runs the executable with standard input from
// /dev/null, and compares the output file byte for byte, the exact standard
// output, an empty standard error and the exit status. Linux only: the runner
// uses posix_spawn, pipes and /dev/full.
#include <gtest/gtest.h>

#if defined(__linux__)

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "support/lathato.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using megorzes::teszt::lathato;
using namespace std::string_literals;

// The verdicts as the bytes the user receives (Windows-1250), written out
// here rather than taken from the program so that a wrong constant shows.
constexpr std::string_view kOrzo = "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF6\x72\x7A\xF5";
constexpr std::string_view kNemOrzo = "\x6E\x65\x6D\x20\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5";

constexpr std::string_view kParameterUzenet = "Nem megfelelo a parameterek szama!!\n";
constexpr std::string_view kInputUzenet = "Nem tudtam megnyitni az input fajlt!\n";
constexpr std::string_view kOutputUzenet = "Nem tudtam megnyitni az output fajlt!\n";
constexpr std::string_view kIrasUzenet = "Nem tudtam irni az output fajlba!\n";

// The expected output file: the echoed sections followed by a verdict.
std::string igen(const std::string& visszhang) { return visszhang + std::string(kOrzo); }
std::string nem(const std::string& visszhang) { return visszhang + std::string(kNemOrzo); }

// Exact byte equality; on a mismatch reports both sizes, the first differing
// offset and the bytes around it (outputs may be a megabyte long).
::testing::AssertionResult bajtonkent_egyezik(std::string_view vart, std::string_view kapott) {
  if (vart == kapott) return ::testing::AssertionSuccess();
  std::size_t i = 0;
  while (i < vart.size() && i < kapott.size() && vart[i] == kapott[i]) ++i;
  const std::size_t kezd = i > 40 ? i - 40 : 0;
  return ::testing::AssertionFailure()
         << "expected " << vart.size() << " bytes, got " << kapott.size() << ", first difference at byte "
         << i << "\n  expected: ..." << lathato(vart.substr(std::min(kezd, vart.size()), 100))
         << "\n  actual:   ..." << lathato(kapott.substr(std::min(kezd, kapott.size()), 100));
}

std::string fajlt_olvas(const fs::path& utvonal) {
  std::ifstream be(utvonal, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

void fajlt_ir(const fs::path& utvonal, std::string_view tartalom) {
  std::ofstream ki(utvonal, std::ios::binary | std::ios::trunc);
  ki.write(tartalom.data(), static_cast<std::streamsize>(tartalom.size()));
  ASSERT_TRUE(ki.good()) << utvonal;
}

// Every entry under gyoker, one per line: directories with a trailing "/",
// files with their bytes. Two equal pictures mean nothing was created,
// removed or changed.
std::string pillanatkep(const fs::path& gyoker) {
  std::vector<std::string> sorok;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(gyoker)) {
    const std::string rel = fs::relative(e.path(), gyoker).string();
    if (e.is_symlink()) {
      sorok.push_back(rel + " -> " + fs::read_symlink(e.path()).string());
    } else if (e.is_directory()) {
      sorok.push_back(rel + "/");
    } else if (!e.is_regular_file()) {
      sorok.push_back(rel + " (not a regular file)");
    } else {
      sorok.push_back(rel + " = " + lathato(fajlt_olvas(e.path())));
    }
  }
  std::sort(sorok.begin(), sorok.end());
  std::string kep;
  for (const std::string& s : sorok) kep += s + "\n";
  return kep;
}

struct futas {
  int statusz = -1;  // exit status; -1 when the program did not exit normally
  int jel = 0;       // the signal that ended it, if any
  std::string konzol;
  std::string hibakonzol;
};

void cloexec(int fd) { ::fcntl(fd, F_SETFD, FD_CLOEXEC); }

// Runs the program with the given arguments (argv[0] is the program's path),
// standard input from /dev/null, standard output and error captured. A run
// that hangs is killed after two minutes so that the suite cannot hang. With
// a prefix, that command runs instead, with the program's path and the
// arguments after it.
futas futtat(const std::vector<std::string>& argumentumok, const std::vector<std::string>& elotag = {}) {
  futas f;
  int ki[2];
  int hiba[2];
  if (::pipe(ki) != 0) {
    ADD_FAILURE() << "pipe failed";
    return f;
  }
  if (::pipe(hiba) != 0) {
    ::close(ki[0]);
    ::close(ki[1]);
    ADD_FAILURE() << "pipe failed";
    return f;
  }
  for (int fd : {ki[0], ki[1], hiba[0], hiba[1]}) cloexec(fd);

  posix_spawn_file_actions_t teendok;
  ::posix_spawn_file_actions_init(&teendok);
  ::posix_spawn_file_actions_addopen(&teendok, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  ::posix_spawn_file_actions_adddup2(&teendok, ki[1], STDOUT_FILENO);
  ::posix_spawn_file_actions_adddup2(&teendok, hiba[1], STDERR_FILENO);

  std::string program = MEGORZES_EXE;
  std::vector<std::string> tarolo = argumentumok;
  if (!elotag.empty()) {
    tarolo.insert(tarolo.begin(), program);
    tarolo.insert(tarolo.begin(), elotag.begin() + 1, elotag.end());
    program = elotag.front();
  }
  std::vector<char*> argv;
  argv.push_back(program.data());
  for (std::string& a : tarolo) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int hibakod = ::posix_spawn(&pid, program.c_str(), &teendok, nullptr, argv.data(), environ);
  ::posix_spawn_file_actions_destroy(&teendok);
  ::close(ki[1]);
  ::close(hiba[1]);
  if (hibakod != 0) {
    ::close(ki[0]);
    ::close(hiba[0]);
    ADD_FAILURE() << "cannot start " << program << ": error " << hibakod;
    return f;
  }

  pollfd figyelt[2] = {{ki[0], POLLIN, 0}, {hiba[0], POLLIN, 0}};
  std::string* cel[2] = {&f.konzol, &f.hibakonzol};
  int nyitott = 2;
  timespec most{};
  ::clock_gettime(CLOCK_MONOTONIC, &most);
  const time_t hatarido = most.tv_sec + 120;
  bool megolve = false;
  while (nyitott > 0) {
    const int kesz = ::poll(figyelt, 2, 1000);
    if (kesz < 0 && errno != EINTR) break;
    ::clock_gettime(CLOCK_MONOTONIC, &most);
    if (!megolve && most.tv_sec > hatarido) {
      ADD_FAILURE() << "the program did not end within two minutes; killed";
      ::kill(pid, SIGKILL);
      megolve = true;
    }
    if (kesz <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (figyelt[i].fd < 0 || figyelt[i].revents == 0) continue;
      char puffer[65536];
      const ssize_t n = ::read(figyelt[i].fd, puffer, sizeof puffer);
      if (n > 0) {
        cel[i]->append(puffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        ::close(figyelt[i].fd);
        figyelt[i].fd = -1;
        --nyitott;
      }
    }
  }
  for (pollfd& p : figyelt) {
    if (p.fd >= 0) ::close(p.fd);
  }

  int allapot = 0;
  while (::waitpid(pid, &allapot, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(allapot)) {
    f.statusz = WEXITSTATUS(allapot);
  } else if (WIFSIGNALED(allapot)) {
    f.jel = WTERMSIG(allapot);
  }
  return f;
}

// Checks what every run is judged by on the console side.
void konzolt_ellenoriz(const futas& f, std::string_view vart_konzol, int vart_statusz) {
  EXPECT_EQ(f.jel, 0) << "the program was ended by a signal";
  EXPECT_EQ(f.statusz, vart_statusz);
  EXPECT_EQ(lathato(f.konzol), lathato(vart_konzol)) << "standard output";
  EXPECT_EQ(lathato(f.hibakonzol), "") << "standard error must stay empty";
}

// A fresh temporary directory per test, removed afterwards.
class e2e_mappa : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string sablon = ::testing::TempDir() + "megorzes_e2e_XXXXXX";
    ASSERT_NE(::mkdtemp(sablon.data()), nullptr) << "mkdtemp failed for " << sablon;
    mappa_ = sablon;
  }
  void TearDown() override {
    std::error_code hiba;
    fs::remove_all(mappa_, hiba);
  }
  fs::path ut(const std::string& nev) const { return mappa_ / nev; }

  fs::path mappa_;
};

// ---------------------------------------------------------------------------
// Input layouts and name bytes: the input file is read, the output file is
// written in normalised form with the verdict last.

struct bemenet_eset {
  const char* nev;
  std::string bemenet;
  std::string vart_kimenet;
  std::string vart_konzol;
  int vart_statusz;
};

void PrintTo(const bemenet_eset& e, std::ostream* os) { *os << e.nev; }

// Lines of about a megabyte span more than one read of any ordinary buffer:
// the first ends one byte short of 1 MiB so that its CR LF straddles a 1 MiB
// read, the second ends the file with a CR just past it.
const std::size_t kMegabajt = std::size_t{1} << 20;

std::vector<bemenet_eset> elrendezesek() {
  const std::string hosszu_a(kMegabajt - 1, 'A');
  const std::string hosszu_b(kMegabajt + 5, 'B');
  return {
      // The worked example: 20 bytes before the positive verdict.
      {"pelda", "A,B\nC,B\n\nA->B\nB->C\n", igen("A,B\nB,C\n\nA->B\nB->C\n\n"), "", 0},
      {"masodik_pelda_nem_orzo", "A,C\nB,C\n\nA->B\n", nem("A,C\nB,C\n\nA->B\n\n"), "", 0},

      // Where the sections begin and end.
      {"ures_bemenet", "", igen("\n\n"), "", 0},
      {"csak_egy_ures_sor", "\n", igen("\n\n"), "", 0},
      {"veget_er_a_felbontasban", "B,A\nC\n", igen("A,B\nC\n\n\n"), "", 0},
      {"veget_er_a_felbontasban_LF_nelkul", "B,A\nC", igen("A,B\nC\n\n\n"), "", 0},
      {"elso_sor_ures", "\nA->B\nB->C\n", nem("\nA->B\nB->C\n\n"), "", 0},
      {"elso_sor_ures_trivialis_fugges", "\nA,B->A\n", igen("\nA,B->A\n\n"), "", 0},
      // A->C would make the verdict negative if it were read.
      {"ket_ures_sor_a_szakaszok_kozott", "A,B\n\n\nA->C\n", igen("A,B\n\n\n"), "", 0},
      {"a_zaro_ures_sor_utan_semmit_nem_olvas", "A,B\nB,C\n\nA->B\n\nA->C\nD,E\n\n\n",
       igen("A,B\nB,C\n\nA->B\n\n"), "", 0},
      {"utolso_sor_LF_nelkul", "A,B\n\nA->B", igen("A,B\n\nA->B\n\n"), "", 0},

      // Blanks are bytes of names: a line of one blank is not empty.
      {"egy_szokoz_nem_ures_sor", " \n\n \n", igen(" \n\n->\n\n"), "", 0},
      {"szokozok_a_nevekben", "A, B\n\nA-> B\n", igen(" B,A\n\nA-> B\n\n"), "", 0},

      // Carriage returns: one that ends a line is dropped, any other stays.
      {"CRLF_mint_LF", "A,B\r\nC,B\r\n\r\nA->B\r\nB->C\r\n", igen("A,B\nB,C\n\nA->B\nB->C\n\n"), "", 0},
      {"CRLF_a_vegen_LF_nelkul", "A,B\r\nC,B\r\n\r\nA->B\r\nB->C\r", igen("A,B\nB,C\n\nA->B\nB->C\n\n"), "",
       0},
      {"csak_CR_sor_ures", "A,B\n\r\nA->B\n\r\nA->C\n", igen("A,B\n\nA->B\n\n"), "", 0},
      {"CR_a_nev_belsejeben", "A\rB,C\n\nC->A\rB\n", igen("A\rB,C\n\nC->A\rB\n\n"), "", 0},
      {"ket_CR_bol_egy_marad", "A,B\r\r\n\nA->B\r\r\n", igen("A,B\r\n\nA->B\r\n\n"), "", 0},
      {"hosszu_sor_CRLF_olvasasok_hataran", hosszu_a + "\r\n\r\n", igen(hosszu_a + "\n\n\n"), "", 0},
      {"hosszu_utolso_sor_CR_rel_LF_nelkul", "A\n\nA->" + hosszu_b + "\r",
       nem("A\n\nA->" + hosszu_b + "\n\n"), "", 0},

      // Any byte is part of a name; names sort by unsigned byte value.
      {"NUL_bajtok", "A\0B,\0\n\n\0->A\0B\n"s, igen("\0,A\0B\n\n\0->A\0B\n\n"s), "", 0},
      {"felso_bajtok_az_ASCII_utan",
       "z,\x80,a,B,\xFF"
       "A\n\n\x80->\xFF"
       "A\n",
       igen("B,a,z,\x80,\xFF"
            "A\n\n\x80->\xFF"
            "A\n\n"),
       "", 0},

      // Dependency lines come back in normalised form, in input order.
      {"fugges_sor_normalizalasa", "A,B,C\n\nA-xC\nA,B\nA\nA-\n", igen("A,B,C\n\nA->C\nA->\n->\nA->\n\n"), "",
       0},
      {"masodik_nyil_a_jobb_nevhez_tartozik", "A,B\n\nA->B->C\n", nem("A,B\n\nA->B->C\n\n"), "", 0},
      {"ismetlodo_nevek_maradnak", "B,A,B\nC,B,A\n\nB,A->C,C\n", igen("A,B,B\nA,B,C\n\nB,A->C,C\n\n"), "", 0},

      // Verdicts that need the whole left side of a dependency.
      {"bal_oldal_ket_reszsemaban", "A,C\nB,C\n\nA,B->C\n", nem("A,C\nB,C\n\nA,B->C\n\n"), "", 0},
      {"bal_nev_a_felbontason_kivul", "A,B\n\nA,Q->B\n", nem("A,B\n\nA,Q->B\n\n"), "", 0},
      {"ures_nev_a_felbontasban", ",B\n\n->B\n", igen(",B\n\n->B\n\n"), "", 0},
      {"ures_nev_a_felbontason_kivul", "A,B\n\n->B\n", nem("A,B\n\n->B\n\n"), "", 0},
  };
}

class Elrendezes : public e2e_mappa, public ::testing::WithParamInterface<bemenet_eset> {};

TEST_P(Elrendezes, KimenetBajtrolBajtra) {
  const bemenet_eset& e = GetParam();
  const fs::path be = ut("be.txt");
  const fs::path ki = ut("ki.txt");
  fajlt_ir(be, e.bemenet);

  const futas f = futtat({be.string(), ki.string()});

  konzolt_ellenoriz(f, e.vart_konzol, e.vart_statusz);
  const std::string kimenet = fajlt_olvas(ki);
  EXPECT_TRUE(bajtonkent_egyezik(e.vart_kimenet, kimenet));
  // The file never ends with a line end: its last bytes are a verdict.
  const bool iteletre_vegzodik =
      (kimenet.size() >= kOrzo.size() &&
       kimenet.compare(kimenet.size() - kOrzo.size(), kOrzo.size(), kOrzo) == 0) ||
      (kimenet.size() >= kNemOrzo.size() &&
       kimenet.compare(kimenet.size() - kNemOrzo.size(), kNemOrzo.size(), kNemOrzo) == 0);
  EXPECT_TRUE(iteletre_vegzodik) << "the output file does not end with a verdict";
  EXPECT_TRUE(bajtonkent_egyezik(e.bemenet, fajlt_olvas(be))) << "the input file was changed";
}

INSTANTIATE_TEST_SUITE_P(e2e, Elrendezes, ::testing::ValuesIn(elrendezesek()),
                         [](const ::testing::TestParamInfo<bemenet_eset>& i) {
                           return std::string(i.param.nev);
                         });

// ---------------------------------------------------------------------------
// The bundled examples, read in place.

struct pelda_eset {
  const char* fajl;
  std::string vart_kimenet;
};

void PrintTo(const pelda_eset& e, std::ostream* os) { *os << e.fajl; }

std::vector<pelda_eset> peldak() {
  return {
      {"pelda.txt", igen("A,B\nB,C\n\nA->B\nB->C\n\n")},
      {"nem_orzo.txt", nem("A,C\nB,C\n\nA->B\n\n")},
      // D->A lies in no sub-schema, yet it follows from the projections:
      // D gives C within C,D, C gives B within B,C, B gives A within A,B.
      {"tankonyv_kor.txt", igen("A,B\nB,C\nC,D\n\nA->B\nB->C\nC->D\nD->A\n\n")},
      // The classic street/city/zip decomposition loses Varos,Utca->Irsz.
      {"varos_utca_irsz.txt", nem("Irsz,Utca\nIrsz,Varos\n\nVaros,Utca->Irsz\nIrsz->Varos\n\n")},
  };
}

class Pelda : public e2e_mappa, public ::testing::WithParamInterface<pelda_eset> {};

TEST_P(Pelda, KimenetBajtrolBajtra) {
  const pelda_eset& e = GetParam();
  const fs::path be = fs::path(MEGORZES_EXAMPLES) / e.fajl;
  ASSERT_TRUE(fs::is_regular_file(be)) << be;
  const fs::path ki = ut("ki.txt");

  const futas f = futtat({be.string(), ki.string()});

  konzolt_ellenoriz(f, "", 0);
  EXPECT_TRUE(bajtonkent_egyezik(e.vart_kimenet, fajlt_olvas(ki)));
}

INSTANTIATE_TEST_SUITE_P(e2e, Pelda, ::testing::ValuesIn(peldak()),
                         [](const ::testing::TestParamInfo<pelda_eset>& i) {
                           std::string nev = i.param.fajl;
                           std::replace(nev.begin(), nev.end(), '.', '_');
                           return nev;
                         });

TEST_F(e2e_mappa, PeldaHuszBajtAzIteletElott) {
  const fs::path ki = ut("ki.txt");
  const futas f = futtat({(fs::path(MEGORZES_EXAMPLES) / "pelda.txt").string(), ki.string()});
  konzolt_ellenoriz(f, "", 0);
  const std::string kimenet = fajlt_olvas(ki);
  ASSERT_EQ(kimenet.size(), 20 + kOrzo.size());
  EXPECT_EQ(kimenet.substr(20), kOrzo);
}

// ---------------------------------------------------------------------------
// A wrong argument count: the message, exit 1, and no file touched.

struct parameter_eset {
  const char* nev;
  std::vector<std::string> argumentumok;  // names inside the test's directory
};

void PrintTo(const parameter_eset& e, std::ostream* os) { *os << e.nev; }

class Parameterszam : public e2e_mappa, public ::testing::WithParamInterface<parameter_eset> {};

TEST_P(Parameterszam, UzenetEsSemmiFajl) {
  fajlt_ir(ut("be.txt"), "A,B\n\nA->B\n");
  std::vector<std::string> argumentumok;
  for (const std::string& a : GetParam().argumentumok) argumentumok.push_back(ut(a).string());
  const std::string elotte = pillanatkep(mappa_);

  const futas f = futtat(argumentumok);

  konzolt_ellenoriz(f, kParameterUzenet, 1);
  EXPECT_EQ(pillanatkep(mappa_), elotte);
}

INSTANTIATE_TEST_SUITE_P(e2e, Parameterszam,
                         ::testing::Values(parameter_eset{"nulla", {}}, parameter_eset{"egy", {"be.txt"}},
                                           parameter_eset{"harom", {"be.txt", "ki.txt", "harmadik.txt"}}),
                         [](const ::testing::TestParamInfo<parameter_eset>& i) {
                           return std::string(i.param.nev);
                         });

// ---------------------------------------------------------------------------
// Files that cannot be opened, read or written, and the two paths that name
// existing files. A failed run leaves the directory exactly as it was; a
// successful one changes only the output file.

enum class bemenet_fajta { fajl, hianyzo, konyvtar };
enum class kimenet_fajta { uj, hosszabb_fajl, konyvtar, hianyzo_konyvtarban, dev_full, a_bemenet };

struct fajl_eset {
  const char* nev;
  bemenet_fajta bemenet;
  kimenet_fajta kimenet;
  std::string_view vart_konzol;
  int vart_statusz;
};

void PrintTo(const fajl_eset& e, std::ostream* os) { *os << e.nev; }

// An input whose normalised output is shorter than itself, and an old output
// longer than the new one, so that a missing truncation shows.
const std::string kFajlBemenet = "B,A\nC,B\n\nA->B\nB->C\n\nezt a sort mar senki sem olvassa el\n";
const std::string kFajlKimenet = "A,B\nB,C\n\nA->B\nB->C\n\n";
const std::string kRegiKimenet = std::string(200, 'x') + "\nregi tartalom\n";

class Fajlok : public e2e_mappa, public ::testing::WithParamInterface<fajl_eset> {};

TEST_P(Fajlok, UzenetStatuszEsFajlok) {
  const fajl_eset& e = GetParam();
  fs::path be = ut("be.txt");
  switch (e.bemenet) {
    case bemenet_fajta::fajl:
      fajlt_ir(be, kFajlBemenet);
      break;
    case bemenet_fajta::hianyzo:
      break;
    case bemenet_fajta::konyvtar:
      ASSERT_TRUE(fs::create_directory(be));
      break;
  }
  fs::path ki = ut("ki.txt");
  switch (e.kimenet) {
    case kimenet_fajta::uj:
      break;
    case kimenet_fajta::hosszabb_fajl:
      fajlt_ir(ki, kRegiKimenet);
      break;
    case kimenet_fajta::konyvtar:
      ASSERT_TRUE(fs::create_directory(ki));
      break;
    case kimenet_fajta::hianyzo_konyvtarban:
      ki = ut("nincs_ilyen_mappa") / "ki.txt";
      break;
    case kimenet_fajta::dev_full:
      ki = "/dev/full";
      break;
    case kimenet_fajta::a_bemenet:
      ki = be;
      break;
  }
  const std::string elotte = pillanatkep(mappa_);

  const futas f = futtat({be.string(), ki.string()});

  konzolt_ellenoriz(f, e.vart_konzol, e.vart_statusz);
  if (e.vart_statusz != 0) {
    EXPECT_EQ(pillanatkep(mappa_), elotte) << "a failed run changed the directory";
    return;
  }
  EXPECT_TRUE(bajtonkent_egyezik(igen(kFajlKimenet), fajlt_olvas(ki)));
  if (ki != be) {
    EXPECT_TRUE(bajtonkent_egyezik(kFajlBemenet, fajlt_olvas(be))) << "the input file was changed";
  }
}

INSTANTIATE_TEST_SUITE_P(
    e2e, Fajlok,
    ::testing::Values(
        fajl_eset{"hianyzo_bemenet_a_letezo_kimenet_erintetlen", bemenet_fajta::hianyzo,
                  kimenet_fajta::hosszabb_fajl, kInputUzenet, 1},
        fajl_eset{"hianyzo_bemenet_kimenet_nem_jon_letre", bemenet_fajta::hianyzo, kimenet_fajta::uj,
                  kInputUzenet, 1},
        fajl_eset{"bemenet_konyvtar", bemenet_fajta::konyvtar, kimenet_fajta::uj, kInputUzenet, 1},
        fajl_eset{"bemenet_konyvtar_a_letezo_kimenet_erintetlen", bemenet_fajta::konyvtar,
                  kimenet_fajta::hosszabb_fajl, kInputUzenet, 1},
        fajl_eset{"kimenet_hianyzo_konyvtarban", bemenet_fajta::fajl, kimenet_fajta::hianyzo_konyvtarban,
                  kOutputUzenet, 1},
        fajl_eset{"kimenet_konyvtar", bemenet_fajta::fajl, kimenet_fajta::konyvtar, kOutputUzenet, 1},
        fajl_eset{"mindketto_rossz_az_input_uzenet", bemenet_fajta::hianyzo,
                  kimenet_fajta::hianyzo_konyvtarban, kInputUzenet, 1},
        fajl_eset{"mindketto_konyvtar_az_input_uzenet", bemenet_fajta::konyvtar, kimenet_fajta::konyvtar,
                  kInputUzenet, 1},
        fajl_eset{"kimenet_dev_full", bemenet_fajta::fajl, kimenet_fajta::dev_full, kIrasUzenet, 1},
        fajl_eset{"bemenet_es_kimenet_ugyanaz", bemenet_fajta::fajl, kimenet_fajta::a_bemenet, "", 0},
        fajl_eset{"hosszabb_kimenet_csonkolodik", bemenet_fajta::fajl, kimenet_fajta::hosszabb_fajl, "", 0},
        fajl_eset{"uj_kimenet_letrejon", bemenet_fajta::fajl, kimenet_fajta::uj, "", 0}),
    [](const ::testing::TestParamInfo<fajl_eset>& i) { return std::string(i.param.nev); });

// ---------------------------------------------------------------------------
// A failed write loses nothing: a regular output file is written beside its
// place and replaces the old one only when complete, keeping its permission
// bits; what is not a regular file is written straight through.

// The names in a directory, sorted: a leftover temporary file shows here.
std::vector<std::string> nevek(const fs::path& mappa) {
  std::vector<std::string> v;
  for (const fs::directory_entry& e : fs::directory_iterator(mappa))
    v.push_back(e.path().filename().string());
  std::sort(v.begin(), v.end());
  return v;
}

mode_t jogok(const fs::path& p) {
  struct stat s {};
  EXPECT_EQ(::stat(p.c_str(), &s), 0) << p;
  return s.st_mode & 07777;
}

mode_t umask_most() {
  const mode_t m = ::umask(0);
  ::umask(m);
  return m;
}

TEST_F(e2e_mappa, RegularOutputsAreReplacedKeepingModeLinksAndNames) {
  fajlt_ir(ut("be.txt"), kFajlBemenet);
  fajlt_ir(ut("regi.txt"), kRegiKimenet);
  ASSERT_EQ(::chmod(ut("regi.txt").c_str(), 0640), 0);
  fajlt_ir(ut("cel.txt"), kRegiKimenet);
  fs::create_symlink("cel.txt", ut("link.txt"));
  fajlt_ir(ut("kemeny.txt"), kRegiKimenet);
  fs::create_hard_link(ut("kemeny.txt"), ut("kemeny2.txt"));
  const std::string vart = igen(kFajlKimenet);

  for (const char* ki : {"regi.txt", "link.txt", "kemeny.txt", "uj.txt"}) {
    SCOPED_TRACE(ki);
    konzolt_ellenoriz(futtat({ut("be.txt").string(), ut(ki).string()}), "", 0);
  }

  EXPECT_TRUE(bajtonkent_egyezik(vart, fajlt_olvas(ut("regi.txt"))));
  EXPECT_EQ(jogok(ut("regi.txt")), 0640u) << "the old file's permission bits are kept";
  // The link stays a link; the file it points to gets the new bytes.
  EXPECT_TRUE(fs::is_symlink(ut("link.txt")));
  EXPECT_TRUE(bajtonkent_egyezik(vart, fajlt_olvas(ut("cel.txt"))));
  // A file with two names is written in place, so both names see it.
  EXPECT_TRUE(bajtonkent_egyezik(vart, fajlt_olvas(ut("kemeny2.txt"))));
  EXPECT_TRUE(bajtonkent_egyezik(vart, fajlt_olvas(ut("uj.txt"))));
  EXPECT_EQ(jogok(ut("uj.txt")), 0666u & ~umask_most()) << "a new file gets the usual mode";
  EXPECT_EQ(nevek(mappa_), (std::vector<std::string>{"be.txt", "cel.txt", "kemeny.txt", "kemeny2.txt",
                                                     "link.txt", "regi.txt", "uj.txt"}));
}

TEST_F(e2e_mappa, AFullDiskKeepsTheOldOutput) {
  // About 200 KB of output against a file size limit of 8 blocks: the write
  // fails part way, with the message, and neither the old output nor a new
  // name may be left changed.
  std::string bemenet = "A\n\n";
  for (int i = 0; i < 20000; ++i) bemenet += "A->A" + std::to_string(i) + "\n";
  fajlt_ir(ut("be.txt"), bemenet);
  fajlt_ir(ut("regi.txt"), kRegiKimenet);
  const std::string elotte = pillanatkep(mappa_);
  const std::vector<std::string> korlat = {"/bin/sh", "-c", "ulimit -f 8 && exec \"$0\" \"$@\""};
  for (const char* ki : {"regi.txt", "uj.txt"}) {
    SCOPED_TRACE(ki);
    konzolt_ellenoriz(futtat({ut("be.txt").string(), ut(ki).string()}, korlat), kIrasUzenet, 1);
    EXPECT_EQ(pillanatkep(mappa_), elotte);
  }
}

// Runs without the power to ignore permission bits (root drops it), so that
// a directory or a file without write permission is one for the program.
std::vector<std::string> jogok_szerint() {
  if (::geteuid() != 0) return {};
  return {"/usr/bin/setpriv", "--bounding-set=-dac_override,-dac_read_search", "--"};
}

TEST_F(e2e_mappa, UnwritablePlacesAsBefore) {
  const std::vector<std::string> elotag = jogok_szerint();
  if (!elotag.empty() && !fs::exists(elotag.front()))
    GTEST_SKIP() << "setpriv is needed to drop root's power";
  fajlt_ir(ut("be.txt"), kFajlBemenet);
  ASSERT_TRUE(fs::create_directory(ut("zart")));
  fajlt_ir(ut("zart") / "irhato.txt", kRegiKimenet);
  fajlt_ir(ut("csak_olvashato.txt"), kRegiKimenet);
  ASSERT_EQ(::chmod(ut("csak_olvashato.txt").c_str(), 0444), 0);
  ASSERT_EQ(::chmod(ut("zart").c_str(), 0555), 0);
  const std::string elotte = pillanatkep(mappa_);

  // A file that may not be written, in a directory that may: it is not
  // replaced behind its permission.
  konzolt_ellenoriz(futtat({ut("be.txt").string(), ut("csak_olvashato.txt").string()}, elotag), kOutputUzenet,
                    1);
  // A new file in a directory that may not be written.
  konzolt_ellenoriz(futtat({ut("be.txt").string(), (ut("zart") / "uj.txt").string()}, elotag), kOutputUzenet,
                    1);
  EXPECT_EQ(pillanatkep(mappa_), elotte);
  // A writable file in such a directory is written in place, as before.
  konzolt_ellenoriz(futtat({ut("be.txt").string(), (ut("zart") / "irhato.txt").string()}, elotag), "", 0);
  EXPECT_TRUE(bajtonkent_egyezik(igen(kFajlKimenet), fajlt_olvas(ut("zart") / "irhato.txt")));
  EXPECT_EQ(nevek(ut("zart")), std::vector<std::string>{"irhato.txt"});
  ::chmod(ut("zart").c_str(), 0755);
}

TEST_F(e2e_mappa, AFifoIsWrittenStraightThrough) {
  fajlt_ir(ut("be.txt"), kFajlBemenet);
  ASSERT_EQ(::mkfifo(ut("cso").c_str(), 0600), 0);
  std::string olvasott;
  std::thread olvaso([&] { olvasott = fajlt_olvas(ut("cso")); });
  konzolt_ellenoriz(futtat({ut("be.txt").string(), ut("cso").string()}), "", 0);
  // Should the program not have opened the FIFO, a writer of our own ends
  // the reader's wait (it fails harmlessly once the reader is gone).
  const int iro = ::open(ut("cso").c_str(), O_WRONLY | O_NONBLOCK);
  if (iro >= 0) ::close(iro);
  olvaso.join();
  EXPECT_TRUE(bajtonkent_egyezik(igen(kFajlKimenet), olvasott));
  EXPECT_TRUE(fs::is_fifo(ut("cso")));
  EXPECT_EQ(nevek(mappa_), (std::vector<std::string>{"be.txt", "cso"}));
}

// ---------------------------------------------------------------------------
// Memory exhaustion: under a small address-space limit a long input line
// cannot be held. The run must say so and fail, leaving the output file as it
// was, instead of crashing or passing the failure off as the end of input.

#if defined(__SANITIZE_ADDRESS__)
#define MEGORZES_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define MEGORZES_ASAN 1
#endif
#endif

TEST_F(e2e_mappa, ElfogyottAMemoria) {
#ifdef MEGORZES_ASAN
  GTEST_SKIP() << "AddressSanitizer reserves more address space than the limit allows";
#else
  const fs::path be = ut("be.txt");
  const fs::path ki = ut("ki.txt");
  {
    // One decomposition line of 12 Mi names (24 MiB): beyond 64 MiB once held.
    std::ofstream f(be, std::ios::binary);
    std::string megabajt;
    for (int i = 0; i < (1 << 19); ++i) megabajt += "A,";
    for (int i = 0; i < 24; ++i) f << megabajt;
    f << "\n\nA->A\n";
  }
  fajlt_ir(ki, kRegiKimenet);
  const futas f =
      futtat({be.string(), ki.string()}, {"/bin/sh", "-c", "ulimit -v 65536 && exec \"$0\" \"$@\""});
  konzolt_ellenoriz(f, "Elfogyott a memoria!\n", 1);
  EXPECT_EQ(fajlt_olvas(ki), kRegiKimenet) << "the output file must stay untouched";
#endif
}

}  // namespace

#else  // !defined(__linux__)

// The runner above needs posix_spawn, pipes and /dev/full.
TEST(e2e, CsakLinuxon) { GTEST_SKIP() << "the end-to-end tests run on Linux only"; }

#endif
