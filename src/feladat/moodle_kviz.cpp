/*
 * Turns solved exercises into one XML text that grows in a single string. moodle_kviz writes the
 * head and the category, then makes one kviz_iro per exercise, which solves it once on
 * construction and appends the questions its kind calls for. A question is written in a fixed
 * order: fej opens it, the type's settings and the answers follow, and lab closes it, so nothing
 * else may be appended between fej and lab. Text that Moodle shows as HTML is escaped and put in
 * CDATA; titles, short answers and the essay's template are escaped as plain XML.
 */
#include "feladat/moodle_kviz.h"

#include "feladat/jelolo.h"
#include "feladat/megoldas.h"

namespace megorzes {

namespace {

// The grade of one of n right choices, as Moodle's importer accepts it: it
// takes only the fractions of its own list (100, 50, 33.33333, ...) and
// does not import a question with any other.
const char* resz_pont(std::size_t n) {
  // Zero, 11 to 19 and anything above 20 give null. Callers have to test for it before they put
  // the minus sign of a wrong choice in front, since adding a null pointer to a std::string is
  // undefined.
  switch (n) {
    case 1:
      return "100";
    case 2:
      return "50";
    case 3:
      return "33.33333";
    case 4:
      return "25";
    case 5:
      return "20";
    case 6:
      return "16.66667";
    case 7:
      return "14.28571";
    case 8:
      return "12.5";
    case 9:
      return "11.11111";
    case 10:
      return "10";
    case 20:
      return "5";
    default:
      return nullptr;
  }
}

// Text for the inside of an XML element (not CDATA).
std::string xml_szoveg(std::string_view s) {
  std::string ki;
  for (const char c : s) {
    switch (c) {
      case '&':
        ki += "&amp;";
        break;
      case '<':
        ki += "&lt;";
        break;
      case '>':
        ki += "&gt;";
        break;
      default:
        ki += c;
    }
  }
  return ki;
}

// HTML in CDATA: the escaped HTML holds no "]]>", since > is escaped.
std::string html_szakasz(const std::string& html) { return "<![CDATA[" + html + "]]>"; }

// The pre element keeps the line breaks and the two-space indents of the listings, which HTML
// would otherwise collapse.
std::string pre(const std::string& s) { return "<pre>" + html_szoveg(s) + "</pre>"; }

// A name of the closure answer with the wildcard * of Moodle's short answer
// written as itself.
std::string rovid_valasz(std::string_view s) {
  // Moodle would let a bare * match any run of characters and so grade wrong closures as right.
  // The name A* is written as A\*, and only then are the XML characters escaped.
  std::string ki;
  for (const char c : s) {
    if (c == '*') ki += '\\';
    ki += c;
  }
  return xml_szoveg(ki);
}

// Both tables below fill this struct by position. A field added, removed or moved here needs the
// same change in both: all fields have one type, so a shifted text still compiles, and a missing
// last one becomes a null pointer.
struct kviz_szovegek {
  const char* igen;
  const char* nem;
  const char* megorzo_k;
  const char* elveszett_k;
  const char* veszteseg_k;
  const char* kulcsok_k;
  const char* nf_k;  // followed by the sub-schema
  const char* lezart_k;
  const char* lezart_forma;
  const char* essze_k;
  const char* bcnf_megorzo_k;
  // Followed by the reason from elveszett_ok.
  const char* elveszett_fb;
  const char* megorzott_fb;
  const char* kulcs_fb;
  const char* nem_kulcs_fb;  // followed by X+
  // Followed by the smaller key in braces.
  const char* szuperkulcs_fb;
  const char* helyes;
  const char* helytelen;
  const char* forma_fb;  // followed by the right form
  const char* reszsemak;
  const char* fuggosegek;
  const char* valasz;
  const char* lepesek;
};

const kviz_szovegek kMagyarKviz = {
    "igen",
    "nem",
    "Függőségőrző-e a felbontás?",
    "Mely függőségek vesznek el? (Jelölje meg mindet.)",
    "Veszteségmentes-e a felbontás összekapcsolása?",
    "Melyek a teljes séma jelöltkulcsai? (Jelölje meg mindet.)",
    "Melyik a legmagasabb normálforma, amelyben ez a részséma van: ",
    "Mi a kérdezett halmaz lezártja?",
    "A neveket vesszővel válassza el, szóköz nélkül, a megorzes rendezése szerint (bájtérték szerint; "
    "ékezet nélküli nevekre ez az ábécérend), vagy abban a sorrendben, ahogy a függőségek először "
    "leírják őket; a kis- és nagybetű számít.",
    "Írja le a választ a válaszfájl soraiként, az alábbi sorokat kitöltve; a javítókulcs és a levezetés a "
    "tanárnál van.",
    "Van-e a teljes sémának függőségőrző BCNF felbontása?",
    "Elvész: ",
    "Megőrződik: a részsémákra vetített függőségek uniójából következik.",
    "Kulcs: lezártja minden nevet tartalmaz, és egyik valódi része sem ilyen.",
    "Nem kulcs: lezártja csak ",
    "Szuperkulcs, de nem minimális: tartalmazza ezt a kulcsot: ",
    "Helyes.",
    "Nem helyes.",
    "A részséma normálformája: ",
    "Részsémák:",
    "Függőségek:",
    "Válasz:",
    "Levezetés:",
};

const kviz_szovegek kAngolKviz = {
    "yes",
    "no",
    "Is the decomposition dependency preserving?",
    "Which dependencies are lost? (Select all.)",
    "Is the join of the decomposition lossless?",
    "Which are the candidate keys of the whole schema? (Select all.)",
    "What is the highest normal form this sub-schema is in: ",
    "What is the closure of the set asked?",
    "Separate the names by commas, without spaces, in the order megorzes sorts them (by byte value; for "
    "names without accents that is alphabetical), or in the order the dependencies first write them; case "
    "matters.",
    "Write the answer as the lines of an answer file, filling in the lines below; the teacher has the key "
    "and "
    "the steps.",
    "Does the whole schema have a dependency-preserving BCNF decomposition?",
    "Lost: ",
    "Preserved: it follows from the union of the dependencies projected onto the sub-schemas.",
    "A key: its closure holds every name, and no proper part of it does.",
    "Not a key: its closure is only ",
    "A superkey, but not minimal: it holds the key ",
    "Right.",
    "Not right.",
    "The sub-schema's normal form: ",
    "Sub-schemas:",
    "Dependencies:",
    "Answer:",
    "Steps:",
};

// Writes the questions of one exercise. It keeps references to the output string and the exercise,
// so both must outlive it; the solution is its own copy.
class kviz_iro {
 public:
  // Any language but "en" gets the Hungarian texts. megold may throw here, before this exercise
  // has appended anything.
  kviz_iro(std::string& ki, const feladat& f)
      : ki_(ki), f_(f), m_(megold(f)), sz_(f.nyelv == "en" ? kAngolKviz : kMagyarKviz) {}

