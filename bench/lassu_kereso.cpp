// megorzes_lassu: a search for slow inputs of the preservation engine. A hill
// climb over structured inputs (sub-schemas and dependencies over numbered
// names) that mutates them to raise the engine's work per input byte, the
// work counted in elementary steps (engine/munka.h), so the measure is the
// same on every machine and under any load. From several starts it keeps the
// inputs that cost the most per byte, writes the worst ones as input files,
// and prints each with its work by kind of step.
//
//   megorzes_lassu [--mag=N] [--lepesek=N] [--masodperc=S] [--meret=BYTES]
//                  [--ki=DIR] [--hatar=R] [FILE...]
//
// --lepesek: mutations tried (default 20000; 0: no search, the work of each
// FILE as it is is printed); a FILE that starts the search is read into
// numbered names and written again with short ones; --masodperc: a time limit
// besides (default none); --meret: the largest input tried, in bytes
// (default 6000); --ki: where the worst inputs are written (default: not
// written); --hatar: exit with status 1 when the worst work per byte found
// is above R. The FILEs given are starts besides the random ones, read as the
// program reads an input. The same seed and number of mutations give the
// same search.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/munka.h"
#include "io/sor_olvaso.h"
#include "support/veletlen.h"

namespace {

using namespace megorzes;
using lista = std::vector<std::uint32_t>;

struct fugg {
  lista bal, jobb;
};

// An input as numbered names: sub-schemas, then dependencies.
struct terv {
  std::vector<lista> reszek;
  std::vector<fugg> fk;
  std::uint32_t nevek = 0;  // names 0 .. nevek-1 may occur
};

void nev_ir(std::string& ki, std::uint32_t a) {
  // Short names, so that the bytes are mostly structure: a, b, ..., z, ba, ...
  std::string s;
  do {
    s.push_back(static_cast<char>('a' + a % 26));
    a /= 26;
  } while (a != 0);
  ki.append(s.rbegin(), s.rend());
}

void lista_ir(std::string& ki, const lista& l) {
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i > 0) ki.push_back(',');
    nev_ir(ki, l[i]);
  }
}

std::string szoveg(const terv& t) {
  std::string ki;
  for (const lista& r : t.reszek) {
    lista_ir(ki, r);
    ki.push_back('\n');
  }
  ki.push_back('\n');
  for (const fugg& f : t.fk) {
    lista_ir(ki, f.bal);
    ki += "->";
    lista_ir(ki, f.jobb);
    ki.push_back('\n');
  }
  return ki;
}

bemenet beolvas(std::string_view bajtok) {
  sor_olvaso o(bajtok);
  bemenet_epito e;
  e.szakaszok(o);
  return e.kesz();
}

struct ertekeles {
  double arany = 0;  // work per byte
  munka m;
  std::size_t bajt = 0;
  bool megorzo = false;
};

ertekeles ertekel(const std::string& s) {
  ertekeles e;
  const bemenet b = beolvas(s);
  e.megorzo = fuggosegorzo(b, &e.m);
  e.bajt = s.size();
  e.arany = s.empty() ? 0 : static_cast<double>(e.m.osszes()) / static_cast<double>(s.size());
  return e;
}

// A file read back into numbered names (each distinct name a number).
terv fajlbol(const std::string& utvonal) {
  std::ifstream f(utvonal, std::ios::binary);
  const std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const bemenet b = beolvas(s);
  terv t;
  t.nevek = static_cast<std::uint32_t>(b.nevek.size());
  for (std::size_t i = 0; i < b.dekompok.size(); ++i)
    t.reszek.emplace_back(b.dekompok[i].begin(), b.dekompok[i].end());
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    t.fk.push_back({lista(b.bal(d).begin(), b.bal(d).end()), lista(b.jobb(d).begin(), b.jobb(d).end())});
  }
  return t;
}

class mutalo {
 public:
  explicit mutalo(std::uint32_t mag) : v_(mag) {}

