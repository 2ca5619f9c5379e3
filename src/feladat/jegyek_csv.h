// A class's grades as CSV (RFC 4180: fields separated by commas, a field
// with a comma, a quote or a line end in quotes with its quotes doubled, CR
// LF after every record, UTF-8 without a byte order mark). One record per
// answer file: student, exercise (two digits), file, one column per item
// (right, partly, wrong, not_checked or unreadable; several lines of the
// same item give their grades separated by blanks; missing when the
// exercise asks for the item and no line answers it; empty when the file
// has no such item), the total and the finding. The total is points/items: a
// right item is 1 point, a partly right one 1/2, a wrong or unreadable one
// (an unknown key too) or a missing one 0; an item not checked (a work budget ran out) counts
// in neither. The finding says why a file was not graded, or lists its
// unreadable lines with their reasons. Cost: linear in what it writes.
#ifndef MEGORZES_FELADAT_JEGYEK_CSV_H_
#define MEGORZES_FELADAT_JEGYEK_CSV_H_

#include <cstddef>
#include <string>
#include <string_view>

#include "feladat/osztaly_javitas.h"

namespace megorzes {

// One field as RFC 4180 writes it.
std::string csv_mezo(std::string_view s);

// The total of a graded file: "2.5/4" (points/items as above).
std::string jegyek_osszesen(const javitott_fajl& f);

// The finding of a graded file without any item.
ketnyelvu ures_valasz();

// The CSV; the findings in Hungarian (magyar) or English.
std::string jegyek_csv(const osztaly_eredmeny& o, bool magyar);

}  // namespace megorzes

#endif  // MEGORZES_FELADAT_JEGYEK_CSV_H_
