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
// Every verdict is checked: the program's output file and the decision in
// this process must both give the verdict the generator knows for the input.
// A wrong or missing verdict is reported on stderr and makes the exit status
// 1 (after the table, which leaves that rung out).
//
// Own options (the rest go to Google Benchmark):
//   --csalad=NAME[,NAME...]  families to run (default: all)
//   --fok=MIN:MAX            rungs to run (default: each family's whole ladder)
//   --mag=N                  generator seed (default 1)
//   --dir=DIR                where the inputs are written (default: a new
//                            directory under $TMPDIR or /tmp)
//   --tabla=FILE             write the table there instead of stdout
//   --keret=SECONDS          time budget per rung: once one whole run of a
//                            rung has taken more CPU time than this, that rung
//                            is not repeated, its in-process decision is not
//                            timed, and the family's higher rungs are not run
//                            (the table says so). Default: none.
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
#include <string_view>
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
  bench::csalad fajta{};
  int fok = 0;
  std::string meret;
  std::string be, ki;
  std::size_t bajt = 0;
  bool vart = false;  // the verdict the input must get: preserving
  bool ures_program = false;
};

// The verdicts that end an output file, spelled out here rather than taken
// from the library, so that a wrong constant there cannot pass unnoticed.
constexpr std::string_view kMegorzo = "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF6\x72\x7A\xF5";
constexpr std::string_view kNemMegorzo = "\x6E\x65\x6D\x20\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5";

const char* itelet_nev(bool megorzo) { return megorzo ? "preserving" : "not preserving"; }

// The verdict an output file ends with: 1 preserving, 0 not preserving, -1
// neither (or the file cannot be read).
int fajl_itelete(const std::string& utvonal) {
  std::FILE* f = std::fopen(utvonal.c_str(), "rb");
  if (f == nullptr) return -1;
  char puffer[32];
  long hossz = -1;
  if (std::fseek(f, 0, SEEK_END) == 0) hossz = std::ftell(f);
  const long olvas = std::min<long>(hossz, static_cast<long>(kNemMegorzo.size()));
  std::size_t kapott = 0;
  if (olvas > 0 && std::fseek(f, hossz - olvas, SEEK_SET) == 0) {
    kapott = std::fread(puffer, 1, static_cast<std::size_t>(olvas), f);
  }
  std::fclose(f);
  const std::string_view vege(puffer, kapott);
  auto vegzodik = [&vege](std::string_view v) {
    return vege.size() >= v.size() && vege.substr(vege.size() - v.size()) == v;
  };
  // The negative verdict ends like the positive one only in its last bytes
  // ("rző" against "örző"), so the longer one is tried first.
  if (vegzodik(kNemMegorzo)) return 0;
  if (vegzodik(kMegorzo)) return 1;
  return -1;
}

// What the run has found so far, shared by the benchmark functions (Google
// Benchmark runs them one after the other, in the order registered).
struct allas {
  double keret_mp = 0;  // the --keret budget; 0: none
  // Per family: the rung whose whole run went over the budget, and its time.
  std::map<std::string, std::pair<int, double>> tullepte;
  // Per rung ("family/rung"): the program's verdict, 1 or 0.
  std::map<std::string, int> program_itelet;
  std::vector<std::string> hibak;  // wrong verdicts, failed runs

  bool leallitva(const eset& e) const {
    const auto t = tullepte.find(e.csalad);
    return t != tullepte.end() && t->second.first < e.fok;
  }
  bool tullepett(const eset& e) const {
    const auto t = tullepte.find(e.csalad);
    return t != tullepte.end() && t->second.first == e.fok;
  }
};
allas g_allas;

std::string alap_nev(const eset& e) { return e.csalad + "/" + std::to_string(e.fok); }

void hiba(benchmark::State& st, const std::string& uzenet) {
  g_allas.hibak.push_back(uzenet);
  st.SkipWithError(uzenet.c_str());
}

