#include "feladat/moodle_kviz.h"

namespace megorzes {

// Placeholder until the quiz lands.
std::string moodle_kviz(const std::vector<feladat>&) { return std::string(); }

}  // namespace megorzes
