// The exercise sheet, its answer key and the Moodle quiz: golden files for
// one exercise of each kind (made here by hand, so that they do not depend
// on the generator), the key's answers graded right by the answer checking
// (an independent path: the engine, the chase and closures), the LaTeX
// compiled with pdflatex, the quiz checked against our own schema of
// Moodle's XML format and by a parser for what the importer reads, and
// awkward names escaped in all three formats.
#include "feladat/feladatlap.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "definitional_checker.h"
#include "feladat/feladat.h"
#include "feladat/jelolo.h"
#include "feladat/megoldas.h"
#include "feladat/moodle_kviz.h"
#include "report/beallitas.h"
#include "report/jelentes.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

feladat keszit(int sorszam, feladat_fajta fajta, const char* nyelv, const char* bemenet, const char* kerdes,
               std::vector<std::string> kerdezett = {}) {
  feladat f;
  f.sorszam = sorszam;
  f.fajta = fajta;
  f.szint = feladat_szint::konnyu;
  f.mag = 7;
  f.nyelv = nyelv;
  f.bemenet = bemenet;
  f.kerdes = kerdes;
  f.kerdezett = std::move(kerdezett);
  return f;
}

// One exercise of each kind, in both languages.
std::vector<feladat> fajtankent() {
  using ff = feladat_fajta;
  std::vector<feladat> v = {
      keszit(1, ff::megorzo, "hu", "A,B\nA,C\n\nA->B\nB->C\nA->C\n",
             "Függőségőrző-e a felbontás? Ha nem, mely függőségek vesznek el?"),
      keszit(2, ff::vesztesegmentes, "en", "A,B\nC,D\n\nA->B\nC->D\nB->C\n",
             "Is the join of the decomposition lossless?"),
      keszit(3, ff::kulcsok, "hu", "A,B,C,D\n\nA,B->C\nC->A\nC,D->B\n",
             "Melyek a séma jelöltkulcsai és elsődleges attribútumai?"),
      keszit(4, ff::fedes, "en", "A,B,C\n\nA->B\nB->C\nA->C\nA,B->C\n",
             "Give a minimal cover of the dependencies."),
      keszit(5, ff::nf, "hu", "A,B,C\nC,D\n\nA,B->C\nC->B\nC->D\n",
             "Milyen normálformában van a felbontás egyes részsémája?"),
      keszit(6, ff::bcnf, "en", "A,B,C\n\nA,B->C\nC->B\n",
             "Decompose the schema into BCNF. Does a dependency-preserving BCNF decomposition exist?"),
      keszit(7, ff::szintezis, "hu", "A,B,C,D\n\nA->B\nB->C\nC->D\n", "Adjon 3NF szintézist a sémához."),
      keszit(8, ff::javitas, "en", "A,B\nC,D\n\nA->B\nC->D\nB->C\n",
             "Which sub-schemas must be added so that the decomposition preserves every dependency?"),
      keszit(9, ff::lezart, "hu", "A,B,C,D,E\n\nA->B\nB,C->D\nD->E\n", "Mi az {A,C} halmaz lezártja?",
             {"A", "C"}),
  };
  v[0].tulajdonsagok = {"one_lost"};
  v[1].tulajdonsagok = {"lossy"};
  return v;
}

// Names that every format must escape: LaTeX's _ & % and <, HTML's & and
// <b>, and a Hungarian letter outside Latin-1.
std::vector<feladat> furcsa_nevek() {
  return {keszit(1, feladat_fajta::megorzo, "hu",
                 "A_1,R&D\nR&D,%\nő,<b>\n\nA_1->R&D\nR&D->%\n%->ő\nő-><b>\n<b>->A_1\n",
                 "Függőségőrző-e? (A_1, R&D, %, ő, <b> nevek)"),
          keszit(2, feladat_fajta::lezart, "en", "A_1,R&D,%,ő,<b>\n\nA_1->R&D\nR&D->%\n%->ő\nő-><b>\n",
                 "What is the closure of {R&D}?", {"R&D"})};
}

std::string beolvas(const std::filesystem::path& p) {
  std::ifstream be(p, std::ios::binary);
  std::ostringstream s;
  s << be.rdbuf();
  return s.str();
}

void kiir(const std::filesystem::path& p, const std::string& s) {
  std::ofstream ki(p, std::ios::binary);
  ki << s;
}

