// megorzes_bench: for every family and rung of the generator, the time of the
// whole program run (megorzes INPUT OUTPUT as a child process), of the same
// run without the decision (megorzes_floor: reading and echoing alone), and
// of the decision alone in this process, with the children's peak memory.
// After Google Benchmark's own report it prints a Markdown table with the
// ratio whole/floor and the growth per doubling along each ladder.
//
// Times are CPU times (user + system; for a child, as wait4 reports them), so
// that other work on a shared machine disturbs them less than wall time; the
// children's wall time is reported too (counter wall_ms). With
// --benchmark_repetitions the table takes the fastest repetition.
//
// Own options (the rest go to Google Benchmark):
//   --csalad=NAME[,NAME...]  families to run (default: all)
//   --fok=MIN:MAX            rungs to run (default: each family's whole ladder)
//   --mag=N                  generator seed (default 1)
//   --dir=DIR                where the inputs are written (default: a new
//                            directory under $TMPDIR or /tmp)
//   --tabla=FILE             write the table there instead of stdout
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "generator.h"
#include "program/futas.h"

extern char** environ;

namespace {

using namespace megorzes;
using namespace megorzes::bench;

struct gyerek_ido {
  double fal = -1;  // wall time, seconds; negative when the child could not run or failed
  double cpu = -1;  // its user and system time, seconds
};

// Runs a command as a child process and waits for it.
gyerek_ido futtat_gyereket(const std::vector<std::string>& parancs) {
  std::vector<char*> argv;
  for (const std::string& s : parancs) argv.push_back(const_cast<char*>(s.c_str()));
  argv.push_back(nullptr);
  gyerek_ido ido;
  const auto kezd = std::chrono::steady_clock::now();
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return ido;
  int allapot = 0;
  rusage ru{};
  if (wait4(pid, &allapot, 0, &ru) != pid) return ido;
  const double fal = std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count();
  if (!WIFEXITED(allapot) || WEXITSTATUS(allapot) != 0) return ido;
  ido.fal = fal;
  ido.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
            static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
  return ido;
}

// The peak resident set of one run, in KiB, measured by megorzes_csucs;
// negative on failure.
double csucs_kb(const std::string& exe, const std::string& be, const std::string& ki) {
  const std::string jelentes = ki + ".csucs";
  if (futtat_gyereket({MEGORZES_CSUCS_EXE, jelentes, exe, be, ki}).fal < 0) return -1;
  std::FILE* f = std::fopen(jelentes.c_str(), "r");
  if (f == nullptr) return -1;
  long kb = -1;
  if (std::fscanf(f, "%ld", &kb) != 1) kb = -1;
  std::fclose(f);
  std::remove(jelentes.c_str());
  return static_cast<double>(kb);
}

struct eset {
  std::string csalad;
  int fok = 0;
  std::string meret;
  std::string be, ki;
  std::size_t bajt = 0;
  bool ures_program = false;
};

void gyerek_meres(benchmark::State& st, const std::string& exe, const eset* e) {
  const std::vector<std::string> parancs{exe, e->be, e->ki};
  double fal = 0;
  for (auto _ : st) {
    const gyerek_ido ido = futtat_gyereket(parancs);
    if (ido.fal < 0) {
      st.SkipWithError("the child failed");
      break;
    }
    st.SetIterationTime(ido.cpu);
    fal += ido.fal;
  }
  st.counters["wall_ms"] = benchmark::Counter(fal * 1e3, benchmark::Counter::kAvgIterations);
  st.counters["peak_kb"] = csucs_kb(exe, e->be, e->ki);
  st.counters["input_kb"] = static_cast<double>(e->bajt) / 1024.0;
}

void dontes_meres(benchmark::State& st, const eset* e) {
  bemenet b;
  if (beolvas(e->be.c_str(), b) != allapot::rendben) {
    st.SkipWithError("cannot read the input");
    return;
  }
  for (auto _ : st) benchmark::DoNotOptimize(fuggosegorzo(b));
}

// Google Benchmark's console report, keeping every result for the table.
class gyujto : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      std::string nev = r.benchmark_name();
      const std::string kezi = "/manual_time";
      if (nev.size() > kezi.size() && nev.compare(nev.size() - kezi.size(), kezi.size(), kezi) == 0) {
        nev.resize(nev.size() - kezi.size());
      }
      // With --benchmark_repetitions the fastest repetition counts: on a
      // shared machine the others measure the neighbours too.
      // Child runs report their CPU time as the manual time; in-process runs
      // report their CPU time.
      const bool gyerek = nev.compare(0, 7, "decide/") != 0;
      const double mp = (gyerek ? r.GetAdjustedRealTime() : r.GetAdjustedCPUTime()) /
                        benchmark::GetTimeUnitMultiplier(r.time_unit);
      const auto uj = eredmenyek.emplace(nev, meres{mp, 0});
      meres& m = uj.first->second;
      m.mp = std::min(m.mp, mp);
      const auto c = r.counters.find("peak_kb");
      if (c != r.counters.end()) m.csucs_kb = std::max(m.csucs_kb, c->second.value);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  struct meres {
    double mp = 0;
    double csucs_kb = 0;
  };
  std::map<std::string, meres> eredmenyek;
};

