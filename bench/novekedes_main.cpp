// megorzes_novekedes: how the engine's work grows with the input, family by
// family. For each benchmark family it takes the two largest consecutive
// rungs of its ladder whose input is at most --bajt bytes, counts the
// engine's steps on both (engine/munka.h: deterministic, the same on every
// machine and under any load) and prints the steps per byte and the growth
// of the steps per doubling of the input's bytes: 2 for work linear in the
// input, 4 for work quadratic in it.
//
//   megorzes_novekedes [--bajt=BYTES] [--hatar=R] [--kivetel=FAMILY:R]...
//                      [--fejlec-nelkul] [FAMILY...]
//
// Without FAMILY, every family of the generator; --fejlec-nelkul leaves out
// the table's header. --hatar: exit with status 1
// when a family's growth per doubling is above R (default: no limit);
// --kivetel: another limit for one family. The verdict of every input is
// checked against the one the generator knows (status 1 when they differ).
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/munka.h"
#include "generator.h"
#include "io/sor_olvaso.h"

namespace {

using namespace megorzes;
using namespace megorzes::bench;

struct meres {
  std::size_t bajt = 0;
  std::uint64_t lepes = 0;
  bool jo = true;  // the verdict is the one the generator knows
};

meres mer(csalad c, int fok, const std::string& s) {
  sor_olvaso o(s);
  bemenet_epito e;
  e.szakaszok(o);
  const bemenet b = e.kesz();
  munka m;
  meres r;
  r.jo = fuggosegorzo(b, &m) == vart_itelet(c, fok, 1);
  r.bajt = s.size();
  r.lepes = m.osszes();
  return r;
}

bool kapcsolo(const char* arg, const char* nev, std::string& ertek) {
  const std::size_t n = std::strlen(nev);
  if (std::strncmp(arg, nev, n) != 0 || arg[n] != '=') return false;
  ertek = arg + n + 1;
  return true;
}

int hasznalat() {
  std::fprintf(stderr,
               "usage: megorzes_novekedes [--bajt=BYTES] [--hatar=R] [--kivetel=FAMILY:R]... "
               "[--fejlec-nelkul] [FAMILY...]\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t max_bajt = std::size_t{256} * 1024;
  double hatar = 0;
  bool fejlec = true;
  std::map<std::string, double, std::less<>> kivetelek;
  std::vector<csalad> csaladok;
  for (int i = 1; i < argc; ++i) {
    std::string e;
    if (kapcsolo(argv[i], "--bajt", e)) {
      max_bajt = std::strtoull(e.c_str(), nullptr, 10);
    } else if (kapcsolo(argv[i], "--hatar", e)) {
      hatar = std::strtod(e.c_str(), nullptr);
    } else if (kapcsolo(argv[i], "--kivetel", e)) {
      const std::size_t p = e.find(':');
      csalad c{};
      if (p == std::string::npos || !csalad_nevbol(std::string_view(e).substr(0, p), c)) return hasznalat();
      kivetelek[e.substr(0, p)] = std::strtod(e.c_str() + p + 1, nullptr);
    } else if (std::strcmp(argv[i], "--fejlec-nelkul") == 0) {
      fejlec = false;
    } else if (argv[i][0] == '-') {
      return hasznalat();
    } else {
      csalad c{};
      if (!csalad_nevbol(argv[i], c)) {
        std::fprintf(stderr, "unknown family: %s\n", argv[i]);
        return 2;
      }
      csaladok.push_back(c);
    }
  }
  if (csaladok.empty()) {
    for (int i = 0; i < kCsaladSzam; ++i) csaladok.push_back(csalad_sorszam(i));
  }

  if (fejlec) {
    std::printf("| family | sizes | bytes | steps | steps per byte | growth per doubling | limit |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|\n");
  }
  int hibak = 0;
  for (const csalad c : csaladok) {
    const std::string nev(csalad_nev(c));
    // The largest rung within the bytes (at least rung 1), and the one below
    // it; the sizes of the rungs are read from their inputs (generating one
    // is linear).
    if (letra_hossz(c) < 2) {
      std::printf("| %s | (one rung) | | | | | |\n", nev.c_str());
      continue;
    }
    std::string also = general(c, 0, 1), felso = general(c, 1, 1);
    int fok = 1;
    for (; fok + 1 < letra_hossz(c); ++fok) {
      std::string kov = general(c, fok + 1, 1);
      if (kov.size() > max_bajt) break;
      also = std::move(felso);
      felso = std::move(kov);
    }
    const meres a = mer(c, fok - 1, also);
    const meres b = mer(c, fok, felso);
    // Growth of the steps per doubling of the bytes: (s2/s1)^(1 / log2(b2/b1)).
    const double novekedes =
        a.lepes == 0 || b.lepes == 0
            ? 0
            : std::pow(2.0, std::log2(static_cast<double>(b.lepes) / static_cast<double>(a.lepes)) /
                                std::log2(static_cast<double>(b.bajt) / static_cast<double>(a.bajt)));
    const auto k = kivetelek.find(nev);
    const double korlat = k != kivetelek.end() ? k->second : hatar;
    const bool tul = korlat > 0 && novekedes > korlat;
    std::printf("| %s | %s, %s | %zu, %zu | %llu, %llu | %.1f, %.1f | %.2f | %s%s |\n", nev.c_str(),
                meret_leiras(c, fok - 1).c_str(), meret_leiras(c, fok).c_str(), a.bajt, b.bajt,
                static_cast<unsigned long long>(a.lepes), static_cast<unsigned long long>(b.lepes),
                static_cast<double>(a.lepes) / static_cast<double>(a.bajt),
                static_cast<double>(b.lepes) / static_cast<double>(b.bajt), novekedes,
                korlat > 0 ? std::to_string(korlat).substr(0, 4).c_str() : "-", tul ? " EXCEEDED" : "");
    if (!a.jo || !b.jo) {
      std::fprintf(stderr, "%s: a verdict differs from the one the generator knows\n", nev.c_str());
      ++hibak;
    }
    if (tul) ++hibak;
    std::fflush(stdout);
  }
  return hibak == 0 ? 0 : 1;
}
