// terv_bench: the design facts (tervezes/terv.h) on every family and rung of
// the benchmark generator, in this process: the analysis the report makes
// anyway (verdicts and the lossless-join test), the repair alone (what the
// report adds without its design section), all the design facts within the
// quick budgets (the JSON report without --design) and within the full ones
// (with --design), the same with the steps behind them (--lepesek), with
// what each part could finish within its budget. Every repair and synthesis
// must come out preserving and lossless by the engine's and the chase's own
// check; otherwise the driver says so on stderr and exits with status 1.
//
// Own options (the rest go to Google Benchmark):
//   --csalad=NAME[,NAME...]  families to run (default: all)
//   --fok=MIN:MAX            rungs to run (default: each family's whole ladder)
//   --mag=N                  generator seed (default 1)
//   --tabla=FILE             write the table there instead of stdout
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "generator.h"
#include "io/sor_olvaso.h"
#include "report/elemzes.h"
#include "tervezes/terv.h"

namespace {

using namespace megorzes;
using namespace megorzes::bench;

// One rung of one family, prepared in main before any timing so that all five benchmarks of the
// rung share the same parsed input and known verdicts. Once `it.hianyzo` points at this object's
// own `hianyzo`, the object must stay where it is: a copy or a move would leave the pointer aimed
// at the old place.
struct eset {
  std::string csalad;
  int fok = 0;
  std::string meret;
  bemenet b;
  std::vector<id_halmaz> hianyzo;
  ismert_itelet it;
  terv teljes;  // the last result with the full budgets, for the table
};

// Filled by ellenoriz while the benchmarks run and read by main at the end, where one entry is
// enough for exit status 1. Google Benchmark may call a benchmark function several times, so the
// same message can appear more than once.
std::vector<std::string> g_hibak;

// Family and rung, such as "x/3". Registration and the table's lookups both build their names from
// it, so the two must keep the same form.
std::string nev(const eset& e) { return e.csalad + "/" + std::to_string(e.fok); }

// Judges only what a run claims to have finished: a part that was not needed, not made or not
// decided within its budget adds no message.
void ellenoriz(const eset& e, const terv& t, const char* fajta) {
  const javitas& j = t.javitasa;
  if (j.kell && (!j.megorzo || !j.veszteseg_mentes)) {
    g_hibak.push_back(std::string(fajta) + "/" + nev(e) + ": the repair is not preserving and lossless");
  }
  if (t.szintetizalva && (!t.szintezise.megorzo || !t.szintezise.veszteseg_mentes)) {
    g_hibak.push_back(std::string(fajta) + "/" + nev(e) + ": the synthesis is not preserving and lossless");
  }
  // Losslessness counts here only when the check itself was carried out.
  if (t.tervezve && t.bcnf.ellenorizve && !t.bcnf.veszteseg_mentes) {
    g_hibak.push_back(std::string(fajta) + "/" + nev(e) + ": the BCNF decomposition is lossy");
  }
  const bcnf_megorzo& m = t.bcnf_megorzese;
  if (t.tervezve && m.v == bcnf_megorzo::valasz::van && (!m.megorzo || !m.veszteseg_mentes)) {
    g_hibak.push_back(std::string(fajta) + "/" + nev(e) + ": the preserving BCNF decomposition is not");
  }
}

void elemzes_meres(benchmark::State& st, eset* e) {
  for (auto _ : st) {
    elemzes a = elemez(e->b, false);
    benchmark::DoNotOptimize(a);
  }
}

// Times tervez on verdicts worked out beforehand, so the cost of the analysis is not in these
// figures. The result lives outside the loop because the last one is still needed after it.
void terv_meres(benchmark::State& st, eset* e, const char* fajta, const terv_beallitas& beallitas) {
  terv t;
  for (auto _ : st) {
    t = tervez(e->b, e->it, beallitas);
    benchmark::DoNotOptimize(t);
  }
  // The timer stops when the loop ends, so this check costs the measurement nothing.
  ellenoriz(*e, t, fajta);
  // Must follow the check, since it moves the result away. The "steps" runs have another label, so
  // they do not replace the result the table describes.
  if (std::strcmp(fajta, "design") == 0) e->teljes = std::move(t);
}

// Prints to the console as usual and also keeps, for each benchmark name, the smallest CPU time
// per iteration in seconds.
class gyujto : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& r : runs) {
      // Aggregates such as a mean or a median over repetitions are not measurements of their own,
      // and a failed run has no usable time.
      if (r.run_type != Run::RT_Iteration || r.error_occurred) continue;
      // The adjusted time is in the run's own unit and the multiplier is units per second: 5 ms
      // gives 5 / 1000 = 0.005 s.
      const double mp = r.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
      // emplace leaves an existing entry alone, so the next line compares old and new: 0.005
      // followed by 0.004 leaves 0.004.
      const auto uj = ido.emplace(r.benchmark_name(), mp);
      uj.first->second = std::min(uj.first->second, mp);
    }
    ConsoleReporter::ReportRuns(runs);
  }
  std::map<std::string, double> ido;
};

