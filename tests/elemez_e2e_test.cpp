// End-to-end tests of megorzes-elemez: the built executable on files and on
// standard input, through a shell (Linux only): the worked example in both
// languages, the JSON parsed back, and every failure with its message on
// standard error and exit status 1.
#include <gtest/gtest.h>

#if defined(__linux__)

#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// The build passes MEGORZES_EXAMPLES in as a string literal; wrapping it in std::string is what
// makes + join it to the file name. Tests put the result between single quotes in a shell command,
// so the path must not contain a quote of its own.
const std::string kPelda = std::string(MEGORZES_EXAMPLES) + "/elemzes_pelda.txt";

// What futtat brings back from one run. The struct is built from braces in the order kod, ki,
// hiba, so reordering the fields would silently swap the two texts.
struct futas {
  // Exit status as the shell reports it, or -1 when the shell itself did not exit normally.
  int kod;
  // Content of the file named stdout in the test's directory. When futtat is given another
  // kimenet, the run does not write that file, and this holds whatever an earlier run in the same
  // test left there, or nothing.
  std::string ki;
  std::string hiba;
};

// Reads the bytes as they are, so a comparison sees every line end. A file that cannot be opened
// gives an empty string, the same as an empty file; a test that must tell the two apart needs
// fs::exists or a directory listing.
std::string beolvas(const fs::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

// Replaces any earlier content. The stream is flushed and closed when the function returns, so a
// program started by the next statement sees the whole text.
void ir(const fs::path& p, const std::string& s) {
  std::ofstream ki(p, std::ios::binary);
  ki << s;
}

// Gives each test a directory of its own for inputs, outputs and the two capture files. GoogleTest
// makes a new fixture object per test, so no path or file carries over from one test to the next.
class ElemezE2e : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name keeps tests apart when they run at the same time in separate processes.
    mappa_ = fs::temp_directory_path() /
             ("megorzes_elemez_e2e_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
              "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // A run that was killed never reaches TearDown, so its files may still be here. They have to
    // go first, because some tests list the directory and compare the names or their number.
    // Removing a path that does not exist is no error.
    fs::remove_all(mappa_);
    fs::create_directories(mappa_);
  }
  void TearDown() override { fs::remove_all(mappa_); }

  // Runs the executable with the given shell arguments; standard input from
  // bemenet (a path) or /dev/null; elotte is run in the same shell first.
  futas futtat(const std::string& argumentumok, const std::string& bemenet = "/dev/null",
               const std::string& kimenet = "", const std::string& elotte = "") const {
    const fs::path ki = mappa_ / "stdout";
    const fs::path hiba = mappa_ / "stderr";
    // Only the default target is quoted here; a kimenet given by the caller goes into the command
    // as it stands, for example /dev/full.
    const std::string cel = kimenet.empty() ? "'" + ki.string() + "'" : kimenet;
    // std::system starts a shell, which starts a second one with the text between the double
    // quotes. An argument must therefore hold no double quote, and a dollar sign or backquote
    // would be expanded by the outer shell. elotte has to end with its own separator, as in
    // "ulimit -f 8;" or "cd ... &&". It runs in the same shell as the program, so its limit or
    // directory applies to the program and to the redirections, and relative paths are resolved
    // after a cd.
    const std::string parancs = "sh -c \"" + elotte + " '" + std::string(MEGORZES_ELEMEZ_EXE) + "' " +
                                argumentumok + " < '" + bemenet + "' > " + cel + " 2> '" + hiba.string() +
                                "'\"";
    // system waits for the command to end, so both capture files are complete when they are read
    // below. A program killed by a signal shows up as 128 plus the signal number or as -1, and so
    // cannot pass for the statuses 0 and 1 the tests expect.
    const int s = std::system(parancs.c_str());
    return {WIFEXITED(s) ? WEXITSTATUS(s) : -1, beolvas(ki), beolvas(hiba)};
  }
  // Set in SetUp, before the test body runs; futtat only reads it, which is why it can be const.
  fs::path mappa_;
};

// The whole report, compared byte for byte, so spacing and the final line end count. The facts can
// be checked by hand: the projections are A->B on {A,B} and A->C on {A,C}, and neither has B alone
// on its left, so the closure of {B} stays {B} and C is missing. The two rows 0 0 0 and 1 0 1
// differ in A, so they satisfy both projections, yet they agree in B and differ in C, which breaks
// B->C.
const char* const kMagyar = R"(megorzes-elemez: jelentés
Kódolás: UTF-8
Részsémák: 2, különböző attribútumok: 3, függőségek: 2
  R1 = {A,B}
  R2 = {A,C}
Egyik részsémában sem szereplő nevek: nincs

Függőségőrzés: nem függőségőrző (2 függőségből 1 nem őrződik meg)

2. B->C: nem őrződik meg
   X = {B}, Y = {C}
   Z = {B}  (X lezártja a részsémákra vetített függőségek uniója szerint)
   hiányzik (Y \ Z): {C}
   Miért bizonyíték: egyik részséma sem ad újat Z-hez, mert minden Ri-re (Z ∩ Ri)+ ∩ Ri ⊆ Z:
     R1 = {A,B}: Z ∩ R1 = {B}, (Z ∩ R1)+ ∩ R1 = {B}
     R2 = {A,C}: Z ∩ R2 = {}, (Z ∩ R2)+ ∩ R2 = {}
   Így a részsémákon belül ellenőrizhető függőségek sohasem adhatják hozzá a hiányzó attribútumokat.
   Ellenpélda: ez a két sor pontosan Z-n egyezik; teljesít minden függőséget, amely a részsémákon belül érvényes, de megsérti ezt: B->C
     A B C
     0 0 0
     1 0 1