// A folder of its own for the files one test writes.
std::filesystem::path munka_mappa(const std::string& nev) {
  std::filesystem::path p = std::filesystem::temp_directory_path() /
                            ("megorzes_feladatlap_" + nev + "_" +
                             std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
  std::filesystem::create_directories(p);
  return p;
}

// True when the command exists; when not, the test is skipped with a message,
// and fails under CI (CI set), where every tool must be installed.
bool eszkoz(const char* parancs, const char* csomag) {
  const std::string kerdes = std::string("command -v ") + parancs + " >/dev/null 2>&1";
  if (std::system(kerdes.c_str()) == 0) return true;
  if (std::getenv("CI") != nullptr) {
    ADD_FAILURE() << parancs << " is not installed (Debian package " << csomag << "); CI needs it";
  }
  return false;
}

int futtat(const std::string& parancs) { return std::system(parancs.c_str()); }

// The five files of a set of exercises, by the names a run writes.
std::vector<std::pair<std::string, std::string>> fajlok(const std::vector<feladat>& v) {
  return {{"sheet.md", feladatlap_markdown(v, false)},
          {"key.md", feladatlap_markdown(v, true)},
          {"sheet.tex", feladatlap_latex(v, false)},
          {"key.tex", feladatlap_latex(v, true)},
          {"quiz.xml", moodle_kviz(v)}};
}

// The golden files; MEGORZES_GOLDEN_UPDATE=1 writes them anew (then read the
// diff before committing it).
TEST(Feladatlap, AranyFajlokkalEgyezik) {
  const std::filesystem::path arany = MEGORZES_GOLDEN "/feladatlap";
  const bool frissit = std::getenv("MEGORZES_GOLDEN_UPDATE") != nullptr;
  for (const auto& [nev, szoveg] : fajlok(fajtankent())) {
    if (frissit) kiir(arany / nev, szoveg);
    EXPECT_EQ(szoveg, beolvas(arany / nev)) << nev << " differs from its golden file";
  }
}

// A repair whose narrowest form widens an added sub-schema to hold a key
// ({B,C,D,E}, E only for the key): the key gives what preservation needs,
// which the answer checking grades right (no sub-schema, no name can go).
TEST(Feladatlap, AJavitasKulcsaCsakAMegorzeshezKell) {
  const feladat f =
      keszit(1, feladat_fajta::javitas, "en", "C,F\n\nE->F\nB->F,C\nD,C->B\nB,D->F\nB->F\n", "Repair it.");
  std::string valasz;
  for (const valasz_tetel& t : megold(f).tetelek) valasz += t.kulcs + ": " + t.ertek + "\n";
  elemzes_beallitas eb;
  eb.valasz = &valasz;
  const nlohmann::json j = nlohmann::json::parse(elemzes_json(f.bemenet, eb));
  ASSERT_EQ(j["answer"].size(), 1U) << valasz;
  EXPECT_EQ(j["answer"][0]["grade"], "right") << valasz << j["answer"][0].dump();
}

// The five files of one exercise of each kind as the generator makes it
// (seed 1, medium, in Hungarian with words and in English with letters):
// the sheets, the key and the quiz of what teachers get from a run.
TEST(Feladatlap, AGeneratorFeladataiAranyFajlokkalEgyeznek) {
  const std::filesystem::path arany = MEGORZES_GOLDEN "/feladatlap_mag";
  const bool frissit = std::getenv("MEGORZES_GOLDEN_UPDATE") != nullptr;
  for (const char* nyelv : {"hu", "en"}) {
    std::vector<feladat> v;
    for (int i = 0; i < 9; ++i) {
      feladat_beallitas b;
      b.fajta = static_cast<feladat_fajta>(i);
      b.szint = feladat_szint::kozepes;
      b.mag = 1;
      b.nyelv = nyelv;
      b.nevek = std::string(nyelv) == "hu" ? nev_mod::szavak : nev_mod::betuk;
      v.push_back(feladat_keszit(b, i + 1));
    }
    for (const auto& [nev, szoveg] : fajlok(v)) {
      const std::filesystem::path p = arany / (std::string(nyelv) + "-" + nev);
      if (frissit) kiir(p, szoveg);
      EXPECT_EQ(szoveg, beolvas(p)) << p << " differs from its golden file";
    }
  }
}

// Every item of the key, written as a student's answer file, is graded right
// by the answer checking of megorzes-elemez, which decides each one on its
// own path (closures of the sets written, the engine and the chase on a
// decomposition written, the fixpoint of each lost dependency).
TEST(Feladatlap, AKulcsotAzEllenorzesJonakLatja) {
  for (const feladat& f : fajtankent()) {
    const feladat_megoldas m = megold(f);
    std::string valasz;
    for (const valasz_tetel& t : m.tetelek) valasz += t.kulcs + ": " + t.ertek + "\n";
    if (valasz.empty()) continue;
    elemzes_beallitas eb;
    eb.valasz = &valasz;
    const nlohmann::json j = nlohmann::json::parse(elemzes_json(f.bemenet, eb));
    ASSERT_TRUE(j.contains("answer")) << f.sorszam;
    for (const nlohmann::json& t : j["answer"]) {
      EXPECT_EQ(t["grade"], "right") << "exercise " << f.sorszam << ", " << t.dump();
    }
  }
}

std::vector<std::string> nevlista(const std::string& s, char elvalaszto) {
  std::vector<std::string> ki;
  std::string most;
  std::istringstream be(s);
  while (std::getline(be, most, elvalaszto)) {
    const auto eleje = most.find_first_not_of(' ');
    ki.push_back(eleje == std::string::npos ? std::string() : most.substr(eleje));
  }
  return ki;
}

// The input as the definitional checker takes it.
void szetszed(const std::string& bemenet, std::vector<std::vector<std::string>>& reszek,
              std::vector<teszt::fuggoseg>& F) {
  std::istringstream be(bemenet);
  std::string sor;
  bool fuggosegek = false;
  while (std::getline(be, sor)) {
    if (sor.empty()) {
      fuggosegek = true;
    } else if (!fuggosegek) {
      reszek.push_back(nevlista(sor, ','));
    } else {
      const auto nyil = sor.find("->");
      F.push_back({nevlista(sor.substr(0, nyil), ','), nevlista(sor.substr(nyil + 2), ',')});
    }
  }
}

// The repair and the closure, which the answer checking does not grade yet,
// against the definitions: the sub-schemas with the ones added preserve
// every dependency and none of the added ones can go; X+ is the textbook
// fixpoint. The verdict on a preserving BCNF decomposition is the BCNF
// exercise's, checked here by its own example or proof in the steps.
TEST(Feladatlap, JavitasEsLezartADefinicioSzerint) {
  for (const feladat& f : fajtankent()) {
    const feladat_megoldas m = megold(f);
    std::vector<std::vector<std::string>> reszek;
    std::vector<teszt::fuggoseg> F;
    szetszed(f.bemenet, reszek, F);
    for (const valasz_tetel& t : m.tetelek) {
      if (t.kulcs == "repair") {
        std::vector<std::vector<std::string>> uj = reszek;
        std::vector<std::vector<std::string>> hozza;
        for (const std::string& r : nevlista(t.ertek, ';')) hozza.push_back(nevlista(r, ','));
        ASSERT_FALSE(hozza.empty());
        uj.insert(uj.end(), hozza.begin(), hozza.end());
        EXPECT_EQ(teszt::megorzi_definicio_szerint(uj, F), std::optional<bool>(true));
        EXPECT_EQ(teszt::megorzi_definicio_szerint(reszek, F), std::optional<bool>(false));
        for (std::size_t i = 0; i < hozza.size(); ++i) {
          std::vector<std::vector<std::string>> nelkule = uj;
          nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(reszek.size() + i));
          EXPECT_EQ(teszt::megorzi_definicio_szerint(nelkule, F), std::optional<bool>(false)) << i;
        }
      } else if (t.kulcs.rfind("lezart", 0) == 0 || t.kulcs.rfind("closure", 0) == 0) {
        const std::set<std::string> x(f.kerdezett.begin(), f.kerdezett.end());
        const std::set<std::string> vart = teszt::lezaras(x, F);
        const std::vector<std::string> kapott = nevlista(t.ertek, ',');
        EXPECT_EQ(std::set<std::string>(kapott.begin(), kapott.end()), vart);
        EXPECT_EQ(kapott.size(), vart.size()) << "a name twice in " << t.ertek;
      } else if (t.kulcs == "bcnf_preserving") {
        EXPECT_EQ(t.ertek, "no");
        EXPECT_NE(m.lepesek.find("none exists"), std::string::npos);
      }
    }
  }
}

