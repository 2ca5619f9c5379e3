// How an input's bytes are read as text, the same way for the report, the
// input checks and the page: UTF-8 when every line of both sections is valid
// UTF-8 and no right-side name begins inside a character, Windows-1250
// otherwise; the whole input decoded so; and whether the bytes are binary.
// Cost: one pass over the bytes (the decoded text at most three bytes per byte).
#ifndef MEGORZES_ELLENORZES_BEMENET_KODOLASA_H_
#define MEGORZES_ELLENORZES_BEMENET_KODOLASA_H_

#include <string>
#include <string_view>

namespace megorzes {

// Whether a line read in the decomposition section (fugg_sor false) or in
// the dependency section keeps the input UTF-8: the line is valid UTF-8 and,
// in a dependency line, the byte after the first "-", which the line syntax
// skips, is ASCII (otherwise the first right-side name would begin with the
// rest of a character).
bool utf8_sor(std::string_view sor, bool fugg_sor);

// True when the input is read as UTF-8: every line of both sections keeps it
// so (utf8_sor). Lines after the dependency section do not count.
bool utf8_bemenet(std::string_view bajtok);

// The whole input as UTF-8 text: in a UTF-8 input the bytes themselves, with
// any byte of the unread part that is not valid UTF-8 read as Windows-1250;
// in a Windows-1250 input every byte converted. Line ends stay as they are.
std::string bemenet_szovege(std::string_view bajtok, bool utf8);

// Binary rather than text: the bytes hold a NUL (as git and grep decide;
// images, archives, executables and UTF-16 text all have one). A text editor
// would not keep such bytes, so the page keeps the bytes themselves.
bool binaris(std::string_view bajtok);

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_BEMENET_KODOLASA_H_