Veszteségmentes összekapcsolás: igen (a követés után az R2 sora csupa megkülönböztetett szimbólum)
A tábla a követés végén (a: megkülönböztetett szimbólum, bK: a K. sor szimbóluma az oszlopban):
       A    B    C
  R1   a    a    a
  R2   a    a    a

Javítás: vegye fel ezeket a részsémákat; így a felbontás függőségőrző (a motor ellenőrizte), az összekapcsolása veszteségmentes (a veszteségmentesség vizsgálata ellenőrizte):
  R3 = {B,C}: BCNF; helyreállítja: 2. B->C
Ez a legszűkebb (a legkevesebb nevet felvevő) redukált javítás, amelynek minden hozzáadott részsémája 3NF-ben van; az összes ilyen részsémagyűjteményt végignézte.

Tervezés (a függőségek egészéből: minimális fedés, kulcsok, a részsémák normálformája, 3NF szintézis, BCNF felbontás)
Minimális fedés (bal oldalanként egy sor, redukált bal oldalakkal; egyik jobb oldali név sem következik a többi függőségből):
  A->B
  B->C
A teljes séma (mind a 3 név) jelöltkulcsai: {A}
Elsődleges attribútumok: A
Normálformák (a részsémára vetített függőségek szerint):
  R1 = {A,B}: BCNF
     vetített függőségek: A->B
  R2 = {A,C}: BCNF
     vetített függőségek: A->C
3NF szintézis (Bernstein; függőségőrző és veszteségmentes, a motor és a veszteségmentesség vizsgálata ellenőrizte):
  S1 = {A,B}
  S2 = {B,C}
BCNF felbontás (a tankönyvi algoritmus, mind a 3 névből):
  Minden lépés az első, BCNF-ben nem lévő R részt bontja X+ ∩ R és R \ (X+ \ X) részre, az első olyan bemeneti X->Y függőség mentén, amely R-ben sérti a BCNF-et (ha nincs ilyen, R vetületéből az első ilyen mentén); más választás más felbontást adhat.
  1. {A,B,C}: B->C sérti a BCNF-et (a bemenet 2. függősége; {B}+ = {B,C} nem a rész minden neve): {B,C} és {A,B}
  Eredmény (minden rész BCNF-ben van): B1 = {B,C}, B2 = {A,B}
  Veszteségmentes összekapcsolás: igen (minden vágásnál a két rész közös része X, amely meghatározza az elsőt; a tábla követése is ezt adja)
  A bemenet minden függősége megőrződik (a motor ellenőrizte).
Függőségőrző BCNF felbontás: van, például ez (minden része BCNF-ben van; függőségőrző, a motor ellenőrizte; veszteségmentes, a tábla követése ellenőrizte): {A,B}, {B,C}
)";

// The same facts in the same order as kMagyar, so a change to the report's content has to be made
// in both texts. The text starts right after the opening parenthesis, since a line break there
// would become part of the expected output.
const char* const kAngol = R"(megorzes-elemez: report
Encoding: UTF-8
Sub-schemas: 2, distinct attributes: 3, dependencies: 2
  R1 = {A,B}
  R2 = {A,C}
Names in no sub-schema: none

Dependency preservation: not preserving (1 of 2 dependencies not preserved)

2. B->C: not preserved
   X = {B}, Y = {C}
   Z = {B}  (the closure of X under the union of the projections onto the sub-schemas)
   missing (Y \ Z): {C}
   Why this is a proof: no sub-schema adds anything to Z, since (Z ∩ Ri)+ ∩ Ri ⊆ Z for every Ri:
     R1 = {A,B}: Z ∩ R1 = {B}, (Z ∩ R1)+ ∩ R1 = {B}
     R2 = {A,C}: Z ∩ R2 = {}, (Z ∩ R2)+ ∩ R2 = {}
   So no dependency that can be checked inside the sub-schemas can ever add the missing attributes.
   Counterexample: these two rows agree exactly on Z; they satisfy every dependency that holds inside the sub-schemas, yet break B->C
     A B C
     0 0 0
     1 0 1

Lossless join: yes (after the chase the row of R2 is fully distinguished)
The tableau at the end of the chase (a: distinguished symbol, bK: the symbol of row K in that column):
       A    B    C
  R1   a    a    a
  R2   a    a    a

Repair: add these sub-schemas; the decomposition then preserves every dependency (checked by the engine) and its join is lossless (checked by the lossless-join test):
  R3 = {B,C}: BCNF; restores: 2. B->C
This is the narrowest (fewest names added) reduced repair whose added sub-schemas are all in 3NF; every such collection of sub-schemas was looked at.

Design (from the dependencies as a whole: a minimal cover, keys, the normal form of each sub-schema, a 3NF synthesis, a BCNF decomposition)
Minimal cover (one line per left side, left sides reduced; no right name follows from the other dependencies):
  A->B
  B->C
