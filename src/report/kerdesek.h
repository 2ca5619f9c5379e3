// The questions a student asks about the dependencies of an input: the
// closure X+ of a set of names (with its rounds), whether the dependencies
// imply X->Y (the derivation, or two rows that satisfy every dependency and
// break it), and whether the dependency list of a second file is equivalent
// (every dependency of one list the other does not imply, with its
// counterexample). The names of a question are read against the input's
// names as the report writes them (UTF-8), exactly or with blanks around
// them trimmed; the second list's names join the input's. Cost: one closure
// (tervezes/kovetkezmeny.h) per dependency asked about, within a budget
// like a design fact's; O(ids of both inputs) to match the names.
#ifndef MEGORZES_REPORT_KERDESEK_H_
#define MEGORZES_REPORT_KERDESEK_H_

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "report/beallitas.h"
#include "report/beolvasas.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/kovetkezmeny.h"
#include "tervezes/lezart_korok.h"

namespace megorzes {

// What was asked, as given on the command line.
struct kerdes_keres {
  std::optional<std::string> lezart;      // names separated by ","
  std::optional<std::string> kovetkezik;  // "X->Y"
  const beolvasott* masodik = nullptr;    // the second input, read as the first
  std::string masodik_nev;                // its file name, for the text
};

struct kerdes_valaszok {
  // Every name of both inputs as UTF-8: the input's ids first, then the
  // names only the second input has; rang gives the order they were written.
  std::vector<std::string> nevek;
  std::vector<std::uint32_t> rang;
  // The dependencies of both lists as written (line order, repetitions).
  struct sor {
    std::vector<std::uint32_t> bal;
    std::vector<std::uint32_t> jobb;
  };
  std::vector<sor> elso_sorok;
  std::vector<sor> masodik_sorok;

  bool van_lezart = false;
  std::vector<std::uint32_t> lezart_kezdet;  // X as the question wrote it
  lezaras_korok lezart;

  bool van_kovetkezik = false;
  sor kerdes;  // X->Y as the question wrote it
  kovetkezmeny kovetkezik;

  bool van_ekvivalens = false;
  std::string masodik_nev;
  ekvivalencia ekv;
};

// Answers the questions of k about the input of be; false with a message in
// the report's language in hiba when a question cannot be read (a name the
// input lacks, no arrow, an empty right side).
bool kerdesekre_valaszol(const beolvasott& be, const kerdes_keres& k, jelentes_nyelv ny, kerdes_valaszok& ki,
                         std::string& hiba);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_KERDESEK_H_
