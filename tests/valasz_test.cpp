// The check of a student's answer: the answer file's reader on a table of
// lines, the grades against plain judges (keys, normal forms and the chase
// from every subset, preservation by its definition, a cover's equivalence
// and minimality by closures of bit masks) on random small inputs and
// answers, and the reasons a student reads on a textbook exercise.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "definitional_checker.h"
#include "ellenorzes/valasz_olvaso.h"
#include "report/jelentes.h"
#include "report/valasz_jelentes.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes_biro.h"

namespace megorzes::teszt {
namespace {

using json = nlohmann::json;

// What a line was read as, in one string: "keys: A,B;C", "cover: A->B",
// "nf R1: 3NF", "preserving: yes", with "(n notes)"; "unreadable" when not.
std::string olvasat(const valasz_sor& s) {
  // Leaves before the fields are read: the closure branch below takes halmazok[0] and halmazok[1]
  // without asking whether they are there.
  if (!s.olvashato) return "unreadable";
  // The item's own key is written and not the word in the line, so "Kulcsok" and "keys" both come
  // out as "keys".
  std::string ki = valasz_elem_kulcs(s.elem);
  // Only these two items have a target before the colon. It is kept as typed, so "NF r2" gives "nf
  // r2".
  if (s.elem == valasz_elem::nf || s.elem == valasz_elem::lezart) ki += " " + s.cel;
  ki += ":";
  const auto lista = [](const nev_lista& l) {
    std::string t;
    for (std::size_t i = 0; i < l.size(); ++i) t += (i > 0 ? "," : "") + l[i];
    return t;
  };
  switch (s.elem) {
    case valasz_elem::megorzo:
    case valasz_elem::vesztesegmentes:
    case valasz_elem::bcnf_megorzo:
      ki += s.igen ? " yes" : " no";
      break;
    case valasz_elem::lezart:
      // The first set is the left side whose closure is asked, the second the closure claimed.
      ki += " {" + lista(s.halmazok[0]) + "} {" + lista(s.halmazok[1]) + "}";
      break;
    case valasz_elem::nf: {
      // The enum value is used as an index, so the table must follow the order of the enumerators
      // of s.forma.
      const char* formak[] = {"BCNF", "3NF", "2NF", "1NF"};
      ki += std::string(" ") + formak[static_cast<int>(s.forma)];
      // A target written as names is also read into a set, so "nf A,B: 1NF." gives "nf A,B: 1NF
      // {A,B}". For "nf R1" the list stays empty and nothing is added.
      if (!s.halmazok.empty()) ki += " {" + lista(s.halmazok.front()) + "}";
      break;
    }
    case valasz_elem::fedes:
    case valasz_elem::elveszett:
      for (std::size_t i = 0; i < s.fuggosegek.size(); ++i) {
        ki += (i > 0 ? ";" : " ") + lista(s.fuggosegek[i].bal) + "->" + lista(s.fuggosegek[i].jobb);
      }
      break;
    default:
      // No sets and one empty set come out differently: "keys: none" ends at the colon, while
      // "elsodleges: {}" leaves a space after it for its one empty set.
      for (std::size_t i = 0; i < s.halmazok.size(); ++i) ki += (i > 0 ? ";" : " ") + lista(s.halmazok[i]);
  }
  // Notes are counted, not compared: the cover line with three unusual arrows is still read, with
  // one note for each of them.
  if (!s.megjegyzesek.empty()) ki += " (" + std::to_string(s.megjegyzesek.size()) + " notes)";
  return ki;
}

TEST(Valasz, LinesAreReadAsWritten) {
  // The same text can mean different things by item: "A,B; C" is two sets under keys but a single
  // set A,B,C under prime. The unreadable lines show the bounds: an empty name between commas, an
  // open brace, a second arrow, and an item that lacks its target.
  const struct {
    const char* sor;
    const char* olvasat;
  } esetek[] = {
      {"keys: A,B; C", "keys: A,B;C"},
      {"Kulcsok : {A, B};{C}", "keys: A,B;C"},
      {"kulcsok: {A,B} {C},{D}", "keys: A,B;C;D"},
      {"keys: none", "keys:"},
      {"elsődleges: A,B; C", "prime: A,B,C"},
      {"elsodleges: {}", "prime: "},
      {"fedés: A->B; B,C->D;", "cover: A->B;B,C->D"},
      {"fedes: {A,B}->{C}", "cover: A,B->C"},
      {"cover: A→B; B=>C; C −> D", "cover: A->B;B->C;C->D (3 notes)"},
      {"nf R1: 3NF", "nf R1: 3NF"},
      {"NF r2: bcnf", "nf r2: BCNF"},
      {"nf {A,B}: 2 NF", "nf {A,B}: 2NF {A,B}"},
      {"nf A,B: 1NF.", "nf A,B: 1NF {A,B}"},
      {"megőrző: igen", "preserving: yes"},
      {"preserving: No", "preserving: no"},
      {"vesztesegmentes: nem", "lossless: no"},
      {"lost: -", "lost:"},
      {"elveszett: B->C", "lost: B->C"},
      {"felbontás: A,B; B,C", "decomposition: A,B;B,C"},
      {"bcnf: {A,B}; {B,C}", "bcnf: A,B;B,C"},
      {"lost:", "lost:"},
      {"elveszett:   # none", "lost:"},
      {"bcnf_preserving: no", "bcnf_preserving: no"},
      {"BCNF_megőrző: Igen", "bcnf_preserving: yes"},
      {"repair: A,B; {C}", "repair: A,B;C"},
      {"javítás: nincs", "repair:"},
      {"closure A,B: A,B,C", "closure A,B: {A,B} {A,B,C}"},
      {"Lezárt {A}: {A, C}", "closure {A}: {A} {A,C}"},
      {"lezart {}: {}", "closure {}: {} {}"},
      {"lezárt\tB: B", "closure B: {B} {B}"},
      // Lines that cannot be read.
      {"keys A,B", "unreadable"},
      {"kulcs: A", "unreadable"},
      {"preserving: maybe", "unreadable"},
      {"cover: A,B", "unreadable"},
      {"cover: A->B->C", "unreadable"},
      {"cover: A->", "unreadable"},
      {"keys: A,,B", "unreadable"},
      {"keys: {A,B", "unreadable"},
      {"keys: {A,B} C", "unreadable"},
      {"nf: 3NF", "unreadable"},
      {"nf R1: 4NF", "unreadable"},
      {"closure: A", "unreadable"},
      {"closure A,,B: A", "unreadable"},
      {"closure A: {A", "unreadable"},
      {"closures A: A", "unreadable"},
      {"bcnf_preserving: A,B", "unreadable"},
  };
  for (const auto& e : esetek) {
    const std::vector<valasz_sor> s = valasz_olvas(e.sor);
    // An unreadable line still gives one item, so it can be reported instead of vanishing.
    ASSERT_EQ(s.size(), 1U) << e.sor;
    EXPECT_EQ(olvasat(s[0]), e.olvasat) << e.sor;
    // An error text is there exactly when the line could not be read, in both languages alike.
    EXPECT_EQ(s[0].olvashato, s[0].hiba.en.empty()) << e.sor;
    EXPECT_EQ(s[0].olvashato, s[0].hiba.hu.empty()) << e.sor;
  }
}

TEST(Valasz, BlankAndCommentLinesAreSkippedAndLinesKeepTheirNumbers) {
  // A byte order mark, CR LF line ends, a comment line, a blank line, a
  // comment after a value, and a Windows-1250 name (0xE1 is á).
  const std::string fajl =
      "\xEF\xBB\xBF# my answer\r\nkeys: A\r\n\r\n   \r\n"
      "prime: A   # kulcsban\r\nhello\r\nkulcsok: \xE1\r\n";
  const std::vector<valasz_sor> s = valasz_olvas(fajl);
  ASSERT_EQ(s.size(), 4U);
  EXPECT_EQ(s[0].sor, 2U);
  EXPECT_EQ(olvasat(s[0]), "keys: A");
  EXPECT_EQ(s[1].sor, 5U);
  EXPECT_EQ(olvasat(s[1]), "prime: A");
  EXPECT_EQ(s[2].sor, 6U);
  EXPECT_FALSE(s[2].olvashato);
  // "hello" is not just badly formed, its key is unknown too, and the two are told apart.
  EXPECT_FALSE(s[2].ismert_kulcs);
  EXPECT_EQ(s[3].sor, 7U);
  // The single byte 0xE1 comes out as the two UTF-8 bytes of the same letter.
  EXPECT_EQ(olvasat(s[3]), "keys: \xC3\xA1");
}

// Answer files of random bytes from the characters the reader looks at:
// every line that is not blank or a comment becomes one item, graded or
// unreadable with its reason, and nothing throws.
TEST(Valasz, AnyBytesGiveOneItemPerLine) {
  veletlen v(mag(4242));
  // The pieces are joined without separators, so they form real items, near misses and broken text
  // alike. Lone bytes such as 0xFF and 0xC3 are not valid UTF-8 on their own.
  const std::vector<std::string> darabok = {
      "keys",    "prime",    "cover", "nf R1", "nf R9", "nf",      "lost",   "bcnf",   "felbontás",
      "megorzo", "lossless", ":",     ": ",    "A",     "B",       "C",      ",",      ";",
      "{",       "}",        "->",    "→",     "=>",    "-",       ">",      " ",      "\t",
      "#",       "yes",      "nem",   "3NF",   "BCNF",  "closure", "lezárt", "repair", "bcnf_preserving",
      "\xff",    "\xc3",     "\r",    "\x01",  "none",  "{}",      "A,B",    "X"};
  for (int kor = 0; kor < 300; ++kor) {
    std::string valasz;
    const std::uint32_t sorok = 1 + v.alatt(6);
    std::size_t varhato = 0;
    for (std::uint32_t i = 0; i < sorok; ++i) {
      std::string sor;
      const std::uint32_t db = v.alatt(8);
      for (std::uint32_t k = 0; k < db; ++k) sor += v.egy(darabok);
      valasz += sor + "\n";
    }
    // What the reader keeps: each line without its comment, not blank.
    for (const valasz_sor& s : valasz_olvas(valasz)) {
      ++varhato;
      EXPECT_FALSE(s.szoveg.empty());
      EXPECT_NE(s.olvashato, !s.hiba.en.empty());
    }
    elemzes_beallitas beall;
    // The settings hold only the address of the answer, so valasz has to live until the report is
    // made.
    beall.valasz = &valasz;
    const json a = json::parse(elemzes_json("A,B\nB,C\n\nA->B\nB->C\n", beall)).at("answer");
    ASSERT_EQ(a.size(), varhato) << valasz;
    std::size_t elozo = 0;
    for (const json& t : a) {
      // Line numbers must rise strictly, so no two items share a line. As elozo starts at 0, the
      // first number must be at least 1.
      EXPECT_GT(t.at("line").get<std::size_t>(), elozo) << valasz;
      elozo = t.at("line");
      const std::string osztalyzat = t.at("grade");
      EXPECT_TRUE(osztalyzat == "right" || osztalyzat == "partly" || osztalyzat == "wrong" ||
                  osztalyzat == "not_checked" || osztalyzat == "unreadable")
          << osztalyzat;
      // Any grade below full marks has to tell the student why.
      if (osztalyzat != "right") {
        EXPECT_FALSE(t.at("reason").get<std::string>().empty()) << valasz << t.dump();
      }
    }
  }
}

// ---- grades against the judges ----

// Names A.. for ids of an input whose names are single capitals.
std::string nevek_szovege(maszk m, const bemenet& b) {
  // Names come in ascending id order: mask 101 over A, B, C gives "A,C". The empty mask gives an
  // empty text, so callers that may pass it put braces around the result.
  std::string s;
  for (std::uint32_t a = 0; a < b.nevek.size(); ++a) {
    if (((m >> a) & 1) == 0) continue;
    if (!s.empty()) s += ',';
    s += b.nevek.nev(a);
  }
  return s;
}

std::string fugg_szovege(const mfugg& f, const bemenet& b) {
  return nevek_szovege(f.bal, b) + "->" + nevek_szovege(f.jobb, b);
}

maszk veletlen_reszhalmaz(veletlen& v, std::size_t n, bool nem_ures) {
  // Draws again until the set is not empty, if that is asked. The caller must then have n of at
  // least 1, since with n = 0 only the empty set could be drawn and the loop would not end.
  while (true) {
    const maszk m = v.alatt(1U << n);
    if (m != 0 || !nem_ures) return m;
  }
}

std::vector<std::string> nevlista(maszk m, const bemenet& b) {
  // The same walk over the ids as nevek_szovege, but giving a list for the judge that works on
  // names.
  std::vector<std::string> l;
  for (std::uint32_t a = 0; a < b.nevek.size(); ++a) {
    if (((m >> a) & 1) != 0) l.emplace_back(b.nevek.nev(a));
  }
  return l;
}

// A cover is minimal: no trivial split dependency, none implied by the
// others, no left name it can do without.
bool minimalis_nyersen(const std::vector<mfugg>& G) {
  std::vector<mfugg> E;
  for (const mfugg& g : G) {
    // Splits the right side into single names: r & (~r + 1) is the lowest set bit and r &= r - 1
    // clears it. From 110 come 010 and then 100.
    for (maszk r = g.jobb; r != 0; r &= r - 1) E.push_back({g.bal, r & (~r + 1)});
  }
  for (std::size_t k = 0; k < E.size(); ++k) {
    if ((E[k].jobb & E[k].bal) != 0) return false;
    std::vector<mfugg> nelkule = E;
    // Only this one copy is taken out, so a dependency written twice is implied by its twin and
    // the cover is not minimal. A->B and A->C kept apart are fine, as equal left sides need not be
    // merged here.
    nelkule.erase(nelkule.begin() + static_cast<std::ptrdiff_t>(k));
    if ((lezart(E[k].bal, nelkule) & E[k].jobb) != 0) return false;
    for (maszk x = E[k].bal; x != 0; x &= x - 1) {
      // Tries each left name in turn under the whole list. If the shorter left side still reaches
      // the right name, the name left out was not needed.
      if ((lezart(E[k].bal & ~(x & (~x + 1)), E) & E[k].jobb) != 0) return false;
    }
  }
  return true;
}

// Being right is asked first. When nothing is lost and nothing is named, no item is correct
// either, yet the answer is right and not wrong.
const char* jegy(bool jo, bool semmi_jo) { return jo ? "right" : semmi_jo ? "wrong" : "partly"; }

TEST(Valasz, GradesAgreeWithTheJudgesOnRandomAnswers) {
  veletlen v(mag(2317));
  const char* formak[] = {"BCNF", "3NF", "2NF", "1NF"};
  // Runs parallel to formak: a claim with index 1 is "3NF" and has the judge's number 3.
  const int rangok[] = {0, 3, 2, 1};  // as normalforma_nyersen numbers them
  for (int kor = 0; kor < 250; ++kor) {
    // An input of 2 to 5 names, all of them in some line.
    const std::size_t n = 2 + v.alatt(4);
    std::string bemenet_szoveg;
    const std::uint32_t reszdb = 1 + v.alatt(3);
    for (std::uint32_t i = 0; i < reszdb; ++i) {
      std::string s;
      const maszk m = veletlen_reszhalmaz(v, n, true);
      for (std::size_t a = 0; a < n; ++a) {
        if (((m >> a) & 1) != 0) s += (s.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + a));
      }
      bemenet_szoveg += s + "\n";
    }
    // The blank line ends the sub-schemas and begins the dependencies.
    bemenet_szoveg += "\n";
    const std::uint32_t fdb = 1 + v.alatt(5);
    for (std::uint32_t i = 0; i < fdb; ++i) {
      std::string bal;
      std::string jobb;
      const maszk l = veletlen_reszhalmaz(v, n, true);
      const maszk r = veletlen_reszhalmaz(v, n, true);
      for (std::size_t a = 0; a < n; ++a) {
        const std::string nev(1, static_cast<char>('A' + a));
        if (((l >> a) & 1) != 0) bal += (bal.empty() ? "" : ",") + nev;
        if (((r >> a) & 1) != 0) jobb += (jobb.empty() ? "" : ",") + nev;
      }
      bemenet_szoveg += bal;
      bemenet_szoveg += "->" + jobb + "\n";
    }
    const bemenet b = beolvas_bajtokbol(bemenet_szoveg).b;
    // A letter that was drawn nowhere is no name of the input, so nn can be smaller than n. From
    // here on a bit stands for an id of b, no longer for a letter.
    const std::size_t nn = b.nevek.size();
    const maszk mind = (maszk{1} << nn) - 1;
    const std::vector<mfugg> F = maszkokka(halmaz_fuggosegek(b));
    std::vector<maszk> R;
    for (const id_halmaz& r : halmaz_reszek(b)) R.push_back(maszkka(r));
    // The same dependencies as name lists for the definitional judge. The order matches F, so
    // index d means one dependency in both.
    std::vector<fuggoseg> Fs;
    Fs.reserve(F.size());
    for (const mfugg& f : F) Fs.push_back({nevlista(f.bal, b), nevlista(f.jobb, b)});
    const auto reszek_szovege = [&](const std::vector<maszk>& P) {
      std::vector<std::vector<std::string>> ki;
      ki.reserve(P.size());
      for (const maszk p : P) ki.push_back(nevlista(p, b));
      return ki;
    };

    std::string valasz;
    std::vector<std::string> sorok;
    std::vector<std::string> vart;
    // Text, line and expected grade are added together, so entry i belongs to answer line i + 1. A
    // line that the reader would skip as blank would shift all the later ones.
    const auto sor = [&](const std::string& s, const char* j) {
      valasz += s + "\n";
      sorok.push_back(s);
      vart.emplace_back(j);
    };

    // Keys: the true list, and a few random sets.
    const std::vector<maszk> K = kulcsok_nyersen(mind, F);
    maszk prim = 0;
    for (const maszk k : K) prim |= k;
    {
      std::string s;
      for (const maszk k : K) s += (s.empty() ? "" : "; ") + nevek_szovege(k, b);
      // The complete true list has to be graded right; the random list that follows may miss keys
      // or hold other sets.
      sor("keys: " + s, "right");
      std::vector<maszk> S;
      const std::uint32_t db = 1 + v.alatt(3);
      for (std::uint32_t i = 0; i < db; ++i) {
        // About half the sets are real keys, so that partly right lists turn up. K is not empty,
        // because the full name set always shrinks to some key, so the index is valid.
        const maszk m =
            v.esely(50) ? K[v.alatt(static_cast<std::uint32_t>(K.size()))] : veletlen_reszhalmaz(v, nn, true);
        // Repeats are left out, since the count is compared with K below.
        if (std::find(S.begin(), S.end(), m) == S.end()) S.push_back(m);
      }
      std::size_t jo = 0;
      for (const maszk m : S) jo += std::find(K.begin(), K.end(), m) != K.end() ? 1 : 0;
      std::string t;
      for (const maszk m : S) t += (t.empty() ? "" : "; ") + nevek_szovege(m, b);
      // With the keys {A} and {B}, naming only {A} is partly right, naming both is right, and
      // naming only sets that are no keys is wrong.
      sor("kulcsok: " + t, jegy(jo == S.size() && jo == K.size(), jo == 0));
    }
    // Prime names.
    {
      const maszk m = v.esely(30) ? prim : veletlen_reszhalmaz(v, nn, false);
      // One prime name in the answer is enough for partly. The braces keep an empty choice
      // readable as the empty set.
      sor("prime: {" + nevek_szovege(m, b) + "}", jegy(m == prim, (m & prim) == 0));
    }
    // A cover: the input with changes, or random dependencies.
    {
      std::vector<mfugg> G;
      // Changing the input's own dependencies gives covers that are often equivalent or nearly so,
      // which purely random ones seldom are.
      if (v.esely(60)) {
        for (const mfugg& f : F) {
          if (v.esely(15)) continue;
          mfugg g = f;
          if (v.esely(20)) g.bal |= maszk{1} << v.alatt(static_cast<std::uint32_t>(nn));
          // Removes right names that are on the left as well. This can leave nothing on the right,
          // and the next line then drops the dependency.
          if (v.esely(30)) g.jobb &= ~g.bal;
          if (g.jobb != 0) G.push_back(g);
        }
      }
      // An empty list is refilled with one to three dependencies; otherwise at most one is added.
      const std::uint32_t db = G.empty() ? 1 + v.alatt(3) : v.alatt(2);
      for (std::uint32_t i = 0; i < db; ++i) {
        // One time in ten the left side is allowed to be empty.
        G.push_back({veletlen_reszhalmaz(v, nn, v.esely(90)), veletlen_reszhalmaz(v, nn, true)});
      }
      bool ekvivalens = true;
      for (const mfugg& g : G) ekvivalens = ekvivalens && reszmaszk(g.jobb, lezart(g.bal, F));
      for (const mfugg& f : F) ekvivalens = ekvivalens && reszmaszk(f.jobb, lezart(f.bal, G));
      std::string s;
      for (const mfugg& g : G) s += (s.empty() ? "" : "; ") + fugg_szovege(g, b);
      // Minimality counts only once the cover is equivalent: a short list that implies too little
      // or too much is wrong, not partly right.
      sor("cover: " + s, !ekvivalens ? "wrong" : minimalis_nyersen(G) ? "right" : "partly");
    }
    // The normal form of each sub-schema, claimed at random.
    for (std::size_t i = 0; i < R.size(); ++i) {
      const int igazi = normalforma_nyersen(R[i], F);
      // The claim must name the highest form exactly. Saying 3NF of a relation in BCNF is graded
      // wrong, although BCNF implies 3NF.
      const std::size_t allitott = v.alatt(4);
      sor("nf R" + std::to_string(i + 1) + ": " + formak[allitott],
          rangok[allitott] == igazi ? "right" : "wrong");
    }
    // The two verdicts.
    const bool megorzo = *megorzi_definicio_szerint(reszek_szovege(R), Fs);
    const bool mentes = veszteseg_mentes_nyersen(R, nn, F);
    {
      const bool igen = v.esely(50);
      sor(std::string("preserving: ") + (igen ? "yes" : "no"), igen == megorzo ? "right" : "wrong");
      const bool igen2 = v.esely(50);
      // The answer words here are Hungarian and those above English, so both pairs pass through
      // the grader.
      sor(std::string("lossless: ") + (igen2 ? "igen" : "nem"), igen2 == mentes ? "right" : "wrong");
    }
    // Lost dependencies: a random choice of the input's.
    {
      std::string s;
      std::size_t jo = 0;
      std::size_t rossz = 0;
      std::vector<char> valasztott(F.size(), 0);
      for (std::size_t d = 0; d < F.size(); ++d) {
        // The index d narrows the question to that one dependency, where the call above asks about
        // all of them.
        const bool lost = !*megorzi_definicio_szerint(reszek_szovege(R), Fs, d);
        // Lost ones are named more often than kept ones, so that full, partial and wrong lists all
        // have a fair chance. If none is picked, the line is just "lost: ", which reads as none.
        if (!v.esely(lost ? 70 : 25)) continue;
        valasztott[d] = 1;
        s += (s.empty() ? "" : "; ") + fugg_szovege(F[d], b);
        (lost ? jo : rossz) += 1;
      }
      // Every lost one must be named (one named by an equal dependency counts).
      bool mind_megvan = true;
      for (std::size_t d = 0; d < F.size(); ++d) {
        if (*megorzi_definicio_szerint(reszek_szovege(R), Fs, d)) continue;
        bool nevezve = false;
        for (std::size_t k = 0; k < F.size(); ++k) {
          // Two dependencies count as equal when their left sides match and their right sides
          // match apart from names on the left: A->B names A->A,B too.
          nevezve = nevezve || (valasztott[k] && F[k].bal == F[d].bal &&
                                (F[k].jobb & ~F[k].bal) == (F[d].jobb & ~F[d].bal));
        }
        mind_megvan = mind_megvan && nevezve;
      }
      // Right needs no false entry and no lost one left out. Otherwise a single correct entry
      // lifts the grade from wrong to partly.
      sor("lost: " + s, jegy(rossz == 0 && mind_megvan, jo == 0));
    }
    // A proposed decomposition, as a 3NF one and as a BCNF one.
    {
      std::vector<maszk> P;
      const std::uint32_t db = 1 + v.alatt(3);
      for (std::uint32_t i = 0; i < db; ++i) P.push_back(veletlen_reszhalmaz(v, nn, true));
      maszk fedett = 0;
      for (const maszk p : P) fedett |= p;
      // Without these two the proposal is no decomposition to build on: each name has to be in
      // some part, and the join must be lossless.
      const bool jo_alap = fedett == mind && veszteseg_mentes_nyersen(P, nn, F);
      const bool orzo = *megorzi_definicio_szerint(reszek_szovege(P), Fs);
      bool nf3 = true;
      bool bcnf = true;
      for (const maszk p : P) {
        const int f = normalforma_nyersen(p, F);
        // BCNF implies 3NF, so the judge's numbers 0 and 3 both pass.
        nf3 = nf3 && (f == 0 || f == 3);
        bcnf = bcnf && f == 0;
      }
      std::string s;
      for (const maszk p : P) s += (s.empty() ? "" : "; ") + nevek_szovege(p, b);
      // The 3NF answer must preserve dependencies as well, because a decomposition with all three
      // properties always exists. The BCNF answer below is not marked down for losing one, since
      // for some inputs no BCNF decomposition preserves them all.
      sor("decomposition: " + s, !jo_alap ? "wrong" : orzo && nf3 ? "right" : "partly");
      sor("bcnf: " + s, !jo_alap ? "wrong" : bcnf ? "right" : "partly");
    }

    elemzes_beallitas beall;
    beall.valasz = &valasz;
    const json j = json::parse(elemzes_json(bemenet_szoveg, beall));
    const json& a = j.at("answer");
    // Stops before a[i] and vart[i] could drift apart or run past the end.
    ASSERT_EQ(a.size(), vart.size()) << bemenet_szoveg << valasz;
    for (std::size_t i = 0; i < vart.size(); ++i) {
      EXPECT_EQ(a[i].at("grade"), vart[i])
          << kiirt_mag() << "\ninput:\n"
          << bemenet_szoveg << "answer line " << i + 1 << ": " << sorok[i] << "\n"
          << a[i].dump();
      EXPECT_EQ(a[i].at("line"), i + 1);
    }
  }
}

// The items of the teacher's kit against plain judges: a closure against
// full passes, a repair against preservation by its definition (every
// added set and every name of one dropped in turn), and whether a
// dependency-preserving BCNF decomposition exists against the family of
// every subset in BCNF: BCNF passes to subsets and adding a sub-schema never
// loses a dependency nor makes a lossless join lossy, so one exists exactly
// when that whole family is preserving and lossless.
TEST(Valasz, KitItemsAgreeWithTheJudgesOnRandomAnswers) {
  veletlen v(mag(5807));
  // Every path is taken: the (item, grade) pairs seen, and both answers of the BCNF question.
  std::set<std::string> latott;
  for (int kor = 0; kor < 200; ++kor) {
    const std::size_t n = 2 + v.alatt(4);
    std::string bemenet_szoveg;
    const std::uint32_t reszdb = 1 + v.alatt(3);
    // Works on letters and not on ids, as the input text has to exist before b can give its names
    // ids.
    const auto betuk = [&](maszk m) {
      std::string s;
      for (std::size_t a = 0; a < n; ++a) {
        if (((m >> a) & 1) != 0) s += (s.empty() ? "" : ",") + std::string(1, static_cast<char>('A' + a));
      }
      return s;
    };
    for (std::uint32_t i = 0; i < reszdb; ++i)
      bemenet_szoveg += betuk(veletlen_reszhalmaz(v, n, true)) + "\n";
    bemenet_szoveg += "\n";
    const std::uint32_t fdb = 1 + v.alatt(5);
    for (std::uint32_t i = 0; i < fdb; ++i) {
      bemenet_szoveg +=
          betuk(veletlen_reszhalmaz(v, n, true)) + "->" + betuk(veletlen_reszhalmaz(v, n, true)) + "\n";
    }
    const bemenet b = beolvas_bajtokbol(bemenet_szoveg).b;
    const std::size_t nn = b.nevek.size();
    const maszk mind = (maszk{1} << nn) - 1;
    const std::vector<mfugg> F = maszkokka(halmaz_fuggosegek(b));
    std::vector<fuggoseg> Fs;
    Fs.reserve(F.size());
    for (const mfugg& f : F) Fs.push_back({nevlista(f.bal, b), nevlista(f.jobb, b)});
    std::vector<maszk> R;
    for (const id_halmaz& r : halmaz_reszek(b)) R.push_back(maszkka(r));
    // Asks about all dependencies at once, for whichever family of sub-schemas the items below put
    // together.
    const auto megorzo = [&](const std::vector<maszk>& P) {
      std::vector<std::vector<std::string>> l;
      l.reserve(P.size());
      for (const maszk p : P) l.push_back(nevlista(p, b));
      return *megorzi_definicio_szerint(l, Fs);
    };

    std::string valasz;
    std::vector<std::string> sorok;
    std::vector<std::string> vart;
    const auto sor = [&](const std::string& s, const char* j) {
      valasz += s + "\n";
      sorok.push_back(s);
      vart.emplace_back(j);
    };
    // A closure: the true one, or it with a name added or taken away.
    for (int i = 0; i < 2; ++i) {
      const maszk x = veletlen_reszhalmaz(v, nn, false);
      const maszk c = lezart(x, F);
      maszk y = c;
      // Flipping one bit adds a name that is not in the closure or removes one that is. Either
      // makes the claim wrong, so only an unflipped y equals c.
      if (v.esely(60)) y ^= maszk{1} << v.alatt(static_cast<std::uint32_t>(nn));
      sor("closure {" + nevek_szovege(x, b) + "}: {" + nevek_szovege(y, b) + "}", y == c ? "right" : "wrong");
    }
    // A repair: up to three random sets added to the input's sub-schemas.
    {
      std::vector<maszk> A;
      const std::uint32_t db = v.alatt(4);
      for (std::uint32_t i = 0; i < db; ++i) A.push_back(veletlen_reszhalmaz(v, nn, true));
      // Added sets count together with the input's own sub-schemas. An empty list therefore asks
      // whether the input preserves its dependencies already, and is then the right answer.
      const auto ezekkel = [&](const std::vector<maszk>& B) {
        std::vector<maszk> P = R;
        P.insert(P.end(), B.begin(), B.end());
        return megorzo(P);
      };
      const char* jegy_vart = "wrong";
      // A repair that does not repair is wrong, whatever its size. Only a working one is searched
      // for parts that can go.
      if (ezekkel(A)) {
        bool szukitheto = false;
        for (std::size_t i = 0; i < A.size(); ++i) {
          std::vector<maszk> B = A;
          // Single removals are enough: larger sub-schemas never lose a dependency, so if some
          // smaller repair works, one of these single steps works too.
          B.erase(B.begin() + static_cast<std::ptrdiff_t>(i));
          szukitheto = szukitheto || ezekkel(B);
          // A set of one name is skipped, since taking out its only name is the same as dropping
          // the set, tried just above. A[i] & (A[i] - 1) is zero exactly for such sets.
          for (maszk x = A[i]; x != 0 && (A[i] & (A[i] - 1)) != 0; x &= x - 1) {
            B = A;
            B[i] &= ~(x & (~x + 1));
            szukitheto = szukitheto || ezekkel(B);
          }
        }
        jegy_vart = szukitheto ? "partly" : "right";
      }
      std::string s;
      for (const maszk a : A) s += (s.empty() ? "" : "; ") + nevek_szovege(a, b);
      sor("repair: " + s, jegy_vart);
    }
    // Whether a preserving BCNF decomposition of every name exists.
    {
      std::vector<maszk> bcnf;
      // Runs over all subsets but the empty one. With at most five names that is up to 31 calls of
      // the judge.
      for (maszk s = 1; s <= mind; ++s) {
        if (normalforma_nyersen(s, F) == 0) bcnf.push_back(s);
      }
      const bool van = megorzo(bcnf) && veszteseg_mentes_nyersen(bcnf, nn, F);
      latott.insert(van ? "exists" : "none");
      const bool igen = v.esely(50);
      sor(std::string("bcnf_preserving: ") + (igen ? "yes" : "nem"), igen == van ? "right" : "wrong");
    }

    elemzes_beallitas beall;
    beall.valasz = &valasz;
    const json a = json::parse(elemzes_json(bemenet_szoveg, beall)).at("answer");
    ASSERT_EQ(a.size(), vart.size()) << bemenet_szoveg << valasz;
    for (std::size_t i = 0; i < vart.size(); ++i) {
      // Seven characters cut the target off a closure item and shorten bcnf_preserving to
      // "bcnf_pr", while "repair" is short enough to stay whole.
      latott.insert(a[i].at("item").get<std::string>().substr(0, 7) + " " + vart[i]);
      EXPECT_EQ(a[i].at("grade"), vart[i])
          << kiirt_mag() << "\ninput:\n"
          << bemenet_szoveg << "answer line " << i + 1 << ": " << sorok[i] << "\n"
          << a[i].dump();
    }
  }
  // These texts must match the shortened keys built above. A missing one means that the random
  // answers no longer reach that grade or that answer.
  for (const char* l : {"closure right", "closure wrong", "repair right", "repair partly", "repair wrong",
                        "bcnf_pr right", "bcnf_pr wrong", "exists", "none"}) {
    EXPECT_EQ(latott.count(l), 1U) << l;
  }
}

// The reasons a student reads, on street (S), city (C) and zip (Z) with
// S,C->Z and Z->C decomposed into {S,Z} and {C,Z}: the textbook exercise
// where no decomposition is both in BCNF and preserving.
TEST(Valasz, ReasonsNameWhatIsWrong) {
  // The two sub-schemas are R1 = {S,Z} and R2 = {C,Z}. Z->C lies inside R2, but {S,C} is in
  // neither, and its closure by way of them never gains Z, so S,C->Z is lost.
  const std::string bemenet = "S,Z\nC,Z\n\nS,C->Z\nZ->C\n";
  // The pairs of rows are counterexamples that agree exactly on a closure. For the cover C,S->Z,
  // {Z}+ is {Z}, so the rows 0 0 0 and 1 1 0 over C, S, Z share only Z. They differ on C and S, so
  // C,S->Z holds, while Z->C breaks.
  const struct {
    const char* sor;
    const char* jegy;
    // Fragments that must all occur in the reason. Their order and the text around them are not
    // checked.
    std::vector<std::string> okban;
  } esetek[] = {
      {"keys: S,C; S,Z", "right", {"{C,S} is a key.", "{S,Z} is a key.", "There is no other key."}},
      {"keys: S,C", "partly", {"Missing key: {S,Z}."}},
      {"keys: S,C,Z", "wrong", {"{C,S,Z} is a superkey but not minimal: it holds the key {S,Z}."}},
      {"keys: Z", "wrong", {"{Z} is no superkey: its closure is {C,Z}, which lacks {S}."}},
      {"keys: S,X", "wrong", {"not a name of the input (case matters): X"}},
      {"prime: S", "partly", {"C is prime: it is in the key {C,S}.", "Z is prime: it is in the key {S,Z}."}},
      {"cover: C,S->Z; Z->C", "right", {"equivalent", "Minimal"}},
      {"cover: C,S->Z",
       "wrong",
       {"The cover does not imply dependency 2 of the input, Z->C: {Z}+ = {Z} under the cover.",
        "two rows that agree exactly on {Z} (C S Z: 0 0 0 / 1 1 0) satisfy every dependency of the cover but "
        "break Z->C."}},
      {"cover: S->Z; Z->C",
       "wrong",
       {"The input's dependencies do not imply S->Z: {S}+ = {S}.", "(C S Z: 0 0 0 / 1 0 1)"}},
      {"cover: C,S->Z; Z->C; S,Z->C",
       "partly",
       {"S,Z->C is redundant: without it {S,Z}+ = {C,S,Z} still holds C.",
        "S is extraneous on the left of S,Z->C: {Z}+ = {C,Z} holds C already."}},
      {"cover: C,S->Z; Z->C,Z", "partly", {"Z->Z is trivial"}},
      {"nf {S,C,Z}: BCNF",
       "wrong",
       {"{C,S,Z} is not in BCNF, only in 3NF.", "Z->C holds on it and {Z} is no superkey"}},
      {"nf {S,C,Z}: 3NF", "right", {"is in 3NF but not in BCNF"}},
      {"nf R2: 2NF", "wrong", {"R2 = {C,Z} is in a higher normal form: BCNF."}},
      {"nf R3: BCNF", "unreadable", {"there is no sub-schema R3: the input has 2"}},
      {"preserving: yes", "wrong", {"1. S,C->Z is not preserved: the closure of its left side"}},
      {"lost: S,C->Z", "right", {"which lacks {Z}"}},
      {"lost: Z->C",
       "wrong",
       {"Not lost: Z->C is preserved: Z starts as its left side; round 1, R2: Z ∩ R2 = {Z}, added {C}",
        "Missing: 1. S,C->Z is not preserved"}},
      {"lost: C->S", "wrong", {"C->S is indeed not preserved, but it is not a dependency of the input."}},
      {"lossless: no", "wrong", {"the row of R1 is fully distinguished"}},
      {"bcnf: S,Z; C,Z", "right", {"Lossless", "1. S,C->Z is not preserved", "{S,Z}: BCNF.", "{C,Z}: BCNF."}},
      {"bcnf: S,C,Z", "partly", {"is in 3NF but not in BCNF"}},
      {"bcnf: S,C; C,Z", "wrong", {"Lossy: at the end of the chase no row is fully distinguished."}},
      {"decomposition: S,Z; C,Z", "partly", {"1. S,C->Z is not preserved"}},
      {"decomposition: S,C,Z; C,Z",
       "right",
       {"Dependency-preserving", "{C,Z} lies inside another sub-schema"}},
      {"felbontas: S,Z", "wrong", {"These names are in no sub-schema: C."}},
      {"closure S,Z: C,S,Z", "right", {"{S,Z}+ = {C,S,Z}", "round 1: Z->C adds {C}"}},
      {"closure Z: Z", "wrong", {"It lacks: C."}},
      {"lezárt S: S,Z",
       "wrong",
       {"Not in the closure: Z.", "two rows that agree exactly on {S} (C S Z: 0 0 0 / 1 0 1)", "break S->Z"}},
      {"bcnf_preserving: no",
       "right",
       {"No dependency-preserving BCNF decomposition exists", "1. S,C->Z is not preserved"}},
      {"repair: S,C,Z", "right", {"no added sub-schema, nor a name of one, can go"}},
      {"repair: S,C,Z; C,Z", "partly", {"{C,Z} can go"}},
      {"repair: S,C,Z,Z", "right", {"can go"}},
      {"repair: none", "wrong", {"Still not preserving with these: 1. S,C->Z is not preserved"}},
  };
  for (const auto& e : esetek) {
    // Each case is an answer file of one line, so the report must hold exactly one item.
    const std::string valasz = std::string(e.sor) + "\n";
    elemzes_beallitas beall;
    beall.nyelv = jelentes_nyelv::angol;
    beall.valasz = &valasz;
    const json a = json::parse(elemzes_json(bemenet, beall)).at("answer");
    ASSERT_EQ(a.size(), 1U) << e.sor;
    EXPECT_EQ(a[0].at("grade"), e.jegy) << e.sor << "\n" << a[0].dump();
    const std::string ok = a[0].at("reason");
    for (const std::string& r : e.okban)
      EXPECT_NE(ok.find(r), std::string::npos) << e.sor << ": " << r << "\n" << ok;
    // The Hungarian report gives the same grade with its own reasons.
    beall.nyelv = jelentes_nyelv::magyar;
    const json m = json::parse(elemzes_json(bemenet, beall)).at("answer");
    EXPECT_EQ(m[0].at("grade"), e.jegy) << e.sor;
    // Equal reasons would mean that the language setting did not reach the text.
    EXPECT_NE(m[0].at("reason"), a[0].at("reason")) << e.sor;
  }
}

// The details a program reads from JSON beside the reason.
TEST(Valasz, JsonDetails) {
  const std::string bemenet = "S,Z\nC,Z\n\nS,C->Z\nZ->C\n";
  // Six lines for the six items checked below by index; the fifth has a key that does not exist.
  const std::string valasz =
      "keys: S,C; Z\ncover: C,S->Z\nbcnf: S,Z; C,Z\nnf R1: BCNF\nwhat: ever\nlost: S,C->Z; Z->C\n";
  elemzes_beallitas beall;
  beall.valasz = &valasz;
  const json a = json::parse(elemzes_json(bemenet, beall)).at("answer");
  ASSERT_EQ(a.size(), 6U);
  EXPECT_EQ(a[0].at("item"), "keys");
  EXPECT_EQ(a[0].at("wrong"), json::parse(R"([["Z"]])"));
  // Z is no key and goes under wrong, while the key {S,Z} was not named and goes under missing.
  // Finding {S,C} keeps the two lists apart from a wholly wrong answer.
  EXPECT_EQ(a[0].at("missing"), json::parse(R"([["S","Z"]])"));
  // The cover lacks Z->C. In the entry below, agree_on is {Z}+ under the cover, the names on which
  // the two counterexample rows agree.
  EXPECT_EQ(a[1].at("equivalent"), false);
  EXPECT_EQ(a[1].at("not_implied_by_cover"),
            json::parse(R"([{"left":["Z"],"right":["C"],"agree_on":["Z"]}])"));
  // The parts share Z, and Z->C makes Z a key of {C,Z}, so the join is lossless even though S,C->Z
  // is lost.
  EXPECT_EQ(a[2].at("lossless"), true);
  EXPECT_EQ(a[2].at("preserving"), false);
  EXPECT_EQ(a[2].at("lost"), json::parse(R"([{"left":["C","S"],"right":["Z"]}])"));
  EXPECT_EQ(a[2].at("normal_forms"), json::parse(R"(["BCNF","BCNF"])"));
  EXPECT_EQ(a[3].at("item"), "nf R1");
  // An unknown key leaves the item null, but the line number stays, so the place can still be
  // shown.
  EXPECT_EQ(a[4].at("item"), nullptr);
  EXPECT_EQ(a[4].at("line"), 5);
  EXPECT_EQ(a[4].at("grade"), "unreadable");
  // S,C->Z really is lost, but Z->C lies inside {C,Z} and is kept. One correct entry and one false
  // one give partly, with an empty missing list.
  EXPECT_EQ(a[5].at("grade"), "partly");
  EXPECT_EQ(a[5].at("wrong"), json::parse(R"([{"left":["Z"],"right":["C"]}])"));
  EXPECT_EQ(a[5].at("missing"), json::array());

  // The page's form: the same items with the reasons in both languages.
  const json oldal = json::parse(valasz_ellenorzes_json(beolvas_bajtokbol(bemenet), valasz));
  ASSERT_EQ(oldal.size(), a.size());
  elemzes_beallitas angol;
  angol.nyelv = jelentes_nyelv::angol;
  angol.valasz = &valasz;
  const json en = json::parse(elemzes_json(bemenet, angol)).at("answer");
  for (std::size_t i = 0; i < a.size(); ++i) {
    json ketnyelvu = oldal[i];
    // The report in a was made without setting a language, so this also holds the default to
    // Hungarian.
    EXPECT_EQ(ketnyelvu.at("reason_hu"), a[i].at("reason")) << i;
    EXPECT_EQ(ketnyelvu.at("reason_en"), en[i].at("reason")) << i;
    ketnyelvu.erase("reason_hu");
    ketnyelvu.erase("reason_en");
    json egynyelvu = a[i];
    egynyelvu.erase("reason");
    // With the reasons removed, the two forms must be equal field by field. A detail added to only
    // one of them fails here.
    EXPECT_EQ(ketnyelvu, egynyelvu) << i;
  }
}

}  // namespace
}  // namespace megorzes::teszt
