// megorzes_gen FAMILY RUNG [SEED] OUTPUT: writes one benchmark input file.
// megorzes_gen --verdict FAMILY RUNG [SEED]: prints the verdict that input
// must get, "preserving" or "not preserving".
// megorzes_gen --families: prints the family names, one a line.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "generator.h"

int main(int argc, char** argv) {
  using namespace megorzes::bench;
  if (argc == 2 && std::strcmp(argv[1], "--families") == 0) {
    for (int i = 0; i < kCsaladSzam; ++i) {
      const std::string_view nev = csalad_nev(csalad_sorszam(i));
      std::printf("%.*s\n", static_cast<int>(nev.size()), nev.data());
    }
    return 0;
  }
  const bool itelet = argc > 1 && std::strcmp(argv[1], "--verdict") == 0;
  const int elso = itelet ? 2 : 1;  // the family's argument
  const int db = argc - elso;       // arguments from the family on
  csalad c{};
  if ((itelet ? (db != 2 && db != 3) : (db != 3 && db != 4)) || !csalad_nevbol(argv[elso], c)) {
    std::fprintf(stderr,
                 "usage: megorzes_gen FAMILY RUNG [SEED] OUTPUT\n"
                 "       megorzes_gen --verdict FAMILY RUNG [SEED]\n"
                 "       megorzes_gen --families\n"
                 "FAMILY:");
    for (int i = 0; i < kCsaladSzam; ++i) {
      const std::string_view nev = csalad_nev(csalad_sorszam(i));
      std::fprintf(stderr, " %.*s", static_cast<int>(nev.size()), nev.data());
    }
    std::fprintf(stderr, "\n");
    return 2;
  }
  const int fok = std::atoi(argv[elso + 1]);
  if (fok < 0 || fok >= 30) {
    std::fprintf(stderr, "rung out of range\n");
    return 2;
  }
  const bool van_mag = itelet ? db == 3 : db == 4;
  const auto mag = van_mag ? static_cast<std::uint32_t>(std::strtoul(argv[elso + 2], nullptr, 10)) : 1u;
  if (itelet) {
    std::puts(vart_itelet(c, fok, mag) ? "preserving" : "not preserving");
    return 0;
  }
  const std::string s = general(c, fok, mag);
  std::FILE* f = std::fopen(argv[argc - 1], "wb");
  if (f == nullptr || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[argc - 1]);
    return 1;
  }
  return 0;
}