Candidate keys (of all 3 names): {A}
Prime attributes: A
Normal forms (under the dependencies projected onto each sub-schema):
  R1 = {A,B}: BCNF
     projected dependencies: A->B
  R2 = {A,C}: BCNF
     projected dependencies: A->C
3NF synthesis (Bernstein; dependency-preserving and lossless, checked by the engine and the lossless-join test):
  S1 = {A,B}
  S2 = {B,C}
BCNF decomposition (the textbook algorithm, from all 3 names):
  Each step splits the first part R not in BCNF into X+ ∩ R and R \ (X+ \ X) on the first dependency X->Y of the input that breaks BCNF in R (else the first of R's projection that does); other choices can give other decompositions.
  1. {A,B,C}: B->C breaks BCNF (dependency 2 of the input; {B}+ = {B,C} is not every name of the part): {B,C} and {A,B}
  Result (every part in BCNF): B1 = {B,C}, B2 = {A,B}
  Lossless join: yes (the two parts of each split share X, which determines the first; the chase agrees)
  It preserves every dependency of the input (checked by the engine).
A BCNF decomposition that preserves every dependency: exists, for example (every part in BCNF; preserving, checked by the engine; lossless, checked by the chase): {A,B}, {B,C}
)";

// The run without --lang and the one with --lang hu must give the same text, which fixes Hungarian
// as the default language.
TEST_F(ElemezE2e, WorkedExampleInBothLanguages) {
  const futas hu = futtat("'" + kPelda + "'");
  EXPECT_EQ(hu.kod, 0);
  EXPECT_EQ(hu.ki, kMagyar);
  EXPECT_EQ(hu.hiba, "");
  const futas en = futtat("--lang en '" + kPelda + "'");
  EXPECT_EQ(en.kod, 0);
  EXPECT_EQ(en.ki, kAngol);
  EXPECT_EQ(futtat("--lang hu '" + kPelda + "'").ki, kMagyar);
}

TEST_F(ElemezE2e, DesignSectionForSmallInputsOrOnRequest) {
  // A chain of 22 names: more than a small input, so the text gives the
  // design facts only when asked; JSON always has them.
  std::string be;
  // Gives 21 sub-schemas, {A1,A2} up to {A21,A22}. The second loop gives the matching 21
  // dependencies, and the empty line between them ends the list of sub-schemas.
  for (int i = 1; i < 22; ++i) be += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
  be += "\n";
  for (int i = 1; i < 22; ++i) be += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
  ir(mappa_ / "lanc.txt", be);
  const std::string f = "'" + (mappa_ / "lanc.txt").string() + "'";
  // The line break at the front of the searched text ties the match to the start of a line, so the
  // same word inside a sentence would not count.
  EXPECT_EQ(futtat("--lang en " + f).ki.find("\nDesign ("), std::string::npos);
  const std::string terv = futtat("--lang en --design " + f).ki;
  EXPECT_NE(terv.find("\nDesign ("), std::string::npos);
  // A1 reaches all 22 names along the chain and stands on no right side, so every key must contain
  // it and {A1} is the only one.
  EXPECT_NE(terv.find("\nCandidate keys (of all 22 names): {A1}\n"), std::string::npos);
  EXPECT_NE(terv.find("\n  R21 = {A21,A22}: BCNF\n"), std::string::npos);
  // --terv is the Hungarian spelling of --design, and the language of the report still comes from
  // --lang alone.
  EXPECT_EQ(futtat("--lang en --terv " + f).ki, terv);
  EXPECT_NE(futtat("--design " + f).ki.find("\nTervezés ("), std::string::npos);
  const json j = json::parse(futtat("--json " + f).ki);
  // A list of keys, each a list of names. The short form works because the inner list has one
  // item; with two strings in it, nlohmann would read the pair as an object's key and value.
  EXPECT_EQ(j.at("keys"), json({{"A1"}}));
  EXPECT_EQ(j.at("keys_complete"), true);
  EXPECT_FALSE(j.contains("repair"));  // preserving, and A1 determines every name
  EXPECT_EQ(j.at("normal_forms").size(), 21u);
  EXPECT_EQ(j.at("synthesis").size(), 21u);
  EXPECT_EQ(j.at("design"), true);
}

