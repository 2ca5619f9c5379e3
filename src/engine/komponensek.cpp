/*
 * Finds which attributes determine one another by running Tarjan's algorithm over a compact edge
 * array, then lists the members of each component with a counting sort. The constructor reads the
 * dependencies twice, to count the edges and to place them, walks the graph, and leaves the
 * grouping to tagokat_gyujt. With no edge, or no component of two or more attributes, komp_ stays
 * empty, which the accessors read as each attribute being its own component.
 */
#include "engine/komponensek.h"

#include <algorithm>

namespace megorzes {

komponensek::komponensek(const bemenet& b, const std::vector<std::uint32_t>* fuggosegek)
    : n_(b.nevek.size()) {
  const std::size_t n = n_;
  const std::size_t m = fuggosegek != nullptr ? fuggosegek->size() : b.fugg_szam();
  auto fuggoseg = [&](std::size_t i) { return fuggosegek != nullptr ? (*fuggosegek)[i] : i; };

  // The edges, as adjacency lists: from the left attribute of every
  // dependency whose left side names one attribute (perhaps repeatedly).
  auto egyetlen_bal = [&b](std::size_t d, std::uint32_t& a) {
    const id_szelet bal = b.bal(d);
    if (bal.empty()) return false;
    a = *bal.begin();
    return std::all_of(bal.begin(), bal.end(), [a](std::uint32_t x) { return x == a; });
  };
  std::vector<std::uint32_t> el_kezd(n + 1, 0);
  for (std::size_t i = 0; i < m; ++i) {
    std::uint32_t a = 0;
    if (egyetlen_bal(fuggoseg(i), a))
      el_kezd[a + 1] += static_cast<std::uint32_t>(b.jobb(fuggoseg(i)).size());
  }
  // Counts become start offsets: edges 0->1, 0->2 and 2->0 among three names turn {0,2,0,1} into
  // {0,2,2,3}, so name 2 owns elek[2..3).
  for (std::size_t a = 0; a < n; ++a) el_kezd[a + 1] += el_kezd[a];
  if (el_kezd[n] == 0) return;  // no edge, no cycle
  std::vector<std::uint32_t> elek(el_kezd[n]);
  {
    std::vector<std::uint32_t> hely(el_kezd.begin(), el_kezd.end() - 1);
    for (std::size_t i = 0; i < m; ++i) {
      std::uint32_t a = 0;
      if (!egyetlen_bal(fuggoseg(i), a)) continue;
      for (std::uint32_t c : b.jobb(fuggoseg(i))) elek[hely[a]++] = c;
    }
  }

  // Tarjan's algorithm with an explicit stack, so a chain of any length
  // needs no deep recursion.
  komp_.assign(n, kNincs);
  std::vector<std::uint32_t> sorszam(n, kNincs), alacsony(n, 0), verem, keret, kov_el;
  std::uint32_t szamlalo = 0, komp_szam = 0;
  for (std::uint32_t kezd = 0; kezd < n; ++kezd) {
    if (sorszam[kezd] != kNincs) continue;
    auto belep = [&](std::uint32_t v) {
      sorszam[v] = alacsony[v] = szamlalo++;
      verem.push_back(v);
      keret.push_back(v);
      kov_el.push_back(el_kezd[v]);
    };
    belep(kezd);
    while (!keret.empty()) {
      const std::uint32_t v = keret.back();
      std::uint32_t& i = kov_el.back();
      if (i < el_kezd[v + 1]) {
        // The cursor advances before belep, whose push_back may reallocate kov_el and leave i
        // dangling; i is not used after that call.
        const std::uint32_t w = elek[i++];
        if (sorszam[w] == kNincs) {
          belep(w);
        } else if (komp_[w] == kNincs) {
          alacsony[v] = std::min(alacsony[v], sorszam[w]);  // w is still on the stack
        }
        continue;
      }
      keret.pop_back();
      kov_el.pop_back();
      // Does what the return from a recursive call would: the parent takes over the lowest number
      // its child reached.
      if (!keret.empty()) alacsony[keret.back()] = std::min(alacsony[keret.back()], alacsony[v]);
      if (alacsony[v] == sorszam[v]) {
        std::uint32_t w = 0;
        do {
          w = verem.back();
          verem.pop_back();
          komp_[w] = komp_szam;
        } while (w != v);
        ++komp_szam;
      }
    }
  }
  if (komp_szam == n) {
    komp_.clear();
    komp_.shrink_to_fit();
    return;
  }
  tagok_kezd_.assign(komp_szam + 1, 0);
  tagokat_gyujt();
}

void komponensek::tagokat_gyujt() {
  const std::size_t n = komp_.size();
  // Needs tagok_kezd_ zeroed, with one slot more than components. For komp_ {1,0,1} the counts
  // {0,1,2} sum to {0,1,3}, and tagok_ becomes {1,0,2}.
  for (std::size_t a = 0; a < n; ++a) ++tagok_kezd_[komp_[a] + 1];
  for (std::size_t c = 0; c + 1 < tagok_kezd_.size(); ++c) tagok_kezd_[c + 1] += tagok_kezd_[c];
  tagok_.resize(n);
  std::vector<std::uint32_t> hely(tagok_kezd_.begin(), tagok_kezd_.end() - 1);
  // Going through a in rising order keeps each component's members ascending.
  for (std::size_t a = 0; a < n; ++a) tagok_[hely[komp_[a]]++] = static_cast<std::uint32_t>(a);
}

}  // namespace megorzes
