// An attribute list: a sequence of attribute names (arbitrary byte strings,
// the empty one included) in a definite order, repetitions allowed. The
// names are packed into one byte buffer, so a list of many short names costs
// a few bytes per name rather than a heap block each.
#ifndef MEGORZES_MODEL_ATTR_LISTA_H_
#define MEGORZES_MODEL_ATTR_LISTA_H_

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

namespace megorzes {

// Name ordering: byte by byte, each byte taken as unsigned, a proper prefix
// first. std::string_view's comparison is exactly this (char_traits<char>
// compares as unsigned char), so every sort of names uses it.
inline bool nev_kisebb(std::string_view a, std::string_view b) { return a < b; }

class attr_lista {
 public:
  class const_iterator {
   public:
    const_iterator(const attr_lista* lista, std::size_t i) : lista_(lista), i_(i) {}
    std::string_view operator*() const { return (*lista_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }
    bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

   private:
    const attr_lista* lista_;
    std::size_t i_;
  };

  attr_lista() = default;
  attr_lista(std::initializer_list<std::string_view> nevek);

  std::size_t size() const { return vegek_.size(); }
  bool empty() const { return vegek_.empty(); }
  std::string_view operator[](std::size_t i) const {
    const std::size_t kezd = i == 0 ? 0 : vegek_[i - 1];
    return std::string_view(bajtok_.data() + kezd, vegek_[i] - kezd);
  }
  const_iterator begin() const { return const_iterator(this, 0); }
  const_iterator end() const { return const_iterator(this, size()); }

  // Appends a copy of the name at the back. Throws std::length_error when the
  // list's bytes would exceed 4 GiB.
  void push_back(std::string_view nev);
  void clear();

  // Reorders the list into ascending name ordering; repetitions stay.
  void sort();
  // Of every run of equal neighbouring names keeps only the first.
  void unique();

  // Same size and equal names position by position.
  friend bool operator==(const attr_lista& a, const attr_lista& b);
  friend bool operator!=(const attr_lista& a, const attr_lista& b) { return !(a == b); }

 private:
  std::string bajtok_;                // all names, back to back
  std::vector<std::uint32_t> vegek_;  // end offset of each name in bajtok_
};

// The name at position i from 0, as the indexed getters of the model give
// it: i <= 0 gives the first; an index at or past the size, or an empty
// list, gives the empty name.
std::string nev_pozicion(const attr_lista& l, std::int64_t i);

// Writes the names joined by "," (nothing for an empty list, no line end).
void vesszovel_ir(std::ostream& os, const attr_lista& l);

// Readable form for test failure messages: [A B ""].
std::ostream& operator<<(std::ostream& os, const attr_lista& l);

}  // namespace megorzes

#endif  // MEGORZES_MODEL_ATTR_LISTA_H_
