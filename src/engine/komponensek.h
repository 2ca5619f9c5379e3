// The strongly connected components of the graph that the dependencies with
// one attribute on the left draw (an edge from that attribute to each right
// attribute). Attributes of one component follow from one another, so every
// closure holds all of a component or none of it, and a closure engine can
// treat a component as one node.
// Cost: O(names + total size of the one-name left sides' dependencies), time
// and memory, once per input.
#ifndef MEGORZES_ENGINE_KOMPONENSEK_H_
#define MEGORZES_ENGINE_KOMPONENSEK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

// The attributes of one component: a view, or the one attribute itself.
class tag_szelet {
 public:
  tag_szelet(const std::uint32_t* eleje, const std::uint32_t* vege) : eleje_(eleje), vege_(vege) {}
  explicit tag_szelet(std::uint32_t egy) : egy_(egy) {}
  const std::uint32_t* begin() const { return eleje_ != nullptr ? eleje_ : &egy_; }
  const std::uint32_t* end() const { return eleje_ != nullptr ? vege_ : &egy_ + 1; }

 private:
  const std::uint32_t* eleje_ = nullptr;
  const std::uint32_t* vege_ = nullptr;
  std::uint32_t egy_ = 0;
};

class komponensek {
 public:
  // Every attribute its own component (none when n is 0).
  explicit komponensek(std::size_t n = 0) : n_(n) {}
  // The components of the dependencies listed in fuggosegek (all of b's when
  // null).
  komponensek(const bemenet& b, const std::vector<std::uint32_t>* fuggosegek);

  std::size_t szam() const { return komp_.empty() ? n_ : tagok_kezd_.size() - 1; }
  std::uint32_t komp(std::uint32_t a) const { return komp_.empty() ? a : komp_[a]; }
  // The attributes of component c, ascending.
  tag_szelet tagok(std::uint32_t c) const {
    if (komp_.empty()) return tag_szelet(c);
    return {tagok_.data() + tagok_kezd_[c], tagok_.data() + tagok_kezd_[c + 1]};
  }

 private:
  void tagokat_gyujt();

  std::size_t n_ = 0;
  // Empty when every component is a single attribute.
  std::vector<std::uint32_t> komp_;        // component of each attribute
  std::vector<std::uint32_t> tagok_kezd_;  // component c: tagok_[kezd[c] .. kezd[c+1])
  std::vector<std::uint32_t> tagok_;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_KOMPONENSEK_H_
