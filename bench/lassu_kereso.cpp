// megorzes_lassu: a search for slow inputs of the preservation engine, by
// the engine's work counted in elementary steps (engine/munka.h), so the
// measure is the same on every machine and under any load. Two searches:
//
// - a hill climb over small inputs (sub-schemas and dependencies over
//   numbered names) that mutates them to raise the steps per input byte;
//   from several starts it keeps the inputs that cost the most per byte,
//   writes the worst as an input file and prints it with its steps by kind;
// - with --novekedes, a hill climb over templates of repeated structure
//   (chains, rings, fans, hubs, near-equal sub-schemas: see "The growth
//   search" below), each grown by doubling its number of copies, that
//   mutates them to raise the growth of the steps per doubling of the
//   input, under the default tuning and under tunings that fill the stores
//   of remembered closures within a few kilobytes and spend the budgets
//   early; it prints, for each tuning, the worst template found, made
//   smaller, with its steps against those with every shortcut off, and
//   writes its input at the largest size measured.
//
//   megorzes_lassu [--novekedes] [--mag=N] [--lepesek=N] [--masodperc=S]
//                  [--meret=BYTES] [--ki=DIR] [--hatar=R] [--sima] [FILE...]
//
// --lepesek: mutations tried (default 20000; 0: no search, the work of each
// FILE as it is is printed, with --sima also the steps with nothing
// remembered and with every shortcut off); a FILE that starts the first
// search is read into numbered names and written again with short ones;
// --masodperc: a time limit besides (default none; CPU seconds with
// --novekedes); --meret: the largest input tried, in bytes (default 6000;
// 24000 with --novekedes); --ki: where the worst inputs are written
// (default: not written); --hatar: exit with status 1 when the worst work
// per byte found is above R (the first search). The same seed and number of
// mutations give the same search.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/hangolas.h"
#include "engine/megorzes_vizsgalo.h"
#include "engine/munka.h"
#include "engine/tesztelesi_sorrend.h"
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
      "names %llu, memory probes %llu, queued %llu, quick-answer tests %llu, index probes %llu\n",
      cim, j.e.arany, static_cast<unsigned long long>(m.osszes()), j.e.bajt, j.t.reszek.size(), j.t.fk.size(),
      j.e.megorzo ? "preserving" : "not preserving", static_cast<unsigned long long>(m.z_tagok),
      static_cast<unsigned long long>(m.figyelesek), static_cast<unsigned long long>(m.csucsok),
      static_cast<unsigned long long>(m.tuzelesek), static_cast<unsigned long long>(m.lezarasok),
      static_cast<unsigned long long>(m.resz_nevek), static_cast<unsigned long long>(m.emlek),
      static_cast<unsigned long long>(m.sorba), static_cast<unsigned long long>(m.elozetes),
      static_cast<unsigned long long>(m.index));
}

// ---------------------------------------------------------------------------
// The growth search: templates of repeated structure, each grown by doubling.
//
// A template is a few lines; a line is a sub-schema or a dependency, written
// once or once per copy i = 0 .. n-1. Each name of a line is a name of its
// own (the same in every copy), or one of a family of numbered names f0, f1,
// ...: the copy's own (f(i+k)), the first (f0), the last (fn), the next
// around a ring (f((i+1) mod n)), or all n of them in one line. Chains, rings,
// fans, hubs and near-equal sub-schemas are all templates; the search mutates
// them and scores how the engine's steps grow when n doubles, under the
// default tuning and under tunings that fill the stores early, so that paths
// that only a full store takes are reached by small inputs.

enum class nev_fajta : std::uint8_t { sajat_nev, masolate, elso, utolso, gyuru, mind };

struct nev_minta {
  nev_fajta fajta = nev_fajta::masolate;
  std::uint8_t csalad = 0;   // the family (or the name of its own)
  std::uint8_t eltolas = 0;  // masolate: f(i + eltolas)
};

