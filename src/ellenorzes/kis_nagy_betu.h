// Names that differ only in letter case ("Nev" and "nev"), which the program
// reads as different names. Collected over the whole input first (sor, then
// felvesz for each name of that line), decided once (lezar), then asked per
// name (elteres). The spelling meant: the only one the sub-schemas use, else
// the one written most often; when neither tells, none is suggested.
// Letters fold by ASCII, Latin-1 and Latin Extended-A case pairs (the
// Hungarian letters among them). Cost: O(length of the name) expected per
// call (hash tables); memory: each distinct name with a letter once.
#ifndef MEGORZES_ELLENORZES_KIS_NAGY_BETU_H_
#define MEGORZES_ELLENORZES_KIS_NAGY_BETU_H_

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace megorzes {

class kis_nagy_betu {
 public:
  struct elteres {
    std::string_view masik;      // the other spelling: the one meant when javit
    std::size_t masik_sora = 0;  // the line where it first occurs
    bool javit = false;          // masik is the spelling meant
    bool reszsemakbol = false;   // ... because the sub-schemas use it alone
  };

  // The names that follow are on line k, in the sub-schemas or not.
  void sor(std::size_t k, bool dekomp) {
    sor_ = k;
    dekomp_ = dekomp;
  }
  // A name of the input, blanks at its edges already trimmed.
  void felvesz(std::string_view nev);
  // After the last name: decides which spellings are flagged.
  void lezar();
  // The finding for a name written this way, or null.
  const elteres* keres(std::string_view nev) const;

 private:
  struct iras {
    std::size_t db = 0;
    std::size_t dekomp_db = 0;
    std::size_t elso_sor = 0;
    elteres e;
    bool jelzett = false;
  };
  std::unordered_map<std::string, iras> irasok_;  // only names with a cased letter
  std::size_t sor_ = 0;
  bool dekomp_ = false;
  bool van_jelzett_ = false;
};

// The name with every letter of a case pair in lower case (UTF-8).
std::string kisbetusen(std::string_view nev);

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_KIS_NAGY_BETU_H_
