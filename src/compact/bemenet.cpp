/*
 * Turns lines into id lists: names get ids in order of first appearance, and kesz() finally
 * renumbers them into name order. Each line closes one list in dekompok or two in fuggosegek, so a
 * dependency's sides are found by index parity.
 */
#include "compact/bemenet.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

#include "model/line_syntax.h"

namespace megorzes {

void id_listak::lezar() {
  if (ids_.size() > std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("id_listak: over 2^32 names");
  }
  // One list's end is the next one's start, so closing with nothing appended stores an empty list.
  kezd_.push_back(static_cast<std::uint32_t>(ids_.size()));
}

void id_listak::listankent_rendez() {
  for (std::size_t k = 0; k < size(); ++k) {
    std::sort(ids_.begin() + kezd_[k], ids_.begin() + kezd_[k + 1]);
  }
}

id_listak id_listak::forditva(const id_listak& listak, std::size_t elemek) {
  id_listak f;
  // Counting sort; every id must be below elemek. Lists {0,2} and {2} with elemek 3 count to
  // 0,1,0,2, summed to starts 0,1,1,3.
  f.kezd_.assign(elemek + 1, 0);
  for (std::size_t k = 0; k < listak.size(); ++k) {
    for (std::uint32_t a : listak[k]) ++f.kezd_[a + 1];
  }
  for (std::size_t a = 0; a < elemek; ++a) f.kezd_[a + 1] += f.kezd_[a];
  f.ids_.resize(f.kezd_[elemek]);
  std::vector<std::uint32_t> hely(f.kezd_.begin(), f.kezd_.end() - 1);
  for (std::size_t k = 0; k < listak.size(); ++k) {
    for (std::uint32_t a : listak[k]) f.ids_[hely[a]++] = static_cast<std::uint32_t>(k);
  }
  return f;
}

void bemenet_epito::dekomp_sor(std::string_view sor) {
  dekomp_sor_bontasa(sor, [this](std::string_view n) { b_.dekompok.hozzafuz(b_.nevek.felvesz(n)); });
  b_.dekompok.lezar();
}

void bemenet_epito::fugg_sor(std::string_view sor) {
  // The left side is complete before the right side begins, so the left list
  // is closed when the first right name arrives or, failing that, at the end.
  bool bal_lezarva = false;
  fugg_sor_bontasa(
      sor, [this](std::string_view n) { b_.fuggosegek.hozzafuz(b_.nevek.felvesz(n)); },
      [this, &bal_lezarva](std::string_view n) {
        if (!bal_lezarva) {
          b_.fuggosegek.lezar();
          bal_lezarva = true;
        }
        b_.fuggosegek.hozzafuz(b_.nevek.felvesz(n));
      });
  if (!bal_lezarva) b_.fuggosegek.lezar();
  // Closes the right list even when it is empty, which keeps later pairs aligned.
  b_.fuggosegek.lezar();
}

bemenet bemenet_epito::kesz(std::vector<std::uint32_t>* uj_id) {
  std::vector<std::uint32_t> terkep = b_.nevek.rendez();
  for (std::uint32_t& id : b_.dekompok.ids()) id = terkep[id];
  for (std::uint32_t& id : b_.fuggosegek.ids()) id = terkep[id];
  // Only after the remapping does id order equal name order.
  b_.dekompok.listankent_rendez();
  if (uj_id != nullptr) *uj_id = std::move(terkep);
  bemenet kesz_bemenet = std::move(b_);
  // A moved-from kezd_ may lack the leading 0 that size() relies on.
  b_ = bemenet();
  return kesz_bemenet;
}

}  // namespace megorzes