struct sor_minta {
  bool fugg = false;          // a dependency (bal -> jobb), else a sub-schema (bal)
  bool masolatonkent = true;  // once per copy, else once
  std::vector<nev_minta> bal, jobb;
};

struct sablon {
  std::vector<sor_minta> sorok;
};

constexpr std::uint8_t kSablonCsaladok = 6;

void minta_ir(std::string& ki, const nev_minta& m, std::size_t i, std::size_t n) {
  const char betu = static_cast<char>('a' + m.csalad);
  switch (m.fajta) {
    case nev_fajta::sajat_nev:
      ki.push_back('k');
      ki.push_back(betu);
      return;
    case nev_fajta::masolate:
      ki.push_back(betu);
      ki += std::to_string(i + m.eltolas);
      return;
    case nev_fajta::elso:
      ki.push_back(betu);
      ki.push_back('0');
      return;
    case nev_fajta::utolso:
      ki.push_back(betu);
      ki += std::to_string(n);
      return;
    case nev_fajta::gyuru:
      ki.push_back(betu);
      ki += std::to_string((i + 1) % n);
      return;
    case nev_fajta::mind:
      for (std::size_t j = 0; j < n; ++j) {
        if (j > 0) ki.push_back(',');
        ki.push_back(betu);
        ki += std::to_string(j);
      }
      return;
  }
}

void mintak_ir(std::string& ki, const std::vector<nev_minta>& l, std::size_t i, std::size_t n) {
  for (std::size_t k = 0; k < l.size(); ++k) {
    if (k > 0) ki.push_back(',');
    minta_ir(ki, l[k], i, n);
  }
}

// The input of template t with n copies: its sub-schemas in template order,
// an empty line, then its dependencies.
std::string kifejt(const sablon& t, std::size_t n) {
  std::string ki;
  for (int fugg = 0; fugg < 2; ++fugg) {
    if (fugg == 1) ki.push_back('\n');
    for (const sor_minta& s : t.sorok) {
      if (s.fugg != (fugg == 1)) continue;
      const std::size_t db = s.masolatonkent ? n : 1;
      for (std::size_t i = 0; i < db; ++i) {
        mintak_ir(ki, s.bal, i, n);
        if (s.fugg) {
          ki += "->";
          mintak_ir(ki, s.jobb, i, n);
        }
        ki.push_back('\n');
      }
    }
  }
  return ki;
}

// A name as the description shows it; in a line written once, i is 0.
std::string minta_leiras(const nev_minta& m, bool masolatonkent) {
  std::string f(1, static_cast<char>('a' + m.csalad));
  switch (m.fajta) {
    case nev_fajta::sajat_nev:
      return "k" + f;
    case nev_fajta::masolate:
      if (!masolatonkent) return f + "[" + std::to_string(m.eltolas) + "]";
      return m.eltolas == 0 ? f + "[i]" : f + "[i+" + std::to_string(m.eltolas) + "]";
    case nev_fajta::elso:
      return f + "[0]";
    case nev_fajta::utolso:
      return f + "[n]";
    case nev_fajta::gyuru:
      return masolatonkent ? f + "[i+1 mod n]" : f + "[1]";
    case nev_fajta::mind:
      return f + "[*]";
  }
  return f;
}

// The template in one line per template line, e.g. "each i: a[i],b[i]->a[i+1]".
std::string leiras(const sablon& t) {
  std::string ki;
  for (const sor_minta& s : t.sorok) {
    ki += s.masolatonkent ? "  each i: " : "  once:   ";
    if (!s.fugg) ki += '{';
    for (std::size_t k = 0; k < s.bal.size(); ++k)
      ki += (k > 0 ? "," : "") + minta_leiras(s.bal[k], s.masolatonkent);
    if (s.fugg) {
      ki += "->";
      for (std::size_t k = 0; k < s.jobb.size(); ++k)
        ki += (k > 0 ? "," : "") + minta_leiras(s.jobb[k], s.masolatonkent);
    } else {
      ki += '}';
    }
    ki += '\n';
  }
  return ki;
}

