// Attribute sets as ascending ids without repetition, and a dependency
// between two such sets: the form in which the design facts read an input,
// whose lines may repeat names and list them in any order. Reading an input
// costs O(ids · log) for its sorting; the set operations are linear merges,
// grouping by left side is linear in the size of the list.
#ifndef MEGORZES_TERVEZES_HALMAZ_FUGG_H_
#define MEGORZES_TERVEZES_HALMAZ_FUGG_H_

#include <cstdint>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

using id_halmaz = std::vector<std::uint32_t>;

struct halmaz_fugg {
  id_halmaz bal;
  id_halmaz jobb;
};

inline bool operator==(const halmaz_fugg& a, const halmaz_fugg& b) {
  return a.bal == b.bal && a.jobb == b.jobb;
}
inline bool operator!=(const halmaz_fugg& a, const halmaz_fugg& b) { return !(a == b); }

// The ids of a list as a set.
id_halmaz halmazza(id_szelet ids);
// Every dependency of b as sets, in input order (entry k is dependency k).
std::vector<halmaz_fugg> halmaz_fuggosegek(const bemenet& b);
// Every sub-schema of b as a set, in input order.
std::vector<id_halmaz> halmaz_reszek(const bemenet& b);

// For each dependency of F, the first one with the same left side (by a hash
// table of the left sides: O(size of F)).
std::vector<std::uint32_t> elso_azonos_bal(const std::vector<halmaz_fugg>& F);
// One set per distinct left side of F, in the order of first appearance:
// the left side with the right sides of every dependency that has it.
std::vector<id_halmaz> bal_szerint(const std::vector<halmaz_fugg>& F);

// a ⊆ b.
bool resze(const id_halmaz& a, const id_halmaz& b);
// a ∪ b.
id_halmaz unio(const id_halmaz& a, const id_halmaz& b);
// a \ b.
id_halmaz kulonbseg(const id_halmaz& a, const id_halmaz& b);

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_HALMAZ_FUGG_H_
