// feladat_bench: making 100 exercises of each kind at each level in this
// process (feladat_keszit: the draws tested by the plain judge, the report
// of the input, the recheck of its answers). Counters: how many of the 100
// fell back to the fixed construction, and the draws' share is what the
// time beyond the report costs. Seed 1, Hungarian, letters.
#include <benchmark/benchmark.h>

#include <string>

#include "feladat/feladat.h"

namespace {

using namespace megorzes;

void szaz_feladat(benchmark::State& allapot, feladat_fajta fajta, feladat_szint szint) {
  feladat_beallitas b;
  b.fajta = fajta;
  b.szint = szint;
  b.mag = 1;
  int szerkesztett = 0;
  for (auto _ : allapot) {
    szerkesztett = 0;
    for (int i = 1; i <= 100; ++i) {
      const feladat f = feladat_keszit(b, i);
      szerkesztett += f.szerkesztett ? 1 : 0;
      benchmark::DoNotOptimize(f.jelentes.data());
    }
  }
  allapot.counters["fixed"] = szerkesztett;
}

const int kRegisztralva = [] {
  const feladat_fajta fajtak[] = {feladat_fajta::megorzo,   feladat_fajta::vesztesegmentes,
                                  feladat_fajta::kulcsok,   feladat_fajta::fedes,
                                  feladat_fajta::nf,        feladat_fajta::bcnf,
                                  feladat_fajta::szintezis, feladat_fajta::javitas,
                                  feladat_fajta::lezart};
  const feladat_szint szintek[] = {feladat_szint::konnyu, feladat_szint::kozepes, feladat_szint::nehez};
  for (const feladat_fajta f : fajtak) {
    for (const feladat_szint sz : szintek) {
      const std::string nev =
          std::string("szaz_feladat/") + feladat_fajta_azonosito(f) + "/" + feladat_szint_azonosito(sz);
      benchmark::RegisterBenchmark(nev.c_str(), szaz_feladat, f, sz)->Unit(benchmark::kMillisecond);
    }
  }
  return 0;
}();

}  // namespace

BENCHMARK_MAIN();
