// Name lists in tests: plain vectors of strings turned into the library's
// attribute lists and back, joined into the text of a line, and a value
// written by its output operator.
#ifndef MEGORZES_TESTS_SUPPORT_NEVLISTA_H_
#define MEGORZES_TESTS_SUPPORT_NEVLISTA_H_

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "model/attr_lista.h"

namespace megorzes::teszt {

using nevsor = std::vector<std::string>;

// The names in the given order, repetitions kept.
inline attr_lista listava(const nevsor& nevek) {
  attr_lista l;
  for (const std::string& n : nevek) l.push_back(n);
  return l;
}

inline nevsor nevsorra(const attr_lista& l) {
  nevsor nevek;
  for (std::string_view n : l) nevek.emplace_back(n);
  return nevek;
}

// The names joined by ",", as a line of the input writes them.
inline std::string osszefuz(const nevsor& nevek) {
  std::string s;
  for (std::size_t i = 0; i < nevek.size(); ++i) {
    if (i > 0) s += ',';
    s += nevek[i];
  }
  return s;
}

// What the output operator of a model value writes.
template <class T>
std::string kiirva(const T& ertek) {
  std::ostringstream os;
  os << ertek;
  return os.str();
}

}  // namespace megorzes::teszt

#endif  // MEGORZES_TESTS_SUPPORT_NEVLISTA_H_
