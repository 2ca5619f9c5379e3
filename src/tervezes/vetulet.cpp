#include "tervezes/vetulet.h"

#include <algorithm>
#include <cstdint>

#include "tervezes/minimalis_fedes.h"

namespace megorzes {

namespace {

std::uint64_t bit(std::size_t i) { return std::uint64_t{1} << i; }

// A dependency over the positions of R, left and right side as bit masks.
struct maszk_fugg {
  std::uint64_t bal;
  std::uint64_t jobb;
};

std::uint64_t lezart(std::uint64_t c, const std::vector<maszk_fugg>& G) {
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (const maszk_fugg& g : G) {
      if ((g.bal & ~c) == 0 && (g.jobb & ~c) != 0) {
        c |= g.jobb;
        valtozott = true;
      }
    }
  }
  return c;
}

}  // namespace

vetito::vetito(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret& keret)
    : l_(nevek, F, &keret), balon_(nevek, 0), keret_(keret) {
  for (const halmaz_fugg& f : F) {
    if (resze(f.jobb, f.bal)) continue;
    for (const std::uint32_t a : f.bal) balon_[a] = 1;
  }
}

vetulet vetito::vetit(const id_halmaz& r, std::size_t max_szelesseg, std::size_t max_fugg) {
  vetulet v;
  keret_.fogyaszt(32 + r.size());
  std::vector<std::size_t> bal_hely;  // positions in r of the names on a left side
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (balon_[r[i]] != 0) bal_hely.push_back(i);
  }
  v.szelesseg = bal_hely.size();
  if (r.size() > kMaxNevek || bal_hely.size() > std::min(max_szelesseg, kMaxSzelesseg)) {
    v.all = vetulet::allapot::szeles;
    return v;
  }
  // The names of r that the rest of r determines: only they can be on a
  // right side.
  std::uint64_t levezetheto = 0;
  id_halmaz cel(1);
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (keret_.elfogyott()) {
      v.all = vetulet::allapot::keret;
      return v;
    }
    id_halmaz maradek = r;
    maradek.erase(maradek.begin() + static_cast<std::ptrdiff_t>(i));
    cel[0] = r[i];
    if (l_.lezar(maradek, &cel)) levezetheto |= bit(i);
  }

  std::uint64_t bal_maszk = 0;
  for (const std::size_t i : bal_hely) bal_maszk |= bit(i);
  const std::size_t w = bal_hely.size();
  std::vector<maszk_fugg> G;
  id_halmaz s_nevek;
  // Every subset of the left names, smallest first (k names at a time, in
  // the order of Gosper's next-subset step).
  bool tovabb = levezetheto != 0;
  for (std::size_t k = 0; k <= w && tovabb; ++k) {
    const std::uint64_t hatar = bit(w);
    for (std::uint64_t s = bit(k) - 1; s < hatar && tovabb;) {
      keret_.fogyaszt(1 + G.size());
      if (keret_.elfogyott()) {
        v.all = vetulet::allapot::keret;
        tovabb = false;
        break;
      }
      std::uint64_t sr = 0;
      for (std::size_t j = 0; j < w; ++j) {
        if ((s >> j) & 1) sr |= bit(bal_hely[j]);
      }
      const std::uint64_t c = lezart(sr, G);
      if ((c & bal_maszk) == sr && (levezetheto & ~c) != 0) {
        s_nevek.clear();
        for (std::size_t i = 0; i < r.size(); ++i) {
          if ((sr >> i) & 1) s_nevek.push_back(r[i]);
        }
        cel.clear();
        for (std::size_t i = 0; i < r.size(); ++i) {
          if (((levezetheto & ~c) >> i) & 1) cel.push_back(r[i]);
        }
        l_.lezar(s_nevek, &cel);
        std::uint64_t uj = 0;
        for (std::size_t i = 0; i < r.size(); ++i) {
          if (((levezetheto & ~c) >> i) & 1 && l_.benne(r[i])) uj |= bit(i);
        }
        if (uj != 0) {
          if (G.size() == max_fugg) {
            v.all = vetulet::allapot::sok;
            tovabb = false;
            break;
          }
          G.push_back({sr, uj});
        }
      }
      if (s == 0) break;
      const std::uint64_t also = s & (~s + 1);
      const std::uint64_t felso = s + also;
      s = (((felso ^ s) >> 2) / also) | felso;
    }
  }

  // A minimal cover of what was found, over the positions of r.
  std::vector<halmaz_fugg> H;
  for (const maszk_fugg& g : G) {
    halmaz_fugg h;
    for (std::uint32_t i = 0; i < r.size(); ++i) {
      if ((g.bal >> i) & 1) h.bal.push_back(i);
      if ((g.jobb >> i) & 1) h.jobb.push_back(i);
    }
    H.push_back(std::move(h));
  }
  munkakeret korlatlan;
  for (halmaz_fugg& h : minimalis_fedes(r.size(), H, korlatlan).fuggosegek) {
    for (std::uint32_t& a : h.bal) a = r[a];
    for (std::uint32_t& a : h.jobb) a = r[a];
    v.fuggosegek.push_back(std::move(h));
  }
  return v;
}

}  // namespace megorzes