// The sheet and the key compile with pdflatex (Debian's texlive-latex-base:
// inputenc, fontenc T1, lmodern, geometry), awkward names and Hungarian
// letters too.
TEST(Feladatlap, LatexLefordul) {
  if (!eszkoz("pdflatex", "texlive-latex-base"))
    GTEST_SKIP() << "pdflatex is not installed: the LaTeX is not compiled";
  const std::filesystem::path mappa = munka_mappa("latex");
  int n = 0;
  for (const std::vector<feladat>& v : {fajtankent(), furcsa_nevek()}) {
    for (const bool kulcs : {false, true}) {
      const std::string nev = "lap" + std::to_string(n++);
      kiir(mappa / (nev + ".tex"), feladatlap_latex(v, kulcs));
      std::string parancs =
          "cd '" + mappa.string() + "' && pdflatex -interaction=nonstopmode -halt-on-error ";
      parancs += nev + ".tex >";
      parancs += nev + ".out 2>&1";
      EXPECT_EQ(futtat(parancs), 0) << beolvas(mappa / (nev + ".log"));
      EXPECT_TRUE(std::filesystem::exists(mappa / (nev + ".pdf"))) << nev;
      // A character the fonts lack is dropped with only a warning.
      EXPECT_EQ(beolvas(mappa / (nev + ".log")).find("Missing character"), std::string::npos) << nev;
    }
  }
  std::filesystem::remove_all(mappa);
}

