// The exercise generator against the tests' own judges: for every kind and
// level and many seeds, each exercise has the properties it claims and its
// answer key is right, both decided here by brute force on the input text
// (tervezes_biro.h: closures by full passes, keys and normal forms from every
// subset, the chase; definitional_checker.h: preservation from the
// projections). Also: the same settings give the same bytes, the letters and
// the words give the same exercise, the fallback constructions have their
// properties, and one exercise per kind is pinned as golden files.
#include "feladat/feladat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "definitional_checker.h"
#include "feladat/feladat_json.h"
#include "feladat/feladat_vaz.h"
#include "feladat/tulajdonsagok.h"
#include "report/beallitas.h"
#include "report/jelentes.h"
#include "tervezes_biro.h"

namespace megorzes {
namespace {

using teszt::maszk;
using teszt::mfugg;

// Splits on getline, so an empty text gives no pieces, a separator at the very end adds no empty
// piece, and two in a row give an empty one between them. olvas needs that last case to see the
// blank line between its two blocks.
std::vector<std::string> darabol(const std::string& s, char jel) {
  std::vector<std::string> ki;
  std::string resz;
  std::istringstream be(s);
  while (std::getline(be, resz, jel)) ki.push_back(resz);
  return ki;
}

// Trims spaces only, not tabs or line ends; a text of nothing but spaces becomes empty.
std::string levag(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return std::string();
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

// An exercise's input read plainly: names numbered as they first appear.
struct olvasott {
  // Position a here is bit a in every mask of this struct. Names are only appended, so masks made
  // earlier stay valid.
  std::vector<std::string> nevek;
  std::map<std::string, std::uint32_t> index;
  std::vector<maszk> reszek;
  // Runs parallel to fuggosegek: F[d] and fuggosegek[d] are the same dependency, as masks for the
  // closures and as names for the definitional checker.
  std::vector<mfugg> F;
  std::vector<std::vector<std::string>> resz_nevek;
  std::vector<teszt::fuggoseg> fuggosegek;

  // Turns a comma list into a mask and numbers unseen names on the way, so it can change the
  // object. With A, B, C as bits 0, 1, 2 the list "A,C" gives 1 + 4 = 5. Used on the answer key,
  // it also gives a bit to a name the input lacks; ellenoriz detects that from the grown name
  // count.
  maszk halmaz(const std::string& lista) {
    maszk m = 0;
    for (const std::string& n : darabol(lista, ',')) {
      const std::string t = levag(n);
      const auto uj = index.try_emplace(t, static_cast<std::uint32_t>(nevek.size()));
      if (uj.second) nevek.push_back(t);
      m |= maszk{1} << uj.first->second;
    }
    return m;
  }
  // With three names this is 8 - 1 = 7. The shift needs fewer names than maszk has bits, which the
  // limit of 8 in ellenoriz ensures there.
  maszk mind() const { return (maszk{1} << nevek.size()) - 1; }
  // The inverse of halmaz: the names come back in bit order, not in the order the list had.
  std::vector<std::string> nevei(maszk m) const {
    std::vector<std::string> ki;
    for (std::size_t a = 0; a < nevek.size(); ++a) {
      if (((m >> a) & 1U) != 0) ki.push_back(nevek[a]);
    }
    return ki;
  }
};

// Reads two blocks parted by an empty line: sub-schemas first, then dependencies. The second block
// ends at the next empty line or at the end of the text.
olvasott olvas(const std::string& bemenet) {
  olvasott o;
  const std::vector<std::string> sorok = darabol(bemenet, '\n');
  std::size_t i = 0;
  for (; i < sorok.size() && !sorok[i].empty(); ++i) {
    o.reszek.push_back(o.halmaz(sorok[i]));
    o.resz_nevek.push_back(darabol(sorok[i], ','));
  }
  // The first ++i steps over the empty line; without it this loop would stop at once and leave F
  // empty.
  for (++i; i < sorok.size() && !sorok[i].empty(); ++i) {
    const std::size_t nyil = sorok[i].find("->");
    EXPECT_NE(nyil, std::string::npos) << sorok[i];
    const std::string bal = sorok[i].substr(0, nyil);
    const std::string jobb = sorok[i].substr(nyil + 2);
    // A braced list is evaluated left to right, so new names on the left side get their bits
    // before those on the right.
    o.F.push_back({o.halmaz(bal), o.halmaz(jobb)});
    o.fuggosegek.push_back({darabol(bal, ','), darabol(jobb, ',')});
  }
  return o;
}

// The answer key's lines as key -> value.
std::map<std::string, std::string> kulcs_sorok(const std::string& valasz) {
  // Only the first ": " of a line splits it: "nf R1: BCNF" becomes key "nf R1" with value "BCNF".
  // Lines without it are skipped, and of a repeated key the last value stays.
  std::map<std::string, std::string> ki;
  for (const std::string& sor : darabol(valasz, '\n')) {
    const std::size_t k = sor.find(": ");
    if (k != std::string::npos) ki[sor.substr(0, k)] = sor.substr(k + 2);
  }
  return ki;
}

// Reads sets parted by semicolons, as in "A,B; C". The object is not const because halmaz may
// number a new name.
std::vector<maszk> halmazok(olvasott& o, const std::string& ertek) {
  std::vector<maszk> ki;
  // The key writes "-" for an empty list; without this branch the dash would be read as a name.
  if (ertek == "-") return ki;
  for (const std::string& h : darabol(ertek, ';')) ki.push_back(o.halmaz(levag(h)));
  return ki;
}

// The dependency counterpart of halmazok: "A->B; A,C->D" gives two pairs. Each item must hold an
// arrow.
std::vector<mfugg> fuggosegek(olvasott& o, const std::string& ertek) {
  std::vector<mfugg> ki;
  if (ertek == "-") return ki;
  for (const std::string& f : darabol(ertek, ';')) {
    const std::string t = levag(f);
    const std::size_t nyil = t.find("->");
    ki.push_back({o.halmaz(t.substr(0, nyil)), o.halmaz(t.substr(nyil + 2))});
  }
  return ki;
}

// The checker works on names, so the masks are turned back first. value() throws when the checker
// gives no verdict, which fails the test rather than passing as false.
bool megorzo(const olvasott& o, const std::vector<maszk>& reszek) {
  std::vector<std::vector<std::string>> r;
  r.reserve(reszek.size());
  for (const maszk m : reszek) r.push_back(o.nevei(m));
  return teszt::megorzi_definicio_szerint(r, o.fuggosegek).value();
}

// A dependency follows from A exactly when its right side lies in the closure of its left side
// under A.
bool kovetkezik(const std::vector<mfugg>& A, const mfugg& f) {
  return teszt::reszmaszk(f.jobb, teszt::lezart(f.bal, A));
}

// Two sets are equivalent when each implies every dependency of the other; one direction alone
// would accept a cover that lost something or one that claims too much.
bool ekvivalens(const std::vector<mfugg>& A, const std::vector<mfugg>& B) {
  return std::all_of(B.begin(), B.end(), [&](const mfugg& f) { return kovetkezik(A, f); }) &&
         std::all_of(A.begin(), A.end(), [&](const mfugg& f) { return kovetkezik(B, f); });
}

// Drops one left name at a time and asks whether the rest still determines the right side under
// the whole of F. t & (~t + 1) is the lowest set bit and t &= t - 1 clears it: for a left side
// 0b110 the sets tried are 0b100, then 0b010.
bool van_folosleges_bal(const std::vector<mfugg>& F, const mfugg& f) {
  for (maszk t = f.bal; t != 0; t &= t - 1) {
    if (teszt::reszmaszk(f.jobb, teszt::lezart(f.bal & ~(t & (~t + 1)), F))) return true;
  }
  return false;
}

// Takes F by value, so the caller's list and its indexes are untouched while it loops over d.
std::vector<mfugg> nelkule(std::vector<mfugg> F, std::size_t d) {
  F.erase(F.begin() + static_cast<std::ptrdiff_t>(d));
  return F;
}

// Gives 0 for BCNF, otherwise 3, 2 or 1 for the highest normal form reached; the callers compare
// with these numbers.
int nf(const olvasott& o, maszk r) { return teszt::normalforma_nyersen(r, o.F); }

// A name known only from the key enters both the union and mind(), so this check does not catch
// it; the name count at the end of ellenoriz does.
bool lefedi(const olvasott& o, const std::vector<maszk>& reszek) {
  maszk m = 0;
  for (const maszk r : reszek) m |= r;
  return m == o.mind();
}

bool vesztesegmentes(const olvasott& o, const std::vector<maszk>& reszek) {
  return teszt::veszteseg_mentes_nyersen(reszek, o.nevek.size(), o.F);
}

// A preserving lossless BCNF decomposition exists, by the maximal BCNF
// subsets of every name.
bool bcnf_megorzo(const olvasott& o) {
  // Looking at the maximal sets is enough: each part of a BCNF decomposition lies in one of them,
  // and enlarging or adding sub-schemas never spoils preservation or losslessness. So if any
  // decomposition does it, all the maximal sets together do.
  std::vector<maszk> bcnf;
  // Walks every non-empty subset, 255 of them for eight names.
  for (maszk s = 1; s <= o.mind(); ++s) {
    if (nf(o, s) == 0) bcnf.push_back(s);
  }
  std::vector<maszk> max;
  for (const maszk s : bcnf) {
    // The test t != s is needed because each set is a subset of itself; without it no set would
    // count as maximal.
    if (std::none_of(bcnf.begin(), bcnf.end(), [&](maszk t) { return t != s && teszt::reszmaszk(s, t); })) {
      max.push_back(s);
    }
  }
  return megorzo(o, max) && vesztesegmentes(o, max);
}

bool van(const std::vector<std::string>& v, const char* t) {
  return std::find(v.begin(), v.end(), t) != v.end();
}

// Every property claimed and every item of the key, by the tests' judges.
void ellenoriz(const feladat& f) {
  // Every failure below prints the kind, level, seed and number along with the input and the key,
  // enough to find the exercise again.
  SCOPED_TRACE(std::string(feladat_fajta_azonosito(f.fajta)) + " " + feladat_szint_azonosito(f.szint) +
               " seed " + std::to_string(f.mag) + " #" + std::to_string(f.sorszam) + "\n" + f.bemenet +
               f.valaszkulcs);
  olvasott o = olvas(f.bemenet);
  // The judges and bcnf_megorzo go through subsets, so the cost doubles with each name. ASSERT
  // leaves the function here, before any of that work.
  ASSERT_LE(o.nevek.size(), 8U);
  // Taken before the key is read, so that the check at the end can tell whether the key brought in
  // a new name.
  const std::size_t nevek = o.nevek.size();
  // Not const, since operator[] is used for the lookups: an item missing from the key reads as an
  // empty text and so matches neither yes nor no.
  std::map<std::string, std::string> k = kulcs_sorok(f.valaszkulcs);
  const bool en = f.nyelv == "en";
  const std::string igen = en ? "yes" : "igen";
  const std::string nem = en ? "no" : "nem";
  const auto& t = f.tulajdonsagok;
  ASSERT_FALSE(t.empty());
  switch (f.fajta) {
    case feladat_fajta::megorzo: {
      const bool m = megorzo(o, o.reszek);
      EXPECT_EQ(k[en ? "preserving" : "megorzo"], m ? igen : nem);
      std::vector<mfugg> elveszett;
      bool unio_adja = false;
      // Judges each dependency by itself, by its index d. Those lost are collected in input order,
      // the order in which the key must list them.
      for (std::size_t d = 0; d < o.F.size(); ++d) {
        std::vector<std::vector<std::string>> r;
        r.reserve(o.reszek.size());
        for (const maszk x : o.reszek) r.push_back(o.nevei(x));
        const bool megorzott = teszt::megorzi_definicio_szerint(r, o.fuggosegek, d).value();
        if (!megorzott) elveszett.push_back(o.F[d]);
        // Asks whether a single sub-schema alone preserves the dependency. One that is preserved,
        // yet by no single sub-schema, is recovered only by their union, which is what
        // recovered_by_union claims.
        bool egyben = false;
        for (const auto& resz : r)
          egyben = egyben || teszt::megorzi_definicio_szerint({resz}, o.fuggosegek, d).value();
        unio_adja = unio_adja || (megorzott && !egyben);
      }
      const std::vector<mfugg> lost = fuggosegek(o, k[en ? "lost" : "elveszett"]);
      // ASSERT rather than EXPECT: the loop below indexes both lists with the same i.
      ASSERT_EQ(lost.size(), elveszett.size());
      for (std::size_t i = 0; i < lost.size(); ++i) {
        EXPECT_EQ(lost[i].bal, elveszett[i].bal);
        EXPECT_EQ(lost[i].jobb, elveszett[i].jobb);
      }
      // These properties are checked only when claimed; an exercise that does not claim one may
      // still have it.
      if (van(t, "one_lost")) {
        EXPECT_EQ(elveszett.size(), 1U);
      }
      if (van(t, "not_preserving")) {
        EXPECT_FALSE(m);
      }
      if (van(t, "preserving")) {
        EXPECT_TRUE(m);
      }
      if (van(t, "recovered_by_union")) {
        EXPECT_TRUE(unio_adja);
      }
      break;
    }
    case feladat_fajta::vesztesegmentes: {
      const bool v = vesztesegmentes(o, o.reszek);
      EXPECT_EQ(k[en ? "lossless" : "vesztesegmentes"], v ? igen : nem);
      // Unlike the claims of the preservation case, these hold in both directions: exactly one of
      // the two names must be present, and it must match the verdict.
      EXPECT_EQ(van(t, "lossless"), v);
      EXPECT_EQ(van(t, "lossy"), !v);
      break;
    }
    case feladat_fajta::kulcsok: {
      std::vector<maszk> kulcsok = teszt::kulcsok_nyersen(o.mind(), o.F);
      std::vector<maszk> adott = halmazok(o, k[en ? "keys" : "kulcsok"]);
      // The order of the keys carries no meaning, so both lists are sorted before they are
      // compared.
      std::sort(kulcsok.begin(), kulcsok.end());
      std::sort(adott.begin(), adott.end());
      EXPECT_EQ(adott, kulcsok);
      // A name is prime when it is in some key, so the prime names are the union of the keys.
      maszk prim = 0;
      for (const maszk x : kulcsok) prim |= x;
      EXPECT_EQ(o.halmaz(k[en ? "prime" : "elsodleges"]), prim);
      // Asked of every exercise of this kind, whatever it claims: one with a single key fails.
      EXPECT_GE(kulcsok.size(), 2U);
      break;
    }
    case feladat_fajta::fedes: {
      // The cover groups the right names of one left side: one name each here.
      std::vector<mfugg> G;
      for (const mfugg& g : fuggosegek(o, k[en ? "cover" : "fedes"])) {
        // Takes the right side apart bit by bit: A->B,C becomes A->B and A->C, so that each can be
        // tested for redundancy alone.
        for (maszk r = g.jobb; r != 0; r &= r - 1) G.push_back({g.bal, r & (~r + 1)});
      }
      // Equivalence and minimality are checked instead of a fixed text, since a set of
      // dependencies can have several minimal covers.
      EXPECT_TRUE(ekvivalens(o.F, G));
      for (std::size_t d = 0; d < G.size(); ++d) {
        EXPECT_EQ(__builtin_popcount(G[d].jobb), 1);
        EXPECT_FALSE(kovetkezik(nelkule(G, d), G[d])) << "redundant in the cover";
        EXPECT_FALSE(van_folosleges_bal(G, G[d])) << "extraneous left name in the cover";
      }
      // The input itself must have a left name that can go, or the exercise would not practise
      // that step.
      EXPECT_TRUE(
          std::any_of(o.F.begin(), o.F.end(), [&](const mfugg& g) { return van_folosleges_bal(o.F, g); }));
      if (van(t, "redundant_dependency")) {  // NOLINT
        bool redundans = false;
        for (std::size_t d = 0; d < o.F.size(); ++d)
          redundans = redundans || kovetkezik(nelkule(o.F, d), o.F[d]);
        EXPECT_TRUE(redundans);
      }
      break;
    }
    case feladat_fajta::nf: {
      bool harmadik = false;
      for (std::size_t i = 0; i < o.reszek.size(); ++i) {
        // Each sub-schema is judged under the dependencies that follow from the whole F, and the
        // key numbers them from 1, so index 0 is "nf R1".
        const int forma = nf(o, o.reszek[i]);
        const char* nev = forma == 0 ? "BCNF" : forma == 3 ? "3NF" : forma == 2 ? "2NF" : "1NF";
        EXPECT_EQ(k["nf R" + std::to_string(i + 1)], nev);
        harmadik = harmadik || forma == 3;
      }
      // At least one sub-schema must be in 3NF without being in BCNF, the case that tells the two
      // forms apart.
      EXPECT_TRUE(harmadik);
      break;
    }
    case feladat_fajta::bcnf: {
      ASSERT_EQ(o.reszek.size(), 1U);
      // A schema already in BCNF would leave nothing to decompose.
      EXPECT_NE(nf(o, o.mind()), 0);
      const std::vector<maszk> bcnf = halmazok(o, k["bcnf"]);
      // Any decomposition that covers the names, is lossless and has only BCNF parts is accepted,
      // as several can be right.
      EXPECT_TRUE(lefedi(o, bcnf));
      EXPECT_TRUE(vesztesegmentes(o, bcnf));
      for (const maszk r : bcnf) EXPECT_EQ(nf(o, r), 0);
      // This is about whether any preserving BCNF decomposition exists, not whether the one in the
      // key preserves; the two can differ.
      const bool letezik = bcnf_megorzo(o);
      EXPECT_EQ(k[en ? "bcnf_preserving" : "bcnf_megorzo"], letezik ? igen : nem);
      EXPECT_EQ(van(t, "bcnf_preserving"), letezik);
      EXPECT_EQ(van(t, "bcnf_not_preserving"), !letezik);
      break;
    }
    case feladat_fajta::szintezis: {
      ASSERT_EQ(o.reszek.size(), 1U);
      const int egesz = nf(o, o.mind());
      // The whole schema must be below 3NF, so that the synthesis has something to do.
      EXPECT_TRUE(egesz == 1 || egesz == 2);
      const std::vector<maszk> sz = halmazok(o, k[en ? "decomposition" : "felbontas"]);
      EXPECT_TRUE(lefedi(o, sz));
      EXPECT_TRUE(vesztesegmentes(o, sz));
      EXPECT_TRUE(megorzo(o, sz));
      // BCNF is stricter than 3NF, so 0 is accepted beside 3.
      for (const maszk r : sz) EXPECT_TRUE(nf(o, r) == 0 || nf(o, r) == 3);
      break;
    }
    case feladat_fajta::javitas: {
      EXPECT_FALSE(megorzo(o, o.reszek));
      const std::vector<maszk> uj = halmazok(o, k[en ? "repair" : "javitas"]);
      ASSERT_FALSE(uj.empty());
      std::vector<maszk> mind = o.reszek;
      mind.insert(mind.end(), uj.begin(), uj.end());
      EXPECT_TRUE(megorzo(o, mind));
      // Starts after the original sub-schemas, so only added ones are left out in turn: with two
      // given and one added, only i = 2 is tried. If the rest still preserves, the repair was
      // larger than needed.
      for (std::size_t i = o.reszek.size(); i < mind.size(); ++i) {
        std::vector<maszk> kevesebb = mind;
        kevesebb.erase(kevesebb.begin() + static_cast<std::ptrdiff_t>(i));
        EXPECT_FALSE(megorzo(o, kevesebb)) << "an added sub-schema can go";
      }
      break;
    }
    case feladat_fajta::lezart: {
      ASSERT_FALSE(f.kerdezett.empty());
      std::string x;
      // The joined names serve twice: as the set to close and as part of the key's item name, for
      // example "closure A,C".
      for (const std::string& n : f.kerdezett) x += (x.empty() ? "" : ",") + n;
      const maszk X = o.halmaz(x);
      const maszk zart = teszt::lezart(X, o.F);
      EXPECT_EQ(o.halmaz(k[(en ? "closure " : "lezart ") + x]), zart);
      // The closure must stop short of all names and add at least two, so neither "everything" nor
      // the asked set itself is the answer.
      EXPECT_NE(zart, o.mind());
      EXPECT_GE(__builtin_popcount(zart & ~X), 2);
      // Some dependency with two or more left names adds a name on the way.
      bool osszetett = false;
      // Computes the closure again step by step, because the finished set does not show which
      // dependencies built it. It ends because z only gains bits.
      maszk z = X;
      for (bool valtozott = true; valtozott;) {
        valtozott = false;
        for (const mfugg& g : o.F) {
          if (teszt::reszmaszk(g.bal, z) && !teszt::reszmaszk(g.jobb, z)) {
            // Counts a dependency with several left names only when it adds something at its turn;
            // one whose right side is already in z does not reach this line.
            osszetett = osszetett || __builtin_popcount(g.bal) >= 2;
            z |= g.jobb;
            valtozott = true;
          }
        }
      }
      EXPECT_TRUE(osszetett);
      break;
    }
  }
  // halmaz numbers unknown names silently, so a stray name in the key shows only as a grown count.
  EXPECT_EQ(o.nevek.size(), nevek) << "the key names a name not in the input";
  EXPECT_FALSE(f.kerdes.empty());
}

// The order matters to AranyFajlok, which derives level, language and naming from the position:
// moving or inserting a kind changes the pinned exercises after it.
constexpr feladat_fajta kFajtak[] = {feladat_fajta::megorzo,   feladat_fajta::vesztesegmentes,
                                     feladat_fajta::kulcsok,   feladat_fajta::fedes,
                                     feladat_fajta::nf,        feladat_fajta::bcnf,
                                     feladat_fajta::szintezis, feladat_fajta::javitas,
                                     feladat_fajta::lezart};
constexpr feladat_szint kSzintek[] = {feladat_szint::konnyu, feladat_szint::kozepes, feladat_szint::nehez};

TEST(Feladat, MindenFajtaEsSzintTulajdonsagaiEsKulcsaHelyes) {
  for (const feladat_fajta fajta : kFajtak) {
    for (const feladat_szint szint : kSzintek) {
      for (std::uint64_t mag = 1; mag <= 8; ++mag) {
        feladat_beallitas b;
        b.fajta = fajta;
        b.szint = szint;
        // The factor spreads the seeds apart, so this test does not just repeat the small seeds of
        // the next one.
        b.mag = mag * 7919;
        b.nyelv = mag % 2 == 0 ? "en" : "hu";
        // Every third seed uses words: 3 in Hungarian and 6 in English, so both languages meet
        // both ways of naming.
        b.nevek = mag % 3 == 0 ? nev_mod::szavak : nev_mod::betuk;
        for (int sorszam = 1; sorszam <= 4; ++sorszam) ellenoriz(feladat_keszit(b, sorszam));
      }
    }
  }
}

// The answer key graded by the answer checking of megorzes-elemez --answer:
// every item of every kind is right.
TEST(Feladat, AKulcsotAValaszEllenorzesJonakTalalja) {
  const feladat_fajta fajtak[] = {feladat_fajta::megorzo,   feladat_fajta::vesztesegmentes,
                                  feladat_fajta::kulcsok,   feladat_fajta::fedes,
                                  feladat_fajta::nf,        feladat_fajta::bcnf,
                                  feladat_fajta::szintezis, feladat_fajta::javitas,
                                  feladat_fajta::lezart};
  for (const feladat_fajta fajta : fajtak) {
    for (const feladat_szint szint : kSzintek) {
      for (std::uint64_t mag = 1; mag <= 3; ++mag) {
        feladat_beallitas b;
        b.fajta = fajta;
        b.szint = szint;
        b.mag = mag;
        b.nyelv = mag == 2 ? "en" : "hu";
        for (int sorszam = 1; sorszam <= 2; ++sorszam) {
          const feladat f = feladat_keszit(b, sorszam);
          elemzes_beallitas e;
          // Holds a pointer to the text inside f, so f must live until elemzes_json returns.
          e.valasz = &f.valaszkulcs;
          const nlohmann::json j = nlohmann::json::parse(elemzes_json(f.bemenet, e));
          ASSERT_TRUE(j.contains("answer")) << f.valaszkulcs;
          // With an empty list the loop below would check nothing and still pass.
          ASSERT_FALSE(j["answer"].empty()) << f.valaszkulcs;
          for (const nlohmann::json& tetel : j["answer"]) {
            EXPECT_EQ(tetel.value("grade", ""), "right") << f.bemenet << f.valaszkulcs << tetel.dump();
          }
        }
      }
    }
  }
}

TEST(Feladat, UgyanazABeallitasUgyanazokatABajtokatAdja) {
  for (const feladat_fajta fajta : kFajtak) {
    feladat_beallitas b;
    b.fajta = fajta;
    b.mag = 42;
    const feladat a = feladat_keszit(b, 3);
    const feladat c = feladat_keszit(b, 3);
    EXPECT_EQ(feladat_json(a), feladat_json(c));
    EXPECT_EQ(a.bemenet, c.bemenet);
    // Another number, seed or level is another exercise.
    EXPECT_NE(feladat_keszit(b, 4).bemenet, a.bemenet);
    // Words instead of letters, English instead of Hungarian: the same
    // exercise in other words (as many lines, the same answer shape).
    b.nevek = nev_mod::szavak;
    // b keeps its kind, seed and level; only the wording changes, so equal counts of lines and
    // commas point to the same structure.
    b.nyelv = "en";
    const feladat w = feladat_keszit(b, 3);
    EXPECT_EQ(std::count(w.bemenet.begin(), w.bemenet.end(), '\n'),
              std::count(a.bemenet.begin(), a.bemenet.end(), '\n'));
    EXPECT_EQ(std::count(w.bemenet.begin(), w.bemenet.end(), ','),
              std::count(a.bemenet.begin(), a.bemenet.end(), ','));
    EXPECT_FALSE(w.tema.empty());
    EXPECT_TRUE(a.tema.empty());
  }
}

TEST(Feladat, JsonAJelentesEsAFeladat) {
  feladat_beallitas b;
  b.fajta = feladat_fajta::lezart;
  b.mag = 5;
  const feladat f = feladat_keszit(b, 1);
  const std::string j = feladat_json(f);
  // The report of megorzes-elemez --json, byte for byte, before the new member.
  const std::string jelentes = elemzes_json(f.bemenet, elemzes_beallitas());
  ASSERT_EQ(jelentes.back(), '\n');
  // Leaves out the last two characters, the closing brace and the line end, because the exercise
  // member is inserted before that brace.
  EXPECT_EQ(j.substr(0, jelentes.size() - 2), jelentes.substr(0, jelentes.size() - 2));
  const nlohmann::json o = nlohmann::json::parse(j);
  EXPECT_EQ(o["exercise"]["kind"], "closure");
  // The level was not set above, so this also pins the default.
  EXPECT_EQ(o["exercise"]["level"], "medium");
  EXPECT_EQ(o["exercise"]["seed"], 5);
  EXPECT_EQ(o["exercise"]["asked"], f.kerdezett);
  EXPECT_EQ(o["exercise"]["properties"], f.tulajdonsagok);
  EXPECT_EQ(o["exercise"]["answer"], f.valaszkulcs);
  nlohmann::json csak_jelentes = o;
  csak_jelentes.erase("exercise");
  EXPECT_EQ(csak_jelentes, nlohmann::json::parse(jelentes));
}

TEST(Feladat, RosszBeallitasKivetel) {
  feladat_beallitas b;
  // Numbering starts at 1. The second check uses a valid number, so there the language is what
  // must be refused.
  EXPECT_THROW(feladat_keszit(b, 0), std::invalid_argument);
  b.nyelv = "de";
  EXPECT_THROW(feladat_keszit(b, 1), std::invalid_argument);
}

// The constructions taken when the draws miss have the properties of both
// variants at every level's size, also renamed.
TEST(Feladat, TartalekSzerkezetekTulajdonsagai) {
  for (const feladat_fajta fajta : kFajtak) {
    for (const feladat_szint szint : kSzintek) {
      for (int sorszam = 1; sorszam <= 2; ++sorszam) {
        const std::size_t n = szint_meretei(szint).nevek;
        feladat_vaz v = tartalek_vaz(fajta, valtozat(sorszam), n);
        std::vector<std::uint32_t> p(n);
        // Reverses the numbering: for n = 5, p is 4, 3, 2, 1, 0. The properties must not depend on
        // which name has which number.
        for (std::size_t i = 0; i < n; ++i) p[i] = static_cast<std::uint32_t>(n - 1 - i);
        v = atnevez(v, p);
        EXPECT_TRUE(rendes(v)) << feladat_fajta_azonosito(fajta);
        // Asks for the list the generator itself demands for this kind, level and number, so the
        // fallback meets the same terms as a drawn exercise.
        for (const std::string& t : kert_tulajdonsagok(fajta, szint, sorszam)) {
          EXPECT_TRUE(tulajdonsag_all(v, t)) << feladat_fajta_azonosito(fajta) << " " << n << " " << t;
        }
      }
    }
  }
}

// A file that cannot be opened reads as empty, so a missing golden file shows up as a difference.
// Binary mode keeps line ends as they are.
std::string fajl(const std::filesystem::path& p) {
  std::ifstream be(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(be), std::istreambuf_iterator<char>());
}

// One exercise per kind pinned byte for byte: the input and NN.json. A
// change of the random sequence, the vocabulary or the report shows here.
// MEGORZES_GOLDEN_UPDATE=1 writes them anew (to review with git diff).
TEST(Feladat, AranyFajlok) {
  const std::filesystem::path mappa(MEGORZES_GOLDEN "/feladat");
  // Only the presence of the variable counts: any value turns updating on, even 0.
  const bool frissit = std::getenv("MEGORZES_GOLDEN_UPDATE") != nullptr;
  int i = 0;
  for (const feladat_fajta fajta : kFajtak) {
    feladat_beallitas b;
    b.fajta = fajta;
    b.szint = kSzintek[i % 3];
    b.mag = 2026;
    b.nyelv = i % 2 == 0 ? "hu" : "en";
    // Gives words at i = 3 and i = 7; both are odd, so the pinned exercises with words are in
    // English.
    b.nevek = i % 4 == 3 ? nev_mod::szavak : nev_mod::betuk;
    ++i;
    const feladat f = feladat_keszit(b, 1);
    const std::string nev = feladat_fajta_azonosito(fajta);
    if (frissit) {
      // The temporary stream closes at the end of the statement, so the comparison below reads the
      // complete new file. The folder must exist already, as a stream does not create it.
      std::ofstream(mappa / (nev + ".txt"), std::ios::binary) << f.bemenet;
      std::ofstream(mappa / (nev + ".json"), std::ios::binary) << feladat_json(f);
    }
    EXPECT_EQ(fajl(mappa / (nev + ".txt")), f.bemenet) << nev;
    EXPECT_EQ(fajl(mappa / (nev + ".json")), feladat_json(f)) << nev;
  }
}

}  // namespace
}  // namespace megorzes