  void ir() {
    switch (f_.fajta) {
      case feladat_fajta::megorzo:
        igen_nem("preserving", sz_.megorzo_k, m_.megorzo, m_.megorzes_ok);
        elveszett();
        break;
      case feladat_fajta::vesztesegmentes:
        igen_nem("lossless", sz_.veszteseg_k, m_.veszteseg_mentes, m_.veszteseg_ok);
        break;
      case feladat_fajta::kulcsok:
        kulcsok();
        break;
      case feladat_fajta::nf:
        // One question per sub-schema; nf itself skips those whose form is not decided.
        for (std::size_t i = 0; i < m_.formak.size(); ++i) nf(i);
        break;
      case feladat_fajta::lezart:
        lezart();
        break;
      case feladat_fajta::bcnf:
        essze("bcnf");
        // bcnf_megorzo is false by default, so without this test an undecided verdict would be
        // graded as a "no".
        if (m_.bcnf_megorzo_ismert)
          igen_nem("bcnf_preserving", sz_.bcnf_megorzo_k, m_.bcnf_megorzo, m_.bcnf_megorzo_ok);
        break;
      case feladat_fajta::fedes:
        essze("cover");
        break;
      case feladat_fajta::szintezis:
        essze("synthesis");
        break;
      case feladat_fajta::javitas:
        essze("repair");
        break;
    }
  }

