// A budget of work for the design facts, in steps: a step is one id that a
// closure touches (a name entering it, an index entry read, a right name
// copied) or one subset looked at. Closures always finish; the algorithms
// look at the budget between them, so one never overshoots it by more than a
// closure. Costs nothing beyond one counter.
#ifndef MEGORZES_TERVEZES_MUNKAKERET_H_
#define MEGORZES_TERVEZES_MUNKAKERET_H_

#include <cstdint>
#include <limits>

namespace megorzes {

class munkakeret {
 public:
  static constexpr std::uint64_t kKorlatlan = std::numeric_limits<std::uint64_t>::max();

  explicit munkakeret(std::uint64_t lepesek = kKorlatlan) : keret_(lepesek) {}

  void fogyaszt(std::uint64_t lepesek) {
    felhasznalt_ = lepesek > kKorlatlan - felhasznalt_ ? kKorlatlan : felhasznalt_ + lepesek;
  }
  bool elfogyott() const { return felhasznalt_ >= keret_; }
  // True when this many more steps still fit.
  bool belefer(std::uint64_t lepesek) const {
    return felhasznalt_ < keret_ && lepesek <= keret_ - felhasznalt_;
  }
  std::uint64_t felhasznalt() const { return felhasznalt_; }
  std::uint64_t keret() const { return keret_; }

 private:
  std::uint64_t keret_;
  std::uint64_t felhasznalt_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_TERVEZES_MUNKAKERET_H_
