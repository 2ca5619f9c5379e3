// Names that look like several one-letter names run together ("AB", "A B",
// "A;B") in an input where every other name is a single letter. Collected
// over the whole input first (felvesz), then asked per name (egybeirt): a
// name is flagged when it is made of at least two letters of one case, no
// name of the input is anything but one letter or such a name, and each of
// its letters is itself a name (and is not one in the other case too) or
// every one-letter name has its case.
// Cost: O(length of the name) per call, O(1) memory.
#ifndef MEGORZES_ELLENORZES_EGYBEIRT_NEVEK_H_
#define MEGORZES_ELLENORZES_EGYBEIRT_NEVEK_H_

#include <cstdint>
#include <string>
#include <string_view>

namespace megorzes {

class egybeirt_nevek {
 public:
  // A name of the input, blanks at its edges already trimmed, not empty.
  void felvesz(std::string_view nev);
  // Whether nev looks run together; its letters are then appended to betuk
  // (one char each) when betuk is given.
  bool egybeirt(std::string_view nev, std::string* betuk = nullptr) const;

 private:
  std::uint64_t egybetus_ = 0;  // a bit for each ASCII letter that is a name
  bool mas_ = false;            // some name is neither one letter nor a candidate
};

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_EGYBEIRT_NEVEK_H_
