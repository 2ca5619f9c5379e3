// The checks of one line in the part of the input it belongs to: what the
// program reads there that the author probably did not mean (raw findings,
// turned into messages by the caller), and the line rewritten so that it
// means what it seems to. Works on the decoded line (valid UTF-8).
// Cost: O(length of the line) time and memory per line (expected: the
// repeated names of a long list are found through a hash set).
#ifndef MEGORZES_ELLENORZES_SORELEMZES_H_
#define MEGORZES_ELLENORZES_SORELEMZES_H_

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/egybeirt_nevek.h"
#include "ellenorzes/eszrevetel.h"
#include "ellenorzes/kis_nagy_betu.h"

namespace megorzes {

inline constexpr std::size_t kNincsHely = static_cast<std::size_t>(-1);

// A finding before its message is written: the texts it quotes point into
// the line and stay valid until the next line is analysed.
struct nyers_eszrevetel {
  fajta f;
  std::size_t hely = kNincsHely;  // byte offset in the decoded line
  int valtozat = 0;               // which message of the kind
  std::string_view idezet;        // the name or token the message quotes
  std::string_view idezet2;
  char32_t kar = 0;        // the control character
  std::size_t szam = 0;    // a line number the message names
  bool javithato = false;  // the line's rewrite fixes it
};

// What a line is, for finding the sections the author meant.
enum class sor_tipus {
  ures,      // no bytes: ends a section
  szemet,    // only blanks, control characters or a byte order mark
  tobb_sor,  // carriage returns inside: several lines in one
  nyilas,    // holds "->" or a sure look-alike
  mas,
};

// How the line is read: as a sub-schema, as a sub-schema line that holds a
// dependency (flagged, not rewritten), as a dependency, or as the first
// dependency before which the empty line is missing.
enum class sor_szerep { dekomp, dekomp_nyillal, fugg, fugg_ures_sor_ele };

class sor_elemzo {
 public:
  // bom: the bytes of a byte order mark at the start of t (line 1 only), 0
  // when none; utf16 when that mark is UTF-16's.
  static sor_tipus tipus(std::string_view t, std::size_t bom);

  // Analyses line t. With gyujto the names read are collected into it (the
  // first pass); with egybeirt the run-together ones are flagged and split.
  void elemez(std::string_view t, std::size_t bom, bool utf16, sor_szerep szerep,
              const egybeirt_nevek* egybeirt, egybeirt_nevek* gyujto);

  // Names that differ only in case: with gyujto the names read are
  // collected into it (the first pass); with olvas they are flagged and,
  // where one spelling is meant, rewritten to it.
  void kis_nagy_betu_beallit(const kis_nagy_betu* olvas, kis_nagy_betu* gyujto) {
    kis_nagy_ = olvas;
    kis_nagy_gyujto_ = gyujto;
  }

  const std::vector<nyers_eszrevetel>& eszrevetelek() const { return eszrevetelek_; }
  // The rewritten line (empty: delete it); only when van_javitas().
  bool van_javitas() const { return van_javitas_; }
  const std::string& javitas() const { return javitas_; }

 private:
  // The line without its byte order mark and control characters; where each
  // byte of it was in the decoded line.
  class tisztitott {
   public:
    void keszit(std::string_view t, std::size_t bom);
    std::string_view szoveg() const { return c_; }
    std::size_t eredeti(std::size_t i) const;
    std::size_t elso_vezerlo = kNincsHely;  // offset in t
    char32_t vezerlo = 0;
    bool tobb_sor = false;  // a carriage return remains inside

   private:
    std::string_view c_;
    std::string puffer_;
    std::size_t eltolas_ = 0;
    // Where each run of kept bytes starts: (offset in c, offset in t).
    std::vector<std::pair<std::size_t, std::size_t>> szakaszok_;
  };

  // A set of names (never empty ones): for a few, a list searched in place;
  // for more, an open-addressing hash table sized once for the list. The
  // table stays allocated from list to list; only its filled slots are
  // cleared, so a short list after a long one costs no more than itself.
  class nevhalmaz {
   public:
    // Empties the set, with room for at most legfeljebb names.
    void uj(std::size_t legfeljebb);
    bool betesz(std::string_view nev);  // false when already there

   private:
    std::vector<std::string_view> kicsi_;
    std::vector<std::string_view> helyek_;  // empty slot: no data
    std::vector<std::size_t> foglalt_;      // the filled slots
    std::size_t maszk_ = 0;
    bool hash_ = false;
  };

  void jelez(fajta f, std::size_t c_hely, bool javithato, int valtozat = 0, std::string_view idezet = {},
             std::string_view idezet2 = {});
  bool mar_volt(fajta f);
  void dekomp(std::string_view c);
  void fugg(std::string_view c);
  // The spelling meant of a name (at c_hely in the line) that differs only
  // in case from another, flagged once a line; the name itself otherwise.
  std::string_view szandekolt_iras(std::string_view nev, std::size_t c_hely);
  // The names of c[eleje, vege) checked and rewritten into nevek_.
  void nevek(std::string_view c, std::size_t eleje, std::size_t vege, bool oldal);
  // One side of a dependency, rewritten and appended to ki; false when it
  // has no name at all (reported at ures_hely).
  bool oldal(std::string_view c, std::size_t eleje, std::size_t vege, std::size_t ures_hely, bool bal,
             std::string& ki);

  // Checks the rewritten text again, piece by piece, until a round changes
  // nothing: one fix can uncover another (a repeated name gone, the rest
  // reads as relation notation).
  void veglegesit(sor_szerep szerep);

  tisztitott t_;
  std::vector<nyers_eszrevetel> eszrevetelek_;
  std::vector<std::string_view> nevek_;  // the rewritten names of one list
  nevhalmaz irt_, uj_;                   // names as written, names kept
  std::string tartalom_;                 // the rewritten text of the line
  std::string javitas_;
  bool van_javitas_ = false;
  bool javithato_ = true;          // the line's meaning is clear enough to rewrite
  unsigned jelzett_ = 0;           // kinds already reported on this line (one each)
  std::size_t kis_nagy_hely_ = 0;  // the case finding's index in eszrevetelek_, once there is one
  const egybeirt_nevek* egybeirt_ = nullptr;
  egybeirt_nevek* gyujto_ = nullptr;
  const kis_nagy_betu* kis_nagy_ = nullptr;
  kis_nagy_betu* kis_nagy_gyujto_ = nullptr;
  std::unique_ptr<sor_elemzo> belso_;  // for veglegesit
  bool beagyazott_ = false;            // this one checks a rewrite
};

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_SORELEMZES_H_