  terv kezdo() {
    terv t;
    t.nevek = 8 + v_.alatt(24);
    for (std::uint32_t i = 2 + v_.alatt(6); i > 0; --i)
      t.reszek.push_back(veletlen_lista(t, 2 + v_.alatt(4)));
    for (std::uint32_t i = 4 + v_.alatt(12); i > 0; --i) t.fk.push_back(veletlen_fugg(t));
    return t;
  }

  // One to three random changes.
  void mutal(terv& t) {
    for (std::uint32_t db = 1 + v_.alatt(3); db > 0; --db) egy(t);
  }

 private:
  std::uint32_t nev(const terv& t) { return v_.alatt(t.nevek + 1); }
  lista veletlen_lista(const terv& t, std::uint32_t db) {
    lista l;
    for (std::uint32_t i = 0; i < db; ++i) l.push_back(nev(t));
    return l;
  }
  fugg veletlen_fugg(const terv& t) {
    return {veletlen_lista(t, 1 + v_.alatt(3)), veletlen_lista(t, 1 + v_.alatt(2))};
  }
  void ujnev(terv& t, std::uint32_t a) { t.nevek = std::max(t.nevek, a + 1); }

  void egy(terv& t) {
    const std::uint32_t k = static_cast<std::uint32_t>(t.reszek.size());
    const std::uint32_t m = static_cast<std::uint32_t>(t.fk.size());
    switch (v_.alatt(12)) {
      case 0:  // a random dependency
        t.fk.push_back(veletlen_fugg(t));
        break;
      case 1:  // a dependency inside a sub-schema
        if (k > 0) {
          const lista& r = t.reszek[v_.alatt(k)];
          fugg f;
          for (std::uint32_t i = 1 + v_.alatt(2); i > 0; --i) f.bal.push_back(v_.egy(r));
          f.jobb.push_back(v_.egy(r));
          t.fk.push_back(f);
        }
        break;
      case 2:  // a dependency that goes on from another's right side
        if (m > 0) {
          const fugg& g = t.fk[v_.alatt(m)];
          if (!g.jobb.empty()) t.fk.push_back({{v_.egy(g.jobb)}, {v_.esely(50) ? nev(t) : t.nevek}});
          ujnev(t, t.fk.back().jobb[0]);
        }
        break;
      case 3:  // drop a dependency
        if (m > 1) t.fk.erase(t.fk.begin() + v_.alatt(m));
        break;
      case 4:  // a random sub-schema
        t.reszek.push_back(veletlen_lista(t, 2 + v_.alatt(4)));
        break;
      case 5:  // a sub-schema holding a dependency's names, and another
        if (m > 0) {
          const fugg& g = t.fk[v_.alatt(m)];
          lista r = g.bal;
          r.insert(r.end(), g.jobb.begin(), g.jobb.end());
          if (v_.esely(50)) r.push_back(nev(t));
          t.reszek.push_back(r);
        }
        break;
      case 6:  // drop a sub-schema
        if (k > 1) t.reszek.erase(t.reszek.begin() + v_.alatt(k));
        break;
      case 7:  // a name more or less in a sub-schema
        if (k > 0) {
          lista& r = t.reszek[v_.alatt(k)];
          if (r.size() > 1 && v_.esely(40)) {
            r.erase(r.begin() + v_.alatt(static_cast<std::uint32_t>(r.size())));
          } else {
            r.push_back(nev(t));
          }
        }
        break;
      case 8:  // a name changed in a dependency
        if (m > 0) {
          fugg& g = t.fk[v_.alatt(m)];
          lista& oldal = v_.esely(50) || g.jobb.empty() ? g.bal : g.jobb;
          if (!oldal.empty()) oldal[v_.alatt(static_cast<std::uint32_t>(oldal.size()))] = nev(t);
        }
        break;
      case 9:  // a copy of a line
        if (v_.esely(50) && m > 0) {
          t.fk.push_back(t.fk[v_.alatt(m)]);
        } else if (k > 0) {
          t.reszek.push_back(t.reszek[v_.alatt(k)]);
        }
        break;
      default:  // a block of lines copied, some of its names shared, the others fresh
        tobbszoroz(t);
        break;
    }
  }

