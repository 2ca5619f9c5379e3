// Reads an input for the report the way the program reads it (the same line
// reader and builder, the same two sections), from an open file or from bytes
// in memory, and notes whether every line read is valid UTF-8.
#ifndef MEGORZES_REPORT_BEOLVASAS_H_
#define MEGORZES_REPORT_BEOLVASAS_H_

#include <cstdio>
#include <string_view>

#include "compact/bemenet.h"

namespace megorzes {

struct beolvasott {
  bemenet b;
  // Every line of both sections, and every name, is valid UTF-8; otherwise
  // the names are Windows-1250.
  bool utf8 = true;
};

// The input in bytes. Throws std::bad_alloc (or std::length_error past the
// id limit) when memory runs out.
beolvasott beolvas_bajtokbol(std::string_view bajtok);

// The input from an open file; false on a read error.
bool beolvas_fajlbol(std::FILE* f, beolvasott& ki);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_BEOLVASAS_H_
