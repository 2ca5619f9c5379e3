#include "feladat/feladat.h"

#include <stdexcept>

namespace megorzes {

namespace {
constexpr const char* kFajtak[] = {"preserving", "lossless", "keys",      "cover",  "nf",
                                   "bcnf",       "synthesis", "repair",   "closure"};
constexpr const char* kSzintek[] = {"easy", "medium", "hard"};
}  // namespace

const char* feladat_fajta_azonosito(feladat_fajta f) { return kFajtak[static_cast<int>(f)]; }

bool feladat_fajta_olvas(std::string_view s, feladat_fajta& f) {
  for (int i = 0; i < 9; ++i) {
    if (s == kFajtak[i]) {
      f = static_cast<feladat_fajta>(i);
      return true;
    }
  }
  return false;
}

const char* feladat_szint_azonosito(feladat_szint sz) { return kSzintek[static_cast<int>(sz)]; }

bool feladat_szint_olvas(std::string_view s, feladat_szint& sz) {
  for (int i = 0; i < 3; ++i) {
    if (s == kSzintek[i]) {
      sz = static_cast<feladat_szint>(i);
      return true;
    }
  }
  return false;
}

// Placeholder until the generator lands: a fixed small exercise.
feladat feladat_keszit(const feladat_beallitas& b, int sorszam) {
  if (sorszam < 1) throw std::invalid_argument("exercise numbers start at 1");
  feladat f;
  f.sorszam = sorszam;
  f.fajta = b.fajta;
  f.szint = b.szint;
  f.mag = b.mag;
  f.nyelv = b.nyelv;
  f.bemenet = "A,B\nB,C\n\nA->B\nB->C\nC->A\n";
  f.kerdes = b.nyelv == "en" ? "Is the decomposition dependency preserving?" : "Függőségőrző-e a felbontás?";
  return f;
}

}  // namespace megorzes
