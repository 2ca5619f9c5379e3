// A name table: interns attribute names to dense integer ids, so that the
// analysis compares and indexes integers instead of byte strings. Filled by
// felvesz(), then renumbered once by rendez(), after which the ids ascend in
// the name ordering and no name is added any more.
#ifndef MEGORZES_COMPACT_NEVTAR_H_
#define MEGORZES_COMPACT_NEVTAR_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace megorzes {

class nevtar {
 public:
  // The id of the name, adding it when it is new. Throws std::length_error
  // past 2^32 - 2 names or 4 GiB of name bytes.
  std::uint32_t felvesz(std::string_view nev);
  std::size_t size() const { return kezdetek_.size() - 1; }
  std::string_view nev(std::uint32_t id) const {
    const std::uint32_t i = hely_.empty() ? id : hely_[id];
    return std::string_view(bajtok_.data() + kezdetek_[i], kezdetek_[i + 1] - kezdetek_[i]);
  }
  // Renumbers the ids into ascending name ordering and returns, for every old
  // id, its new one. Called once, after the last felvesz().
  std::vector<std::uint32_t> rendez();

 private:
  static std::uint32_t hasit(std::string_view nev);
  void novel();
  void beszur(std::uint64_t bejegyzes);

  // The names in the order they were added; hely_ gives each id's place in
  // that order (none: the id itself), so renumbering moves no name bytes.
  std::string bajtok_;
  std::vector<std::uint32_t> kezdetek_{0};  // place p spans [kezdetek_[p], kezdetek_[p+1])
  std::vector<std::uint32_t> hely_;
  // Open addressing with linear probing; a slot holds the name's hash in its
  // high half and id + 1 in its low half (0: free), so that probing and
  // growing compare and move integers, not names. rendez() frees it.
  std::vector<std::uint64_t> tabla_;
};

}  // namespace megorzes

#endif  // MEGORZES_COMPACT_NEVTAR_H_
