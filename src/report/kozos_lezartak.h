// The closures of single names, each kept once for all the names that have
// it. A walk from a name s gives every name c it reaches a parent p with c
// in {p}+: a name that every name of the left side of the dependency that
// added c descends from (found by climbing a few steps from each left name
// towards s, else s itself), so that c lies in the closure of each of its
// ancestors. When a dependency whose left side all descends from some p
// names s on its right, s is in {p}+; then every name q on the path from s
// to p has s in {q}+ and q in {s}+, so {q}+ = {s}+, and q shares the
// closure of s without a walk of its own. A walk that reaches a name whose
// closure is known and holds s stops there: {s}+ is that closure, and again
// every name on the path to it shares it. A ring of dependencies whose left
// sides each need two names thus costs one walk, where walking from each of
// its names would cost a walk each.
//
// Cost: built in time and memory linear in the dependencies. A walk costs
// the names it reaches, the left sides naming them, the dependencies it
// fires with their left and right sides, and at most kMaszas climbs per
// name of a fired left side; a closure kept costs its size. Walks and kept
// closures together spend at most the budget given to the constructor; once
// it is spent, lezart() only gives what it already knows.
#ifndef MEGORZES_REPORT_KOZOS_LEZARTAK_H_
#define MEGORZES_REPORT_KOZOS_LEZARTAK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/belyegzett_halmaz.h"
#include "engine/lusta_szamlalok.h"

namespace megorzes {

class kozos_lezartak {
 public:
  // b must outlive this; keret bounds the work of every walk and the ids
  // kept, all together.
  kozos_lezartak(const bemenet& b, std::size_t keret);

  // {a}+, ascending, when known; null otherwise.
  const std::vector<std::uint32_t>* ismert(std::uint32_t a) const {
    return osztaly_[a] == kNincs ? nullptr : &lezartak_[osztaly_[a]];
  }
  // {a}+, ascending, walked for when not yet known; null when the budget
  // does not allow the walk. What either gives is valid until the next walk.
  const std::vector<std::uint32_t>* lezart(std::uint32_t a);

 private:
  // How far the parent of a name is looked for, per name of a left side.
  static constexpr std::size_t kMaszas = 64;
  // What keeping a closure costs besides its ids.
  static constexpr std::size_t kBejegyzes = 16;

  void eler(std::uint32_t c, std::uint32_t szulo);
  void tuzel(std::uint32_t d);
  // A name that both u and v (each of them in the walk) descend from, s
  // when none is found within the climbs left in maszas.
  std::uint32_t kozos_os(std::uint32_t u, std::uint32_t v, std::size_t& maszas) const;
  // Every name from q up to the start of the walk shares closure k.
  void megosztja(std::uint32_t q, std::uint32_t k);

  const bemenet& b_;
  id_listak bal_;                                     // each dependency's distinct left names
  id_listak bal_nev_;                                 // for each name, the dependencies naming it on the left
  std::vector<std::uint32_t> ures_;                   // dependencies with an empty left side
  std::vector<std::uint32_t> osztaly_;                // for each name, its closure in lezartak_, or kNincs
  std::vector<std::vector<std::uint32_t>> lezartak_;  // the closures known, ascending
  std::size_t keret_;
  std::size_t koltott_ = 0;

  // One walk's state.
  std::uint32_t s_ = kNincs;
  belyegzett_halmaz benne_;
  lusta_szamlalok hianyzo_;           // for each dependency, its left names not yet reached
  std::vector<std::uint32_t> szulo_;  // for each name reached, its parent (s for s)
  std::vector<std::uint32_t> mely_;   // and the number of steps from s
  std::vector<std::uint32_t> sor_;    // the names reached, in order
  std::vector<std::uint32_t> zaro_;   // names p found with s in {p}+
  std::uint32_t talalt_ = kNincs;     // a name reached whose known closure holds s
  std::size_t munka_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_REPORT_KOZOS_LEZARTAK_H_
