/*
 * Computes a closure by counting, for each dependency, the left names still missing and firing it
 * once none is. Names pass from round to round through uj and elozo, and dependencies ready to
 * fire wait in tuzel. A name joins at most once, so each place on a left side is counted down at
 * most once.
 */
#include "tervezes/lezart_korok.h"

#include <algorithm>

namespace megorzes {

lezaras_korok lezar_korokkel(std::size_t nevek, const std::vector<halmaz_fugg>& F, const id_halmaz& x,
                             munkakeret& keret, const id_halmaz* cel) {
  lezaras_korok k;
  k.kezdet = x;
  // Which dependencies each name is on the left side of, and how many left
  // names each still waits for.
  std::vector<std::uint32_t> hatra(F.size());
  // Name a owns index[kezd[a]] up to, but not including, index[kezd[a + 1]]. With two names and
  // left sides {0} and {0,1}, the counts 0,2,1 sum to 0,2,3 and index becomes 0,1,1.
  std::vector<std::uint32_t> kezd(nevek + 1, 0);
  for (const halmaz_fugg& f : F) {
    for (const std::uint32_t a : f.bal) ++kezd[a + 1];
  }
  for (std::size_t a = 0; a < nevek; ++a) kezd[a + 1] += kezd[a];
  std::vector<std::uint32_t> index(kezd[nevek]);
  {
    std::vector<std::uint32_t> hely(kezd.begin(), kezd.end() - 1);
    for (std::uint32_t d = 0; d < F.size(); ++d) {
      hatra[d] = static_cast<std::uint32_t>(F[d].bal.size());
      for (const std::uint32_t a : F[d].bal) index[hely[a]++] = d;
    }
  }
  keret.fogyaszt(16 + nevek + index.size() + F.size());

  std::vector<char> benne(nevek, 0);
  // Counts distinct goal names not yet reached, so a repeated name in cel is counted once.
  std::size_t cel_hatra = 0;
  std::vector<char> celban(cel != nullptr ? nevek : 0, 0);
  if (cel != nullptr) {
    for (const std::uint32_t a : *cel) {
      if (celban[a] == 0) ++cel_hatra;
      celban[a] = 1;
    }
  }
  std::vector<std::uint32_t> uj;  // the names that joined in the last round
  const auto betesz = [&](std::uint32_t a) {
    if (benne[a] != 0) return false;
    benne[a] = 1;
    uj.push_back(a);
    if (cel != nullptr && celban[a] != 0) --cel_hatra;
    return true;
  };
  for (const std::uint32_t a : x) betesz(a);
  std::vector<std::uint32_t> tuzel;  // dependencies whose left side is whole, this round
  // An empty left side is never counted down, so it has to be queued here to fire in round 1.
  for (std::uint32_t d = 0; d < F.size(); ++d) {
    if (hatra[d] == 0) tuzel.push_back(d);
  }
  std::vector<std::uint32_t> elozo;
  bool kesz = cel != nullptr && cel_hatra == 0;
  while (!kesz) {
    // Names added while firing go to uj and are counted down only in the next round, which keeps
    // the round numbers exact.
    elozo.swap(uj);
    uj.clear();
    std::uint64_t n = elozo.size();
    for (const std::uint32_t a : elozo) {
      for (std::uint32_t i = kezd[a]; i < kezd[a + 1]; ++i) {
        ++n;
        if (--hatra[index[i]] == 0) tuzel.push_back(index[i]);
      }
    }
    keret.fogyaszt(n);
    // Comes before the budget test, so a closure with nothing left to fire stays complete even on
    // a spent budget.
    if (tuzel.empty()) break;
    if (keret.elfogyott()) {
      k.teljes = false;
      break;
    }
    ++k.korok;
    // Readiness follows the order of names; sorting restores list order, which decides the
    // dependency credited when two give the same name.
    std::sort(tuzel.begin(), tuzel.end());
    for (const std::uint32_t d : tuzel) {
      lezaras_lepes l{k.korok, d, {}};
      keret.fogyaszt(1 + F[d].jobb.size());
      for (const std::uint32_t a : F[d].jobb) {
        if (betesz(a)) l.hozzaadott.push_back(a);
      }
      if (!l.hozzaadott.empty()) k.lepesek.push_back(std::move(l));
      if (cel != nullptr && cel_hatra == 0) {
        kesz = true;
        break;
      }
    }
    tuzel.clear();
    // From {0} with 0->1 and 1->0, round 2 fires the second dependency without gain, so korok goes
    // back to 1.
    if (k.lepesek.empty() || k.lepesek.back().kor != k.korok) {
      // Nothing was added: the closure is complete.
      --k.korok;
      break;
    }
  }
  for (std::uint32_t a = 0; a < nevek; ++a) {
    if (benne[a] != 0) k.eredmeny.push_back(a);
  }
  return k;
}

}  // namespace megorzes
