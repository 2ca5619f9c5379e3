// Names that differ only in letter case ("Nev" and "nev"), which the program
// reads as different names. Collected over the whole input first (sor, then
// lista and felvesz for each name of each list of that line), decided once
// (lezar); only when some
// names differ so, their texts are collected in one more pass (felvesz
// again), then asked per name (keres). The spelling meant: the only one the
// sub-schemas use, else the one written in most lists; when neither tells,
// none is suggested. Letters fold by ASCII, Latin-1 and Latin Extended-A
// case pairs (the Hungarian letters among them). A name is kept as two
// 64-bit hashes, of its text and of its folded text. Cost: O(length of the
// name) expected per call, no allocation but a hash table node per distinct
// name; the texts only of the names that differ only in case.
#ifndef MEGORZES_ELLENORZES_KIS_NAGY_BETU_H_
#define MEGORZES_ELLENORZES_KIS_NAGY_BETU_H_

#include <cstddef>
#include <cstdint>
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
  // The names that follow are one list (a sub-schema, a side of a
  // dependency): each spelling is counted once in it.
  void lista() { ++lista_; }
  // A name of the input, blanks at its edges already trimmed: counted before
  // lezar(), its text kept after it when it is needed.
  void felvesz(std::string_view nev);
  // After the last name: decides which spellings are flagged; true when the
  // texts are needed (one more pass of felvesz).
  bool lezar();
  // After the pass that collected the texts.
  void szovegek_kesz();
  // The finding for a name written this way, or null.
  const elteres* keres(std::string_view nev) const;

 private:
  struct iras {
    std::uint64_t pontos = 0;  // the hash of its text
    std::size_t db = 0;
    std::size_t dekomp_db = 0;
    std::size_t elso_sor = 0;
    std::size_t lista = 0;  // the last list it was counted in
    std::string szoveg;     // only for the spellings of a group, after lezar()
    bool jelzett = false;
    std::size_t masik = 0;  // the index of the other spelling in its group
    elteres e;
  };
  // By the hash of the folded text: the first spelling seen, and for the
  // few folded names with more, all of them.
  std::unordered_map<std::uint64_t, iras> elso_;
  std::unordered_map<std::uint64_t, std::vector<iras>> tobb_;
  std::size_t sor_ = 0;
  std::size_t lista_ = 0;
  bool dekomp_ = false;
  bool lezarva_ = false;
  bool van_jelzett_ = false;
};

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_KIS_NAGY_BETU_H_
