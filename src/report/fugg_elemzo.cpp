/*
 * Works out the details of one dependency at a time: the derivation of a preserved one when asked
 * for, or the proof that a lost one is lost. The sub-schemas are normalised once in the
 * constructor, and the closure and derivation helpers are built at their first use and then reused
 * by later calls.
 */
#include "report/fugg_elemzo.h"

#include <algorithm>
#include <utility>

#include "engine/lezaro.h"

namespace megorzes {

namespace {

// Sorting must come first, as std::unique removes only equal neighbours: 3, 1, 3 becomes 1, 3.
std::vector<std::uint32_t> kulonbozo(id_szelet ids) {
  std::vector<std::uint32_t> v(ids.begin(), ids.end());
  if (!std::is_sorted(v.begin(), v.end())) std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// z holds one flag per name id; the result keeps resz's ascending order.
std::vector<std::uint32_t> metszet(const std::vector<std::uint32_t>& resz, const std::vector<char>& z) {
  std::vector<std::uint32_t> ki;
  for (const std::uint32_t a : resz) {
    if (z[a] != 0) ki.push_back(a);
  }
  return ki;
}

}  // namespace

// Closures of subsets of one sub-schema under every dependency.
class fugg_elemzo::resz_lezaro {
 public:
  explicit resz_lezaro(const bemenet& b) : l_(b) {}
  // (s)+ ∩ resz, ascending; resz ascending.
  std::vector<std::uint32_t> lezar(const std::vector<std::uint32_t>& s,
                                   const std::vector<std::uint32_t>& resz) {
    const auto uj = [](std::uint32_t) { return false; };
    // l_ is reused between calls, so without a new start the previous closure's names would count
    // as reached.
    l_.uj_lezaras();
    for (const std::uint32_t a : s) l_.hozzaad(a, uj);
    l_.terjeszt(uj);
    std::vector<std::uint32_t> ki;
    for (const std::uint32_t a : resz) {
      if (l_.benne(a)) ki.push_back(a);
    }
    return ki;
  }

 private:
  lezaro l_;
};

fugg_elemzo::fugg_elemzo(const bemenet& b) : b_(b), v_(b) {
  reszek_.reserve(b.dekompok.size());
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) reszek_.push_back(kulonbozo(b.dekompok[i]));
}

// Defined here, where resz_lezaro is a complete type, as deleting it requires.
fugg_elemzo::~fugg_elemzo() = default;

fugg_elemzo::resz_lezaro& fugg_elemzo::lezaro_kell() {
  if (!rl_) rl_ = std::make_unique<resz_lezaro>(b_);
  return *rl_;
}

levezeto& fugg_elemzo::levezeto_kell() {
  if (!lv_) lv_ = std::make_unique<levezeto>(b_);
  return *lv_;
}

// Takes the verdict from the caller without rechecking it.
fugg_eredmeny fugg_elemzo::reszletek(std::size_t d, bool megorzott, bool lepesek) {
  fugg_eredmeny r;
  r.megorzott = megorzott;
  const std::size_t n = b_.nevek.size();
  if (megorzott) {
    if (!lepesek) return r;
    r.lepesek = levezeto_kell().levezet(d);
    return r;
  }
  r.z = v_.fixpont(d);
  if (lepesek) r.lepesek = levezeto_kell().levezet(d);
  // The binary search needs Z in ascending order. With Z = 0, 1 and right side 2, the missing list
  // is 2.
  for (const std::uint32_t a : kulonbozo(b_.jobb(d))) {
    if (!std::binary_search(r.z.begin(), r.z.end(), a)) r.hianyzo.push_back(a);
  }
  // Beyond the limit tanuk stays empty, while Z and the missing names are still given.
  if (reszek_.size() <= elemzes::kTanuReszek) {
    std::vector<char> z(n, 0);
    for (const std::uint32_t a : r.z) z[a] = 1;
    for (const std::vector<std::uint32_t>& resz : reszek_) {
      zart_tanu t{metszet(resz, z), {}};
      t.lezart = lezaro_kell().lezar(t.metszet, resz);
      r.tanuk.push_back(std::move(t));
    }
  }
  return r;
}

}  // namespace megorzes