TEST_F(ElemezE2e, DesignFactsLeftOutOfLargeJsonOrOnRequest) {
  // A lossy chain {Ai,Ai+1} with Ai->Ai+1 plus a name in no sub-schema: the
  // repair (a sub-schema for the lost name and the key) is made whatever is
  // left out; "design" says whether the cover, keys, normal forms and
  // synthesis were computed, and every flag of a part left out is false.
  auto lanc = [](int n) {
    // For n names this gives n-1 sub-schemas and n dependencies, the last being A1->Z with Z in no
    // sub-schema. A1 is the key, so a single added sub-schema can restore A1->Z, bring in the lost
    // name and hold the key, which is why one addition is expected below whatever the size.
    std::string be;
    for (int i = 1; i < n; ++i) be += "A" + std::to_string(i) + ",A" + std::to_string(i + 1) + "\n";
    be += "\n";
    for (int i = 1; i < n; ++i) be += "A" + std::to_string(i) + "->A" + std::to_string(i + 1) + "\n";
    return be + "A1->Z\n";
  };
  ir(mappa_ / "kicsi.txt", lanc(30));
  ir(mappa_ / "nagy.txt", lanc(3000));  // about 12,000 names as read
  const std::string kicsi = "'" + (mappa_ / "kicsi.txt").string() + "'";
  const std::string nagy = "'" + (mappa_ / "nagy.txt").string() + "'";
  struct eset {
    std::string args;
    bool terv;
  };
  // For the small chain the design facts are there by default and either spelling of the option
  // removes them. For the large one the default is the reverse, and --design brings them back.
  for (const eset& e : {eset{"--json " + kicsi, true}, eset{"--json --no-design " + kicsi, false},
                        eset{"--json --terv-nelkul " + kicsi, false}, eset{"--json " + nagy, false},
                        eset{"--json --design " + nagy, true}}) {
    const futas f = futtat(e.args);
    // ASSERT rather than EXPECT: parsing the output of a failed run would throw and hide which
    // arguments were at fault.
    ASSERT_EQ(f.kod, 0) << e.args;
    const json j = json::parse(f.ki);
    EXPECT_EQ(j.at("design"), e.terv) << e.args;
    EXPECT_EQ(j.at("repair").at("added").size(), 1u) << e.args;
    EXPECT_EQ(j.at("repair").at("lossless"), true) << e.args;
    // Here empty() accepts an empty list and null alike; for the synthesis below the value has to
    // be null.
    EXPECT_EQ(j.at("keys").empty(), !e.terv) << e.args;
    EXPECT_EQ(j.at("normal_forms").empty(), !e.terv) << e.args;
    if (!e.terv) {
      for (const char* k :
           {"cover_minimal", "keys_complete", "synthesis_key", "synthesis_3nf", "synthesis_checked"})
        EXPECT_EQ(j.at(k), false) << e.args << " " << k;
      EXPECT_EQ(j.at("synthesis"), nullptr) << e.args;
    }
  }
  // The text leaves the design section out too, and the two options exclude
  // each other.
  EXPECT_EQ(futtat("--lang en --no-design " + kicsi).ki.find("\nDesign ("), std::string::npos);
  // Giving both options is a usage error and not a case of the last one winning.
  const futas mindketto = futtat("--design --no-design " + kicsi);
  EXPECT_EQ(mindketto.kod, 1);
  EXPECT_NE(mindketto.hiba.find("Usage: megorzes-elemez"), std::string::npos);
}

TEST_F(ElemezE2e, JsonParsesBack) {
  const futas f = futtat("--json '" + kPelda + "'");
  ASSERT_EQ(f.kod, 0);
  const json j = json::parse(f.ki);
  EXPECT_EQ(j.at("encoding"), "utf-8");
  EXPECT_EQ(j.at("preserving"), false);
  EXPECT_EQ(j.at("lossless"), true);
  EXPECT_EQ(j.at("outside"), json::array());
  EXPECT_EQ(j.at("warnings"), json::array());
  const json& d = j.at("dependencies");
  ASSERT_EQ(d.size(), 2u);
  // Whole objects are compared, so an additional key fails the test too. A preserved dependency
  // carries no closure and no missing names; the next one, which is not preserved, has both.
  EXPECT_EQ(d[0], json({{"left", {"A"}}, {"right", {"B"}}, {"preserved", true}}));
  EXPECT_EQ(
      d[1],
      json(
          {{"left", {"B"}}, {"right", {"C"}}, {"preserved", false}, {"closure", {"B"}}, {"missing", {"C"}}}));
  // Names as the line gives them; Windows-1250 input converted.
  ir(mappa_ / "cp.txt", "\xF5,A\r\n\r\nA,A,\xF5->\xFB\r\n");
  // The bytes F5 and FB cannot occur in UTF-8, so the input has to be taken for Windows-1250,
  // where they are ő and ű; in UTF-8 these are C5 91 and C5 B1. The file also has CRLF line ends:
  // the line holding only CR LF must still separate the two parts, and no name may keep a CR.
  const json c = json::parse(futtat("--json '" + (mappa_ / "cp.txt").string() + "'").ki);
  EXPECT_EQ(c.at("encoding"), "windows-1250");
  // The left side is given as written, with A twice, and is not reduced to a set.
  EXPECT_EQ(c.at("dependencies")[0].at("left"), json({"A", "A", "\xC5\x91"}));
  EXPECT_EQ(c.at("outside"), json({"\xC5\xB1"}));
  EXPECT_EQ(c.at("preserving"), false);
  // ű is in no sub-schema, so the one row of the tableau can never become fully distinguished.
  EXPECT_EQ(c.at("lossless"), false);
  // The repair of the worked example: {B,C} restores B->C (index 1).
  EXPECT_EQ(j.at("repair"), json::parse(R"({"added": [["B", "C"]], "restores": [[1]], "restores_known": true,
      "key": false, "key_minimal": false, "preserving": true, "lossless": true, "smaller_may_exist": false,
      "only_together": [[]], "only_together_known": true, "contains": [[]], "forms": ["BCNF"],
      "form_reasons": [null], "holds_key": [false], "makes_lossless": false, "reduced": true, "narrowest_3nf": true,
      "bcnf_repair_exists": true})"));
  // Nested braces become an array of two objects here, because each inner pair starts with a
  // string key.
  EXPECT_EQ(j.at("cover"), json({{{"left", {"A"}}, {"right", {"B"}}}, {{"left", {"B"}}, {"right", {"C"}}}}));
  EXPECT_EQ(j.at("keys"), json({{"A"}}));
  // The sub-schema is given by its index from 0, while the text report counts from R1. The reason
  // is null because a sub-schema in BCNF breaks no rule.
  EXPECT_EQ(j.at("normal_forms")[0], json({{"subschema", 0},
                                           {"form", "BCNF"},
                                           {"reason", nullptr},
                                           {"projected", {{{"left", {"A"}}, {"right", {"B"}}}}},
                                           {"projected_complete", true}}));
  // Parsed from text on purpose: written as braces, {{"A","B"},{"B","C"}} would be two pairs
  // starting with a string, which nlohmann turns into an object.
  EXPECT_EQ(j.at("synthesis"), json::parse(R"([["A", "B"], ["B", "C"]])"));
  // The Windows-1250 names of the repair as UTF-8, as the other keys give them.
  EXPECT_EQ(c.at("repair").at("added"), json::array({json({"A", "\xC5\x91", "\xC5\xB1"})}));
}

