// The plain judge of an exercise's facts: the textbook definitions applied
// literally to an input of at most kMaxNevek names, sets as bit masks.
// Closures by full passes until nothing changes; preservation from the
// projections, every subset S of a sub-schema R giving S -> S+ ∩ R; keys and
// normal forms from every subset; the lossless join by the chase of the
// tableau. It shares no code with the engine or the design layer, so that
// the generator can check their answers by a second path.
// Cost: exponential in the names (2^n subsets, each a closure of O(n·|F|)
// passes), which is why n is capped; a few milliseconds at 10 names.
#ifndef MEGORZES_FELADAT_MASZKOS_BIRO_H_
#define MEGORZES_FELADAT_MASZKOS_BIRO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

namespace megorzes::biro {

inline constexpr std::size_t kMaxNevek = 12;

using maszk = std::uint32_t;

struct mfugg {
  maszk bal = 0;
  maszk jobb = 0;
};

inline bool resze(maszk a, maszk b) { return (a & ~b) == 0; }
int elemszam(maszk m);

// X+ under F.
maszk lezart(maszk x, const std::vector<mfugg>& F);
// X+ under the union of the projections of F onto the sub-schemas.
maszk vetuletek_lezartja(maszk x, const std::vector<maszk>& reszek, const std::vector<mfugg>& F);
// X+ under the projection of F onto r alone.
maszk egy_vetulet_lezartja(maszk x, maszk r, const std::vector<mfugg>& F);
// F[d] follows from the union of the projections.
bool megorzott(const std::vector<maszk>& reszek, const std::vector<mfugg>& F, std::size_t d);
bool megorzo(const std::vector<maszk>& reszek, const std::vector<mfugg>& F);
// Every key of r under the projection of F onto r.
std::vector<maszk> kulcsok(maszk r, const std::vector<mfugg>& F);
// The normal form of r under the projection of F: 4 BCNF, 3 3NF, 2 2NF, 1
// 1NF (the heights of forma_rang).
int normalforma(maszk r, const std::vector<mfugg>& F);
// The chase of the tableau of the sub-schemas over names 0 .. n-1.
bool vesztesegmentes(const std::vector<maszk>& reszek, std::size_t n, const std::vector<mfugg>& F);
// F and G imply each other.
bool ekvivalens(const std::vector<mfugg>& F, const std::vector<mfugg>& G);
// G is a minimal cover in itself: single right names, none implied by the
// others, no left name that can go.
bool minimalis(const std::vector<mfugg>& G);
// Some left name of F[d] can go: F still implies the rest -> right side.
bool folosleges_bal_nev(const std::vector<mfugg>& F, std::size_t d);
// A lossless, dependency-preserving decomposition of names 0 .. n-1 into
// BCNF sub-schemas exists. BCNF is inherited by every part of a BCNF
// sub-schema and both properties only gain from more sub-schemas, so one
// exists exactly when the maximal BCNF subsets together are one.
bool bcnf_megorzo_letezik(std::size_t n, const std::vector<mfugg>& F);

}  // namespace megorzes::biro

#endif  // MEGORZES_FELADAT_MASZKOS_BIRO_H_