 private:
  // Pads to two digits, 5 to "05", so that question names sort by number up to 99.
  std::string szam() const {
    const std::string n = std::to_string(f_.sorszam);
    return n.size() < 2 ? "0" + n : n;
  }

  // The statement, the input and the question as HTML.
  std::string kerdes_html(const char* kerdes, const std::string& utana) const {
    std::string h;
    std::size_t i = 0;
    // Each line of the statement becomes a paragraph and empty lines are dropped: "a", an empty
    // line and "b" give two paragraphs. A last line without a newline ends at the text's size, and
    // i then passes the end and stops the loop.
    while (i < f_.kerdes.size()) {
      std::size_t j = f_.kerdes.find('\n', i);
      if (j == std::string::npos) j = f_.kerdes.size();
      if (j > i) h += "<p>" + html_szoveg(std::string_view(f_.kerdes).substr(i, j - i)) + "</p>";
      i = j + 1;
    }
    std::string bemenet = std::string(sz_.reszsemak) + "\n";
    for (const std::string& r : m_.reszsemak) bemenet += "  " + r + "\n";
    bemenet += std::string(sz_.fuggosegek) + "\n";
    for (const std::string& d : m_.fuggosegek) bemenet += "  " + d + "\n";
    if (!m_.kerdezett.empty()) bemenet += "X = {" + m_.kerdezett + "}\n";
    h += pre(bemenet);
    h += "<p><strong>" + html_szoveg(kerdes) + html_szoveg(utana) + "</strong></p>";
    return h;
  }

  // The answer items and the steps as HTML. It serves twice: as every question's general feedback
  // and, in essays, as the grader's information.
  std::string altalanos() const {
    std::string v;
    for (const valasz_tetel& t : m_.tetelek) v += t.kulcs + ": " + t.ertek + "\n";
    return "<p>" + html_szoveg(sz_.valasz) + "</p>" + pre(v) + "<p>" + html_szoveg(sz_.lepesek) + "</p>" +
           pre(m_.lepesek);
  }

  // Opens a question and leaves it open for the caller. kerdes and utana are plain text and are
  // escaped on the way, but megjegyzes goes in as ready HTML, so its caller has to escape it
  // first.
  void fej(const char* tipus, const std::string& nev, const char* kerdes, const std::string& utana,
           const std::string& megjegyzes = "") {
    ki_ += "  <question type=\"";
    ki_ += tipus;
    // "01 keys", "01 preserving: lost", "05 nf: R1".
    std::string cim = szam() + " " + feladat_fajta_azonosito(f_.fajta);
    if (nev != feladat_fajta_azonosito(f_.fajta)) cim += ": " + nev;
    ki_ += "\">\n    <name><text>" + xml_szoveg(cim) + "</text></name>\n";
    ki_ += "    <questiontext format=\"html\"><text>" +
           html_szakasz(kerdes_html(kerdes, utana) + megjegyzes) + "</text></questiontext>\n";
    ki_ += "    <generalfeedback format=\"html\"><text>" + html_szakasz(altalanos()) +
           "</text></generalfeedback>\n";
    ki_ += "    <defaultgrade>1</defaultgrade>\n    <penalty>0.3333333</penalty>\n    <hidden>0</hidden>\n";
  }

  // Takes plain text for the choice and its feedback and escapes both, so callers must not escape
  // them beforehand. pont is a percentage written into the attribute unchanged.
  void valasz(const char* pont, const std::string& szoveg, const std::string& visszajelzes) {
    ki_ += "    <answer fraction=\"";
    ki_ += pont;
    ki_ += "\" format=\"html\"><text>" + html_szakasz(html_szoveg(szoveg)) +
           "</text><feedback format=\"html\"><text>" + html_szakasz(html_szoveg(visszajelzes)) +
           "</text></feedback></answer>\n";
  }