  // The lines that name a few chosen names, copied with each name either kept
  // or replaced by a fresh one: repeated structure (fans, hubs, chains of
  // equal steps) grows from one instance.
  void tobbszoroz(terv& t) {
    std::vector<std::uint32_t> uj(t.nevek + 1, kNincs);
    std::vector<char> valasztott(t.nevek + 1, 0);
    for (std::uint32_t i = 1 + v_.alatt(3); i > 0; --i) valasztott[nev(t)] = 1;
    auto atir = [&](const lista& l, lista& ki) {
      bool erint = false;
      for (std::uint32_t a : l) erint = erint || valasztott[a] != 0;
      if (!erint) return false;
      ki.clear();
      for (std::uint32_t a : l) {
        if (uj[a] == kNincs) uj[a] = v_.esely(50) ? a : t.nevek++;
        ki.push_back(uj[a]);
      }
      return true;
    };
    const std::size_t k = t.reszek.size(), m = t.fk.size();
    lista l;
    for (std::size_t i = 0; i < k; ++i) {
      if (atir(t.reszek[i], l)) t.reszek.push_back(l);
    }
    for (std::size_t i = 0; i < m; ++i) {
      fugg f;
      const bool b = atir(t.fk[i].bal, f.bal);
      const bool j = b && atir(t.fk[i].jobb, f.jobb);
      if (b && !j) f.jobb = t.fk[i].jobb;
      if (b) t.fk.push_back(f);
    }
  }

  teszt::veletlen v_;
};

struct jelolt {
  terv t;
  std::string s;
  ertekeles e;
};

void kiir(const char* cim, const jelolt& j) {
  const munka& m = j.e.m;
  std::printf(
      "%s: %.1f steps per byte (%llu steps, %zu bytes, %zu sub-schemas, %zu dependencies, %s)\n"
      "  names joining Z %llu, watched sets %llu, closure nodes %llu, fired %llu, closings %llu, sub-schema "
      "names %llu, memory probes %llu, queued %llu, quick-answer tests %llu\n",
      cim, j.e.arany, static_cast<unsigned long long>(m.osszes()), j.e.bajt, j.t.reszek.size(), j.t.fk.size(),
      j.e.megorzo ? "preserving" : "not preserving", static_cast<unsigned long long>(m.z_tagok),
      static_cast<unsigned long long>(m.figyelesek), static_cast<unsigned long long>(m.csucsok),
      static_cast<unsigned long long>(m.tuzelesek), static_cast<unsigned long long>(m.lezarasok),
      static_cast<unsigned long long>(m.resz_nevek), static_cast<unsigned long long>(m.emlek),
      static_cast<unsigned long long>(m.sorba), static_cast<unsigned long long>(m.elozetes));
}

