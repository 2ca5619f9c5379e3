// The strongly connected components of the graph that the dependencies with
// one attribute on the left draw (an edge from that attribute to each right
// attribute). Attributes of one component follow from one another, so every
// closure holds all of a component or none of it, and a closure engine can
// treat a component as one node.
#ifndef MEGORZES_KOMPONENSEK_H_
#define MEGORZES_KOMPONENSEK_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "bemenet.h"

namespace megorzes {

class komponensek {
 public:
  // Every attribute its own component (none when n is 0).
  explicit komponensek(std::size_t n = 0);
  // The components of the dependencies listed in fuggosegek (all of b's when
  // null).
  komponensek(const bemenet& b, const std::vector<std::uint32_t>* fuggosegek);

  std::size_t szam() const { return tagok_kezd_.size() - 1; }
  std::uint32_t komp(std::uint32_t a) const { return komp_[a]; }
  // The attributes of component c, ascending.
  id_szelet tagok(std::uint32_t c) const {
    return {tagok_.data() + tagok_kezd_[c], tagok_.data() + tagok_kezd_[c + 1]};
  }
  bool egyszeru() const { return szam() == komp_.size(); }

 private:
  void tagokat_gyujt();

  std::vector<std::uint32_t> komp_;        // component of each attribute
  std::vector<std::uint32_t> tagok_kezd_;  // component c: tagok_[kezd[c] .. kezd[c+1])
  std::vector<std::uint32_t> tagok_;
};

}  // namespace megorzes

#endif  // MEGORZES_KOMPONENSEK_H_
