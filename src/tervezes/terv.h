// The design facts of one input, computed once for the report: the repair
// of its decomposition, and on request its minimal cover, the keys of all
// its names, the normal form of every sub-schema, a 3NF synthesis, a BCNF
// decomposition and whether a dependency-preserving one exists. Every
// part has its own work budget (a base plus a multiple of the input's size),
// so a large input costs at most a fixed amount of work per part beyond the
// steps of its size; what a budget cut short says so. Cost: the sum of the
// parts' costs (see their headers), each within its budget, plus the engine
// runs and chases that check the repair and the synthesis.
#ifndef MEGORZES_TERVEZES_TERV_H_
#define MEGORZES_TERVEZES_TERV_H_

#include <cstdint>
#include <functional>
#include <vector>

#include "compact/bemenet.h"
#include "tervezes/bcnf_felbontas.h"
#include "tervezes/bcnf_megorzo.h"
#include "tervezes/javitas.h"
#include "tervezes/kulcsok.h"
#include "tervezes/minimalis_fedes.h"
#include "tervezes/normalforma.h"
#include "tervezes/szintezis.h"
#include "tervezes/terv_lepesek.h"

namespace megorzes {

struct terv_beallitas {
  bool tervezes = true;  // the cover, keys, normal forms and synthesis too, not only the repair
  bool lepesek = false;  // the steps behind the design facts too (terv_lepesek.h)
  std::size_t max_kulcs = 100;
  nf_korlatok nf;
  // Steps per part: alap + szorzo · (ids in the input). The defaults let a
  // part run for about a tenth of a second on any input.
  std::uint64_t keret_alap = 20'000'000;
  std::uint64_t keret_szorzo = 8;

  // Budgets that keep every part within a few times the cost of reading the
  // input: a large input is answered in part.
  static terv_beallitas gyors() {
    terv_beallitas t;
    t.keret_alap = 50'000;
    t.keret_szorzo = 4;
    return t;
  }
  // The repair alone, from the input's lost dependencies (no minimal cover,
  // which would cost an engine run of its own), with the budgets of gyors().
  static terv_beallitas csak_javitas() {
    terv_beallitas t = gyors();
    t.tervezes = false;
    return t;
  }
};

struct terv {
  javitas javitasa;       // kell false: nothing to repair
  bool tervezve = false;  // the parts below were computed
  fedes fedese;
  kulcs_lista kulcsok;
  std::vector<nf_eredmeny> normalformak;  // one per sub-schema, in input order
  bool szintetizalva = false;             // false: no synthesis, the cover is not minimal
  szintezis szintezise;
  terv_lepesek lepesei;         // when asked for (kiszamolva)
  bcnf_felbontas bcnf;          // the textbook BCNF decomposition of every name
  bcnf_megorzo bcnf_megorzese;  // whether a preserving one exists
};

// The parts of the design facts, in the order tervez works them out: the
// steps last, since only a student who asks for them reads them.
enum class terv_resz { fedes, kulcsok, normalformak, szintezis, javitas, bcnf, lepesek };

// Called after each part is worked out, with the facts so far: a page can
// show each part as it comes. Costs nothing when empty.
using terv_haladas = std::function<void(const terv&, terv_resz)>;

// it: what the report found (which dependencies are preserved, their
// missing names when known, whether the join is lossless).
terv tervez(const bemenet& b, const ismert_itelet& it, const terv_beallitas& t,
            const terv_haladas& haladas = {});

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_TERV_H_