// The verdict as the program reaches it (engine/fuggosegorzo.cpp: the cheap
// negative answers first, then the fixpoints in the engine's order, in
// batches where it offers them), under tuning h, with the engine's steps.
bool dont_hangolassal(const bemenet& b, const hangolas& h, munka& m) {
  megorzes_vizsgalo v(b, h);
  bool igen = true;
  std::vector<std::uint32_t> fixponttal;
  for (std::size_t d = 0; d < b.fugg_szam() && igen; ++d) {
    const elozetes e = v.elozetes_itelet(d);
    if (e == elozetes::nem_megorzott) igen = false;
    if (e == elozetes::fixpont_kell) fixponttal.push_back(static_cast<std::uint32_t>(d));
  }
  if (igen) {
    const std::vector<std::uint32_t> sorrend = tesztelesi_sorrend(b, std::move(fixponttal));
    for (std::size_t i = 0; i < sorrend.size() && igen;) {
      const std::size_t vege = i + std::max<std::size_t>(1, v.elore(&sorrend[i], sorrend.size() - i));
      for (; i < vege && igen; ++i) igen = v.megorzi(sorrend[i]);
    }
  }
  m = v.munkaja();
  return igen;
}

// The tunings the growth search measures under: the program's, and two that
// reach the paths of full stores and spent budgets on small inputs.
struct nevezett_hangolas {
  const char* nev;
  hangolas h;
};

std::vector<nevezett_hangolas> hangolasok() {
  std::vector<nevezett_hangolas> ki;
  ki.push_back({"default", hangolas()});
  hangolas teli;  // stores of a few kilobytes: full after a few dozen entries
  teli.tar_keret = 4096;
  teli.tanult_keret = 4096;
  ki.push_back({"full stores", teli});
  hangolas minden = teli;  // every closing remembered, the closure of X early, quick answers scarce
  minden.tarolasi_kuszob = 1;
  minden.lezarasok_x_elott = 1;
  minden.elozetes = 1;
  ki.push_back({"store everything, tiny budgets", minden});
  return ki;
}

// One template measured: for each tuning, the steps on the ladder n, 2n, ...
// and the growth per doubling of the bytes of the steps plus the bytes (the
// reading) on its top two rungs.
struct novekedes {
  double pont = 0;              // the largest growth over the tunings
  std::size_t legrosszabb = 0;  // the tuning that gave it
  std::vector<double> hangolasonkent;
  std::size_t n = 0, bajt = 0;  // the top rung
  std::uint64_t lepes = 0;      // its steps under the default tuning
  double arany = 0;             // those steps per byte
};

double dupla_novekedes(std::uint64_t s1, std::size_t b1, std::uint64_t s2, std::size_t b2) {
  if (s1 == 0 || s2 == 0 || b2 <= b1) return 0;
  return std::pow(2.0, std::log2(static_cast<double>(s2) / static_cast<double>(s1)) /
                           std::log2(static_cast<double>(b2) / static_cast<double>(b1)));
}

// The ladder starts at the first n whose input has at least kLetraAlja bytes
// (smaller ones are mostly fixed costs) and stops below meret bytes, or once
// a rung took more than kLetraLepes steps (the next may take four times or
// more as many: its growth is already plain).
constexpr std::size_t kLetraAlja = 600;
constexpr std::uint64_t kLetraLepes = 500'000;

