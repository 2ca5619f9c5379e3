// The derivation of a preserved dependency X->Y by the textbook rounds: Z
// starts as X; each round takes the sub-schemas in order and adds
// (Z ∩ Ri)+ ∩ Ri to Z, until Z holds Y. A step is a sub-schema that added
// something; the others are not listed.
//
// Cost: only a sub-schema whose Z ∩ Ri changed since it was last looked at
// can add anything (the closure of the same Z ∩ Ri gives the same names, and
// Z only grows), and only while Z lacks one of its names that some right
// side holds; so a round looks only at those, found by the names that joined
// Z: the work of one derivation is the sizes of its steps plus, for each
// name that joins Z, the number of sub-schemas holding it, plus the
// closures. A closure (Z ∩ Ri)+ ∩ Ri runs only until it holds all of Ri, goes
// on from where it stopped for the next sub-schema that meets Z in the same
// names, and is remembered by sub-schema and Z ∩ Ri for the later
// derivations of the report (the shapes where every derivation walks the
// same chain), within a memory budget of a few times the input. A closure
// of one name, or of names that all lie in one name's closure, is read from
// the whole closures of single names (kozos_lezartak), each walked once and
// shared by every name found to have the same one, within a second budget
// of the same size: on a ring of two-name left sides, where every one-step
// derivation needs a closure that walks the whole ring, one walk serves all
// of them, and a closure costs the smaller of Ri and the closure read, each
// name looked up in the other by halving. Only when that budget is spent
// does such a derivation walk the ring again.
#ifndef MEGORZES_REPORT_LEVEZETES_H_
#define MEGORZES_REPORT_LEVEZETES_H_

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "compact/bemenet.h"
#include "engine/belyegzett_halmaz.h"
#include "engine/lezaro.h"
#include "report/kozos_lezartak.h"

namespace megorzes {

// One step of a derivation: in round kor, sub-schema resz (0-based) met Z in
// metszet, and the closure of that, kept inside the sub-schema, added
// hozzaadott to Z. Ids ascend.
struct lepes {
  std::size_t kor;
  std::uint32_t resz;
  std::vector<std::uint32_t> metszet;
  std::vector<std::uint32_t> hozzaadott;
};

class levezeto {
 public:
  // b must outlive the deriver.
  explicit levezeto(const bemenet& b);

  // The steps for dependency d, which the decomposition must preserve (for a
  // lost one the steps stop where nothing more is added). Empty when Y lies
  // in X.
  std::vector<lepes> levezet(std::size_t d);

 private:
  // (m)+ ∩ resz i, ascending; m ascending.
  const std::vector<std::uint32_t>& resz_lezart(std::uint32_t i, const std::vector<std::uint32_t>& m);
  // eredmeny_, kept under kulcs (the sub-schema, then m) within the budget.
  const std::vector<std::uint32_t>& megjegyez(std::vector<std::uint32_t> kulcs);
  // Name a joins Z while sub-schema forras is being closed (kNincs at the
  // start): every other sub-schema holding it is to be looked at, in this
  // round when it comes after forras, in the next otherwise.
  void belep(std::uint32_t a, std::uint32_t forras);

  struct kulcs_hash {
    std::size_t operator()(const std::vector<std::uint32_t>& k) const;
  };

  const bemenet& b_;
  id_listak reszek_;                           // each sub-schema's distinct names, ascending
  id_listak tartalmazo_;                       // for each name, the sub-schemas holding it, ascending
  std::vector<std::uint32_t> ures_lezart_;     // the closure of the empty set
  std::vector<char> jobb_oldalon_;             // for each name: on some right side
  std::vector<char> egyedul_;                  // for each name: the whole left side of some dependency
  std::vector<std::uint32_t> potolhato_alap_;  // names of each sub-schema on some right side
  lezaro l_;

  // One derivation's state, reset by levezet.
  belyegzett_halmaz z_;
  belyegzett_halmaz y_;  // the right side's names still missing from Z
  std::size_t hiany_ = 0;
  std::vector<std::vector<std::uint32_t>> metszet_;  // Z ∩ Ri as it grew, unsorted
  std::vector<std::uint32_t> potolhato_;             // of those, how many Z lacks
  std::vector<std::uint32_t> erintett_;              // sub-schemas with a non-empty metszet_
  std::vector<char> varo_;                           // queued in this round or the next
  std::vector<std::uint32_t> ebben_;                 // this round's queue (a min-heap)
  std::vector<std::uint32_t> kovetkezo_;             // the next round's

  // Closures of Z ∩ Ri within Ri, by (i, Z ∩ Ri); the last closure's input,
  // whose result the engine still holds, and what it reached.
  std::unordered_map<std::vector<std::uint32_t>, std::vector<std::uint32_t>, kulcs_hash> tar_;
  std::size_t tar_meret_ = 0;
  std::size_t tar_keret_ = 0;
  std::vector<std::uint32_t> utolso_m_;
  bool van_utolso_ = false;
  bool teljes_ = false;               // the engine holds all of that closure
  std::vector<std::uint32_t> elert_;  // the names it holds, in the order they came
  std::vector<std::uint32_t> eredmeny_;
  // Whole closures of single names, each shared by the names that have it.
  kozos_lezartak kozos_;
};

}  // namespace megorzes

#endif  // MEGORZES_REPORT_LEVEZETES_H_