// The quiz against our schema of Moodle's XML format (tests/moodle_kviz.xsd:
// the elements the importer reads, the fractions it accepts), and the schema
// has teeth: a fraction outside Moodle's list fails it.
TEST(MoodleKviz, SemaSzerintErvenyes) {
  if (!eszkoz("xmllint", "libxml2-utils"))
    GTEST_SKIP() << "xmllint is not installed: the quiz is not validated";
  const std::filesystem::path mappa = munka_mappa("xsd");
  const std::string sema = MEGORZES_TESTS "/moodle_kviz.xsd";
  int n = 0;
  for (const std::vector<feladat>& v : {fajtankent(), furcsa_nevek()}) {
    const std::filesystem::path p = mappa / ("quiz" + std::to_string(n++) + ".xml");
    kiir(p, moodle_kviz(v));
    EXPECT_EQ(futtat("xmllint --noout --schema '" + sema + "' '" + p.string() + "' 2>/dev/null"), 0)
        << p.string();
  }
  std::string rossz = moodle_kviz(fajtankent());
  const auto hol = rossz.find("fraction=\"50\"");
  ASSERT_NE(hol, std::string::npos);
  rossz.replace(hol, 13, "fraction=\"45\"");
  kiir(mappa / "rossz.xml", rossz);
  EXPECT_NE(
      futtat("xmllint --noout --schema '" + sema + "' '" + (mappa / "rossz.xml").string() + "' 2>/dev/null"),
      0);
  std::filesystem::remove_all(mappa);
}

// What the importer reads of each question type, by a parser
// (tests/moodle_kviz_ellenor.py): the grades add up, the HTML holds only the
// quiz's own tags, and the awkward names appear as written.
TEST(MoodleKviz, AzImportaloSzerintOlvashato) {
  if (!eszkoz("python3", "python3")) GTEST_SKIP() << "python3 is not installed";
  const std::filesystem::path mappa = munka_mappa("kviz");
  const std::string ellenor = "python3 '" MEGORZES_TESTS "/moodle_kviz_ellenor.py' ";
  kiir(mappa / "quiz.xml", moodle_kviz(fajtankent()));
  EXPECT_EQ(futtat(ellenor + "'" + (mappa / "quiz.xml").string() + "'"), 0);
  kiir(mappa / "furcsa.xml", moodle_kviz(furcsa_nevek()));
  EXPECT_EQ(futtat(ellenor + "'" + (mappa / "furcsa.xml").string() +
                   "' --name A_1 --name 'R&D' --name % --name ő --name '<b>'"),
            0);
  // The checker catches a name that reached the HTML unescaped.
  std::string rossz = moodle_kviz(furcsa_nevek());
  const auto hol = rossz.find("&lt;b&gt;", rossz.find("<![CDATA["));
  ASSERT_NE(hol, std::string::npos);
  rossz.replace(hol, 9, "<b>");
  kiir(mappa / "rossz.xml", rossz);
  EXPECT_NE(futtat(ellenor + "'" + (mappa / "rossz.xml").string() + "' 2>/dev/null"), 0);
  std::filesystem::remove_all(mappa);
}

