// megorzes_gen FAMILY RUNG [SEED] OUTPUT: writes one benchmark input file.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "generator.h"

int main(int argc, char** argv) {
  using namespace megorzes::bench;
  csalad c{};
  if ((argc != 4 && argc != 5) || !csalad_nevbol(argv[1], c)) {
    std::fprintf(stderr, "usage: megorzes_gen tankonyv|megorzo|nem_megorzo|lanc|szeles RUNG [SEED] OUTPUT\n");
    return 2;
  }
  const int fok = std::atoi(argv[2]);
  if (fok < 0 || fok >= 30) {
    std::fprintf(stderr, "rung out of range\n");
    return 2;
  }
  const auto mag = argc == 5 ? static_cast<std::uint32_t>(std::strtoul(argv[3], nullptr, 10)) : 1u;
  const std::string s = general(c, fok, mag);
  std::FILE* f = std::fopen(argv[argc - 1], "wb");
  if (f == nullptr || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[argc - 1]);
    return 1;
  }
  return 0;
}