  // egy allows one choice only, kever shuffles the choices. Keys need shuffling because the right
  // ones are written first; yes/no and normal forms keep their natural order.
  void valasztos(bool egy, bool kever) {
    ki_ += egy ? "    <single>true</single>\n" : "    <single>false</single>\n";
    ki_ += kever ? "    <shuffleanswers>true</shuffleanswers>\n"
                 : "    <shuffleanswers>false</shuffleanswers>\n";
    ki_ += "    <answernumbering>abc</answernumbering>\n";
  }

  void lab() { ki_ += "  </question>\n"; }

  // Both choices carry the same reason, so a student learns it whichever was picked. With igen
  // false, "yes" gets 0 and "no" gets 100.
  void igen_nem(const char* nev, const char* kerdes, bool igen, const std::string& ok) {
    fej("multichoice", nev, kerdes, "");
    valasztos(true, false);
    valasz(igen ? "100" : "0", sz_.igen, std::string(igen ? sz_.helyes : sz_.helytelen) + " " + ok);
    valasz(igen ? "0" : "100", sz_.nem, std::string(igen ? sz_.helytelen : sz_.helyes) + " " + ok);
    lab();
  }

  void elveszett() {
    std::size_t db = 0;
    for (const char e : m_.elveszett) db += e ? 1 : 0;
    const char* pont = resz_pont(db);
    // Nothing to select, a single choice (the verdict asks the same), or no
    // grade Moodle takes.
    if (db == 0 || m_.fuggosegek.size() < 2 || pont == nullptr) return;
    // A wrong choice costs what a right one earns, so ticking everything does not pay. With two
    // lost dependencies of five, each lost one gives 50 and each preserved one -50: all five
    // together sum to 100 - 150 = -50.
    const std::string rossz = std::string("-") + pont;
    fej("multichoice", "lost", sz_.elveszett_k, "");
    valasztos(false, true);
    // elveszett has a flag per dependency but elveszett_ok an entry per lost one, so k moves on at
    // lost ones only. With flags 0, 1, 0, 1 the fourth dependency takes elveszett_ok[1].
    std::size_t k = 0;
    for (std::size_t d = 0; d < m_.fuggosegek.size(); ++d) {
      if (m_.elveszett[d]) {
        valasz(pont, m_.fuggosegek[d], std::string(sz_.elveszett_fb) + m_.elveszett_ok[k++]);
      } else {
        valasz(rossz.c_str(), m_.fuggosegek[d], sz_.megorzott_fb);
      }
    }
    lab();
  }

  void kulcsok() {
    // Null for an empty key list too, so that case also ends as an essay.
    const char* pont = resz_pont(m_.kulcsok.size());
    // Free-form when Moodle takes no grade for this many keys, the list may
    // be incomplete, or there is no wrong choice to offer.
    if (pont == nullptr || !m_.teljes || m_.nem_kulcsok.empty()) {
      essze("keys");
      return;
    }
    const std::string rossz = std::string("-") + pont;
    fej("multichoice", "keys", sz_.kulcsok_k, "");
    valasztos(false, true);
    for (const std::string& k : m_.kulcsok) valasz(pont, "{" + k + "}", sz_.kulcs_fb);
    for (const nem_kulcs& n : m_.nem_kulcsok) {
      // The inner parentheses make a std::string first, since two character pointers cannot be
      // added. A superkey is explained by the key it holds, because its closure has every name and
      // would not show why it is wrong.
      valasz(rossz.c_str(), "{" + n.halmaz + "}",
             n.szuperkulcs ? sz_.szuperkulcs_fb + ("{" + n.kulcs + "}")
                           : sz_.nem_kulcs_fb + ("{" + n.lezart + "}"));
    }
    lab();
  }