novekedes meres_sablon(const sablon& t, std::size_t meret, const std::vector<nevezett_hangolas>& hk) {
  novekedes e;
  std::size_t n = 2;
  while (n < (std::size_t{1} << 20) && kifejt(t, n).size() < kLetraAlja) n *= 2;
  std::vector<std::pair<std::size_t, std::string>> letra;
  for (; n < (std::size_t{1} << 20); n *= 2) {
    std::string s = kifejt(t, n);
    if (s.size() > meret) break;
    letra.emplace_back(n, std::move(s));
  }
  if (letra.size() < 2) return e;
  e.hangolasonkent.assign(hk.size(), 0);
  for (std::size_t h = 0; h < hk.size(); ++h) {
    std::uint64_t elozo = 0;
    std::size_t elozo_bajt = 0;
    for (std::size_t f = 0; f < letra.size(); ++f) {
      munka m;
      dont_hangolassal(beolvas(letra[f].second), hk[h].h, m);
      const std::uint64_t s = m.osszes();
      // The growth of the work with its reading (a step per byte), so that
      // a few steps on many bytes show no growth.
      const std::size_t bajt = letra[f].second.size();
      if (f > 0) e.hangolasonkent[h] = dupla_novekedes(elozo + elozo_bajt, elozo_bajt, s + bajt, bajt);
      if (h == 0 && (f + 1 == letra.size() || s > kLetraLepes)) {
        e.n = letra[f].first;
        e.bajt = letra[f].second.size();
        e.lepes = s;
        e.arany = static_cast<double>(s) / static_cast<double>(e.bajt);
      }
      elozo = s;
      elozo_bajt = letra[f].second.size();
      if (s > kLetraLepes) break;
    }
    if (e.hangolasonkent[h] > e.pont) {
      e.pont = e.hangolasonkent[h];
      e.legrosszabb = h;
    }
  }
  return e;
}

class sablon_mutalo {
 public:
  explicit sablon_mutalo(std::uint32_t mag) : v_(mag) {}

  sablon kezdo() {
    sablon t;
    for (std::uint32_t i = 2 + v_.alatt(4); i > 0; --i) t.sorok.push_back(veletlen_sor());
    return t;
  }

  // One to three random changes; a template keeps at most kSorok lines and
  // a line at most kNevek names, so that what the search finds stays readable.
  void mutal(sablon& t) {
    for (std::uint32_t db = 1 + v_.alatt(3); db > 0; --db) egy(t);
    if (t.sorok.empty()) t.sorok.push_back(veletlen_sor());
    while (t.sorok.size() > kSorok)
      t.sorok.erase(t.sorok.begin() + v_.alatt(static_cast<std::uint32_t>(t.sorok.size())));
    for (sor_minta& s : t.sorok) {
      if (s.bal.size() > kNevek) s.bal.resize(kNevek);
      if (s.jobb.size() > kNevek) s.jobb.resize(kNevek);
    }
  }

  static constexpr std::size_t kSorok = 16;
  static constexpr std::size_t kNevek = 6;

 private:
  nev_minta veletlen_nev() {
    nev_minta m;
    m.csalad = static_cast<std::uint8_t>(v_.alatt(kSablonCsaladok));
    const std::uint32_t r = v_.alatt(100);
    if (r < 50) {
      m.fajta = nev_fajta::masolate;
      m.eltolas = static_cast<std::uint8_t>(v_.esely(60) ? 0 : 1);
    } else if (r < 70) {
      m.fajta = nev_fajta::sajat_nev;
    } else if (r < 80) {
      m.fajta = nev_fajta::elso;
    } else if (r < 88) {
      m.fajta = nev_fajta::utolso;
    } else if (r < 95) {
      m.fajta = nev_fajta::gyuru;
    } else {
      m.fajta = nev_fajta::mind;
    }
    return m;
  }
  std::vector<nev_minta> nevek(std::uint32_t db) {
    std::vector<nev_minta> l;
    for (std::uint32_t i = 0; i < db; ++i) l.push_back(veletlen_nev());
    return l;
  }
  sor_minta veletlen_sor() {
    sor_minta s;
    s.fugg = v_.esely(50);
    s.masolatonkent = v_.esely(75);
    s.bal = nevek(s.fugg ? 1 + v_.alatt(2) : 2 + v_.alatt(2));
    if (s.fugg) s.jobb = nevek(1);
    return s;
  }
  // A name of the template's lines, or a random one.
  nev_minta meglevo(const sablon& t) {
    if (t.sorok.empty() || v_.esely(20)) return veletlen_nev();
    const sor_minta& s = t.sorok[v_.alatt(static_cast<std::uint32_t>(t.sorok.size()))];
    const std::vector<nev_minta>& l = s.fugg && v_.esely(50) ? s.jobb : s.bal;
    return l.empty() ? veletlen_nev() : v_.egy(l);
  }
  static nev_minta kovetkezo(nev_minta m) {
    // The name one step on: f[i] -> f[i+1]; others stay.
    if (m.fajta == nev_fajta::masolate && m.eltolas < 2) ++m.eltolas;
    return m;
  }

