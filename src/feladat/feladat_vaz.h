// The skeleton of an exercise: n names as the numbers 0 .. n-1, the
// sub-schemas and dependencies as bit masks, and for a closure exercise the
// set asked. Drawn at random within a level's sizes, or built by a plain
// construction that surely has a kind's properties (the fallback when the
// draws keep missing them), then renamed by a random permutation.
// Cost: O(n · (|F| + sub-schemas)) per skeleton.
#ifndef MEGORZES_FELADAT_FELADAT_VAZ_H_
#define MEGORZES_FELADAT_FELADAT_VAZ_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/feladat_meretek.h"
#include "feladat/maszkos_biro.h"
#include "feladat/veletlen_sor.h"

namespace megorzes {

struct feladat_vaz {
  std::size_t n = 0;
  std::vector<biro::maszk> reszek;
  std::vector<biro::mfugg> F;
  biro::maszk kerdezett = 0;  // the set whose closure is asked (closure exercises)
  biro::maszk mind() const { return (biro::maszk{1} << n) - 1; }
};

// A random skeleton of the level's sizes: left sides of 1 .. max_bal names,
// right sides of one name or sometimes two, sub-schemas of 2 .. n-1 names
// that together hold every name (one sub-schema of every name when
// egy_resz), a set of one or two names asked when kerdez.
feladat_vaz veletlen_vaz(veletlen_sor& v, const feladat_meretek& m, bool egy_resz, bool kerdez);

// A skeleton of n >= 4 names that has the properties of kind f in variant
// valtozat (0 or 1; see tulajdonsagok.h), by a fixed construction on three
// or four names with every further name determined by the first one in a
// sub-schema of its own. Not yet renamed.
feladat_vaz tartalek_vaz(feladat_fajta f, int valtozat, std::size_t n);

// Name i becomes p[i].
feladat_vaz atnevez(const feladat_vaz& v, const std::vector<std::uint32_t>& p);

// Every name is in a sub-schema and in a dependency, no dependency is
// trivial, no two with the same left side share a right name, no
// sub-schema lies inside another.
bool rendes(const feladat_vaz& v);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_FELADAT_VAZ_H_
