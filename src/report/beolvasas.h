// Reads an input for the report the way the program reads it (the same line
// reader and builder, the same two sections), from an open file or from bytes
// in memory; notes whether it is read as UTF-8, and runs the input checks on
// it. A file is read whole into memory first (the checks read every line).
// Cost: linear in the input; the bytes of a file stay in memory until the
// name table is sorted, and go before.
#ifndef MEGORZES_REPORT_BEOLVASAS_H_
#define MEGORZES_REPORT_BEOLVASAS_H_

#include <cstdio>
#include <string_view>
#include <vector>

#include "compact/bemenet.h"
#include "ellenorzes/eszrevetel.h"

namespace megorzes {

struct beolvasott {
  bemenet b;
  // Every line of both sections, and every name, is valid UTF-8; otherwise
  // the names are Windows-1250.
  bool utf8 = true;
  // Where the input probably does not mean what the program reads.
  std::vector<eszrevetel> eszrevetelek;
};

// The input in bytes. Throws std::bad_alloc (or std::length_error past the
// id limit) when memory runs out.
beolvasott beolvas_bajtokbol(std::string_view bajtok);

// The input from an open file; false on a read error.
bool beolvas_fajlbol(std::FILE* f, beolvasott& ki);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BEOLVASAS_H_