  void egy(sablon& t) {
    const std::uint32_t k = static_cast<std::uint32_t>(t.sorok.size());
    sor_minta* s = k == 0 ? nullptr : &t.sorok[v_.alatt(k)];
    switch (v_.alatt(12)) {
      case 0:  // a random line
        t.sorok.push_back(veletlen_sor());
        break;
      case 1:  // drop a line
        if (k > 1) t.sorok.erase(t.sorok.begin() + v_.alatt(k));
        break;
      case 2: {  // a name changed
        if (s == nullptr) break;
        std::vector<nev_minta>& l = s->fugg && v_.esely(50) ? s->jobb : s->bal;
        if (!l.empty())
          l[v_.alatt(static_cast<std::uint32_t>(l.size()))] = v_.esely(50) ? meglevo(t) : veletlen_nev();
        break;
      }
      case 3: {  // a name more or less
        if (s == nullptr) break;
        std::vector<nev_minta>& l = s->fugg && v_.esely(50) ? s->jobb : s->bal;
        if (l.size() > 1 && v_.esely(40)) {
          l.erase(l.begin() + v_.alatt(static_cast<std::uint32_t>(l.size())));
        } else {
          l.push_back(meglevo(t));
        }
        break;
      }
      case 4:  // once per copy, or once
        if (s != nullptr) s->masolatonkent = !s->masolatonkent;
        break;
      case 5: {  // a chain: a line from a name to the next of its family
        const nev_minta a = meglevo(t);
        sor_minta uj;
        uj.fugg = v_.esely(50);
        uj.bal = {a};
        if (v_.esely(40)) uj.bal.push_back(meglevo(t));
        const nev_minta b = kovetkezo(a);
        if (uj.fugg) {
          uj.jobb = {b};
        } else {
          uj.bal.push_back(b);
        }
        t.sorok.push_back(uj);
        break;
      }
      case 6: {  // a fan or a hub: one name turned into all of its family, or into a name of its own
        if (s == nullptr) break;
        std::vector<nev_minta>& l = s->fugg && v_.esely(50) ? s->jobb : s->bal;
        if (l.empty()) break;
        nev_minta& m = l[v_.alatt(static_cast<std::uint32_t>(l.size()))];
        m.fajta = v_.esely(50) ? nev_fajta::mind : nev_fajta::sajat_nev;
        break;
      }
      case 7: {  // a ring: the step to the next goes around
        if (s == nullptr) break;
        for (nev_minta& m : s->fugg ? s->jobb : s->bal) {
          if (m.fajta == nev_fajta::masolate && m.eltolas > 0) m.fajta = nev_fajta::gyuru;
        }
        break;
      }
      case 8: {  // a near-equal copy of a line: one family replaced by another
        if (s == nullptr) break;
        sor_minta uj = *s;
        const std::uint8_t regi = static_cast<std::uint8_t>(v_.alatt(kSablonCsaladok));
        const std::uint8_t ujcs = static_cast<std::uint8_t>(v_.alatt(kSablonCsaladok));
        for (nev_minta& m : uj.bal) m.csalad = m.csalad == regi ? ujcs : m.csalad;
        for (nev_minta& m : uj.jobb) m.csalad = m.csalad == regi ? ujcs : m.csalad;
        if (v_.esely(50)) uj.bal.push_back(veletlen_nev());
        t.sorok.push_back(uj);
        break;
      }
      case 9: {  // a sub-schema holding a dependency's names, or a dependency inside a sub-schema
        if (s == nullptr) break;
        sor_minta uj;
        uj.masolatonkent = s->masolatonkent;
        if (s->fugg) {
          uj.bal = s->bal;
          uj.bal.insert(uj.bal.end(), s->jobb.begin(), s->jobb.end());
          if (v_.esely(30))
            uj.bal.erase(uj.bal.begin() + v_.alatt(static_cast<std::uint32_t>(uj.bal.size())));
        } else if (s->bal.size() > 1) {
          uj.fugg = true;
          std::vector<nev_minta> l = s->bal;
          const std::uint32_t j = v_.alatt(static_cast<std::uint32_t>(l.size()));
          uj.jobb = {l[j]};
          l.erase(l.begin() + j);
          uj.bal = l;
        } else {
          break;
        }
        t.sorok.push_back(uj);
        break;
      }
      case 10: {  // a dependency going on from another's right side
        if (s == nullptr || !s->fugg || s->jobb.empty()) break;
        sor_minta uj;
        uj.fugg = true;
        uj.masolatonkent = s->masolatonkent;
        uj.bal = {v_.egy(s->jobb)};
        uj.jobb = {v_.esely(50) ? meglevo(t) : kovetkezo(uj.bal[0])};
        t.sorok.push_back(uj);
        break;
      }
      default:  // a copy of a line, changed once more later
        if (s != nullptr) t.sorok.push_back(*s);
        break;
    }
  }

