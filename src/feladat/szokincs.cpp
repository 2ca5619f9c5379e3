/*
 * Serves the theme identifiers and words from constant tables of literals that live for the whole
 * run, so callers free nothing. Both look-ups reduce their indices modulo the table sizes, which
 * keeps them inside the arrays.
 */
#include "feladat/szokincs.h"

namespace megorzes {

namespace {

constexpr const char* kTemak[kTemaSzam] = {"university", "shop", "library", "hospital"};

constexpr const char* kAngol[kTemaSzam][kTemaSzavak] = {
    {"student", "name", "major", "faculty", "course", "room", "teacher", "grade", "term", "credits"},
    {"order", "customer", "address", "product", "price", "quantity", "supplier", "city", "date", "discount"},
    {"isbn", "title", "author", "publisher", "year", "copy", "shelf", "reader", "loan", "due"},
    {"patient", "ward", "doctor", "diagnosis", "room", "nurse", "drug", "dose", "admitted", "insurer"}};

// Rows and columns match kAngol, so one index pair gives the same notion in both languages: [3][4]
// is "room" and "kórterem". Reorder both tables together.
constexpr const char* kMagyar[kTemaSzam][kTemaSzavak] = {
    {"neptun", "név", "szak", "kar", "tárgy", "terem", "oktató", "jegy", "félév", "kredit"},
    {"rendelés", "vevő", "cím", "termék", "ár", "mennyiség", "szállító", "város", "dátum", "kedvezmény"},
    {"isbn", "cím", "szerző", "kiadó", "év", "példány", "polc", "olvasó", "kölcsönzés", "határidő"},
    {"beteg", "osztály", "orvos", "diagnózis", "kórterem", "ápoló", "gyógyszer", "adag", "felvétel",
     "biztosító"}};

}  // namespace

const char* tema_azonosito(std::size_t tema) { return kTemak[tema % kTemaSzam]; }

// tema 5 and i 12 wrap to theme 1, word 2: "address" or "cím".
const char* tema_szo(std::size_t tema, std::size_t i, bool angol) {
  return angol ? kAngol[tema % kTemaSzam][i % kTemaSzavak] : kMagyar[tema % kTemaSzam][i % kTemaSzavak];
}

}  // namespace megorzes