  void nf(std::size_t i) {
    const std::string& forma = m_.formak[i];
    if (forma.empty()) return;  // not decided: no question that could be graded
    // Empty for BCNF, which has no form above it to miss. Otherwise the reason follows the form in
    // brackets, on right and wrong choices alike.
    const std::string ok = m_.forma_ok[i].empty() ? std::string() : " (" + m_.forma_ok[i] + ")";
    fej("multichoice", "R" + std::to_string(i + 1), sz_.nf_k, m_.reszsemak[i]);
    valasztos(true, false);
    for (const char* f : {"BCNF", "3NF", "2NF", "1NF"}) {
      // Compares the text, as forma is a std::string. For a sub-schema in 3NF only the second
      // choice gets 100, yet all four name 3NF in their feedback.
      const bool jo = forma == f;
      std::string fb = jo ? sz_.helyes : sz_.helytelen;
      fb += " ";
      fb += sz_.forma_fb;
      fb += forma;
      fb += ok;
      valasz(jo ? "100" : "0", f, fb);
    }
    lab();
  }

  void lezart() {
    fej("shortanswer", "closure", sz_.lezart_k, "", "<p>" + html_szoveg(sz_.lezart_forma) + "</p>");
    // Makes Moodle compare upper and lower case as different, as names that differ only in case
    // are different names.
    ki_ += "    <usecase>1</usecase>\n";
    const std::string fb = std::string(sz_.helyes) + " {" + m_.kerdezett + "}+ = {" + m_.lezart + "}";
    ki_ += "    <answer fraction=\"100\" format=\"plain_text\"><text>" + rovid_valasz(m_.lezart_rendezett) +
           "</text><feedback format=\"html\"><text>" + html_szakasz(html_szoveg(fb)) +
           "</text></feedback></answer>\n";
    // A short answer is matched as text, so each accepted order needs an answer of its own. A
    // closure written as C,A,B is taken as "A,B,C" and as "C,A,B"; when both orders agree, one
    // entry is enough.
    if (m_.lezart != m_.lezart_rendezett) {
      ki_ += "    <answer fraction=\"100\" format=\"plain_text\"><text>" + rovid_valasz(m_.lezart) +
             "</text><feedback format=\"html\"><text>" + html_szakasz(html_szoveg(fb)) +
             "</text></feedback></answer>\n";
    }
    lab();
  }

  // A free-form answer, graded by the teacher with the key beside it.
  void essze(const char* nev) {
    // The item lines to fill in, in the question and as the response's start.
    std::string minta;
    // (A BCNF exercise asks its verdict in a question of its own.)
    for (const valasz_tetel& t : m_.tetelek) {
      // Only the item's key is copied, never its value, because the student sees these lines. The
      // verdict's key is tested in both languages, since the items follow the exercise's language.
      if (t.kulcs != "bcnf_preserving" && t.kulcs != "bcnf_megorzo") minta += t.kulcs + ": \n";
    }
    fej("essay", nev, sz_.essze_k, "", pre(minta));
    ki_ += "    <responseformat>plain</responseformat>\n    <responserequired>1</responserequired>\n";
    ki_ += "    <responsefieldlines>8</responsefieldlines>\n    <attachments>0</attachments>\n";
    ki_ += "    <attachmentsrequired>0</attachmentsrequired>\n";
    ki_ += "    <graderinfo format=\"html\"><text>" + html_szakasz(altalanos()) + "</text></graderinfo>\n";
    // The response starts as plain text, so the lines are escaped as XML rather than wrapped in
    // HTML like the copy in the question.
    ki_ += "    <responsetemplate format=\"plain_text\"><text>" + xml_szoveg(minta) +
           "</text></responsetemplate>\n";
    lab();
  }

  std::string& ki_;
  const feladat& f_;
  feladat_megoldas m_;
  const kviz_szovegek& sz_;
};

}  // namespace

std::string moodle_kviz(const std::vector<feladat>& feladatok) {
  // The category entry has to come first: Moodle files the questions that follow it there. An
  // empty list still gives a well-formed file with the category alone.
  std::string ki =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
      "  <question type=\"category\">\n"
      "    <category><text>$course$/top/megorzes</text></category>\n"
      "    <info format=\"html\"><text></text></info>\n"
      "  </question>\n";
  for (const feladat& f : feladatok) kviz_iro(ki, f).ir();
  return ki + "</quiz>\n";
}

}  // namespace megorzes
