#include "feladat/feladat_vaz.h"

namespace megorzes {

using biro::maszk;
using biro::mfugg;

namespace {

maszk bit(std::size_t i) { return maszk{1} << i; }

// k distinct names of 0 .. n-1 outside tiltott, at random.
maszk valaszt(veletlen_sor& v, std::size_t n, std::size_t k, maszk tiltott) {
  maszk m = 0;
  const std::vector<std::uint32_t> p = v.permutacio(static_cast<std::uint32_t>(n));
  for (const std::uint32_t a : p) {
    if (k == 0) break;
    if ((tiltott & bit(a)) != 0) continue;
    m |= bit(a);
    --k;
  }
  return m;
}

}  // namespace

feladat_vaz veletlen_vaz(veletlen_sor& v, const feladat_meretek& m, bool egy_resz, bool kerdez) {
  feladat_vaz z;
  z.n = m.nevek;
  for (std::size_t d = 0; d < m.fuggosegek; ++d) {
    std::size_t bal = 1;
    if (m.max_bal >= 2 && v.esely(2, 5)) bal = 2;
    if (m.max_bal >= 3 && bal == 2 && v.esely(1, 4)) bal = 3;
    const std::size_t jobb = v.esely(1, 5) ? 2 : 1;
    mfugg f;
    f.bal = valaszt(v, z.n, bal, 0);
    f.jobb = valaszt(v, z.n, jobb, f.bal);
    z.F.push_back(f);
  }
  if (egy_resz) {
    z.reszek.push_back(z.mind());
  } else {
    for (std::size_t i = 0; i < m.reszek; ++i) {
      const std::size_t meret = 2 + v.also(static_cast<std::uint32_t>(z.n - 2));
      z.reszek.push_back(valaszt(v, z.n, meret, 0));
    }
    maszk lefedett = 0;
    for (const maszk r : z.reszek) lefedett |= r;
    for (std::size_t a = 0; a < z.n; ++a) {
      if ((lefedett & bit(a)) == 0) z.reszek[v.also(static_cast<std::uint32_t>(z.reszek.size()))] |= bit(a);
    }
  }
  if (kerdez) z.kerdezett = valaszt(v, z.n, v.esely(1, 2) ? 1 : 2, 0);
  return z;
}

feladat_vaz tartalek_vaz(feladat_fajta f, int valtozat, std::size_t n) {
  // A, B, C, D are 0, 1, 2, 3.
  constexpr maszk A = 1;
  constexpr maszk B = 2;
  constexpr maszk C = 4;
  constexpr maszk D = 8;
  feladat_vaz z;
  z.n = n;
  std::size_t mag = 3;  // names used by the construction
  std::vector<maszk> reszek;
  switch (f) {
    case feladat_fajta::megorzo:
    case feladat_fajta::javitas:
      if (valtozat == 1 && f == feladat_fajta::megorzo) {
        // A->C holds in no sub-schema, yet A->B and B->C give it.
        z.F = {{A, B}, {B, C}, {A, C}};
      } else {
        // C->A is lost: no sub-schema holds C and A, nothing leads there.
        z.F = {{A, B}, {C, A}};
      }
      reszek = {A | B, B | C};
      break;
    case feladat_fajta::vesztesegmentes:
      // B, the common name, determines C (lossless) or nothing (lossy).
      z.F = valtozat == 1 ? std::vector<mfugg>{{A, B}, {B, C}} : std::vector<mfugg>{{A, B}, {C, B}};
      reszek = {A | B, B | C};
      break;
    case feladat_fajta::kulcsok:
    case feladat_fajta::nf:
      // Keys AB and AC; C->B keeps ABC from BCNF, B is prime: 3NF.
      z.F = {{A | B, C}, {C, B}};
      reszek = {A | B | C};
      break;
    case feladat_fajta::bcnf:
      // valtozat 0: AB->C needs A, B, C together, where C->B breaks BCNF.
      // valtozat 1: AB, BC is a preserving BCNF decomposition.
      z.F = valtozat == 0 ? std::vector<mfugg>{{A | B, C}, {C, B}} : std::vector<mfugg>{{A, B}, {B, C}};
      reszek = {A | B | C};
      break;
    case feladat_fajta::fedes:
      // B is extraneous in AB->C; A->C follows from the other two.
      z.F = {{A, B}, {A | B, C}, {A, C}};
      reszek = {A | B | C};
      break;
    case feladat_fajta::szintezis:
      // C depends on the key A through B: not 3NF.
      z.F = {{A, B}, {B, C}};
      reszek = {A | B | C};
      break;
    case feladat_fajta::lezart:
      // {A}+ = ABC by the two-name left side AB; D stays out.
      z.F = {{A, B}, {A | B, C}, {D, C}};
      z.kerdezett = A;
      reszek = {A | B | C | D};
      mag = 4;
      break;
  }
  const bool egy = egy_reszsema(f);
  maszk tobbi = 0;
  for (std::size_t a = mag; a < n; ++a) {
    // Further names: determined by the first name of the construction (by D,
    // outside the closure asked, in a closure exercise).
    const maszk forras = f == feladat_fajta::lezart ? D : A;
    z.F.push_back({forras, bit(a)});
    tobbi |= bit(a);
  }
  if (egy) {
    z.reszek = {z.mind()};
  } else {
    z.reszek = reszek;
    if (tobbi != 0) z.reszek.push_back(A | tobbi);
  }
  return z;
}

feladat_vaz atnevez(const feladat_vaz& v, const std::vector<std::uint32_t>& p) {
  const auto at = [&](maszk m) {
    maszk ki = 0;
    for (std::size_t a = 0; a < v.n; ++a) {
      if ((m & bit(a)) != 0) ki |= bit(p[a]);
    }
    return ki;
  };
  feladat_vaz z;
  z.n = v.n;
  for (const maszk r : v.reszek) z.reszek.push_back(at(r));
  for (const mfugg& f : v.F) z.F.push_back({at(f.bal), at(f.jobb)});
  z.kerdezett = at(v.kerdezett);
  return z;
}

bool rendes(const feladat_vaz& v) {
  maszk reszekben = 0;
  maszk fuggben = 0;
  for (std::size_t i = 0; i < v.reszek.size(); ++i) {
    reszekben |= v.reszek[i];
    for (std::size_t j = 0; j < v.reszek.size(); ++j) {
      if (i != j && biro::resze(v.reszek[i], v.reszek[j])) return false;
    }
  }
  for (std::size_t d = 0; d < v.F.size(); ++d) {
    const mfugg& f = v.F[d];
    if (f.bal == 0 || f.jobb == 0 || (f.bal & f.jobb) != 0) return false;
    fuggben |= f.bal | f.jobb;
    for (std::size_t e = 0; e < d; ++e) {
      if (v.F[e].bal == f.bal && (v.F[e].jobb & f.jobb) != 0) return false;
    }
  }
  return reszekben == v.mind() && fuggben == v.mind();
}

}  // namespace megorzes
