#include "feladat/feladatlap.h"

namespace megorzes {

// Placeholder until the sheets land.
std::string feladatlap_markdown(const std::vector<feladat>&, bool) { return std::string(); }
std::string feladatlap_latex(const std::vector<feladat>&, bool) { return std::string(); }

}  // namespace megorzes