// An input that does not mean what the program reads: the findings come
// first in the text, in the report's language, and in the JSON; the report
// is still made.
TEST_F(ElemezE2e, FindingsOnTopOfTheReportAndInJson) {
  const fs::path be = mappa_ / "hibas.txt";
  ir(be, "A, B\n\nA=>B\n");
  const futas hu = futtat("'" + be.string() + "'");
  EXPECT_EQ(hu.kod, 0);
  // Compares everything before the first count line. If that word were not in the output, find
  // would give npos, substr would return the whole text and the comparison would fail.
  EXPECT_EQ(
      hu.ki.substr(0, hu.ki.find("Részsémák")),
      "megorzes-elemez: jelentés\n\n"
      "Figyelem: a bemenet valószínűleg nem azt jelenti, amit a program kiolvas belőle (2 észrevétel):\n"
      "  1. sor, 3. oszlop: Szóköz a név szélén: „ B”. A program a név részének veszi, így ez más név, mint "
      "„B”.\n"
      "    javasolt sor: A,B\n"
      "  3. sor, 2. oszlop: „=>” nyílnak látszik, de a program csak a „->” jelet ismeri nyílként, így ezt a "
      "sort nem a látszó függőségnek olvassa.\n"
      "    javasolt sor: A->B\n\n"
      "Kódolás: UTF-8\n");
  const futas en = futtat("--lang en '" + be.string() + "'");
  EXPECT_EQ(en.kod, 0);
  EXPECT_EQ(en.ki.substr(0, en.ki.find("  line 1")),
            "megorzes-elemez: report\n\n"
            "Warning: the input probably does not mean what the program reads from it (2 findings):\n");
  // The last suggestion, an empty line and the encoding must follow each other directly, so this
  // also shows that the report goes on after the findings.
  EXPECT_NE(en.ki.find("    suggested line: A->B\n\nEncoding: UTF-8\n"), std::string::npos) << en.ki;

  // Only "message" follows --lang; the values of "kind" and "severity" are fixed words, as the run
  // without --lang further down shows.
  const json j = json::parse(futtat("--json --lang en '" + be.string() + "'").ki);
  const json& w = j.at("warnings");
  ASSERT_EQ(w.size(), 2u);
  EXPECT_EQ(w[0].at("line"), 1);
  EXPECT_EQ(w[0].at("column"), 3);
  EXPECT_EQ(w[0].at("kind"), "blank_around_name");
  EXPECT_EQ(w[0].at("severity"), "warning");
  EXPECT_EQ(w[0].at("suggestion"), "A,B");
  // rfind with start position 0 can match only at the beginning, so comparing the result with 0 is
  // a prefix test.
  EXPECT_EQ(w[0].at("message").get<std::string>().rfind("A blank at the edge of a name", 0), 0u);
  EXPECT_EQ(w[1].at("kind"), "arrow_lookalike");
  // No column, no suggestion: the keys are left out.
  ir(be, "A,B\n");
  const json n = json::parse(futtat("--json '" + be.string() + "'").ki).at("warnings");
  ASSERT_EQ(n.size(), 1u);
  EXPECT_EQ(n[0].at("kind"), "no_dependencies");
  EXPECT_FALSE(n[0].contains("column"));
  EXPECT_FALSE(n[0].contains("suggestion"));
  EXPECT_EQ(n[0].at("message").get<std::string>().rfind("Nincs egyetlen függőség sem", 0), 0u);
}

