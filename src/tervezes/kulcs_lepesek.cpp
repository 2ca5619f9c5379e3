/*
 * Sorts the names by the sides of the dependencies they occur on, then closes the core together
 * with ever larger subsets of the names that are on both sides. Candidates go by size and one
 * holding a key already found is only counted, so a closed candidate that gives every name is
 * minimal. One closure engine over the trimmed dependencies serves them all. The closure cap and
 * the work budget can both end the search early.
 */
#include "tervezes/kulcs_lepesek.h"

#include <algorithm>
#include <utility>

#include "tervezes/fugg_lezaro.h"

namespace megorzes {

kulcs_lepesek kulcsok_lepesenkent(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret,
                                  std::size_t max_jelolt) {
  kulcs_lepesek k;
  std::vector<char> jobbon(nevek, 0);
  std::vector<char> balon(nevek, 0);
  std::vector<halmaz_fugg> H;
  for (const halmaz_fugg& f : F) {
    // Only names the dependency adds count as given: {0,1}->{1,2} becomes {0,1}->{2}, so name 1
    // may still belong to the core.
    id_halmaz j = kulonbseg(f.jobb, f.bal);
    if (j.empty()) continue;
    for (const std::uint32_t a : f.bal) balon[a] = 1;
    for (const std::uint32_t a : j) jobbon[a] = 1;
    H.push_back({f.bal, std::move(j)});
  }
  keret.fogyaszt(nevek);
  for (std::uint32_t a = 0; a < nevek; ++a) {
    if (jobbon[a] == 0) {
      k.minden_kulcsban.push_back(a);
    } else if (balon[a] == 0) {
      k.egyikben_sem.push_back(a);
    } else {
      k.tobbi.push_back(a);
    }
  }
  id_halmaz mind(nevek);
  for (std::uint32_t a = 0; a < nevek; ++a) mind[a] = a;
  fugg_lezaro l(nevek, H, &keret);
  const auto lezart = [&](const id_halmaz& s) {
    l.lezar(s);
    id_halmaz c(l.tagok().begin(), l.tagok().end());
    std::sort(c.begin(), c.end());
    return c;
  };
  k.mag_lezart = lezart(k.minden_kulcsban);
  // No other key can exist here: every key holds the core, and the core alone already determines
  // all the names.
  if (k.mag_lezart.size() == nevek) {
    k.kulcsok.push_back(k.minden_kulcsban);
    return k;
  }

  // The subsets of the other names by size, each size in lexicographic
  // order of positions (i[0] < i[1] < ...).
  const std::size_t m = k.tobbi.size();
  std::vector<std::size_t> i;
  // Marks the names of the current candidate; it must be all zero again before the next one, or a
  // key could seem to be held when it is not.
  std::vector<char> jel(nevek, 0);
  std::size_t lezartak = 0;
  for (std::size_t meret = 1; meret <= m; ++meret) {
    i.resize(meret);
    for (std::size_t t = 0; t < meret; ++t) i[t] = t;
    kulcs_jelolt kihagyott;
    kihagyott.e = kulcs_jelolt::eredmeny::kulcsot_tartalmaz;
    kihagyott.meret = k.minden_kulcsban.size() + meret;
    bool volt_vizsgalt = false;
    bool vege = false;
    for (;;) {
      // Tested before the candidate is looked at, so even one that would be skipped ends the
      // search here. Skips counted so far for this size are still listed after the loop.
      if (lezartak == max_jelolt || keret.elfogyott()) {
        k.teljes = false;
        k.sapka = lezartak == max_jelolt;
        vege = true;
        break;
      }
      kulcs_jelolt j;
      j.halmaz = k.minden_kulcsban;
      for (const std::size_t t : i) j.halmaz.push_back(k.tobbi[t]);
      std::sort(j.halmaz.begin(), j.halmaz.end());
      for (const std::uint32_t a : j.halmaz) jel[a] = 1;
      std::uint64_t lepes = 4 + j.halmaz.size();
      bool tart = false;
      for (std::size_t t = 0; t < k.kulcsok.size() && !tart; ++t) {
        lepes += k.kulcsok[t].size();
        tart = std::all_of(k.kulcsok[t].begin(), k.kulcsok[t].end(),
                           [&](std::uint32_t a) { return jel[a] != 0; });
      }
      for (const std::uint32_t a : j.halmaz) jel[a] = 0;
      keret.fogyaszt(lepes);
      if (tart) {
        ++kihagyott.db;
      } else {
        volt_vizsgalt = true;
        ++lezartak;
        j.lezart = lezart(j.halmaz);
        if (j.lezart.size() == nevek) {
          j.e = kulcs_jelolt::eredmeny::kulcs;
          k.kulcsok.push_back(j.halmaz);
        }
        k.jeloltek.push_back(std::move(j));
      }
      // The next subset of this size.
      std::size_t t = meret;
      while (t > 0 && i[t - 1] == m - meret + t - 1) --t;
      if (t == 0) break;
      // Positions from t on stand at their highest values, so the one before them moves up and the
      // rest restart just behind it. With m = 4 and meret = 2, {0,3} has i[1] at its limit 3, so
      // i[0] becomes 1 and i[1] becomes 2.
      ++i[t - 1];
      for (std::size_t u = t; u < meret; ++u) i[u] = i[u - 1] + 1;
    }
    if (kihagyott.db > 0) k.jeloltek.push_back(std::move(kihagyott));
    // Every candidate of this size held a key: so does every larger one.
    if (vege || !volt_vizsgalt) break;
  }
  return k;
}

}  // namespace megorzes
