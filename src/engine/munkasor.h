// The sub-schemas of one fixpoint waiting to be closed, first in first out.
// A queued one is not queued again, and stays queued while it is closed, so
// that what joins Z inside it meanwhile is fed into that closing instead. A
// closing that paused goes to the back, and its count of pauses in this
// fixpoint doubles its next budget. Emptied in O(1); costs a stamp and a
// count per sub-schema.
#ifndef MEGORZES_ENGINE_MUNKASOR_H_
#define MEGORZES_ENGINE_MUNKASOR_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/belyegzett_halmaz.h"

namespace megorzes {

class munkasor {
 public:
  explicit munkasor(std::size_t reszsemak = 0)
      : sorban_(reszsemak), probalt_(reszsemak), szunetek_(reszsemak, 0) {}

  void uj_kor() {
    sorban_.uj_kor();
    probalt_.uj_kor();
    sor_.clear();
    fej_ = 0;
  }
  // Queues r unless it is queued; true when it was not.
  bool sorba(std::uint32_t r) {
    ++sorba_allitva_;
    if (!sorban_.betesz(r)) return false;
    sor_.push_back(r);
    return true;
  }
  // Queued, or being closed.
  bool van(std::uint32_t r) const { return sorban_.van(r); }
  bool ures() const { return fej_ == sor_.size(); }
  // The next one to close; it stays queued until kesz() or szunet().
  std::uint32_t kivesz() { return sor_[fej_++]; }
  // Others wait behind the one being closed.
  bool varnak() const { return fej_ < sor_.size(); }
  // r is closed: no longer queued.
  void kesz(std::uint32_t r) { sorban_.kivesz(r); }
  // r paused: to the back, still queued, one pause more.
  void szunet(std::uint32_t r) {
    if (szunetek_[r] < UINT8_MAX) ++szunetek_[r];
    sor_.push_back(r);
  }
  // The pauses of r in this fixpoint.
  std::uint32_t szunetek(std::uint32_t r) {
    if (probalt_.betesz(r)) szunetek_[r] = 0;
    return szunetek_[r];
  }
  // Sub-schemas queued or offered to the queue so far (the work counter).
  std::uint64_t sorba_allitva() const { return sorba_allitva_; }

 private:
  belyegzett_halmaz sorban_;
  std::vector<std::uint32_t> sor_;
  std::size_t fej_ = 0;
  belyegzett_halmaz probalt_;  // closed (or paused) in this fixpoint: szunetek_ is valid
  std::vector<std::uint8_t> szunetek_;
  std::uint64_t sorba_allitva_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_MUNKASOR_H_
