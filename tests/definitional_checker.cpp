/*
 * Decides preservation by brute force. vetuletek collects the projections of all sub-schemas into
 * one list G, then megorzott closes a dependency's left side under G and looks for its right side
 * there. The same lezaras serves both steps, first under F while projecting, then under G while
 * judging. Nothing is kept between calls, so each verdict rebuilds G.
 */
#include "definitional_checker.h"

namespace megorzes::teszt {

namespace {

// True for an empty nevek, so an empty left side fires and an empty right side counts as
// preserved.
bool mind_benne(const std::vector<std::string>& nevek, const std::set<std::string>& halmaz) {
  for (const std::string& n : nevek) {
    if (halmaz.count(n) == 0) return false;
  }
  return true;
}

// The projection of F onto one sub-schema: S -> (S+ ∩ R) for every subset S
// of R's distinct names.
std::vector<fuggoseg> vetulet(const std::set<std::string>& R, const std::vector<fuggoseg>& F) {
  const std::vector<std::string> nevek(R.begin(), R.end());
  std::vector<fuggoseg> G;
  // Bit i of maszk selects nevek[i]: with names A,B, mask 2 gives S = {B}. Mask 0, the empty set,
  // matters too, as F may hold dependencies with an empty left side.
  for (std::size_t maszk = 0; maszk < (std::size_t{1} << nevek.size()); ++maszk) {
    std::set<std::string> S;
    for (std::size_t i = 0; i < nevek.size(); ++i) {
      if ((maszk >> i) & 1) S.insert(nevek[i]);
    }
    fuggoseg g;
    g.bal.assign(S.begin(), S.end());
    // The closure runs under all of F and is cut to R only afterwards, so chains through outside
    // names count: with A->B, B->C and R = {A,C}, S = {A} yields A,C.
    for (const std::string& n : lezaras(S, F)) {
      if (R.count(n) != 0) g.jobb.push_back(n);
    }
    G.push_back(g);
  }
  return G;
}

}  // namespace

std::set<std::string> lezaras(const std::set<std::string>& X, const std::vector<fuggoseg>& F) {
  std::set<std::string> Z = X;
  bool valtozott = true;
  // Repeating makes the order of F irrelevant: from {A} with B->C, A->B, the first pass adds B,
  // the second C, the third nothing.
  while (valtozott) {
    valtozott = false;
    for (const fuggoseg& f : F) {
      if (!mind_benne(f.bal, Z)) continue;
      for (const std::string& n : f.jobb) {
        if (Z.insert(n).second) valtozott = true;
      }
    }
  }
  return Z;
}

namespace {

// The union of the projections of F onto the sub-schemas; no value when a
// sub-schema is too wide.
std::optional<std::vector<fuggoseg>> vetuletek(const std::vector<std::vector<std::string>>& reszek,
                                               const std::vector<fuggoseg>& F) {
  std::vector<fuggoseg> G;
  for (const std::vector<std::string>& resz : reszek) {
    const std::set<std::string> R(resz.begin(), resz.end());
    // Checked before vetulet enumerates 2^n subsets, and after duplicates have collapsed in R.
    if (R.size() > kMaxReszNevek) return std::nullopt;
    const std::vector<fuggoseg> v = vetulet(R, F);
    G.insert(G.end(), v.begin(), v.end());
  }
  return G;
}

bool megorzott(const fuggoseg& f, const std::vector<fuggoseg>& G) {
  const std::set<std::string> X(f.bal.begin(), f.bal.end());
  return mind_benne(f.jobb, lezaras(X, G));
}

}  // namespace

std::optional<bool> megorzi_definicio_szerint(const std::vector<std::vector<std::string>>& reszek,
                                              const std::vector<fuggoseg>& F) {
  const std::optional<std::vector<fuggoseg>> G = vetuletek(reszek, F);
  if (!G) return std::nullopt;
  for (const fuggoseg& f : F) {
    if (!megorzott(f, *G)) return false;
  }
  return true;
}

std::optional<bool> megorzi_definicio_szerint(const std::vector<std::vector<std::string>>& reszek,
                                              const std::vector<fuggoseg>& F, std::size_t d) {
  const std::optional<std::vector<fuggoseg>> G = vetuletek(reszek, F);
  if (!G) return std::nullopt;
  // d must be below F.size(); the index is not checked.
  return megorzott(F[d], *G);
}

}  // namespace megorzes::teszt