// kind: "floor", "whole" or "process" (the empty program).
void gyerek_meres(benchmark::State& st, const char* fajta, const std::string& exe, const eset* e) {
  const bool egesz = std::strcmp(fajta, "whole") == 0;
  if (g_allas.leallitva(*e) || (egesz && g_allas.tullepett(*e))) {
    st.SkipWithError("not run: over the time budget");
    return;
  }
  const std::vector<std::string> parancs{exe, e->be, e->ki};
  double fal = 0;
  for (auto _ : st) {
    if (egesz && g_allas.tullepett(*e)) {
      // Over the budget: the iterations Google Benchmark still asks for
      // repeat the one run's time instead of running again.
      st.SetIterationTime(g_allas.tullepte[e->csalad].second);
      continue;
    }
    const gyerek_ido ido = futtat_gyereket(parancs);
    if (ido.fal < 0) {
      hiba(st, std::string(fajta) + "/" + alap_nev(*e) + ": the child failed");
      break;
    }
    st.SetIterationTime(ido.cpu);
    fal += ido.fal;
    if (egesz && g_allas.keret_mp > 0 && ido.cpu > g_allas.keret_mp) {
      g_allas.tullepte[e->csalad] = {e->fok, ido.cpu};
    }
  }
  if (egesz && !e->ures_program) {
    const int kapott = fajl_itelete(e->ki);
    if (kapott < 0) {
      hiba(st, "whole/" + alap_nev(*e) + ": the output file ends with no verdict");
      return;
    }
    g_allas.program_itelet[alap_nev(*e)] = kapott;
    if ((kapott == 1) != e->vart) {
      hiba(st, "whole/" + alap_nev(*e) + ": the program says " + itelet_nev(kapott == 1) + ", the input is " +
                   itelet_nev(e->vart));
      return;
    }
  }
  st.counters["wall_ms"] = benchmark::Counter(fal * 1e3, benchmark::Counter::kAvgIterations);
  st.counters["peak_kb"] = g_allas.tullepett(*e) ? 0 : csucs_kb(exe, e->be, e->ki);
  st.counters["input_kb"] = static_cast<double>(e->bajt) / 1024.0;
}

