// The closure of a set of names under a list of dependencies given as sets,
// by counters: a dependency fires when the last name of its left side
// enters. A closure may stop as soon as every name of a target set is in it
// and go on later. Dependencies, or single names of their right sides, can
// be left out and taken back (for the tests of redundancy). Built in O(n + size of the list); a closure costs
// O(what it touches): the names that enter, the index entries of their left
// sides and the right sides that fire, counted into a work budget.
#ifndef MEGORZES_TERVEZES_FUGG_LEZARO_H_
#define MEGORZES_TERVEZES_FUGG_LEZARO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/belyegzett_halmaz.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/munkakeret.h"

namespace megorzes {

class fugg_lezaro {
 public:
  // The steps a closure counts for starting.
  static constexpr std::uint64_t kKezdes = 16;

  // Over the names below nevek and the dependencies of F (copied); every
  // closure's steps are counted into keret when it is given.
  fugg_lezaro(std::size_t nevek, const std::vector<halmaz_fugg>& F, munkakeret* keret = nullptr);

  std::size_t fugg_szam() const { return bal_meret_.size(); }
  // Leaves dependency k out of the closures started from now on, or takes it
  // back.
  void kikapcsol(std::size_t k) { aktiv_[k] = 0; }
  void bekapcsol(std::size_t k) { aktiv_[k] = 1; }
  bool aktiv(std::size_t k) const { return aktiv_[k] != 0; }
  // The same for the j-th name of dependency k's right side alone.
  void kikapcsol(std::size_t k, std::size_t j) { jobb_aktiv_[jobb_kezd_[k] + j] = 0; }
  void bekapcsol(std::size_t k, std::size_t j) { jobb_aktiv_[jobb_kezd_[k] + j] = 1; }
  bool aktiv(std::size_t k, std::size_t j) const { return jobb_aktiv_[jobb_kezd_[k] + j] != 0; }

  // Starts an empty closure whose target is cel (none when null): the
  // closure stops as soon as every name of cel is in it.
  void uj(const id_halmaz* cel = nullptr);
  // Puts a name into the closure; true when the target is complete.
  bool hozzaad(std::uint32_t a);
  // Fires dependencies until nothing more follows or the target is complete
  // (true). A stopped closure goes on with the next call.
  bool terjeszt();
  // uj(cel), every name of start, terjeszt(): true when the target is reached.
  bool lezar(const id_halmaz& start, const id_halmaz* cel = nullptr);

  bool benne(std::uint32_t a) const { return benne_.van(a); }
  // The names in the closure so far, in the order they entered.
  const std::vector<std::uint32_t>& tagok() const { return tagok_; }
  bool cel_kesz() const { return van_cel_ && cel_hatra_ == 0; }
  // Drops the target: the next terjeszt() runs the closure to its end.
  void celt_elenged() { van_cel_ = false; }

  // Calls f(k) for every dependency k taken into account whose left side
  // lies in x (an empty left side too). Ends the closure in progress.
  template <class F>
  void bal_reszei(const id_halmaz& x, F f);

 private:
  void uj_kor();
  void szamlalot_kezd(std::uint32_t k) {
    if (szamlalo_kor_[k] != kor_) {
      szamlalo_kor_[k] = kor_;
      szamlalo_[k] = bal_meret_[k];
    }
  }
  void tuzel(std::uint32_t k);
  void lepes(std::uint64_t n) {
    if (keret_ != nullptr) keret_->fogyaszt(n);
  }

  id_listak bal_index_;  // name a: the dependencies whose left side holds a
  id_listak jobb_;       // right side of each dependency
  std::vector<std::uint32_t> bal_meret_;
  std::vector<std::uint32_t> ures_bal_;  // dependencies with an empty left side
  std::vector<char> aktiv_;
  std::vector<std::size_t> jobb_kezd_;  // dependency k's right names start here in jobb_aktiv_
  std::vector<char> jobb_aktiv_;
  munkakeret* keret_;

  std::vector<std::uint32_t> szamlalo_;      // left names not yet in, per dependency
  std::vector<std::uint32_t> szamlalo_kor_;  // the closure the counter belongs to
  std::uint32_t kor_ = 0;
  belyegzett_halmaz benne_;
  belyegzett_halmaz cel_;
  std::size_t cel_hatra_ = 0;
  bool van_cel_ = false;
  std::vector<std::uint32_t> tagok_;
  std::size_t fel_ = 0;  // tagok_[fel_] is the next name whose left sides are counted
  std::size_t poz_ = 0;  // position in that name's index
};

template <class F>
void fugg_lezaro::bal_reszei(const id_halmaz& x, F f) {
  uj_kor();
  benne_.uj_kor();
  tagok_.clear();
  fel_ = 0;
  poz_ = 0;
  van_cel_ = false;
  std::uint64_t n = 0;
  for (const std::uint32_t k : ures_bal_) {
    if (aktiv_[k] != 0) f(k);
  }
  for (const std::uint32_t a : x) {
    const id_szelet idx = bal_index_[a];
    n += idx.size() + 1;
    for (const std::uint32_t k : idx) {
      szamlalot_kezd(k);
      if (--szamlalo_[k] == 0 && aktiv_[k] != 0) f(k);
    }
  }
  lepes(n);
  uj_kor();  // the counters are not those of a closure
}

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_FUGG_LEZARO_H_
