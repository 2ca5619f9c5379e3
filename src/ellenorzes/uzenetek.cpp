/*
 * Turns a raw finding into its message, written in Hungarian and in English side by side. uzenet
 * picks the text by the finding's kind and then by valtozat; within a kind, the last return serves
 * the variant values not tested before it. Quoted names go through hu and en, which shorten them
 * with rovid and add the quotation marks of the language, while characters that cannot be seen or
 * told apart are named by vezerlo_nev or kodpont. meg_tobb gives a separate ending that counts
 * further findings. Nothing here keeps state, so the calls may come in any order.
 */
#include "ellenorzes/uzenetek.h"

#include "ellenorzes/jelek.h"
#include "io/kodolas.h"

namespace megorzes {

namespace {

// At most this many characters of a name or token are quoted.
constexpr std::size_t kIdezetHossz = 40;

// Counts characters, not bytes, so the cut does not fall inside a multi-byte letter. A text of
// exactly 40 characters comes back whole; one of 41 keeps 40 and gains "…". The result is a copy
// of its own, independent of the line that s points into.
std::string rovid(std::string_view s) {
  std::size_t i = 0;
  std::size_t db = 0;
  while (i < s.size() && db < kIdezetHossz) {
    // A length of 0 still moves one byte ahead, otherwise the loop would not end.
    const std::size_t hossz = utf8_hossz(s, i);
    i += hossz == 0 ? 1 : hossz;
    ++db;
  }
  std::string ki(s.substr(0, i));
  if (i < s.size()) ki += "…";
  return ki;
}

std::string hu(std::string_view s) { return "„" + rovid(s) + "”"; }
std::string en(std::string_view s) { return "“" + rovid(s) + "”"; }

// n with its thousands grouped by sep.
std::string csoportosit(std::size_t n, const char* sep) {
  // A separator goes before each digit that has a multiple of three digits from itself to the end:
  // 1234567 gets one at i = 1 (6 left) and at i = 4 (3 left), giving 1,234,567 with a comma. The
  // test i > 0 keeps one from leading a number such as 123.
  const std::string d = std::to_string(n);
  std::string ki;
  for (std::size_t i = 0; i < d.size(); ++i) {
    if (i > 0 && (d.size() - i) % 3 == 0) ki += sep;
    ki += d[i];
  }
  return ki;
}

// Gives a printable name, so that the message does not itself carry the control character. Only
// the low eight bits are written after "U+00", so c has to be below 0x100: 0x1B gives U+001B.
std::string vezerlo_nev(char32_t c, bool magyar) {
  if (c == 0) return magyar ? "NUL (nulla bájt)" : "NUL (zero byte)";
  if (c == U'\r') return magyar ? "CR (kocsivissza)" : "CR (carriage return)";
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s = "U+00";
  s += kHex[(c >> 4) & 0xF];
  s += kHex[c & 0xF];
  return s;
}

// U+XXXX of a character.
std::string kodpont(char32_t c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string s;
  // Starts at the highest digit wanted: shift 12 gives four digits, shift 20 gives six for
  // characters above U+FFFF. For 0xA0 the shifts 12, 8, 4, 0 yield 0, 0, A, 0, hence U+00A0.
  for (int i = c > 0xFFFF ? 20 : 12; i >= 0; i -= 4) s += kHex[(c >> i) & 0xF];
  return "U+" + s;
}

// The first character of valid UTF-8 text.
char32_t utf8_elso(std::string_view s) {
  // An empty text gives 0, which kodpont would print as U+0000.
  if (s.empty()) return 0;
  std::size_t hossz = 0;
  return karakter(s, 0, hossz);
}

// A name run together, written with commas: "AB" -> "A,B".
std::string vesszovel(std::string_view nev) {
  std::string ki;
  for (const char c : nev) {
    // Blanks and semicolons already separate the letters, so they are dropped and the comma takes
    // their place: "A;B C" becomes "A,B,C". As the comma is written before a kept byte and not
    // after it, none is left at the end.
    if (c == ' ' || c == ';') continue;
    if (!ki.empty()) ki += ',';
    ki += c;
  }
  return ki;
}

}  // namespace

// The Hungarian article for a number read aloud: "az" before a vowel, else "a". Numbers starting
// with 5 begin with "öt"; a leading 1 sounds as a vowel only when it stands alone in its group of
// thousands (1, 1000, 1000000), not in 10 or 100. So 5, 52 and 1234 give "az", while 12, 100 and
// 12000 give "a".
const char* nevelo(std::size_t n) {
  const std::string d = std::to_string(n);
  // Digits in the leading group of thousands: 1 for 1000, 2 for 12000, and 3, not the remainder 0,
  // for 100.
  const std::size_t elso_csoport = d.size() % 3 == 0 ? 3 : d.size() % 3;
  const bool maganhangzo = d[0] == '5' || (elso_csoport == 1 && d[0] == '1');
  return maganhangzo ? "az" : "a";
}

// Begins with a blank because it is meant to follow a finished message. The Hungarian number is
// grouped with non-breaking spaces, so that it is not split at the end of a row.
uzenet_par meg_tobb(std::size_t tobb) {
  return {" (és még " + csoportosit(tobb, "\u00A0") + " ilyen)",
          " (and " + csoportosit(tobb, ",") + " more like this)"};
}

// Which fields of e matter depends on its kind: the caller has to fill idezet, idezet2, kar and
// szam for the kinds whose text uses them, since a field left at its default is printed as it is.
uzenet_par uzenet(const nyers_eszrevetel& e) {
  const int v = e.valtozat;
  switch (e.f) {
    case fajta::ures_bemenet:
      return {"A bemenet üres: nincs benne sem részséma, sem függőség, így a döntés semmit sem mond.",
              "The input is empty: it has no sub-schema and no dependency, so the verdict says nothing."};
    case fajta::bajtsorrend_jel:
      // UTF-16 stores a plain Latin letter in two bytes, one of them zero: "A" is 41 00 or 00 41.
      // This is why the text speaks of zero bytes and asks for another encoding instead of the
      // removal of a mark.
      if (v == 1) {
        return {
            "A fájl UTF-16 kódolású. A program bájtonként olvas, így a nevekben minden második bájt nulla; "
            "a fájlt UTF-8 kódolással kell menteni.",
            "The file is UTF-16. The program reads bytes, so every other byte of the names is a zero byte; "
            "the file needs to be saved as UTF-8."};
      }
      // In UTF-8 the mark is the bytes EF BB BF, so a first name "A" is read as four bytes and
      // does not equal the one-byte "A" of a later line.
      return {
          "A fájl bájtsorrend-jellel (BOM) kezdődik. A program ezt az első név részének veszi, így az első "
          "név nem egyezik a máshol ugyanígy írt névvel.",
          "The file begins with a byte order mark (BOM). The program takes it as part of the first name, "
          "which then differs from the same name written elsewhere."};
    case fajta::vezerlo_karakter:
      if (v == 1) {
        return {
            "Kocsivissza (CR) a sor belsejében: ez valójában több sor (régi Mac-sorvégek), de a program "
            "egyetlen sornak olvassa.",
            "A carriage return (CR) inside the line: this is really several lines (old Mac line ends), but "
            "the program reads it as one."};
      }
      // Here a kar of 0 is a real character, NUL, and not a missing value as it is for
      // szokoz_a_nev_szelen.
      return {"Vezérlőkarakter a sorban: " + vezerlo_nev(e.kar, true) +
                  ". A program a név részének veszi, a terminálon pedig összekuszálhatja a kiírást.",
              "A control character in the line: " + vezerlo_nev(e.kar, false) +
                  ". The program takes it as part of a name, and on a terminal it can garble the output."};
    case fajta::kezdo_ures_sor:
      // This wording says nothing of what follows the empty line; the other one claims that
      // sub-schemas stand below it, so it fits only inputs where they do.
      if (v == 1) {
        return {"A bemenet üres sorral kezdődik, ezért a program egyetlen részsémát sem olvas.",
                "The input begins with an empty line, so the program reads no sub-schema at all."};
      }
      return {
          "A bemenet üres sorral kezdődik, ezért a program nem olvas részsémát, az alatta álló részsémákat "
          "pedig függőségnek veszi.",
          "The input begins with an empty line, so the program reads no sub-schema and takes the "
          "sub-schemas below as dependencies."};
    case fajta::nyil_a_reszsemak_kozt:
      if (v == 1) {
        return {
            "Nyíl egy részséma sorában: a program részsémának olvassa a sort, a nyilat pedig a nevek "
            "részének veszi.",
            "An arrow in a sub-schema line: the program reads the line as a sub-schema and the arrow as "
            "part of the names."};
      }
      // Reported at an empty line, not at an arrow; szam is then the line of the first dependency.
      // With szam = 5 the Hungarian text reads "az 5. sorban", with 4 "a 4. sorban".
      if (v == 2) {
        const std::string n = std::to_string(e.szam);
        // nevelo returns a plain pointer, and a literal cannot be added to another pointer, so it
        // is made a std::string before the joining starts.
        return {"Ez az üres sor a függőségek közé esik (az első függőség " + std::string(nevelo(e.szam)) +
                    " " + n +
                    ". sorban áll): ha a hiányzó üres sor a helyére kerül, ez az üres sor lezárná a "
                    "függőségeket.",
                "This empty line falls among the dependencies (the first one is on line " + n +
                    "): once the missing empty line is in place, this one would end the dependencies."};
      }
      return {
          "Függőség a részsémák között: valószínűleg hiányzik az üres sor a részsémák és a függőségek "
          "között. A program ezt és a következő sorokat is részsémának olvassa.",
          "A dependency among the sub-schemas: the empty line between the sub-schemas and the "
          "dependencies is probably missing. The program reads this line and the ones after it as "
          "sub-schemas."};
    case fajta::relacios_jeloles:
      // Split at its comma, the side "(A,B)" gives the names "(A" and "B)", neither of which
      // equals A or B.
      if (v == 1) {
        return {"Zárójel a függőség egyik oldala körül: a program a zárójeleket a nevek részének veszi.",
                "Brackets around a side of the dependency: the program takes the brackets as parts of the "
                "names."};
      }
      return {
          "A sor relációs jelölésnek látszik (mint R1(A,B) vagy R1 = A,B). A program csak a vesszővel "
          "elválasztott neveket érti: a reláció nevét, az egyenlőségjelet és a zárójeleket a nevek részének "
          "veszi.",
          "The line looks like relation notation (such as R1(A,B) or R1 = A,B). The program understands "
          "only names separated by commas: it takes the relation's name, the equals sign and the brackets "
          "as parts of the names."};
    case fajta::nyil_hasonmas:
      // The arrow is taken to be two characters wide once "-" is seen: in "A-BC" the B is skipped
      // and only C is left for the right side.
      if (v == 1) {
        return {
            "A „-” után hiányzik a „>”: a program a „-” jelet veszi nyílnak, de az utána álló karaktert "
            "kihagyja.",
            "The “>” after “-” is missing: the program takes “-” as the arrow but skips the character "
            "after it."};
      }
      // In "A>B" there is no "-" to stop at, so the whole line becomes the left side.
      if (v == 2) {
        return {
            "A „>” elől hiányzik a „-”: a program nyíl nélküli sornak olvassa, így a függőség jobb oldala "
            "üres.",
            "The “-” before “>” is missing: the program reads a line without an arrow, so the "
            "dependency's right side is empty."};
      }
      return {
          hu(e.idezet) +
              " nyílnak látszik, de a program csak a „->” jelet ismeri nyílként, így ezt a sort nem a látszó "
              "függőségnek olvassa.",
          en(e.idezet) +
              " looks like an arrow, but the only arrow the program knows is “->”, so it does not read "
              "this line as the dependency it seems to be."};
    case fajta::nincs_nyil:
      // An empty right side follows from whatever stands on the left, so such a dependency cannot
      // fail to be preserved.
      return {
          "Nincs „->” a függőség sorában: a program üres jobb oldalú függőségnek olvassa, amely mindig "
          "megőrződik.",
          "No “->” in this dependency line: the program reads it as a dependency with an empty right "
          "side, which always counts as preserved."};
    case fajta::kotojel_a_nevben:
      // "A-B->C" shows the effect: the first "-" ends the left side after A, the B is skipped as
      // if it were ">", and the right side becomes "->C".
      return {
          "Kötőjel a nyíl előtt: a program az első „-” jelet veszi nyílnak, így a sort nem úgy olvassa, "
          "ahogy írták. A függőségek bal oldalán álló nevekben nem lehet kötőjel.",
          "A hyphen before the arrow: the program takes the first “-” as the arrow, so it does not read "
          "the line as written. Names on the left of a dependency cannot hold a hyphen."};
    case fajta::tobb_nyil:
      // "A->B->C" is thus read as A determining one attribute named "B->C".
      return {
          "Több nyíl egy sorban: a program csak az elsőt veszi nyílnak, a többit a jobb oldali nevek "
          "részének. Soronként egy függőség állhat.",
          "Several arrows on one line: the program takes only the first as the arrow and the rest as "
          "parts of the right-side names. Each line holds one dependency."};
    case fajta::ures_oldal:
      if (v == 1) {
        return {"Üres jobb oldal: a függőség semmit sem állít, ezért mindig megőrződik.",
                "Empty right side: the dependency states nothing, so it always counts as preserved."};
      }
      return {
          "Üres bal oldal: a program egyetlen üres nevet olvas ide, amely egyik részsémában sem szerepel.",
          "Empty left side: the program reads one empty name there, which is in no sub-schema."};
    case fajta::szokoz_a_nev_szelen:
      // Three wordings by the character found at the edge: a tab is called by name, another
      // space-like one by its code point because it looks like a blank in print, and U' ' or an
      // unset kar (0) gets the plain text below. idezet is the name as read, blanks included, and
      // idezet2 the name it is told apart from.
      if (e.kar == U'\t') {
        return {"Tabulátor a név szélén: " + hu(e.idezet) +
                    ". A program a név részének veszi, így ez más név, mint " + hu(e.idezet2) + ".",
                "A tab at the edge of a name: " + en(e.idezet) +
                    ". The program keeps it as part of the name, so this is not the same name as " +
                    en(e.idezet2) + "."};
      }
      if (e.kar != 0 && e.kar != U' ') {
        return {"Szóközszerű jel (" + kodpont(e.kar) + ") a név szélén: " + hu(e.idezet) +
                    ". A program a név részének veszi, így ez más név, mint " + hu(e.idezet2) + ".",
                "A space-like character (" + kodpont(e.kar) + ") at the edge of a name: " + en(e.idezet) +
                    ". The program keeps it as part of the name, so this is not the same name as " +
                    en(e.idezet2) + "."};
      }
      return {"Szóköz a név szélén: " + hu(e.idezet) +
                  ". A program a név részének veszi, így ez más név, mint " + hu(e.idezet2) + ".",
              "A blank at the edge of a name: " + en(e.idezet) +
                  ". The program keeps it as part of the name, so this is not the same name as " +
                  en(e.idezet2) + "."};
    case fajta::vesszo_hasonmas:
      // The code point is printed since the look-alike may be indistinguishable on screen; a
      // fullwidth comma shows as U+FF0C. It is taken from the first character of idezet, so the
      // quote has to begin with the look-alike.
      return {"Vesszőnek látszó jel: " + hu(e.idezet) + " (" + kodpont(utf8_elso(e.idezet)) +
                  "). A program csak a „,” jelnél választja szét a neveket, így az itt írt nevek egyetlen "
                  "névnek számítanak. A javaslat „,”-re cseréli.",
              "A character that looks like a comma: " + en(e.idezet) + " (" + kodpont(utf8_elso(e.idezet)) +
                  "). The program splits names only at “,”, so the names written here count as one name. "
                  "The suggestion replaces it with “,”."};
    // The braces are needed: the strings below are initialised inside the case, and without a
    // scope of their own the later labels would jump past them, which does not compile.
    case fajta::kis_nagy_betu: {
      const std::string n = std::to_string(e.szam);
      // The shared beginning of the three variants, ending in a blank so that a sentence can
      // follow. idezet is the spelling found here, idezet2 the other one, and szam the line where
      // that other one stands.
      const std::string hu_eleje =
          hu(e.idezet) + " és " + hu(e.idezet2) + " (" + nevelo(e.szam) + " " + n +
          ". sorban) csak kis- és nagybetűben tér el: a program két különböző névnek "
          "olvassa. ";
      const std::string en_eleje = en(e.idezet) + " and " + en(e.idezet2) + " (on line " + n +
                                   ") differ only in letter case: the program reads them as two different "
                                   "names. ";
      if (v == 0) {
        return {hu_eleje + "A javaslat " + hu(e.idezet2) + " írásmódra cseréli, mert a részsémák így írják.",
                en_eleje + "The suggestion writes it " + en(e.idezet2) + ", as the sub-schemas spell it."};
      }
      if (v == 1) {
        return {hu_eleje + "A javaslat " + hu(e.idezet2) + " írásmódra cseréli, mert ez fordul elő többször.",
                en_eleje + "The suggestion writes it " + en(e.idezet2) + ", the spelling used more often."};
      }
      // No spelling is preferred here, so the text promises no suggestion, unlike the two variants
      // above.
      return {hu_eleje + "Nem látszik, melyik írásmód a helyes: írja mindenütt ugyanúgy.",
              en_eleje + "Which spelling is meant cannot be told: write it the same way everywhere."};
    }
    case fajta::ures_nev:
      if (v == 1) {
        return {"Csak szóközökből álló név: a program ezt is névnek olvassa.",
                "A name of blanks only: the program reads it as a name too."};
      }
      // Variants 2 and 3 describe the same kind of line in different sections: among the
      // sub-schemas it counts as a schema with one name, among the dependencies as an empty
      // dependency. Neither ends its section, as a truly empty line would.
      if (v == 2) {
        return {
            "Csak szóközökből álló sor: a program nem üres sornak olvassa, hanem egy olyan részsémának, "
            "amelynek egyetlen neve szóközökből áll.",
            "A line of blanks only: the program does not read it as an empty line but as a sub-schema "
            "whose one name is made of blanks."};
      }
      if (v == 3) {
        return {"Csak szóközökből álló sor: a program nem üres sornak olvassa, hanem egy üres függőségnek.",
                "A line of blanks only: the program does not read it as an empty line but as an empty "
                "dependency."};
      }
      // "A,,B" is read as A, an empty name and B; ",A" as an empty name and A.
      return {
          "Üres név (két vessző egymás után, vagy vessző egy lista elején vagy végén): a program egy üres "
          "nevű attribútumot olvas.",
          "An empty name (two commas in a row, or a comma at the start or end of a list): the program "
          "reads an attribute whose name is empty."};
    case fajta::ismetelt_nev:
      // The wordings differ only in where the repetition stands. It is superfluous in both places
      // because schemas and sides are sets of attributes.
      if (v == 1) {
        return {
            hu(e.idezet) + " kétszer szerepel a függőség ugyanazon oldalán; a második fölösleges.",
            en(e.idezet) + " appears twice on the same side of the dependency; the second is superfluous."};
      }
      return {hu(e.idezet) + " kétszer szerepel ugyanabban a részsémában; a második fölösleges.",
              en(e.idezet) + " appears twice in the same sub-schema; the second is superfluous."};
    case fajta::egybeirt_nevek:
      // The proposed form is shortened after the commas are added, so it reaches the limit sooner
      // than the quote: a name of 25 letters is quoted whole, but with its 24 commas it has 49
      // characters and is cut to 40.
      return {
          hu(e.idezet) +
              " egyetlen név a program szemében, pedig a többi név egybetűs: ha külön attribútumokat jelent, "
              "vesszővel kell elválasztani őket: " +
              rovid(vesszovel(e.idezet)) + ".",
          en(e.idezet) +
              " is a single name to the program, while every other name is one letter: if it means "
              "separate attributes, they need commas between them: " +
              rovid(vesszovel(e.idezet)) + "."};
    case fajta::olvasatlan_szoveg:
      // Placed at the empty line that causes the loss, when dependencies come after it; the other
      // text belongs to the first line that stays unread.
      if (v == 1) {
        return {
            "Ez az üres sor lezárja a függőségeket: az utána következő függőségeket a program nem olvassa.",
            "This empty line ends the dependencies: the program never reads the dependencies after it."};
      }
      return {
          "A program ezt a sort és az utána következőket nem olvassa: a függőségek egy korábbi üres sornál "
          "véget értek.",
          "The program never reads this line or the ones after it: the dependencies ended at an empty "
          "line before it."};
    case fajta::nincs_fuggoseg:
      return {
          "Nincs egyetlen függőség sem, így a döntés semmitmondó: ha nincs mit megőrizni, minden felbontás "
          "függőségőrző. A részsémák után egy üres sor, majd soronként egy függőség következik, például "
          "A,B->C.",
          "There is no dependency at all, so the verdict says nothing: with nothing to preserve, every "
          "decomposition is dependency-preserving. The sub-schemas are followed by one empty line, then "
          "one dependency per line, such as A,B->C."};
  }
  // Reached only for a value of f without a case. The switch has no default, so compilers that
  // warn about unhandled enumerators can point out a new kind that still lacks its message.
  return {};
}

}  // namespace megorzes
