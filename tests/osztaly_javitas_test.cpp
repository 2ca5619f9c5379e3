// Grading a class: the answer file names, CSV fields and HTML text on
// tables of cases; a small class folder (right, wrong, partly and
// unreadable answers, a file that is not a file, a badly named file, an
// exercise that does not exist, an empty answer, items an exercise asks for
// and a file leaves out) and the exact CSV it gives; and the command's
// errors, run through a shell: a missing folder, an output that cannot be
// written, each with its message, a non-zero status and no file half
// written.
#include "feladat/osztaly_javitas.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "feladat/jegyek_csv.h"
#include "feladat/jegyek_html.h"
#include "feladat/jelolo.h"

namespace megorzes::teszt {
namespace {

namespace fs = std::filesystem;

const fs::path kOsztaly = fs::path(MEGORZES_OSZTALY);

std::string beolvas(const fs::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

void ir(const fs::path& p, const std::string& s) {
  std::ofstream ki(p, std::ios::binary);
  ki << s;
}

std::string cr_nelkul(const std::string& s) {
  std::string ki;
  for (const char c : s) {
    if (c != '\r') ki += c;
  }
  return ki;
}

TEST(OsztalyJavitas, AnswerFileNames) {
  const struct {
    const char* nev;
    bool jo;
    const char* hallgato;
    int feladat;
  } esetek[] = {
      {"anna-01.txt", true, "anna", 1},
      {"anna-12.TXT", true, "anna", 12},
      {"kis-anna-3.txt", true, "kis-anna", 3},
      {"Zoé-0007.txt", true, "Zoé", 7},
      {"anna-01.md", false, "", 0},
      {"anna01.txt", false, "", 0},
      {"-01.txt", false, "", 0},
      {"anna-.txt", false, "", 0},
      {"anna-00.txt", false, "", 0},
      {"anna-1a.txt", false, "", 0},
      {"anna-123456.txt", false, "", 0},
      {".txt", false, "", 0},
  };
  for (const auto& e : esetek) {
    std::string h;
    int f = 0;
    EXPECT_EQ(valaszfajl_nev(e.nev, h, f), e.jo) << e.nev;
    if (!e.jo) continue;
    EXPECT_EQ(h, e.hallgato) << e.nev;
    EXPECT_EQ(f, e.feladat) << e.nev;
  }
  EXPECT_EQ(feladatfajl_nev(3), "03.txt");
  EXPECT_EQ(feladatfajl_nev(123), "123.txt");
}

TEST(OsztalyJavitas, CsvFieldsAndHtmlText) {
  EXPECT_EQ(csv_mezo("right"), "right");
  EXPECT_EQ(csv_mezo(""), "");
  EXPECT_EQ(csv_mezo("a,b"), "\"a,b\"");
  EXPECT_EQ(csv_mezo("say \"no\""), "\"say \"\"no\"\"\"");
  EXPECT_EQ(csv_mezo("two\nlines"), "\"two\nlines\"");
  EXPECT_EQ(csv_mezo("cr\r"), "\"cr\r\"");
  EXPECT_EQ(html_szoveg("<b>A & B</b> \"x\" 'y' ő"),
            "&lt;b&gt;A &amp; B&lt;/b&gt; &quot;x&quot; &#39;y&#39; ő");

  // A student id and a line that would be markup come out as text.
  osztaly_eredmeny o;
  javitott_fajl f;
  f.fajl = "<script>&-01.txt";
  f.hallgato = "<script>&";
  f.feladat = 1;
  f.tetelek = valaszt_javit("A,B\n\nA->B\n", "keys: <A>\n<b>: yes\n");
  o.fajlok.push_back(f);
  o.oszlopok = {"keys"};
  const std::string html = jegyek_html(o, false);
  EXPECT_EQ(html.find("<script>"), std::string::npos) << html;
  EXPECT_EQ(html.find("<A>"), std::string::npos) << html;
  EXPECT_EQ(html.find("<b>"), std::string::npos) << html;
  EXPECT_NE(html.find("&lt;script&gt;&amp;"), std::string::npos) << html;
  EXPECT_NE(html.find("not a name of the input (case matters): &lt;A&gt;"), std::string::npos) << html;
  EXPECT_NE(html.find("unknown key &quot;&lt;b&gt;&quot;"), std::string::npos) << html;
  const std::string csv = jegyek_csv(o, false);
  EXPECT_EQ(csv.substr(0, csv.find('\r')), "student,exercise,file,keys,total,finding");
  EXPECT_NE(csv.find("<script>&,01,<script>&-01.txt,wrong,0/2,\"line 2: unknown key \"\"<b>\"\""),
            std::string::npos)
      << csv;
}

TEST(OsztalyJavitas, TheItemsAnExerciseAsksFor) {
  const std::string nem_orzo = "S,Z\nC,Z\n\nS,C->Z\nZ->C\n";
  const std::string orzo = "A,B\nB,C\n\nA->B\nB->C\n";
  using L = std::vector<std::string>;
  EXPECT_EQ(kert_tetelek("preserving", nem_orzo), (L{"preserving", "lost"}));
  EXPECT_EQ(kert_tetelek("preserving", orzo), (L{"preserving"}));
  EXPECT_EQ(kert_tetelek("nf", nem_orzo), (L{"nf R1", "nf R2"}));
  EXPECT_EQ(kert_tetelek("bcnf", nem_orzo), (L{"bcnf", "bcnf_preserving"}));
  EXPECT_EQ(kert_tetelek("closure", orzo), (L{"closure"}));
  EXPECT_EQ(kert_tetelek("repair", orzo), (L{"repair"}));
  EXPECT_EQ(kert_tetelek("synthesis", orzo), (L{"decomposition"}));
  EXPECT_EQ(kert_tetelek("what", orzo), L{});
}

class Osztaly : public ::testing::Test {
 protected:
  void SetUp() override {
    mappa_ = fs::temp_directory_path() /
             ("megorzes_osztaly_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(mappa_);
    fs::create_directories(mappa_);
    fs::copy(kOsztaly / "feladatok", mappa_ / "feladatok");
    fs::copy(kOsztaly / "valaszok", mappa_ / "valaszok");
    // A file that cannot be read: git keeps no empty folder, so it is made here.
    fs::create_directories(mappa_ / "valaszok" / "dora-01.txt");
  }
  void TearDown() override { fs::remove_all(mappa_); }

  struct futas {
    int kod;
    std::string hiba;
  };
  futas futtat(const std::string& argumentumok) const {
    const fs::path hiba = mappa_ / "stderr";
    const std::string parancs = "sh -c \"cd '" + mappa_.string() + "' && '" +
                                std::string(MEGORZES_FELADAT_EXE) + "' grade " + argumentumok +
                                " > /dev/null 2> '" + hiba.string() + "'\"";
    const int s = std::system(parancs.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, beolvas(hiba)};
  }
  // The entries of the folder besides the fixture's two folders.
  std::vector<std::string> tobbi() const {
    std::vector<std::string> ki;
    for (const auto& e : fs::directory_iterator(mappa_)) {
      const std::string n = e.path().filename().string();
      if (n != "feladatok" && n != "valaszok" && n != "stderr") ki.push_back(n);
    }
    std::sort(ki.begin(), ki.end());
    return ki;
  }
  fs::path mappa_;
};

// Every file of the folder gets its row, in the order of student and
// exercise, the badly named one last; the golden CSV was checked by hand
// against the reasons the HTML page gives.
TEST_F(Osztaly, TheClassFolderGivesTheGoldenCsv) {
  osztaly_eredmeny o;
  ketnyelvu hiba;
  ASSERT_TRUE(osztalyt_javit((mappa_ / "feladatok").string(), (mappa_ / "valaszok").string(), o, hiba));
  const std::string csv = jegyek_csv(o, false);
  EXPECT_EQ(cr_nelkul(csv), beolvas(kOsztaly / "jegyek.csv"));
  // Every record ends with CR LF, and no bare LF is left.
  std::size_t lf = 0;
  std::size_t crlf = 0;
  for (std::size_t i = 0; i < csv.size(); ++i) {
    if (csv[i] != '\n') continue;
    ++lf;
    crlf += i > 0 && csv[i - 1] == '\r' ? 1 : 0;
  }
  EXPECT_EQ(lf, crlf);
  EXPECT_EQ(lf, o.fajlok.size() + 1);

  // The command writes the same bytes, and the page.
  const futas f = futtat("--exercises feladatok --answers valaszok --out g.csv --html g.html --lang en");
  EXPECT_EQ(f.kod, 0) << f.hiba;
  EXPECT_EQ(beolvas(mappa_ / "g.csv"), csv);
  const std::string html = beolvas(mappa_ / "g.html");
  EXPECT_EQ(html, jegyek_html(o, false));
  EXPECT_NE(html.find("{C,Z} can go: without it the decomposition is still preserving"), std::string::npos);
  EXPECT_NE(html.find("no colon in &quot;the answer is &quot;A, D&quot;&quot;"), std::string::npos);
  EXPECT_NE(f.hiba.find("9 files, 6 graded, 3 with a finding"), std::string::npos) << f.hiba;
  // In Hungarian the findings and the page change, the grades do not.
  const futas m = futtat("--feladatok feladatok --valaszok valaszok --ki h.csv");
  EXPECT_EQ(m.kod, 0) << m.hiba;
  const std::string h = beolvas(mappa_ / "h.csv");
  EXPECT_NE(h.find("nincs ilyen feladat: 03.txt"), std::string::npos) << h;
  EXPECT_EQ(h.substr(0, h.find("\r\n")), csv.substr(0, csv.find("\r\n")));
}

TEST_F(Osztaly, CommandErrors) {
  const struct {
    const char* argumentumok;
    const char* uzenet;
  } esetek[] = {
      {"--exercises nincs --answers valaszok --out g.csv --lang en",
       "not a folder or cannot be read: nincs (the exercises"},
      {"--exercises feladatok --answers nincs --out g.csv --lang en",
       "not a folder or cannot be read: nincs (the answers"},
      {"--exercises feladatok/01.txt --answers valaszok --out g.csv", "nem mappa vagy nem olvasható"},
      {"--exercises feladatok --answers valaszok --out nincs/g.csv", "cannot open for writing: nincs/g.csv"},
      {"--exercises feladatok --answers valaszok --out g.csv --html nincs/g.html",
       "cannot open for writing: nincs/g.html"},
      {"--exercises feladatok --answers valaszok", "--out is required"},
      {"--exercises feladatok --answers valaszok --out g.csv --lang de", "--lang"},
  };
  for (const auto& e : esetek) {
    const futas f = futtat(e.argumentumok);
    EXPECT_NE(f.kod, 0) << e.argumentumok;
    EXPECT_NE(f.hiba.find(e.uzenet), std::string::npos) << e.argumentumok << "\n" << f.hiba;
    // No output and no temporary file is left behind.
    EXPECT_EQ(tobbi(), std::vector<std::string>{}) << e.argumentumok;
  }
  // An output that exists stays as it was when the page cannot be written.
  ir(mappa_ / "g.csv", "old\n");
  const futas f = futtat("--exercises feladatok --answers valaszok --out g.csv --html nincs/g.html");
  EXPECT_EQ(f.kod, 1);
  EXPECT_EQ(beolvas(mappa_ / "g.csv"), "old\n");
  EXPECT_EQ(tobbi(), std::vector<std::string>{"g.csv"});
}

}  // namespace
}  // namespace megorzes::teszt