void dontes_meres(benchmark::State& st, const eset* e) {
  if (g_allas.leallitva(*e) || g_allas.tullepett(*e)) {
    st.SkipWithError("not run: over the time budget");
    return;
  }
  bemenet b;
  if (beolvas(e->be.c_str(), b) != allapot::rendben) {
    hiba(st, "decide/" + alap_nev(*e) + ": cannot read the input");
    return;
  }
  bool dontes = false;
  for (auto _ : st) {
    dontes = fuggosegorzo(b);
    benchmark::DoNotOptimize(dontes);
  }
  if (dontes != e->vart) {
    hiba(st, "decide/" + alap_nev(*e) + ": the decision is " + itelet_nev(dontes) + ", the input is " +
                 itelet_nev(e->vart));
    return;
  }
  const auto p = g_allas.program_itelet.find(alap_nev(*e));
  if (p != g_allas.program_itelet.end() && (p->second == 1) != dontes) {
    hiba(st, "decide/" + alap_nev(*e) + ": the decision is " + itelet_nev(dontes) + ", the program said " +
                 itelet_nev(p->second == 1));
  }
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

std::string terheles() {
  double l[3] = {-1, -1, -1};
  if (getloadavg(l, 3) != 3) return "unknown";
  return kiir("%.2f", l[0]) + " " + kiir("%.2f", l[1]) + " " + kiir("%.2f", l[2]);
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
  std::string csaladok, fokok, mag_s = "1", dir, tabla, keret_s;
  for (int i = 1; i < argc; ++i) {
    if (!elotag(argv[i], "--csalad=", csaladok) && !elotag(argv[i], "--fok=", fokok) &&
        !elotag(argv[i], "--mag=", mag_s) && !elotag(argv[i], "--dir=", dir) &&
        !elotag(argv[i], "--tabla=", tabla) && !elotag(argv[i], "--keret=", keret_s)) {
      tovabb.push_back(argv[i]);
    }
  }
  if (!keret_s.empty()) {
    char* vege = nullptr;
    g_allas.keret_mp = std::strtod(keret_s.c_str(), &vege);
    if (vege == keret_s.c_str() || *vege != '\0' || !(g_allas.keret_mp > 0)) {
      std::fprintf(stderr, "--keret wants a positive number of seconds\n");
      return 2;
    }
  }
  if (!csaladok.empty()) {
    std::size_t kezd = 0;
    while (kezd <= csaladok.size()) {
      const std::size_t vege = std::min(csaladok.find(',', kezd), csaladok.size());
      csalad c{};
      if (!csalad_nevbol(std::string_view(csaladok).substr(kezd, vege - kezd), c)) {
        std::fprintf(stderr, "unknown family in --csalad: %s\n", csaladok.substr(kezd, vege - kezd).c_str());
        return 2;
      }
      kezd = vege + 1;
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
      e.fajta = c;
      e.fok = fok;
      e.meret = meret_leiras(c, fok);
      e.be = dir + "/" + nev + std::to_string(fok) + ".txt";
      e.ki = dir + "/" + nev + std::to_string(fok) + ".out";
      const std::string s = general(c, fok, mag);
      e.bajt = s.size();
      e.vart = vart_itelet(c, fok, mag);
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
      benchmark::RegisterBenchmark(
          "process/ures_program",
          [&e](benchmark::State& st) { gyerek_meres(st, "process", MEGORZES_URES_EXE, &e); })
          ->UseManualTime()
          ->Unit(benchmark::kMillisecond);
      continue;
    }
    benchmark::RegisterBenchmark(
        ("floor/" + alap).c_str(),
        [&e](benchmark::State& st) { gyerek_meres(st, "floor", MEGORZES_FLOOR_EXE, &e); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("whole/" + alap).c_str(),
                                 [&e](benchmark::State& st) { gyerek_meres(st, "whole", MEGORZES_EXE, &e); })
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("decide/" + alap).c_str(), [&e](benchmark::State& st) {
      dontes_meres(st, &e);
    })->Unit(benchmark::kMillisecond);
  }

  int tovabb_db = static_cast<int>(tovabb.size());
  benchmark::Initialize(&tovabb_db, tovabb.data());
  gyujto riport;
  const std::string terheles_elotte = terheles();
  benchmark::RunSpecifiedBenchmarks(&riport);
  benchmark::Shutdown();
  const std::string terheles_utana = terheles();

  // The table. Times are per run; "growth" is this rung's time over the
  // rung before (each rung doubles the input).
  std::string t;
  t += "| family | size | verdict | input KiB | floor ms | whole ms | whole/floor | decide ms | growth whole "
       "| "
       "growth decide | peak MiB | peak/input | peak - 4 x input, MiB |\n";
  t += "|---|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n";
  const auto& r = riport.eredmenyek;
  double elozo_egesz = 0, elozo_dont = 0;
  std::string elozo_csalad;
  for (const eset& e : esetek) {
    if (e.ures_program) {
      const auto u = r.find("process/ures_program");
      if (u == r.end()) continue;
      t += "| empty C++ program | " + e.meret + " | | | | " + kiir("%.3f", u->second.mp * 1e3) +
           " | | | | | " + kiir("%.1f", u->second.csucs_kb / 1024.0) + " | | |\n";
      continue;
    }
    const std::string alap = alap_nev(e);
    const double kib = static_cast<double>(e.bajt) / 1024.0;
    const std::string eleje =
        "| " + e.csalad + " | " + e.meret + " | " + itelet_nev(e.vart) + " | " + kiir("%.1f", kib) + " | ";
    if (g_allas.leallitva(e)) {
      const auto& tul = g_allas.tullepte.at(e.csalad);
      t += eleje + "not run: a whole run of " + meret_leiras(e.fajta, tul.first) + " took " +
           kiir("%.1f", tul.second) + " s, over the " + kiir("%g", g_allas.keret_mp) +
           " s budget | | | | | | | | |\n";
      continue;
    }
    const auto fl = r.find("floor/" + alap), wh = r.find("whole/" + alap), de = r.find("decide/" + alap);
    const bool tul = g_allas.tullepett(e);
    if (fl == r.end() || wh == r.end() || (de == r.end() && !tul)) continue;
    const bool folytat = e.csalad == elozo_csalad;
    t += eleje + kiir("%.3f", fl->second.mp * 1e3) + " | " + kiir("%.3f", wh->second.mp * 1e3) +
         (tul ? " (one run, over the budget)" : "") + " | " + kiir("%.2f", wh->second.mp / fl->second.mp) +
         " | " + (tul ? std::string("not run") : kiir("%.4f", de->second.mp * 1e3)) + " | " +
         (folytat ? kiir("%.2f", wh->second.mp / elozo_egesz) : std::string()) + " | " +
         (folytat && !tul ? kiir("%.2f", de->second.mp / elozo_dont) : std::string()) + " | ";
    if (tul) {
      t += "| | |\n";
    } else {
      t += kiir("%.1f", wh->second.csucs_kb / 1024.0) + " | " + kiir("%.1f", wh->second.csucs_kb / kib) +
           " | " + kiir("%.1f", (wh->second.csucs_kb - 4 * kib) / 1024.0) + " |\n";
    }
    elozo_csalad = e.csalad;
    elozo_egesz = wh->second.mp;
    elozo_dont = tul ? 0 : de->second.mp;
  }
  t += "\nLoad average (1, 5, 15 min): " + terheles_elotte + " before the run, " + terheles_utana +
       " after it.";
  if (g_allas.keret_mp > 0) t += " Time budget per rung: " + kiir("%g", g_allas.keret_mp) + " s.";
  t += "\n";
  if (tabla.empty()) {
    std::fputs(t.c_str(), stdout);
  } else {
    std::FILE* f = std::fopen(tabla.c_str(), "wb");
    if (f == nullptr || std::fputs(t.c_str(), f) < 0 || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", tabla.c_str());
      return 1;
    }
  }
  for (const std::string& h : g_allas.hibak) std::fprintf(stderr, "megorzes_bench: %s\n", h.c_str());
  return g_allas.hibak.empty() ? 0 : 1;
}
