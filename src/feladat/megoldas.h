// The answer of one exercise, computed by the library from its input: the
// answer items as a student's answer file writes them, the facts a quiz
// asks about (verdicts, the lost dependencies, keys and sets that are not
// keys with their closures, normal forms, X+), and the steps that lead to
// the answer in the report's words, in the exercise's language.
// Cost: one analysis of the input with the design facts and their steps
// (the report's full budgets), and for a closure exercise its rounds.
#ifndef MEGORZES_FELADAT_MEGOLDAS_H_
#define MEGORZES_FELADAT_MEGOLDAS_H_

#include <string>
#include <vector>

#include "feladat/feladat.h"

namespace megorzes {

// One line of an answer file: "kulcs: ertek".
struct valasz_tetel {
  std::string kulcs;
  std::string ertek;
};

// A set that is not a candidate key, and its closure (why it is not one).
struct nem_kulcs {
  std::string halmaz;        // "A,B"
  std::string lezart;        // "A,B,C"
  bool szuperkulcs = false;  // it determines every name but holds a smaller key,
  std::string kulcs;         // this one
};

struct feladat_megoldas {
  bool angol = false;
  // The input as the sheet shows it: "R1 = {A,B}" and "A->B", names as UTF-8.
  std::vector<std::string> reszsemak;
  std::vector<std::string> fuggosegek;  // in input order, as written
  // The answer items, in the answer file's syntax and the exercise's language.
  std::vector<valasz_tetel> tetelek;
  // The steps, plain UTF-8 text of several lines (indented as the report does).
  std::string lepesek;
  // The verdict's sentence with its reason, for a quiz's feedback (the first
  // line of the steps that gives the verdict asked: preservation, lossless
  // join, a preserving BCNF decomposition).
  std::string megorzes_ok;
  std::string veszteseg_ok;
  std::string bcnf_megorzo_ok;
  // False when a part the answer needs was cut short by its work budget:
  // the key then says so instead of claiming an answer.
  bool teljes = true;

  // Facts for the quiz.
  bool megorzo = false;
  std::vector<char> elveszett;            // per dependency
  std::vector<std::string> elveszett_ok;  // per lost dependency: "Z = ..., missing ..."
  bool veszteseg_mentes = false;
  std::vector<std::string> kulcsok;    // "A,B"
  std::vector<nem_kulcs> nem_kulcsok;  // some non-keys, for wrong choices
  std::vector<std::string> formak;     // per sub-schema: "BCNF", "3NF", "2NF", "1NF" ("" when not decided)
  std::vector<std::string> forma_ok;   // per sub-schema: why not the form above ("" for BCNF)
  std::string kerdezett;               // closure: X as "A,B"
  std::string lezart;                  // X+ in written order
  std::string lezart_rendezett;        // X+ with the names in byte order
  bool bcnf_megorzo = false;           // a preserving BCNF decomposition exists
  bool bcnf_megorzo_ismert = false;
};

// The answer of f; throws std::invalid_argument when f's input cannot be
// read as the exercise needs (a closure exercise asking for a name the input
// lacks).
feladat_megoldas megold(const feladat& f);
// Only the input as the sheet shows it (reszsemak, fuggosegek, kerdezett),
// without the analysis. Linear in the input.
feladat_megoldas bemenet_leirasa(const feladat& f);

// "preserving", ... in English; the Hungarian key of the same item.
const char* tetel_kulcs(const char* angol, bool angolul);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_MEGOLDAS_H_