  teszt::veletlen v_;
};

struct sablon_jelolt {
  sablon t;
  novekedes e;
};

bool jobb_mint(const novekedes& a, const novekedes& b) {
  if (a.pont != b.pont) return a.pont > b.pont;
  return a.arany > b.arany;
}

// The template made smaller while it keeps most of its growth under the
// tuning that gave it: each line, then each name, left out in turn where the
// growth stays at least 90 % of what it was (and above 2.5), until the
// given CPU time is spent.
double cpu_ido();
sablon egyszerusit(sablon t, std::size_t meret, const std::vector<nevezett_hangolas>& hk, std::size_t h,
                   double masodperc) {
  const std::vector<nevezett_hangolas> egy{hk[h]};
  const double cel = meres_sablon(t, meret, egy).pont;
  const double vege = cpu_ido() + masodperc;
  auto marad = [&](const sablon& u) {
    if (cpu_ido() > vege) return false;
    const double p = meres_sablon(u, meret, egy).pont;
    return p >= 0.9 * cel && p > 2.5;
  };
  for (bool valtozott = true; valtozott;) {
    valtozott = false;
    for (std::size_t i = 0; i < t.sorok.size();) {
      sablon u = t;
      u.sorok.erase(u.sorok.begin() + static_cast<std::ptrdiff_t>(i));
      if (!u.sorok.empty() && marad(u)) {
        t = std::move(u);
        valtozott = true;
      } else {
        ++i;
      }
    }
    for (std::size_t i = 0; i < t.sorok.size(); ++i) {
      for (int oldal = 0; oldal < 2; ++oldal) {
        for (std::size_t k = 0;;) {
          std::vector<nev_minta>& l = oldal == 0 ? t.sorok[i].bal : t.sorok[i].jobb;
          if (k >= l.size() || l.size() < 2) break;
          sablon u = t;
          std::vector<nev_minta>& ul = oldal == 0 ? u.sorok[i].bal : u.sorok[i].jobb;
          ul.erase(ul.begin() + static_cast<std::ptrdiff_t>(k));
          if (marad(u)) {
            t = std::move(u);
            valtozott = true;
          } else {
            ++k;
          }
        }
      }
    }
  }
  return t;
}

