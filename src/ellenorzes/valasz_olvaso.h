// A student's answer file read item by item: one item a line, "KEY: VALUE",
// with English or Hungarian keys, blank lines skipped, "#" starting a
// comment; sets of names as "A,B" or "{A,B}", several sets or dependencies
// separated by ";", dependencies with "->" or an arrow look-alike (read as
// "->", with a note), verdicts as yes|no|igen|nem, normal forms as BCNF,
// 3NF, 2NF or 1NF. The set of a closure item is part of its key
// ("closure A,B: A,B,C"), as the sub-schema of a normal form is. A line that cannot be read is kept with its
// number and a message in both languages, never skipped. The file is read as UTF-8, or as Windows-1250 when
// it is not valid UTF-8. Cost: linear in the length of the file (names are copied once).
#ifndef MEGORZES_ELLENORZES_VALASZ_OLVASO_H_
#define MEGORZES_ELLENORZES_VALASZ_OLVASO_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace megorzes {

// The items an answer can hold.
enum class valasz_elem {
  kulcsok,
  elsodleges,
  fedes,
  nf,
  megorzo,
  elveszett,
  vesztesegmentes,
  felbontas,
  bcnf,
  bcnf_megorzo,  // does some dependency-preserving BCNF decomposition exist
  javitas,       // the sub-schemas to add so that the decomposition preserves
  lezart         // X+ of a set X
};

// The item's English key as the answer file and the JSON report name it
// ("keys", "prime", "cover", "nf", "preserving", "lost", "lossless",
// "decomposition", "bcnf", "bcnf_preserving", "repair", "closure").
const char* valasz_elem_kulcs(valasz_elem e);

using nev_lista = std::vector<std::string>;

struct valasz_fugg {
  nev_lista bal;
  nev_lista jobb;
};

// A sentence in both languages.
struct ketnyelvu {
  std::string hu;
  std::string en;
};

enum class nf_ertek { bcnf, harmadik, masodik, elso };

struct valasz_sor {
  std::size_t sor = 0;  // 1-based
  bool olvashato = false;
  bool ismert_kulcs = false;  // the key was recognised (elem is set)
  ketnyelvu hiba;             // why the line cannot be read (olvashato false)
  std::string szoveg;         // the line without its comment, trimmed
  valasz_elem elem = valasz_elem::kulcsok;
  // nf: what follows "nf" in the key, trimmed: "R1" or a set of names;
  // closure: what follows "closure", the set X.
  std::string cel;
  // keys, prime (one set), decomposition, bcnf, repair, nf's set; closure:
  // X, then the closure written.
  std::vector<nev_lista> halmazok;
  std::vector<valasz_fugg> fuggosegek;  // cover, lost
  bool igen = false;                    // preserving, lossless, bcnf_preserving
  nf_ertek forma = nf_ertek::bcnf;      // nf
  std::vector<ketnyelvu> megjegyzesek;  // what was read differently from how it is written
};

// Every item of the answer file, in line order; blank and comment lines
// give none.
std::vector<valasz_sor> valasz_olvas(std::string_view bajtok);

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_VALASZ_OLVASO_H_
