// Everything that differs between Windows and the other platforms: the line
// end written into the output file, opening files, binary standard input, the
// console's code page, and the final pause.
#ifndef MEGORZES_IO_PLATFORM_H_
#define MEGORZES_IO_PLATFORM_H_

#include <cstdio>
#include <memory>
#include <string_view>

namespace megorzes::platform {

// The output file's line end: CR LF on Windows, LF elsewhere.
#ifdef _WIN32
inline constexpr std::string_view kSorveg = "\r\n";
#else
inline constexpr std::string_view kSorveg = "\n";
#endif

struct fajl_zaro {
  void operator()(std::FILE* f) const { std::fclose(f); }
};
using fajl = std::unique_ptr<std::FILE, fajl_zaro>;

// Both files are opened in binary mode: line ends are handled by the program
// itself, the same way on every platform. A null result is a failed open.
fajl megnyit_olvasasra(const char* utvonal);
fajl megnyit_irasra(const char* utvonal);  // created or truncated

// Standard input read as bytes: no line-end conversion, no end at Ctrl-Z
// (Windows); nothing elsewhere.
void stdin_binaris();

// While it lives, the console shows UTF-8 output (Windows: the console output
// code page is UTF-8, and the old one comes back at the end); nothing
// elsewhere.
class utf8_konzol {
 public:
#ifdef _WIN32
  utf8_konzol();
  ~utf8_konzol();
  utf8_konzol(const utf8_konzol&) = delete;
  utf8_konzol& operator=(const utf8_konzol&) = delete;

 private:
  unsigned regi_ = 0;  // the code page to restore, 0 without a console
#else
  utf8_konzol() = default;
#endif
};

// The pause at the end of every run: the command interpreter's "PAUSE" on
// Windows, so a console window opened for the run stays readable; nothing
// elsewhere (no shell is started and nothing is read).
void szunet();

}  // namespace megorzes::platform

#endif  // MEGORZES_IO_PLATFORM_H_
