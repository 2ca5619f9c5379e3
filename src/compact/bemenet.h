// The compact form of a whole input: every distinct name interned once, the
// sub-schemas and the dependencies as id arrays. Memory stays a few bytes per
// name occurrence, whatever the number of lines. Built by bemenet_epito.
#ifndef MEGORZES_COMPACT_BEMENET_H_
#define MEGORZES_COMPACT_BEMENET_H_

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>
#include <vector>

#include "compact/nevtar.h"

namespace megorzes {

// No id: marks an empty slot, the end of a list, a missing entry.
inline constexpr std::uint32_t kNincs = std::numeric_limits<std::uint32_t>::max();

// A view of consecutive ids.
struct id_szelet {
  const std::uint32_t* eleje;
  const std::uint32_t* vege;
  const std::uint32_t* begin() const { return eleje; }
  const std::uint32_t* end() const { return vege; }
  std::size_t size() const { return static_cast<std::size_t>(vege - eleje); }
  bool empty() const { return eleje == vege; }
};

// Lists of ids, stored back to back: list k is ids[kezd[k] .. kezd[k+1]).
class id_listak {
 public:
  std::size_t size() const { return kezd_.size() - 1; }
  id_szelet operator[](std::size_t k) const { return {ids_.data() + kezd_[k], ids_.data() + kezd_[k + 1]}; }
  void hozzafuz(std::uint32_t id) { ids_.push_back(id); }
  // Room for this many more lists and ids, so that filling them moves nothing.
  void tartalek(std::size_t listak, std::size_t idk) {
    kezd_.reserve(kezd_.size() + listak);
    ids_.reserve(ids_.size() + idk);
  }
  // Closes the list being appended to; throws std::length_error past 2^32 ids.
  void lezar();
  // Sorts the ids inside each list.
  void listankent_rendez();
  std::vector<std::uint32_t>& ids() { return ids_; }
  std::size_t osszes() const { return ids_.size(); }

  // The inverse: for every id a below elemek, the list of the k whose list
  // holds a, ascending (k once for each time its list holds a).
  static id_listak forditva(const id_listak& listak, std::size_t elemek);

 private:
  std::vector<std::uint32_t> ids_;
  std::vector<std::uint32_t> kezd_{0};
};

struct bemenet {
  nevtar nevek;
  // One list per decomposition line, ascending (id order is name order),
  // repetitions kept.
  id_listak dekompok;
  // Dependency k: left side is fuggosegek[2k], right side fuggosegek[2k+1], both
  // in line order with repetitions.
  id_listak fuggosegek;

  std::size_t fugg_szam() const { return fuggosegek.size() / 2; }
  id_szelet bal(std::size_t k) const { return fuggosegek[2 * k]; }
  id_szelet jobb(std::size_t k) const { return fuggosegek[2 * k + 1]; }
};

// Fills a bemenet line by line (or list by list) and finishes it with kesz().
class bemenet_epito {
 public:
  // One decomposition line, split at ",".
  void dekomp_sor(std::string_view sor);
  // One dependency line, in the dependency line syntax.
  void fugg_sor(std::string_view sor);
  // A sub-schema or a dependency given as name lists (any range of names).
  template <class Lista>
  void dekomp_lista(const Lista& nevek) {
    for (std::string_view n : nevek) b_.dekompok.hozzafuz(b_.nevek.felvesz(n));
    b_.dekompok.lezar();
  }
  template <class Lista>
  void fugg_lista(const Lista& bal, const Lista& jobb) {
    for (std::string_view n : bal) b_.fuggosegek.hozzafuz(b_.nevek.felvesz(n));
    b_.fuggosegek.lezar();
    for (std::string_view n : jobb) b_.fuggosegek.hozzafuz(b_.nevek.felvesz(n));
    b_.fuggosegek.lezar();
  }
  // The two sections of an input from a line reader (anything with
  // bool kovetkezo(std::string_view&)): sub-schema lines up to the first empty
  // line, then dependency lines up to the next one; nothing after is read.
  template <class Olvaso>
  void szakaszok(Olvaso& olvaso) {
    std::string_view sor;
    while (olvaso.kovetkezo(sor) && !sor.empty()) dekomp_sor(sor);
    while (olvaso.kovetkezo(sor) && !sor.empty()) fugg_sor(sor);
  }
  // Interns a name that no list holds (for closures of outside start sets).
  std::uint32_t nev(std::string_view n) { return b_.nevek.felvesz(n); }

  // Renumbers ids into name order and sorts every sub-schema. The returned map
  // gives each id handed out by nev() its final value.
  bemenet kesz(std::vector<std::uint32_t>* uj_id = nullptr);

 private:
  bemenet b_;
};

}  // namespace megorzes

#endif  // MEGORZES_COMPACT_BEMENET_H_