// Awkward names in all three formats: LaTeX escapes _ & % < > and keeps ő;
// Markdown escapes markup in the statement and keeps names as written in
// its code blocks; the quiz escapes them for HTML inside CDATA, and for XML
// in a short answer.
TEST(Feladatlap, FurcsaNevekMindHaromFormaban) {
  const std::vector<feladat> v = furcsa_nevek();
  const std::string tex = feladatlap_latex(v, true);
  for (const char* s : {"A\\_1", "R\\&D", "\\%", "ő", "\\textless{}b\\textgreater{}"}) {
    EXPECT_NE(tex.find(s), std::string::npos) << s;
  }
  for (const char* s : {"R&D", "A_1", "<b>", " % "}) {
    // Outside the preamble no special character stands unescaped.
    const std::string torzs = tex.substr(tex.find("\\begin{document}"));
    EXPECT_EQ(torzs.find(s), std::string::npos) << s;
  }
  const std::string md = feladatlap_markdown(v, true);
  EXPECT_NE(md.find("(A\\_1, R\\&D, %, ő, \\<b\\> nevek)"), std::string::npos);
  EXPECT_NE(md.find("  ő-><b>\n"), std::string::npos);
  EXPECT_NE(md.find("elveszett: %->ő; <b>->A_1\n"), std::string::npos);
  const std::string xml = moodle_kviz(v);
  EXPECT_NE(xml.find("ő-&gt;&lt;b&gt;"), std::string::npos);
  EXPECT_NE(xml.find("<text>%,&lt;b&gt;,R&amp;D,ő</text>"), std::string::npos);
  EXPECT_EQ(xml.find("<b>"), std::string::npos);
}

// A closure exercise that asks for a name its input lacks cannot be answered:
// an exception with the report's message, never an empty key.
TEST(Feladatlap, HianyzoNevLezartjaKivetel) {
  const std::vector<feladat> v = {keszit(1, feladat_fajta::lezart, "en", "A,B\n\nA->B\n", "?", {"Q"})};
  EXPECT_THROW(megold(v[0]), std::invalid_argument);
  EXPECT_THROW(feladatlap_markdown(v, true), std::invalid_argument);
  EXPECT_THROW(moodle_kviz(v), std::invalid_argument);
  EXPECT_NO_THROW(feladatlap_markdown(v, false));  // the sheet does not answer it
}

// The text escapers on their own: every special character of each format.
TEST(Jelolo, MindenKulonlegesJel) {
  EXPECT_EQ(latex_szoveg("\\{}$&#%_^~<>|\"-"),
            "\\textbackslash{}\\{\\}\\$\\&\\#\\%\\_\\textasciicircum{}\\textasciitilde{}\\textless{}"
            "\\textgreater{}\\textbar{}\\textquotedbl{}-{}");
  EXPECT_EQ(latex_szoveg("ő ű Ő Ű á"), "ő ű Ő Ű á");
  EXPECT_EQ(latex_szoveg("Z ∩ R ⊆ Z"), "Z $\\cap$ R $\\subseteq$ Z");
  EXPECT_EQ(latex_szoveg("日"), "\\textless{}U+65E5\\textgreater{}");
  EXPECT_EQ(latex_szoveg("\xff"), "\\textless{}U+FFFD\\textgreater{}");
  EXPECT_EQ(html_szoveg("<b>&\"'"), "&lt;b&gt;&amp;&quot;&#39;");
  EXPECT_EQ(markdown_szoveg("a_b*c[d]<e>#"), "a\\_b\\*c\\[d\\]\\<e\\>\\#");
  EXPECT_EQ(markdown_szoveg("- a"), "\\- a");
  EXPECT_EQ(markdown_kerites("a ``` b"), "````");
  EXPECT_EQ(markdown_kerites("plain"), "```");
}