std::string kiir(const char* forma, double x) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, forma, x);
  return puffer;
}

bool elotag(const char* arg, const char* nev, std::string& ertek) {
  const std::size_t n = std::strlen(nev);
  if (std::strncmp(arg, nev, n) != 0) return false;
  ertek = arg + n;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<char*> tovabb{argv[0]};
  std::string csaladok, fokok, mag_s = "1", dir, tabla;
  for (int i = 1; i < argc; ++i) {
    if (!elotag(argv[i], "--csalad=", csaladok) && !elotag(argv[i], "--fok=", fokok) &&
        !elotag(argv[i], "--mag=", mag_s) && !elotag(argv[i], "--dir=", dir) &&
        !elotag(argv[i], "--tabla=", tabla)) {
      tovabb.push_back(argv[i]);
    }
  }
  int also = 0, felso = 99;
  if (!fokok.empty() && std::sscanf(fokok.c_str(), "%d:%d", &also, &felso) != 2) {
    std::fprintf(stderr, "--fok wants MIN:MAX\n");
    return 2;
  }
  const auto mag = static_cast<std::uint32_t>(std::strtoul(mag_s.c_str(), nullptr, 10));
  if (dir.empty()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string minta = std::string(tmp != nullptr ? tmp : "/tmp") + "/megorzes_bench_XXXXXX";
    if (mkdtemp(minta.data()) == nullptr) {
      std::fprintf(stderr, "cannot create a directory for the inputs\n");
      return 1;
    }
    dir = minta;
  }

  std::vector<eset> esetek;
  esetek.reserve(64);
  {
    eset u;
    u.csalad = "ures_program";
    u.meret = "int main() { return 0; }";
    u.ures_program = true;
    u.be = u.ki = dir + "/ures";
    esetek.push_back(u);
  }
  for (int ci = 0; ci < kCsaladSzam; ++ci) {
    const csalad c = csalad_sorszam(ci);
    const std::string nev(csalad_nev(c));
    if (!csaladok.empty() && ("," + csaladok + ",").find("," + nev + ",") == std::string::npos) continue;
    for (int fok = std::max(also, 0); fok < letra_hossz(c) && fok <= felso; ++fok) {
      eset e;
      e.csalad = nev;
      e.fok = fok;
      e.meret = meret_leiras(c, fok);
      e.be = dir + "/" + nev + std::to_string(fok) + ".txt";
      e.ki = dir + "/" + nev + std::to_string(fok) + ".out";
      const std::string s = general(c, fok, mag);
      e.bajt = s.size();
      std::FILE* f = std::fopen(e.be.c_str(), "wb");
      if (f == nullptr || std::fwrite(s.data(), 1, s.size(), f) != s.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", e.be.c_str());
        return 1;
      }
      esetek.push_back(e);
    }
  }

  for (const eset& e : esetek) {
    const std::string alap = e.csalad + "/" + std::to_string(e.fok);
    if (e.ures_program) {
      benchmark::RegisterBenchmark("process/ures_program",
                                   [&e](benchmark::State& st) { gyerek_meres(st, MEGORZES_URES_EXE, &e); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
      continue;
    }
    benchmark::RegisterBenchmark(("floor/" + alap).c_str(),
                                 [&e](benchmark::State& st) { gyerek_meres(st, MEGORZES_FLOOR_EXE, &e); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("whole/" + alap).c_str(),
                                 [&e](benchmark::State& st) { gyerek_meres(st, MEGORZES_EXE, &e); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("decide/" + alap).c_str(), [&e](benchmark::State& st) {
      dontes_meres(st, &e);
    })->Unit(benchmark::kMillisecond);
  }

  int tovabb_db = static_cast<int>(tovabb.size());
  benchmark::Initialize(&tovabb_db, tovabb.data());
  gyujto riport;
  benchmark::RunSpecifiedBenchmarks(&riport);
  benchmark::Shutdown();

  // The table. Times are per run; "growth" is this rung's time over the
  // rung before (each rung doubles the input).
  std::string t;
  t += "| family | size | input KiB | floor ms | whole ms | whole/floor | decide ms | growth whole | "
       "growth decide | peak MiB | peak/input | peak - 4 x input, MiB |\n";
  t += "|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  const auto& r = riport.eredmenyek;
  double elozo_egesz = 0, elozo_dont = 0;
  std::string elozo_csalad;
  for (const eset& e : esetek) {
    if (e.ures_program) {
      const auto u = r.find("process/ures_program");
      if (u == r.end()) continue;
      t += "| empty C++ program | " + e.meret + " | | | " + kiir("%.3f", u->second.mp * 1e3) + " | | | | | " +
           kiir("%.1f", u->second.csucs_kb / 1024.0) + " | | |\n";
      continue;
    }
    const std::string alap = e.csalad + "/" + std::to_string(e.fok);
    const auto fl = r.find("floor/" + alap), wh = r.find("whole/" + alap), de = r.find("decide/" + alap);
    if (fl == r.end() || wh == r.end() || de == r.end()) continue;
    const bool folytat = e.csalad == elozo_csalad;
    const double kib = static_cast<double>(e.bajt) / 1024.0;
    t += "| " + e.csalad + " | " + e.meret + " | " + kiir("%.1f", kib) + " | " +
         kiir("%.3f", fl->second.mp * 1e3) + " | " + kiir("%.3f", wh->second.mp * 1e3) + " | " +
         kiir("%.2f", wh->second.mp / fl->second.mp) + " | " + kiir("%.4f", de->second.mp * 1e3) + " | " +
         (folytat ? kiir("%.2f", wh->second.mp / elozo_egesz) : std::string()) + " | " +
         (folytat ? kiir("%.2f", de->second.mp / elozo_dont) : std::string()) + " | " +
         kiir("%.1f", wh->second.csucs_kb / 1024.0) + " | " + kiir("%.1f", wh->second.csucs_kb / kib) +
         " | " + kiir("%.1f", (wh->second.csucs_kb - 4 * kib) / 1024.0) + " |\n";
    elozo_csalad = e.csalad;
    elozo_egesz = wh->second.mp;
    elozo_dont = de->second.mp;
  }
  if (tabla.empty()) {
    std::fputs(t.c_str(), stdout);
  } else {
    std::FILE* f = std::fopen(tabla.c_str(), "wb");
    if (f == nullptr || std::fputs(t.c_str(), f) < 0 || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", tabla.c_str());
      return 1;
    }
  }
  return 0;
}
