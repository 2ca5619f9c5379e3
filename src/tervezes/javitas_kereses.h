// The narrowest repair of a small decomposition, by search: for an input of
// at most kMaxNevek names, every collection of sub-schemas in 3NF (none
// inside an existing one or another of the collection, none of all the
// names: those repair anything, and are the answer only when nothing else
// up to their width is) is tried in order of total width up to a bound, and the first width at which one
// repairs (preserves every dependency, lossless join) and is reduced (no added sub-schema and no name of one
// can go while it still repairs) gives the answer; among those the fewest sub-schemas below BCNF, then the
// fewest sub-schemas. It also decides whether any repair with BCNF sub-schemas only exists (adding every BCNF
// subset repairs exactly when some of them do, as adding sub-schemas never breaks a repair). Sets are bit
// masks: the closure of every subset is tabled once (2^n closures of O(size of F)), the normal forms from the
// subsets of each subset (3^n), then each collection tried costs O(its sub-schemas · dependencies · n) steps
// of the work budget; at most kMaxLepes steps in all; a cut-short search says so.
#ifndef MEGORZES_TERVEZES_JAVITAS_KERESES_H_
#define MEGORZES_TERVEZES_JAVITAS_KERESES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

struct javitas_keresese {
  static constexpr std::size_t kMaxNevek = 7;
  // The most steps a search takes, whatever the budget allows.
  static constexpr std::uint64_t kMaxLepes = 4'000'000;

  bool kesz = false;    // every width up to the answer (or up to the bound) was tried
  bool talalt = false;  // a reduced repair with every added sub-schema in 3NF
  std::vector<id_halmaz> reszek;
  // Some repair adds sub-schemas in BCNF only: 1 yes, 0 no, -1 not decided.
  int bcnf_van = -1;
};

// The search for the names below n (at most kMaxNevek) with dependencies F
// and existing sub-schemas R, up to a total width of max_szelesseg; an input
// with more names is not searched.
javitas_keresese legszukebb_javitas(std::size_t n, const std::vector<halmaz_fugg>& F,
                                    const std::vector<id_halmaz>& R, std::size_t max_szelesseg,
                                    munkakeret& keret);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_JAVITAS_KERESES_H_
