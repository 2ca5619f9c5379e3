// The file an output goes into: a named file written so that a failed write
// loses nothing (platform::megnyit_cserere: a temporary file beside a regular
// target replaces it only once complete), or a stream the caller owns, such
// as standard output, which is flushed but never closed. An output file left
// without lezar() (a run ended by an exception) leaves the target as it was.
// Costs what the platform's open and replace cost: a few system calls and
// one sync of the written bytes.
#ifndef MEGORZES_IO_KIMENETI_FAJL_H_
#define MEGORZES_IO_KIMENETI_FAJL_H_

#include <cstdio>

#include "io/platform.h"

namespace megorzes {

class kimeneti_fajl {
 public:
  // The named file; nyitva() says whether it could be opened.
  explicit kimeneti_fajl(const char* utvonal);
  // A stream that stays the caller's, written straight through.
  explicit kimeneti_fajl(std::FILE* folyam);
  kimeneti_fajl(kimeneti_fajl&& masik) noexcept;
  kimeneti_fajl& operator=(kimeneti_fajl&& masik) noexcept;
  kimeneti_fajl(const kimeneti_fajl&) = delete;
  kimeneti_fajl& operator=(const kimeneti_fajl&) = delete;
  ~kimeneti_fajl();

  bool nyitva() const { return folyam_ != nullptr; }
  std::FILE* folyam() const { return folyam_; }

  // Flushes what was written and makes it the target's content (closing the
  // file, not a caller's stream); true when all of that succeeded. After a
  // failure the target is as it was before the run, or, when written
  // straight through, holds what reached it.
  bool lezar();
  // Closes the file without making it the target's content: the target stays
  // as it was, unless written straight through.
  void elvet();

 private:
  platform::irasi_cel cel_;
  std::FILE* folyam_;
};

}  // namespace megorzes

#endif  // MEGORZES_IO_KIMENETI_FAJL_H_
