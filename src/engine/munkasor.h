// The sub-schemas of one fixpoint waiting to be closed, the small ones first:
// sub-schemas of about the same size (the same power of two) wait first in
// first out, and a larger class waits until every smaller one is empty. A
// closing reads its whole sub-schema, so a wide one that many steps queue
// again is closed once after them instead of once per step. A queued
// sub-schema is not queued again, and stays queued while it is closed, so
// that what joins Z inside it meanwhile is fed into that closing instead. A
// closing that paused goes to the back of its class, and its count of pauses
// in this fixpoint doubles its next budget.
// With ujra_hatul, a sub-schema queued again after it was closed in this
// fixpoint waits behind every one not yet closed in it (elsok_varnak), as
// in a plain first-in-first-out queue it waits behind those queued before:
// the candidates woken one at a time (ebresztes) are woken before a wide
// sub-schema is read again for each name they add.
// Cost: O(1) per operation (a class per bit of the size), and a new round
// empties only the classes still waiting; a stamp, a count and a class per
// sub-schema.
#ifndef MEGORZES_ENGINE_MUNKASOR_H_
#define MEGORZES_ENGINE_MUNKASOR_H_

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/belyegzett_halmaz.h"
#include "engine/reszsema_index.h"

namespace megorzes {

class munkasor {
 public:
  munkasor() = default;
  // Every shortcut off (kicsik_elott and ujra_hatul false): first in first
  // out, whatever the sizes.
  munkasor(const reszsema_index& ix, bool kicsik_elott, bool ujra_hatul);

  void uj_kor();
  // Queues r unless it is queued; true when it was not.
  bool sorba(std::uint32_t r) {
    ++sorba_allitva_;
    if (!sorban_.betesz(r)) return false;
    betesz(r);
    return true;
  }
  // Queued, or being closed.
  bool van(std::uint32_t r) const { return sorban_.van(r); }
  bool ures() const { return varo_ == 0; }
  // Some sub-schema not yet closed in this fixpoint waits (with ujra_hatul;
  // without it, any sub-schema).
  bool elsok_varnak() const { return elso_varo_ > 0; }
  // The next one to close; it stays queued until kesz() or szunet().
  std::uint32_t kivesz();
  // Others wait besides the one being closed.
  bool varnak() const { return varo_ > 0; }
  // r is closed: no longer queued.
  void kesz(std::uint32_t r) {
    sorban_.kivesz(r);
    if (ujra_hatul_) zarva_.betesz(r);
  }
  // r paused: to the back of its class, still queued, one pause more.
  void szunet(std::uint32_t r) {
    if (szunetek_[r] < UINT8_MAX) ++szunetek_[r];
    betesz(r);
  }
  // The pauses of r in this fixpoint.
  std::uint32_t szunetek(std::uint32_t r) {
    if (probalt_.betesz(r)) szunetek_[r] = 0;
    return szunetek_[r];
  }
  // Sub-schemas queued or offered to the queue so far (the work counter).
  std::uint64_t sorba_allitva() const { return sorba_allitva_; }

 private:
  static constexpr std::size_t kOsztalyok = 33;  // the bits of a 32-bit size, and size 0
  void betesz(std::uint32_t r) {
    const std::size_t sor = ujra_hatul_ && zarva_.van(r) ? 1 : 0;
    const std::uint8_t k = osztalya_[r];
    sorok_[sor][k].push_back(r);
    nem_ures_[sor] |= std::uint64_t{1} << k;
    ++varo_;
    if (sor == 0) ++elso_varo_;
  }

  belyegzett_halmaz sorban_;
  std::vector<std::uint8_t> osztalya_;  // per sub-schema: its size class
  // Two lines of classes: [0] not yet closed in this fixpoint, [1] closed
  // before (only with ujra_hatul_).
  std::array<std::array<std::vector<std::uint32_t>, kOsztalyok>, 2> sorok_{};  // per class: the waiting line
  std::array<std::array<std::size_t, kOsztalyok>, 2> fejek_{};  // per class: the first one waiting
  std::array<std::uint64_t, 2> nem_ures_{};                     // bit k: class k has a sub-schema waiting
  std::size_t varo_ = 0;       // sub-schemas waiting (not the one being closed)
  std::size_t elso_varo_ = 0;  // of them, in line [0]
  bool ujra_hatul_ = false;
  belyegzett_halmaz zarva_;    // closed in this fixpoint (with ujra_hatul_)
  belyegzett_halmaz probalt_;  // closed (or paused) in this fixpoint: szunetek_ is valid
  std::vector<std::uint8_t> szunetek_;
  std::uint64_t sorba_allitva_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_MUNKASOR_H_