// Process CPU time in seconds: the search's time limit holds the same under
// any load of the machine.
double cpu_ido() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

int novekedes_kereses(std::uint32_t mag, std::size_t lepesek, double masodperc, std::size_t meret,
                      const std::string& ki_dir) {
  const std::vector<nevezett_hangolas> hk = hangolasok();
  sablon_mutalo mut(mag);
  teszt::veletlen v(mag ^ 0x2545f491U);
  constexpr std::size_t kMaszok = 8;
  constexpr std::size_t kTurelem = 150;
  std::vector<sablon_jelolt> maszok;
  std::vector<std::size_t> allo(kMaszok, 0);
  const double kezd = cpu_ido();
  while (maszok.size() < kMaszok) {
    sablon_jelolt j{mut.kezdo(), {}};
    j.e = meres_sablon(j.t, meret, hk);
    maszok.push_back(std::move(j));
  }
  // The worst template found, and the worst under each tuning.
  sablon_jelolt legrosszabb = maszok.front();
  std::vector<sablon_jelolt> hangolasonkent(hk.size(), legrosszabb);
  std::vector<double> mikor(hk.size(), 0);  // CPU seconds when each of those reached growth 3.5
  auto feljegyez = [&](const sablon_jelolt& j) {
    if (j.e.hangolasonkent.empty()) return;
    if (jobb_mint(j.e, legrosszabb.e)) legrosszabb = j;
    for (std::size_t h = 0; h < hk.size(); ++h) {
      const novekedes& a = j.e;
      const novekedes& b = hangolasonkent[h].e;
      if (b.hangolasonkent.empty() || a.hangolasonkent[h] > b.hangolasonkent[h]) hangolasonkent[h] = j;
      if (mikor[h] == 0 && a.hangolasonkent[h] >= 3.5) mikor[h] = cpu_ido() - kezd;
    }
  };
  for (const sablon_jelolt& j : maszok) feljegyez(j);
  std::size_t lepes = 0;
  for (; lepes < lepesek; ++lepes) {
    if (masodperc > 0 && cpu_ido() - kezd > masodperc) break;
    const std::size_t i = lepes % maszok.size();
    sablon_jelolt uj{maszok[i].t, {}};
    mut.mutal(uj.t);
    if (kifejt(uj.t, 2).size() > meret) continue;
    uj.e = meres_sablon(uj.t, meret, hk);
    if (uj.e.hangolasonkent.empty()) continue;
    feljegyez(uj);
    if (!jobb_mint(maszok[i].e, uj.e)) {
      if (jobb_mint(uj.e, maszok[i].e)) allo[i] = 0;
      maszok[i] = std::move(uj);
    } else if (++allo[i] > kTurelem) {
      allo[i] = 0;
      if (v.esely(50)) {
        maszok[i] = legrosszabb;
      } else {
        maszok[i] = sablon_jelolt{mut.kezdo(), {}};
        maszok[i].e = meres_sablon(maszok[i].t, meret, hk);
      }
    }
  }
  std::printf("%zu templates tried in %.1f s of CPU time, seed %u, inputs up to %zu bytes\n", lepes,
              cpu_ido() - kezd, mag, meret);
  for (std::size_t h = 0; h < hk.size(); ++h) {
    sablon_jelolt j = hangolasonkent[h];
    if (j.e.hangolasonkent.empty()) continue;
    const double talalt = j.e.hangolasonkent[h];
    j.t = egyszerusit(j.t, meret, hk, h, std::max(5.0, masodperc / 10));
    j.e = meres_sablon(j.t, meret, hk);
    std::printf("worst under the tuning \"%s\": growth %.2f per doubling", hk[h].nev, talalt);
    if (mikor[h] > 0) std::printf(" (3.5 reached after %.1f s)", mikor[h]);
    std::printf("; made smaller, by tuning:");
    for (std::size_t g = 0; g < hk.size(); ++g) std::printf(" %.2f", j.e.hangolasonkent[g]);
    const std::string s = kifejt(j.t, j.e.n);
    munka sima;
    dont_hangolassal(beolvas(s), hangolas::kikapcsolt(), sima);
    std::printf(
        "\n  n=%zu: %llu steps, %zu bytes, %.1f steps per byte (default tuning), %.2f times the steps "
        "with every shortcut off\n%s",
        j.e.n, static_cast<unsigned long long>(j.e.lepes), j.e.bajt, j.e.arany,
        static_cast<double>(j.e.lepes) / static_cast<double>(std::max<std::uint64_t>(1, sima.osszes())),
        leiras(j.t).c_str());
    std::fflush(stdout);
    if (!ki_dir.empty()) {
      const std::string utvonal =
          ki_dir + "/novekedes-" + std::to_string(mag) + "-" + std::to_string(h) + ".txt";
      std::ofstream f(utvonal, std::ios::binary);
      f << s;
      if (!f.flush()) {
        std::fprintf(stderr, "cannot write %s\n", utvonal.c_str());
        return 1;
      }
      std::printf("  written at n=%zu to %s\n", j.e.n, utvonal.c_str());
    }
  }
  return 0;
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
  bool novekedes = false, sima = false, meret_adott = false;
  for (int i = 1; i < argc; ++i) {
    std::string e;
    if (std::strcmp(argv[i], "--novekedes") == 0) {
      novekedes = true;
    } else if (std::strcmp(argv[i], "--sima") == 0) {
      sima = true;
    } else if (kapcsolo(argv[i], "--mag", e)) {
      mag = static_cast<std::uint32_t>(std::strtoul(e.c_str(), nullptr, 10));
    } else if (kapcsolo(argv[i], "--lepesek", e)) {
      lepesek = std::strtoull(e.c_str(), nullptr, 10);
    } else if (kapcsolo(argv[i], "--masodperc", e)) {
      masodperc = std::strtod(e.c_str(), nullptr);
    } else if (kapcsolo(argv[i], "--meret", e)) {
      meret = std::strtoull(e.c_str(), nullptr, 10);
      meret_adott = true;
    } else if (kapcsolo(argv[i], "--ki", e)) {
      ki_dir = e;
    } else if (kapcsolo(argv[i], "--hatar", e)) {
      hatar = std::strtod(e.c_str(), nullptr);
    } else if (argv[i][0] == '-') {
      std::fprintf(
          stderr,
          "usage: megorzes_lassu [--novekedes] [--mag=N] [--lepesek=N] [--masodperc=S] [--meret=BYTES] "
          "[--ki=DIR] [--hatar=R] [--sima] [FILE...]\n");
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
      if (sima) {
        munka m;
        hangolas tar_nelkul;
        tar_nelkul.tar_keret = 0;
        dont_hangolassal(beolvas(j.s), tar_nelkul, m);
        std::printf("  nothing remembered (no store of closings and whole closures): %llu steps\n",
                    static_cast<unsigned long long>(m.osszes()));
        dont_hangolassal(beolvas(j.s), hangolas::kikapcsolt(), m);
        std::printf("  every shortcut off: %llu steps, %.1f per byte; the engine takes %.2f times as many\n",
                    static_cast<unsigned long long>(m.osszes()),
                    static_cast<double>(m.osszes()) / static_cast<double>(std::max<std::size_t>(1, j.e.bajt)),
                    static_cast<double>(j.e.m.osszes()) /
                        static_cast<double>(std::max<std::uint64_t>(1, m.osszes())));
      }
    }
    return 0;
  }
  if (novekedes) return novekedes_kereses(mag, lepesek, masodperc, meret_adott ? meret : 24000, ki_dir);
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
