// The sub-schemas to add to an input's decomposition so that it preserves
// every dependency, reduced for that alone: from the repair of the design
// facts (a sub-schema it adds only to hold a key left out), added
// sub-schemas and then single names are dropped while the engine still finds
// the decomposition preserving, until none can go. That is what a repair
// exercise asks for, and what the answer checking grades right (no added
// sub-schema and no name of one can go).
// Cost: each round tries every added sub-schema and every name of one, one
// engine run on the input with the sub-schemas each; at most as many rounds
// as the added names. Exercises have a few names.
#ifndef MEGORZES_FELADAT_MEGORZO_JAVITAS_H_
#define MEGORZES_FELADAT_MEGORZO_JAVITAS_H_

#include <vector>

#include "compact/bemenet.h"
#include "tervezes/halmaz_fugg.h"

namespace megorzes {

// hozzaadott: sub-schemas (ascending ids of b's names) that together with
// b's make it preserving. Returns them reduced, in their order.
std::vector<id_halmaz> megorzo_javitas(const bemenet& b, std::vector<id_halmaz> hozzaadott);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_MEGORZO_JAVITAS_H_
