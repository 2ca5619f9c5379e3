// A class's answers graded at once: every entry of the answers folder, named
// STUDENT-NN.txt (a student's id, a dash, the exercise's number), is read as
// an answer file (valasz_olvaso.h) and graded (valasz_ertekeles.h) against
// the exercise NN.txt of the exercises folder. Nothing is skipped: a name
// not of that form, an exercise that is not there, a file that cannot be
// read each give a result with its finding, and an unreadable line a grade
// of its own. When the exercises folder holds NN.json with the exercise's
// kind ("exercise": {"kind": ...}, as the generator writes it), the items
// that kind asks for and the file does not answer are listed as missing.
// Results are ordered by student id, then exercise number; the
// files whose name does not say them come last, by name.
// Cost: each exercise read, analysed and its design facts computed once (as
// megorzes-elemez --answer does, full budgets), plus the grading of each
// answer file (valasz_ertekeles.h) and a sort of the results.
#ifndef MEGORZES_FELADAT_OSZTALY_JAVITAS_H_
#define MEGORZES_FELADAT_OSZTALY_JAVITAS_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/valasz_olvaso.h"
#include "report/valasz_ertekeles.h"

namespace megorzes {

// One graded line of an answer file.
struct tetel_jegy {
  // The column it belongs to: the item's English key ("keys", "nf R1",
  // "closure A,B" with the set's names sorted); empty for a line whose key
  // is not known.
  std::string oszlop;
  valasz_itelet itelet;
};

// What became of one entry of the answers folder.
struct javitott_fajl {
  enum class allapot {
    ertekelve,      // graded
    rossz_nev,      // the name is not STUDENT-NN.txt
    nincs_feladat,  // no NN.txt in the exercises folder
    olvashatatlan,  // the answer file cannot be read
    feladat_hibas,  // the exercise file cannot be read
  };
  std::string fajl;      // the entry's name in the folder
  std::string hallgato;  // the student's id; empty when the name does not say it
  int feladat = 0;       // the exercise's number; 0 when the name does not say it
  allapot a = allapot::ertekelve;
  ketnyelvu megallapitas;  // the finding when not graded
  std::vector<tetel_jegy> tetelek;
  // The items the exercise asks for (known from NN.json) that no line
  // answers, by column ("closure" for a closure of any set).
  std::vector<std::string> hianyzok;
};

struct osztaly_eredmeny {
  std::vector<javitott_fajl> fajlok;
  // Every item column any file has, in a fixed order: the items in the
  // order of valasz_elem, a normal form's and a closure's by their target.
  std::vector<std::string> oszlopok;
};

// Reads STUDENT-NN.txt ("anna-03.txt"; the last dash splits, one or more
// digits, ".txt" in any case); false when the name is not of that form.
bool valaszfajl_nev(std::string_view nev, std::string& hallgato, int& feladat);

// The exercise file of number nn: two digits at least, ".txt".
std::string feladatfajl_nev(int nn);

// Grades one answer file's bytes against an exercise input's bytes.
std::vector<tetel_jegy> valaszt_javit(std::string_view feladat, std::string_view valasz);

// The columns of the items an exercise of this kind ("preserving", ...; an
// unknown kind asks for none) on this input asks for: "lost" only when the
// input loses a dependency, "nf R1" ... one per sub-schema, "closure" for a
// closure of any set.
std::vector<std::string> kert_tetelek(std::string_view fajta, std::string_view feladat);

// Grades every entry of the answers folder against the exercises folder;
// false (with the reason in hiba) when either folder cannot be listed.
bool osztalyt_javit(const std::string& feladat_mappa, const std::string& valasz_mappa, osztaly_eredmeny& ki,
                    ketnyelvu& hiba);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_OSZTALY_JAVITAS_H_
