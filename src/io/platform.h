// Everything that differs between Windows and the other platforms: the line
// end written into the output file, opening files, replacing an output file
// only once it is complete, listing a folder, binary standard input, the
// console's code page, and the final pause.
#ifndef MEGORZES_IO_PLATFORM_H_
#define MEGORZES_IO_PLATFORM_H_

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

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

// An entry of a folder: its name (as fopen takes it, joined to the folder's
// path with "/") and whether it is a regular file (a symbolic link is
// followed).
struct mappa_bejegyzes {
  std::string nev;
  bool fajl = false;
};
// Every entry of the folder (not "." and ".."), in no particular order; false
// when it is not a folder or cannot be listed. Costs one system call per
// entry (a status each).
bool mappa_listaz(const char* utvonal, std::vector<mappa_bejegyzes>& ki);
// True when the path names a folder.
bool mappa_e(const char* utvonal);

// A path as the system's file calls take it: bytes on POSIX; on Windows wide
// characters, converted from the ANSI code page as fopen reads a narrow path.
#ifdef _WIN32
using rendszer_ut = std::wstring;
#else
using rendszer_ut = std::string;
#endif

// An output file opened so that a failed write loses nothing. When the
// target is a regular file, or no file yet, f is a new temporary file in the
// target's directory, which cserel() renames over the target (keeping its
// permission bits and owner) once every byte is on the disk. Written straight
// into the target, as a plain open for writing would, when it is not a
// regular file (a terminal, a pipe, a FIFO, a device), when it has more than
// one hard link, when it is a symbolic link that points nowhere, and when no
// temporary file can be made beside it (e.g. a directory without write
// permission). A symbolic link is resolved: the file it points to is
// replaced and the link stays. Costs a few system calls beyond a plain open,
// and one sync of the written bytes at cserel().
struct irasi_cel {
  fajl f;                  // null: the target cannot be opened for writing
  rendszer_ut ideiglenes;  // the temporary file; empty when f is the target
  rendszer_ut cel;         // the file that ideiglenes replaces
};
irasi_cel megnyit_cserere(const char* utvonal);
// Flushes and closes f; with a temporary file, syncs it to the disk first and
// then renames it over the target (on Windows a replacing MoveFileExW). True
// when all of it succeeded; on any failure the temporary file is removed and
// the target stays as it was.
bool cserel(irasi_cel& c);
// From the first call on, a write beyond the file size limit (ulimit -f)
// fails like a full disk instead of ending the process (SIGXFSZ ignored), so
// that the failure is reported and a temporary file removed; nothing on
// Windows.
void meretkorlat_hibakent();
// Closes f and removes the temporary file, if any: the target stays as it was
// (when written straight through, it keeps what was written).
void elvet(irasi_cel& c);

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