bool kapcsolo(const char* arg, const char* nev, std::string& ertek) {
  const std::size_t n = std::strlen(nev);
  if (std::strncmp(arg, nev, n) != 0 || arg[n] != '=') return false;
  ertek = arg + n + 1;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::uint32_t mag = 1;
  std::size_t lepesek = 20000, meret = 6000;
  double masodperc = 0, hatar = 0;
  std::string ki_dir;
  std::vector<std::string> fajlok;
  for (int i = 1; i < argc; ++i) {
    std::string e;
    if (kapcsolo(argv[i], "--mag", e)) {
      mag = static_cast<std::uint32_t>(std::strtoul(e.c_str(), nullptr, 10));
    } else if (kapcsolo(argv[i], "--lepesek", e)) {
      lepesek = std::strtoull(e.c_str(), nullptr, 10);
    } else if (kapcsolo(argv[i], "--masodperc", e)) {
      masodperc = std::strtod(e.c_str(), nullptr);
    } else if (kapcsolo(argv[i], "--meret", e)) {
      meret = std::strtoull(e.c_str(), nullptr, 10);
    } else if (kapcsolo(argv[i], "--ki", e)) {
      ki_dir = e;
    } else if (kapcsolo(argv[i], "--hatar", e)) {
      hatar = std::strtod(e.c_str(), nullptr);
    } else if (argv[i][0] == '-') {
      std::fprintf(stderr,
                   "usage: megorzes_lassu [--mag=N] [--lepesek=N] [--masodperc=S] [--meret=BYTES] [--ki=DIR] "
                   "[--hatar=R] [FILE...]\n");
      return 2;
    } else {
      fajlok.emplace_back(argv[i]);
    }
  }

  if (lepesek == 0) {
    // No search: the work of each file given, as it is.
    for (const std::string& f : fajlok) {
      std::ifstream be(f, std::ios::binary);
      jelolt j{
          fajlbol(f), std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>()), {}};
      j.e = ertekel(j.s);
      kiir(f.c_str(), j);
    }
    return 0;
  }
  mutalo mut(mag);
  teszt::veletlen v(mag ^ 0x5bd1e995U);
  // A population of climbers: each takes a mutation when it costs at least
  // as much per byte; one that has not risen for a while starts again from
  // the best input found so far or from a new random one.
  constexpr std::size_t kMaszok = 8;
  constexpr std::size_t kTurelem = 400;
  std::vector<jelolt> maszok;
  std::vector<std::size_t> allo(kMaszok, 0);
  for (const std::string& f : fajlok) {
    jelolt j{fajlbol(f), {}, {}};
    j.s = szoveg(j.t);
    j.e = ertekel(j.s);
    maszok.push_back(std::move(j));
  }
  while (maszok.size() < kMaszok) {
    jelolt j{mut.kezdo(), {}, {}};
    j.s = szoveg(j.t);
    j.e = ertekel(j.s);
    maszok.push_back(std::move(j));
  }
  jelolt legjobb = maszok.front();
  for (const jelolt& j : maszok) {
    if (j.e.arany > legjobb.e.arany) legjobb = j;
  }
  const auto kezd = std::chrono::steady_clock::now();
  std::size_t lepes = 0;
  for (; lepes < lepesek; ++lepes) {
    if (masodperc > 0 && (lepes & 63) == 0 &&
        std::chrono::duration<double>(std::chrono::steady_clock::now() - kezd).count() > masodperc)
      break;
    const std::size_t i = lepes % maszok.size();
    jelolt uj{maszok[i].t, {}, {}};
    mut.mutal(uj.t);
    uj.s = szoveg(uj.t);
    if (uj.s.size() > meret) continue;
    uj.e = ertekel(uj.s);
    if (uj.e.arany >= maszok[i].e.arany) {
      if (uj.e.arany > maszok[i].e.arany) allo[i] = 0;
      maszok[i] = std::move(uj);
      if (maszok[i].e.arany > legjobb.e.arany) legjobb = maszok[i];
    } else if (++allo[i] > kTurelem) {
      allo[i] = 0;
      maszok[i] = v.esely(50) ? legjobb : jelolt{mut.kezdo(), {}, {}};
      maszok[i].s = szoveg(maszok[i].t);
      maszok[i].e = ertekel(maszok[i].s);
    }
  }
  std::sort(maszok.begin(), maszok.end(),
            [](const jelolt& a, const jelolt& b) { return a.e.arany > b.e.arany; });
  std::printf("%zu mutations tried, seed %u, inputs up to %zu bytes\n", lepes, mag, meret);
  kiir("worst", legjobb);
  if (!ki_dir.empty()) {
    const std::string utvonal = ki_dir + "/lassu-" + std::to_string(mag) + ".txt";
    std::ofstream f(utvonal, std::ios::binary);
    f << legjobb.s;
    if (!f.flush()) {
      std::fprintf(stderr, "cannot write %s\n", utvonal.c_str());
      return 1;
    }
    std::printf("written to %s\n", utvonal.c_str());
  }
  if (hatar > 0 && legjobb.e.arany > hatar) {
    std::printf("slow input: %.1f steps per byte, above the bound of %.1f\n", legjobb.e.arany, hatar);
    return 1;
  }
  return 0;
}
