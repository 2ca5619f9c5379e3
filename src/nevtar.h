// A name table: interns attribute names to dense integer ids, so that the
// analysis compares and indexes integers instead of byte strings. After
// rendez() the ids ascend in the name ordering.
#ifndef MEGORZES_NEVTAR_H_
#define MEGORZES_NEVTAR_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace megorzes {

class nevtar {
 public:
  // The id of the name, adding it when it is new.
  std::uint32_t felvesz(std::string_view nev);
  std::size_t size() const { return kezdetek_.size() - 1; }
  std::string_view nev(std::uint32_t id) const {
    return std::string_view(bajtok_.data() + kezdetek_[id], kezdetek_[id + 1] - kezdetek_[id]);
  }
  // Renumbers the ids into ascending name ordering and returns, for every old
  // id, its new one.
  std::vector<std::uint32_t> rendez();

 private:
  void novel();
  std::size_t hely(std::string_view nev) const;

  std::string bajtok_;
  std::vector<std::size_t> kezdetek_{0};  // name id spans [kezdetek_[id], kezdetek_[id+1])
  std::vector<std::uint32_t> tabla_;      // open addressing: id + 1, 0 = free
};

}  // namespace megorzes

#endif  // MEGORZES_NEVTAR_H_