TEST_F(ElemezE2e, StandardInputAndOutputFile) {
  // The run on the named file is the reference; each other way of giving the input or the output
  // must lead to the same bytes.
  const futas fajlbol = futtat("--lepesek '" + kPelda + "'");
  const futas stdinrol = futtat("--lepesek -", kPelda);
  EXPECT_EQ(stdinrol.kod, 0);
  EXPECT_EQ(stdinrol.ki, fajlbol.ki);
  const fs::path ki = mappa_ / "jelentes.txt";
  const futas fajlba = futtat("--lepesek -o '" + ki.string() + "' '" + kPelda + "'");
  EXPECT_EQ(fajlba.kod, 0);
  // The shell empties the capture file at the start of each such run, so an empty text means that
  // nothing was printed, not that an older capture was read.
  EXPECT_EQ(fajlba.ki, "");
  EXPECT_EQ(beolvas(ki), fajlbol.ki);
  // "-" names standard output, as it names standard input for the input.
  const futas kotojel = futtat("--lepesek -o - -", kPelda, "", "cd '" + mappa_.string() + "' &&");
  EXPECT_EQ(kotojel.kod, 0);
  EXPECT_EQ(kotojel.ki, fajlbol.ki);
  // The run above was started inside mappa_, so a program that took "-" for a file name would have
  // created the file exactly here.
  EXPECT_FALSE(fs::exists(mappa_ / "-"));
}

TEST_F(ElemezE2e, UsageAndHelp) {
  const futas segitseg = futtat("--help");
  EXPECT_EQ(segitseg.kod, 0);
  EXPECT_NE(segitseg.ki.find("Usage: megorzes-elemez"), std::string::npos);
  // In order: no argument, an unknown option, an unknown language, two inputs, and an option
  // without its value. The named files are not created by the test, so getting the usage text
  // rather than the message about opening the input shows that the arguments are checked first.
  for (const std::string args : {"", "--bogus x.txt", "--lang de x.txt", "a.txt b.txt", "-o"}) {
    const futas f = futtat(args);
    EXPECT_EQ(f.kod, 1) << args;
    // Help that was asked for goes to standard output with status 0; the same text after a wrong
    // call goes to standard error, so it cannot end up in a redirected report.
    EXPECT_EQ(f.ki, "") << args;
    EXPECT_NE(f.hiba.find("Usage: megorzes-elemez"), std::string::npos) << args;
  }
}

TEST_F(ElemezE2e, FailuresGiveTheProgramsMessages) {
  // These are compared with the whole of standard error, so the wording, the missing accents and
  // the final line end are all part of what is fixed here.
  const std::string kInput = "Nem tudtam megnyitni az input fajlt!\n";
  const std::string kOutput = "Nem tudtam megnyitni az output fajlt!\n";
  const std::string kIras = "Nem tudtam irni az output fajlba!\n";
  const fs::path meglevo = mappa_ / "meglevo.txt";
  ir(meglevo, "keep me");
  struct eset {
    std::string args;
    std::string kimenet;
    std::string uzenet;
  };
  // /dev/full can be opened but refuses every write for lack of space. It is used once as the
  // redirected standard output and once through -o, so both ways of writing must notice the
  // failure. The case with meglevo joins an existing output file to an input that cannot be
  // opened, for the check after the loop.
  const eset esetek[] = {
      {"'" + (mappa_ / "nincs.txt").string() + "'", "", kInput},
      {"'" + mappa_.string() + "'", "", kInput},  // a directory: opens, then cannot be read
      {"-o '" + meglevo.string() + "' '" + (mappa_ / "nincs.txt").string() + "'", "", kInput},
      {"-o '" + (mappa_ / "nincs" / "ki.txt").string() + "' '" + kPelda + "'", "", kOutput},
      {"'" + kPelda + "'", "/dev/full", kIras},
      {"-o /dev/full '" + kPelda + "'", "", kIras},
  };
  for (const eset& e : esetek) {
    const futas f = futtat(e.args, "/dev/null", e.kimenet);
    EXPECT_EQ(f.kod, 1) << e.args;
    EXPECT_EQ(f.hiba, e.uzenet) << e.args;
    // With another target the run does not write the capture file, so ki would show an earlier
    // run's output and say nothing about this one.
    if (e.kimenet.empty()) {
      EXPECT_EQ(f.ki, "") << e.args;
    }
  }
  EXPECT_EQ(beolvas(meglevo), "keep me") << "a failed input must not touch the output file";
}

