// Seeded inputs for the benchmark, in twenty-three families, each on a ladder of
// sizes where every rung doubles the one before. The same family, rung and
// seed always give the same bytes on every platform: random numbers come from
// std::mt19937's raw output only.
#ifndef MEGORZES_BENCH_GENERATOR_H_
#define MEGORZES_BENCH_GENERATOR_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace megorzes::bench {

enum class csalad {
  tankonyv,      // textbook: ~8 attributes, 3 sub-schemas, 8 dependencies per unit
  megorzo,       // every dependency preserved, many implied through several sub-schemas
  nem_megorzo,   // like megorzo, but the first failing dependency sits near the end
  lanc,          // deep chain: {Ai,Ai+1} and Ai->Ai+1, closed by Ak->A1
  szeles,        // wide: one dependency with N names on each side
  legyezo,       // fan: N sub-schemas {a,bk} whose closures all start from {a}
  tavoli_lanc,   // far chain: each link leaves its sub-schema, each bi only from the end
  gyuru,         // ring of steps that each need a two-name left side
  kozpont,       // many remembered fixpoints whose left sides share one name
  kullo,         // kozpont with every spoke derivable: many candidates that add nothing
  suru,          // like megorzo, with every attribute in twenty sub-schemas of 200
  egyenlo,       // N equal sub-schemas A,B and N equal lines A->B
  szeles_ujra,   // one wide sub-schema that every step of a chain queues again
  kozpont_ures,  // kozpont with one line without an arrow (an empty dependency)
  kozos_farok,   // many tested left sides whose fixpoints all run down one chain
  veletlen,      // random: dependencies inside sub-schemas, and random left sides with right sides they reach
  kuszob_alatt,  // one left side on many lines, its fixpoint too small to record, waking many sub-schemas
  csalik,        // many left sides sharing a start, each fixpoint waking every one of many sub-schemas
  vetito_lanc,   // a chain of projection steps whose whole closures overfill their store
  farok_gyuru,   // a ring of projection steps with a shared tail, overfilling the same store
  utkozo,        // distinct two-name sub-schemas that one unmixed key would put into one cluster
  kozpont_legyezo,  // many tested left sides holding the hub of one wide fan
  ujrazaro,  // a watched name's sub-schemas woken one at a time, three wide ones closed again after each
};

inline constexpr int kCsaladSzam = 23;
csalad csalad_sorszam(int i);
std::string_view csalad_nev(csalad c);
// Parses a family name as csalad_nev gives it; false when unknown.
bool csalad_nevbol(std::string_view nev, csalad& c);

// Rungs run from 0 to letra_hossz(c) - 1; the top rung is the size the
// family is named for.
int letra_hossz(csalad c);
// A short description of the rung's size, e.g. "k=20000".
std::string meret_leiras(csalad c, int fok);

// The input file's bytes (LF line ends).
std::string general(csalad c, int fok, std::uint32_t mag);

// The verdict the input of general(c, fok, mag) must get: true when its
// decomposition preserves every dependency. Known from the construction, or,
// for the random textbook family, decided by a plain textbook fixpoint.
bool vart_itelet(csalad c, int fok, std::uint32_t mag);

}  // namespace megorzes::bench

#endif  // MEGORZES_BENCH_GENERATOR_H_