// `forma` must take exactly one double; text beyond 63 characters is cut off.
std::string kiir(const char* forma, double x) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, forma, x);
  return puffer;
}

// `n` includes the "=", so the value is whatever follows it, possibly nothing. Without a match
// `ertek` keeps its value, and a repeated option overwrites the earlier one.
bool elotag(const char* arg, const char* n, std::string& ertek) {
  const std::size_t h = std::strlen(n);
  if (std::strncmp(arg, n, h) != 0) return false;
  ertek = arg + h;
  return true;
}

// What the design facts came to, in a few words per part.
std::string osszegzes(const terv& t) {
  // The text fills the last five columns of the table, so it must hold exactly four " | "
  // separators, whichever branches are taken.
  std::string s;
  s += t.fedese.minimalis ? std::to_string(t.fedese.fuggosegek.size()) + " left sides"
                          : std::string("budget: not minimal");
  s += " | ";
  s += std::to_string(t.kulcsok.kulcsok.size()) + (t.kulcsok.teljes ? " (all)" : " (more may exist)");
  s += " | ";
  std::size_t eldontve = 0;
  std::size_t szeles = 0;
  // Counts the decided forms and, apart from them, those left open for width: "3 of 5 (1 too
  // wide)" leaves one more undecided for another reason.
  for (const nf_eredmeny& n : t.normalformak) {
    eldontve += n.forma != normalforma::nincs_eldontve ? 1 : 0;
    szeles += n.eldontetlen == nf_eredmeny::miert::szeles ? 1 : 0;
  }
  s += std::to_string(eldontve) + " of " + std::to_string(t.normalformak.size());
  if (szeles > 0) s += " (" + std::to_string(szeles) + " too wide)";
  s += " | ";
  if (t.szintetizalva) {
    s += std::to_string(t.szintezise.reszek.size()) +
         (t.szintezise.harmadik_nf ? " (3NF)" : " (key not sure)");
  } else {
    s += "not made: no minimal cover";
  }
  s += " | " + std::to_string(t.bcnf.reszek.size()) + (t.bcnf.teljes ? " (all BCNF)" : " (not finished)");
  if (t.bcnf.elveszett.kesz) s += ", loses " + std::to_string(t.bcnf.elveszett.fuggosegek.size());
  // With neither a yes nor a no, the cell says nothing about a preserving decomposition.
  s += t.bcnf_megorzese.v == bcnf_megorzo::valasz::van     ? "; preserving one: yes"
       : t.bcnf_megorzese.v == bcnf_megorzo::valasz::nincs ? "; preserving one: no"
                                                           : "";
  return s;
}

// Gives, for example, "+2 (one a key)"; the weaker word "superkey" stands when `kulcs_kesz` is
// false.
std::string javitas_szoveg(const javitas& j) {
  if (!j.kell) return "none needed";
  std::string s = "+" + std::to_string(j.hozzaadott.size());
  if (j.kulcs_resz) s += j.kulcs_kesz ? " (one a key)" : " (one a superkey)";
  return s;
}

}  // namespace

