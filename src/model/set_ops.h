// The set operations on attribute lists. Each takes its operands unchanged and
// builds a new list; each runs in time linear in its operands (hashing), so
// large lists cost no more than reading them.
#ifndef MEGORZES_MODEL_SET_OPS_H_
#define MEGORZES_MODEL_SET_OPS_H_

#include "model/attr_lista.h"

namespace megorzes {

// True when every name of a equals some name of b (order and repetitions
// make no difference).
bool resze(const attr_lista& a, const attr_lista& b);

// The names of a that occur in b, in a's order; a name stands as often as it
// occurs in a times as often as it occurs in b.
attr_lista metszet(const attr_lista& a, const attr_lista& b);

// Every name of a or b exactly once, in ascending name ordering.
attr_lista unio(const attr_lista& a, const attr_lista& b);

// The names of a that occur nowhere in b, in a's order, a's repetitions kept.
attr_lista kulonbseg(const attr_lista& a, const attr_lista& b);

// Debug dump: the names back to back on standard output, a line feed, flush.
void string_ki(const attr_lista& a);

}  // namespace megorzes

#endif  // MEGORZES_MODEL_SET_OPS_H_