// A random exercise of kind fajta on names A..F: a single sub-schema of
// every name where the kind asks for it, else one to three random ones.
feladat veletlen_feladat(teszt::veletlen& r, int sorszam, feladat_fajta fajta) {
  const std::vector<std::string> abc = {"A", "B", "C", "D", "E", "F"};
  const std::vector<std::string> nevek = r.valaszt(abc, 3 + r.alatt(4));
  const auto lista = [](const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& n : v) s += (s.empty() ? "" : ",") + n;
    return s;
  };
  std::string be;
  const bool egy = fajta == feladat_fajta::bcnf || fajta == feladat_fajta::szintezis ||
                   fajta == feladat_fajta::kulcsok || fajta == feladat_fajta::fedes ||
                   fajta == feladat_fajta::lezart;
  if (egy) {
    be = lista(nevek) + "\n";
  } else {
    const std::size_t db = 1 + r.alatt(3);
    for (std::size_t i = 0; i < db; ++i) {
      be += lista(r.valaszt(nevek, 1 + r.alatt(static_cast<std::uint32_t>(nevek.size())))) + "\n";
    }
  }
  be += "\n";
  const std::size_t fdb = 1 + r.alatt(5);
  for (std::size_t i = 0; i < fdb; ++i) {
    be += lista(r.valaszt(nevek, 1 + r.alatt(2))) + "->" + lista(r.valaszt(nevek, 1 + r.alatt(2))) + "\n";
  }
  std::vector<std::string> x;
  if (fajta == feladat_fajta::lezart) x = r.valaszt(nevek, 1 + r.alatt(2));
  return keszit(sorszam, fajta, r.esely(50) ? "en" : "hu", be.c_str(), "?", x);
}

// On random exercises of every kind: every item of the key is graded right
// by the answer checking, a repair makes the decomposition preserving by the
// definition, a closure is the textbook fixpoint; and the quiz of them all
// passes the schema and the parser check, their LaTeX compiles.
TEST(Feladatlap, VeletlenFeladatokKulcsaHelyes) {
  const std::uint32_t alap = teszt::mag(24);
  teszt::veletlen r(alap);
  std::vector<feladat> mind;
  for (int i = 0; i < 270; ++i) {
    const feladat f = veletlen_feladat(r, i + 1, static_cast<feladat_fajta>(i % 9));
    SCOPED_TRACE(std::string(feladat_fajta_azonosito(f.fajta)) + " on\n" + f.bemenet + "(" +
                 teszt::kiirt_mag() + ")");
    const feladat_megoldas m = megold(f);
    EXPECT_FALSE(m.lepesek.empty()) << "no steps";
    std::vector<std::vector<std::string>> reszek;
    std::vector<teszt::fuggoseg> F;
    szetszed(f.bemenet, reszek, F);
    std::string valasz;
    for (const valasz_tetel& t : m.tetelek) {
      if (t.kulcs == "repair" || t.kulcs == "javitas") {
        if (t.ertek == "none" || t.ertek == "nincs") continue;
        for (const std::string& h : nevlista(t.ertek, ';')) reszek.push_back(nevlista(h, ','));
        EXPECT_EQ(teszt::megorzi_definicio_szerint(reszek, F), std::optional<bool>(true)) << t.ertek;
      } else if (t.kulcs.rfind("lezart", 0) == 0 || t.kulcs.rfind("closure", 0) == 0) {
        const std::vector<std::string> kapott = nevlista(t.ertek, ',');
        EXPECT_EQ(std::set<std::string>(kapott.begin(), kapott.end()),
                  teszt::lezaras(std::set<std::string>(f.kerdezett.begin(), f.kerdezett.end()), F));
      }
      if (t.ertek != "?") valasz += t.kulcs + ": " + t.ertek + "\n";
    }
    if (!valasz.empty()) {
      elemzes_beallitas eb;
      eb.valasz = &valasz;
      const nlohmann::json j = nlohmann::json::parse(elemzes_json(f.bemenet, eb));
      for (const nlohmann::json& t : j["answer"]) EXPECT_EQ(t["grade"], "right") << valasz << t.dump();
    }
    if (i < 90) mind.push_back(f);
  }
  const std::filesystem::path mappa = munka_mappa("veletlen");
  kiir(mappa / "quiz.xml", moodle_kviz(mind));
  if (eszkoz("xmllint", "libxml2-utils")) {
    EXPECT_EQ(futtat("xmllint --noout --schema '" MEGORZES_TESTS "/moodle_kviz.xsd' '" +
                     (mappa / "quiz.xml").string() + "'"),
              0);
  }
  if (eszkoz("python3", "python3")) {
    EXPECT_EQ(
        futtat("python3 '" MEGORZES_TESTS "/moodle_kviz_ellenor.py' '" + (mappa / "quiz.xml").string() + "'"),
        0);
  }
  if (eszkoz("pdflatex", "texlive-latex-base")) {
    kiir(mappa / "key.tex", feladatlap_latex(mind, true));
    EXPECT_EQ(futtat("cd '" + mappa.string() +
                     "' && pdflatex -interaction=nonstopmode -halt-on-error key.tex >/dev/null"),
              0);
  }
  std::filesystem::remove_all(mappa);
}
}  // namespace
}  // namespace megorzes
