// Helpers shared by the unit tests: attribute lists written as strings.
#ifndef MEGORZES_TESTS_TEST_UTIL_H_
#define MEGORZES_TESTS_TEST_UTIL_H_

#include <sstream>
#include <string>
#include <vector>

#include "model/attr_lista.h"

namespace megorzes {

inline attr_lista lista(const std::vector<std::string>& nevek) {
  attr_lista l;
  for (const std::string& n : nevek) l.push_back(n);
  return l;
}

// What the output operator of a model value writes.
template <class T>
std::string kiirva(const T& ertek) {
  std::ostringstream os;
  os << ertek;
  return os.str();
}

}  // namespace megorzes

#endif  // MEGORZES_TESTS_TEST_UTIL_H_
