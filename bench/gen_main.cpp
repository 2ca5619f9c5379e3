// megorzes_gen FAMILY RUNG [SEED] OUTPUT: writes one benchmark input file.
// megorzes_gen --verdict FAMILY RUNG [SEED]: prints the verdict that input
// must get, "preserving" or "not preserving".
// megorzes_gen --families: prints the family names, one a line.
// megorzes_gen --steps FAMILY RUNG [SEED]: prints the engine's steps on that
// input (engine/munka.h) with its default tuning and with every shortcut off
// (the plain fixpoint), and their ratio.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/hangolas.h"
#include "generator.h"
#include "io/sor_olvaso.h"

namespace {

// Steps of the verdict on bajtok under tuning h.
unsigned long long lepesek(const std::string& bajtok, const megorzes::hangolas& h, bool& megorzo) {
  megorzes::sor_olvaso o(bajtok);
  megorzes::bemenet_epito e;
  e.szakaszok(o);
  const megorzes::bemenet b = e.kesz();
  megorzes::munka m;
  megorzo = megorzes::fuggosegorzo(b, h, &m);
  return static_cast<unsigned long long>(m.osszes());
}

}  // namespace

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
  const bool lepes = argc > 1 && std::strcmp(argv[1], "--steps") == 0;
  const int elso = itelet || lepes ? 2 : 1;  // the family's argument
  const int db = argc - elso;                // arguments from the family on
  csalad c{};
  if ((itelet || lepes ? (db != 2 && db != 3) : (db != 3 && db != 4)) || !csalad_nevbol(argv[elso], c)) {
    std::fprintf(stderr,
                 "usage: megorzes_gen FAMILY RUNG [SEED] OUTPUT\n"
                 "       megorzes_gen --verdict FAMILY RUNG [SEED]\n"
                 "       megorzes_gen --steps FAMILY RUNG [SEED]\n"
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
  const bool van_mag = itelet || lepes ? db == 3 : db == 4;
  const auto mag = van_mag ? static_cast<std::uint32_t>(std::strtoul(argv[elso + 2], nullptr, 10)) : 1u;
  if (itelet) {
    std::puts(vart_itelet(c, fok, mag) ? "preserving" : "not preserving");
    return 0;
  }
  const std::string s = general(c, fok, mag);
  if (lepes) {
    bool igen = false;
    bool sima_igen = false;
    const unsigned long long motor = lepesek(s, megorzes::hangolas(), igen);
    const unsigned long long sima = lepesek(s, megorzes::hangolas::kikapcsolt(), sima_igen);
    std::printf("%zu bytes, steps %llu, plain fixpoint %llu, ratio %.3f, %s\n", s.size(), motor, sima,
                sima == 0 ? 0.0 : static_cast<double>(motor) / static_cast<double>(sima),
                igen == sima_igen ? (igen ? "preserving" : "not preserving") : "VERDICTS DIFFER");
    return igen == sima_igen && igen == vart_itelet(c, fok, mag) ? 0 : 1;
  }
  std::FILE* f = std::fopen(argv[argc - 1], "wb");
  if (f == nullptr || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "cannot write %s\n", argv[argc - 1]);
    return 1;
  }
  return 0;
}