int main(int argc, char** argv) {
  // Google Benchmark expects the program name first, then its own options.
  std::vector<char*> tovabb{argv[0]};
  std::string csaladok, fokok, mag_s = "1", tabla;
  for (int i = 1; i < argc; ++i) {
    if (!elotag(argv[i], "--csalad=", csaladok) && !elotag(argv[i], "--fok=", fokok) &&
        !elotag(argv[i], "--mag=", mag_s) && !elotag(argv[i], "--tabla=", tabla)) {
      tovabb.push_back(argv[i]);
    }
  }
  // Both numbers are required: "2:4" is accepted, "3" alone ends with status 2. The upper default
  // is only a ceiling, as the ladder's length also bounds the loop below.
  int also = 0, felso = 99;
  if (!fokok.empty() && std::sscanf(fokok.c_str(), "%d:%d", &also, &felso) != 2) {
    std::fprintf(stderr, "--fok wants MIN:MAX\n");
    return 2;
  }
  const auto mag = static_cast<std::uint32_t>(std::strtoul(mag_s.c_str(), nullptr, 10));

  std::vector<eset> esetek;
  esetek.reserve(128);
  for (int ci = 0; ci < kCsaladSzam; ++ci) {
    const csalad c = csalad_sorszam(ci);
    const std::string cn(csalad_nev(c));
    // Commas around both the list and the name make only whole names match: ",ab," is not found in
    // ",abc,".
    if (!csaladok.empty() && ("," + csaladok + ",").find("," + cn + ",") == std::string::npos) continue;
    for (int fok = std::max(also, 0); fok < letra_hossz(c) && fok <= felso; ++fok) {
      eset e;
      e.csalad = cn;
      e.fok = fok;
      e.meret = meret_leiras(c, fok);
      const std::string s = general(c, fok, mag);
      sor_olvaso olvaso(s);
      bemenet_epito ep;
      ep.szakaszok(olvaso);
      e.b = ep.kesz();
      // Runs once per rung, outside the timings, to supply the verdicts tervez takes as input.
      // `megorzott` and `hianyzo` get one entry per dependency in the same order, so their indexes
      // agree.
      const elemzes a = elemez(e.b, false);
      for (const fugg_eredmeny& f : a.fuggosegek) {
        e.it.megorzott.push_back(f.megorzott ? 1 : 0);
        e.hianyzo.push_back(f.hianyzo);
      }
      e.it.veszteseg_mentes = a.veszteseg_mentes;
      esetek.push_back(std::move(e));
    }
  }
  for (eset& e : esetek) {
    e.it.hianyzo = &e.hianyzo;  // set once the vector no longer moves
    // The lambdas keep this pointer until the benchmarks run, so `esetek` must not grow, shrink or
    // go away before then.
    eset* p = &e;
    benchmark::RegisterBenchmark(("report/" + nev(e)).c_str(), [p](benchmark::State& st) {
      elemzes_meres(st, p);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("repair/" + nev(e)).c_str(), [p](benchmark::State& st) {
      terv_meres(st, p, "repair", terv_beallitas::csak_javitas());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("quick/" + nev(e)).c_str(), [p](benchmark::State& st) {
      terv_meres(st, p, "quick", terv_beallitas::gyors());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("design/" + nev(e)).c_str(), [p](benchmark::State& st) {
      terv_meres(st, p, "design", terv_beallitas());
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(("steps/" + nev(e)).c_str(), [p](benchmark::State& st) {
      terv_beallitas t;
      t.lepesek = true;
      terv_meres(st, p, "steps", t);
    })->Unit(benchmark::kMillisecond);
  }
  int tovabb_db = static_cast<int>(tovabb.size());
  benchmark::Initialize(&tovabb_db, tovabb.data());
  gyujto riport;
  // The timings, the `teljes` results and the failure messages all come into being here, so the
  // table can only be built afterwards.
  benchmark::RunSpecifiedBenchmarks(&riport);
  benchmark::Shutdown();

  std::string t =
      "| family | size | ids | report analysis ms | repair alone ms | design, quick budgets ms | design, "
      "full "
      "budgets ms | design with its steps, full budgets ms | repair | cover | keys | normal forms decided | "
      "synthesis | BCNF |\n"
      "|---|---|---:|---:|---:|---:|---:|---:|---|---|---|---|---|---|\n";
  for (const eset& e : esetek) {
    const auto a = riport.ido.find("report/" + nev(e));
    const auto j = riport.ido.find("repair/" + nev(e));
    const auto q = riport.ido.find("quick/" + nev(e));
    const auto d = riport.ido.find("design/" + nev(e));
    const auto l = riport.ido.find("steps/" + nev(e));
    // A benchmark filter can leave some of the five out; such a rung gets no row, which also keeps
    // an unfilled `teljes` out of the table.
    if (a == riport.ido.end() || j == riport.ido.end() || q == riport.ido.end() || d == riport.ido.end() ||
        l == riport.ido.end())
      continue;
    const std::size_t idk = e.b.dekompok.osszes() + e.b.fuggosegek.osszes();
    // Seconds back to milliseconds: 0.0125 is printed as 12.50.
    t += "| " + e.csalad + " | " + e.meret + " | " + std::to_string(idk) + " | " +
         kiir("%.2f", a->second * 1e3) + " | " + kiir("%.2f", j->second * 1e3) + " | " +
         kiir("%.2f", q->second * 1e3) + " | " + kiir("%.2f", d->second * 1e3) + " | " +
         kiir("%.2f", l->second * 1e3) + " | " + javitas_szoveg(e.teljes.javitasa) + " | " +
         osszegzes(e.teljes) + " |\n";
  }
  if (tabla.empty()) {
    std::fputs(t.c_str(), stdout);
  } else {
    std::FILE* f = std::fopen(tabla.c_str(), "wb");
    // The order matters: the file is written only if it opened. fclose is tested too, because
    // buffered output may fail only when it is flushed.
    if (f == nullptr || std::fputs(t.c_str(), f) < 0 || std::fclose(f) != 0) {
      std::fprintf(stderr, "cannot write %s\n", tabla.c_str());
      return 1;
    }
  }
  // Goes to stderr, so a table written to stdout stays free of messages.
  for (const std::string& h : g_hibak) std::fprintf(stderr, "terv_bench: %s\n", h.c_str());
  return g_hibak.empty() ? 0 : 1;
}