TEST_F(ElemezE2e, AFailedWriteKeepsTheOldReport) {
  // A report of about 100 KB against a file size limit of 8 blocks.
  std::string bemenet = "A\n\n";
  // One sub-schema {A} and 500 dependencies A->B0 to A->B499, none of which fits in it, so each
  // gets its own entry in the report.
  for (int i = 0; i < 500; ++i) bemenet += "A->B" + std::to_string(i) + "\n";
  ir(mappa_ / "be.txt", bemenet);
  const fs::path regi = mappa_ / "regi.txt";
  ir(regi, "keep me");
  // Under the common umask 022 a new file gets mode 0644, so 0640 lets the check at the end tell a
  // kept mode from a default one.
  fs::permissions(regi, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  // Lists the test's own files. futtat creates stdout and stderr, so they are left out, and the
  // names are sorted because a directory is listed in no particular order.
  const auto nevek = [&] {
    std::vector<std::string> v;
    for (const fs::directory_entry& e : fs::directory_iterator(mappa_)) {
      const std::string nev = e.path().filename().string();
      if (nev != "stdout" && nev != "stderr") v.push_back(nev);
    }
    std::sort(v.begin(), v.end());
    return v;
  };
  // Taken before the first run, so it holds be.txt and regi.txt only.
  const std::vector<std::string> elotte = nevek();
  // One target exists and the other does not. After a failed write the first must keep its text
  // and the second must not appear, which the final comparison of names also covers.
  for (const std::string ki : {"regi.txt", "uj.txt"}) {
    const futas f = futtat("-o '" + (mappa_ / ki).string() + "' '" + (mappa_ / "be.txt").string() + "'",
                           "/dev/null", "", "ulimit -f 8;");
    // Writing past the limit raises SIGXFSZ, whose default action ends the process. Status 1
    // together with the message therefore needs a program that survives the signal and sees the
    // write fail.
    EXPECT_EQ(f.kod, 1) << ki;
    EXPECT_EQ(f.hiba, "Nem tudtam irni az output fajlba!\n") << ki;
  }
  EXPECT_EQ(beolvas(regi), "keep me");
  // Written whole, the report replaces the old file and keeps its mode.
  const futas teljes = futtat("-o '" + regi.string() + "' '" + (mappa_ / "be.txt").string() + "'");
  EXPECT_EQ(teljes.kod, 0);
  // The same input written to standard output, without a limit, serves as the expected text.
  EXPECT_EQ(beolvas(regi), futtat("'" + (mappa_ / "be.txt").string() + "'").ki);
  EXPECT_EQ(fs::status(regi).permissions(),
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  EXPECT_EQ(nevek(), elotte) << "a temporary file was left behind";
}

TEST_F(ElemezE2e, LongDerivationsAreWrittenAsTheyAreMade) {
  // Every derivation takes a step in each {a,bK}: a report of about 0.5 MB,
  // many times the output buffer, written one dependency at a time.
  const int n = 100;
  std::string bemenet;
  // The first dependency is a->b1,...,b100, and the next 100 are a,sk->b100 for k from 1 to 100,
  // which makes 101 in all. The names sk are in no sub-schema, so each derivation can build only
  // on a and gains one bk in each {a,bk}.
  for (int k = 1; k <= n; ++k) bemenet += "a,b" + std::to_string(k) + "\n";
  bemenet += "\na->b1";
  for (int k = 2; k <= n; ++k) bemenet += ",b" + std::to_string(k);
  bemenet += "\n";
  for (int k = 1; k <= n; ++k) bemenet += "a,s" + std::to_string(k) + "->b" + std::to_string(n) + "\n";
  const fs::path be = mappa_ / "be.txt";
  ir(be, bemenet);

  const futas szoveg = futtat("--lepesek --lang en '" + be.string() + "'");
  EXPECT_EQ(szoveg.kod, 0);
  EXPECT_GT(szoveg.ki.size(), 400000u);
  std::size_t levezetesek = 0;
  // This line closes each derivation that succeeds, so the count must equal the number of
  // dependencies: 1 + 100 = 101.
  for (std::size_t p = szoveg.ki.find("   Y ⊆ Z\n"); p != std::string::npos;
       p = szoveg.ki.find("   Y ⊆ Z\n", p + 1))
    ++levezetesek;
  EXPECT_EQ(levezetesek, static_cast<std::size_t>(n + 1));
  const fs::path ki = mappa_ / "jelentes.txt";
  EXPECT_EQ(futtat("--lepesek --lang en -o '" + ki.string() + "' '" + be.string() + "'").kod, 0);
  // Writing piece by piece must give the same bytes in a file as on standard output.
  EXPECT_EQ(beolvas(ki), szoveg.ki);

  const json j = json::parse(futtat("--steps --json '" + be.string() + "'").ki);
  ASSERT_EQ(j.at("dependencies").size(), static_cast<std::size_t>(n + 1));
  // One step for each of the 100 sub-schemas, even where only b100 is wanted, because its
  // sub-schema comes last.
  for (const json& d : j.at("dependencies")) EXPECT_EQ(d.at("steps").size(), static_cast<std::size_t>(n));

  // A write that fails half-way leaves the old file and no temporary file.
  ir(ki, "keep me");
  // 64 blocks are at most 64 KB, far below the size of this report, so the failure comes when part
  // of it has already been written.
  const futas hibas =
      futtat("--lepesek -o '" + ki.string() + "' '" + be.string() + "'", "/dev/null", "", "ulimit -f 64;");
  EXPECT_EQ(hibas.kod, 1);
  EXPECT_EQ(hibas.hiba, "Nem tudtam irni az output fajlba!\n");
  EXPECT_EQ(beolvas(ki), "keep me");
  std::size_t fajlok = 0;
  for (const fs::directory_entry& e : fs::directory_iterator(mappa_)) {
    const std::string nev = e.path().filename().string();
    fajlok += nev != "stdout" && nev != "stderr" ? 1 : 0;
  }
  // Just be.txt and jelentes.txt.
  EXPECT_EQ(fajlok, 2u) << "a temporary file was left behind";
}

TEST_F(ElemezE2e, AnswerFileIsGradedItemByItem) {
  // The worked example: A,B / A,C with A->B, B->C. Line 4 cannot be read.
  const fs::path valasz = mappa_ / "valasz.txt";
  ir(valasz,
     "# my answer\n"
     "keys: A\n"
     "megorzo: igen\n"
     "lost B->C\n"
     "elveszett: B→C\n"
     "\n"
     "felbontas: A,B; B,C\n");
  const futas en = futtat("--lang en --answer '" + valasz.string() + "' '" + kPelda + "'");
  EXPECT_EQ(en.kod, 0);
  EXPECT_EQ(en.hiba, "");
  // The position splits the output: the part from here on is searched for the grades, and the part
  // before it must equal the plain report.
  const std::size_t p = en.ki.find("\nChecking the answer (item by item):\n");
  ASSERT_NE(p, std::string::npos) << en.ki;
  const std::string szakasz = en.ki.substr(p);
  for (const char* resz : {"  line 2, keys: right\n", "  line 3, preserving: wrong\n",
                           "  line 4: unreadable\n     - no colon in \"lost B->C\"; a line reads KEY: VALUE",
                           "  line 5, lost: right\n     - read \"→\" as the arrow ->: \"B→C\"\n",
                           "  line 7, decomposition: right\n", "Summary: 3 right, 1 wrong, 1 unreadable\n"}) {
    EXPECT_NE(szakasz.find(resz), std::string::npos) << resz << "\n" << szakasz;
  }
  // The report before it is the one without an answer, with its design facts.
  EXPECT_EQ(en.ki.substr(0, p), futtat("--lang en '" + kPelda + "'").ki);

  const futas hu = futtat("--valasz '" + valasz.string() + "' '" + kPelda + "'");
  EXPECT_NE(hu.ki.find("\nA válasz ellenőrzése (tételenként):\n  2. sor, kulcsok: jó\n"), std::string::npos)
      << hu.ki;
  EXPECT_NE(hu.ki.find("  4. sor: olvashatatlan\n"), std::string::npos) << hu.ki;

  const json j =
      json::parse(futtat("--json --lang en --answer '" + valasz.string() + "' '" + kPelda + "'").ki);
  const json& a = j.at("answer");
  // The loop below indexes three arrays of five entries, so another size has to stop the test
  // here.
  ASSERT_EQ(a.size(), 5U);
  const char* elemek[] = {"keys", "preserving", nullptr, "lost", "decomposition"};
  const char* jegyek[] = {"right", "wrong", "unreadable", "right", "right"};
  const int sorok[] = {2, 3, 4, 5, 7};
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The line that cannot be read has no known item, which the JSON gives as null; a null pointer
    // in the table stands for it.
    EXPECT_EQ(a[i].at("item"), elemek[i] == nullptr ? json() : json(elemek[i])) << i;
    EXPECT_EQ(a[i].at("grade"), jegyek[i]) << i;
    EXPECT_EQ(a[i].at("line"), sorok[i]) << i;
    EXPECT_FALSE(a[i].at("reason").get<std::string>().empty()) << i;
  }
  EXPECT_FALSE(json::parse(futtat("--json '" + kPelda + "'").ki).contains("answer"));
}

TEST_F(ElemezE2e, AnswerFileThatCannotBeRead) {
  // A missing file, and a directory: a message, no report, status 1.
  for (const fs::path& p : {mappa_ / "nincs.txt", mappa_}) {
    const futas f = futtat("--answer '" + p.string() + "' '" + kPelda + "'");
    EXPECT_EQ(f.kod, 1) << p;
    // The schema file itself is good, so an empty output shows that the answer file is read before
    // any of the report is written.
    EXPECT_EQ(f.ki, "") << p;
    // No --lang is given, and the message is in both languages at once. Unlike the messages about
    // the input and output files, it names the program and the path.
    EXPECT_EQ(f.hiba, "megorzes-elemez: Nem tudtam beolvasni a valaszfajlt / cannot read the answer file: " +
                          p.string() + "\n");
  }
  // An empty answer file is said to hold nothing.
  ir(mappa_ / "ures.txt", "\n# nothing yet\n");
  const futas u = futtat("--lang en --answer '" + (mappa_ / "ures.txt").string() + "' '" + kPelda + "'");
  EXPECT_EQ(u.kod, 0);
  EXPECT_NE(u.ki.find("The answer file holds no item"), std::string::npos);
}

TEST_F(ElemezE2e, MemoryExhausted) {
#ifdef MEGORZES_SANITIZED
  // AddressSanitizer reserves a huge range of addresses at startup, so such a build would fail
  // before reaching the code under test. The macro also leaves the test, so nothing below it runs.
  GTEST_SKIP() << "a sanitized build cannot run under an address-space limit";
#endif
  // Two million names on one line under a 60 MB address-space limit.
  const fs::path nagy = mappa_ / "nagy.txt";
  {
    // The inner block closes the stream, so the whole file of about 17 MB is on disk before the
    // program starts.
    std::ofstream ki(nagy, std::ios::binary);
    for (int i = 0; i < 2000000; ++i) ki << 'n' << i << ',';
    ki << "\n";
  }
  // ulimit -v counts in units of 1024 bytes and applies only to the shell started for this run,
  // not to the test program.
  const futas f = futtat("'" + nagy.string() + "'", "/dev/null", "", "ulimit -v 60000;");
  // An allocation failure that nobody catches would abort the process and give another status, so
  // status 1 with the message shows that it was handled.
  EXPECT_EQ(f.kod, 1);
  EXPECT_EQ(f.hiba, "Elfogyott a memoria!\n");
  EXPECT_EQ(f.ki, "");
}

}  // namespace

#endif  // __linux__
