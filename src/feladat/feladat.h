// An exercise for a student: an input in the program's format, the question
// asked on it, and the properties it was made to have, each one checked by
// the library before the exercise is handed out. The run's seed and the
// exercise's number make the same exercise again on every platform.
// Cost: making one exercise draws candidates until one has the properties,
// each tested by the plain judge on at most 8 names (the level sets the
// sizes); after kMaxHuzas draws a fixed construction that surely has them is
// taken. Then one report of the input and the recheck of its answers.
#ifndef MEGORZES_FELADAT_FELADAT_H_
#define MEGORZES_FELADAT_FELADAT_H_

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace megorzes {

// The kinds of exercise: is it preserving (which dependencies are lost), is
// the join lossless, candidate keys, minimal cover, normal form of each
// sub-schema, BCNF decomposition, 3NF synthesis, repair, closure of a set.
enum class feladat_fajta { megorzo, vesztesegmentes, kulcsok, fedes, nf, bcnf, szintezis, javitas, lezart };

// "preserving", "lossless", "keys", "cover", "nf", "bcnf", "synthesis",
// "repair", "closure".
const char* feladat_fajta_azonosito(feladat_fajta f);
// Reads an identifier of feladat_fajta_azonosito; false when unknown.
bool feladat_fajta_olvas(std::string_view s, feladat_fajta& f);

enum class feladat_szint { konnyu, kozepes, nehez };

// "easy", "medium", "hard".
const char* feladat_szint_azonosito(feladat_szint sz);
bool feladat_szint_olvas(std::string_view s, feladat_szint& sz);

// Single letters (A, B, ...) or attribute words of a theme.
enum class nev_mod { betuk, szavak };

struct feladat_beallitas {
  feladat_fajta fajta = feladat_fajta::megorzo;
  feladat_szint szint = feladat_szint::kozepes;
  std::uint64_t mag = 1;     // the run's seed
  std::string nyelv = "hu";  // "hu" or "en": the statement's and the words' language
  nev_mod nevek = nev_mod::betuk;
};

struct feladat {
  int sorszam = 1;  // 1-based; the files are named by it, two digits
  feladat_fajta fajta = feladat_fajta::megorzo;
  feladat_szint szint = feladat_szint::kozepes;
  std::uint64_t mag = 1;  // the run's seed (with sorszam it makes this exercise again)
  std::string nyelv = "hu";
  std::string tema;     // the theme of the words ("university", ...); empty for letters
  std::string bemenet;  // the input file's text, LF line ends
  std::string kerdes;   // the statement in nyelv, plain text (may hold several lines)
  // The properties it was made to have, as the JSON names them
  // ("one_lost", "lossy", "two_keys", ...), each checked before it is returned.
  std::vector<std::string> tulajdonsagok;
  // For a closure exercise, the set X whose closure is asked; empty otherwise.
  std::vector<std::string> kerdezett;
  // The right answer in the answer format of megorzes-elemez --answer, one
  // item a line (the keys in nyelv), checked by a second path.
  std::string valaszkulcs;
  // The report megorzes-elemez --json writes on bemenet, byte for byte.
  std::string jelentes;
  // The draws all missed the properties: a fixed construction was taken.
  bool szerkesztett = false;
};

// Makes exercise number sorszam (1-based) of a run with these settings. The
// kind, level, seed and number fix the exercise; the language and the names
// only change its words. Throws std::invalid_argument for a number below 1
// or a language other than hu and en, and feladat_hiba (ujraellenorzes.h)
// when the library's answer fails its second check: a fault of ours.
feladat feladat_keszit(const feladat_beallitas& b, int sorszam);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_FELADAT_H_
