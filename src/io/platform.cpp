#include "io/platform.h"

#include <cerrno>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#ifndef NOMINMAX
#define NOMINMAX
#endif
#define WIN32_LEAN_AND_MEAN
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace megorzes::platform {

fajl megnyit_olvasasra(const char* utvonal) { return fajl(std::fopen(utvonal, "rb")); }

fajl megnyit_irasra(const char* utvonal) { return fajl(std::fopen(utvonal, "wb")); }

bool mappa_e(const char* utvonal) {
  std::error_code hiba;
  return std::filesystem::is_directory(std::filesystem::path(utvonal), hiba);
}

bool mappa_listaz(const char* utvonal, std::vector<mappa_bejegyzes>& ki) {
  namespace fs = std::filesystem;
  std::error_code hiba;
  fs::directory_iterator it(fs::path(utvonal), hiba);
  if (hiba) return false;
  try {
    for (; it != fs::directory_iterator(); it.increment(hiba)) {
      if (hiba) return false;
      std::error_code allapot_hiba;
      const bool fajl = it->is_regular_file(allapot_hiba);
      ki.push_back({it->path().filename().string(), fajl && !allapot_hiba});
    }
  } catch (const std::exception&) {  // a name the narrow code page cannot hold (Windows)
    return false;
  }
  return !hiba;
}

namespace {

// How many names a temporary file tries before it gives up (each taken one
// is a leftover of an earlier run with the same process id).
constexpr int kProbak = 100;

// The temporary file's name beside the target: the target's name (when it
// is short), the process id and an attempt number, so that a leftover says
// whose it was.
template <class Ut>
Ut ideiglenes_nev(const Ut& mappa, const Ut& nev, int proba, unsigned long pid) {
  using C = typename Ut::value_type;
  Ut ut = mappa;
  ut += C('.');
  if (nev.size() <= 100) {
    ut += nev;
    ut += C('.');
  }
  for (const char c : "megorzes-" + std::to_string(pid) + "-" + std::to_string(proba) + ".tmp") ut += C(c);
  return ut;
}

}  // namespace

#ifdef _WIN32

namespace {

rendszer_ut szeles(const char* s) {
  const UINT lap = AreFileApisANSI() ? CP_ACP : CP_OEMCP;
  const int n = MultiByteToWideChar(lap, 0, s, -1, nullptr, 0);
  if (n <= 1) return {};
  std::wstring w(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(lap, 0, s, -1, w.data(), n);
  w.pop_back();
  return w;
}

// The folder of a path with its separator ("" for a bare name), and the last
// part.
void szetvag(const rendszer_ut& ut, rendszer_ut& mappa, rendszer_ut& nev) {
  const std::size_t per = ut.find_last_of(L"\\/:");
  mappa = per == rendszer_ut::npos ? rendszer_ut() : ut.substr(0, per + 1);
  nev = per == rendszer_ut::npos ? ut : ut.substr(per + 1);
}

// A stream over an open handle, which it then owns; null on failure (the
// handle is closed then).
std::FILE* folyam(HANDLE h) {
  const int fd = _open_osfhandle(reinterpret_cast<std::intptr_t>(h), _O_WRONLY | _O_BINARY);
  if (fd < 0) {
    CloseHandle(h);
    return nullptr;
  }
  std::FILE* f = _fdopen(fd, "wb");
  if (f == nullptr) _close(fd);
  return f;
}

// A new temporary file in mappa; null when none can be made.
std::FILE* ideiglenest_nyit(const rendszer_ut& mappa, const rendszer_ut& nev, rendszer_ut& ut) {
  for (int proba = 0; proba < kProbak; ++proba) {
    ut = ideiglenes_nev(mappa, nev, proba, GetCurrentProcessId());
    const int fd =
        _wopen(ut.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
    if (fd >= 0) {
      std::FILE* f = _fdopen(fd, "wb");
      if (f != nullptr) return f;
      _close(fd);
      _wunlink(ut.c_str());
      break;
    }
    if (errno != EEXIST) break;
  }
  ut.clear();
  return nullptr;
}

}  // namespace

irasi_cel megnyit_cserere(const char* utvonal) {
  irasi_cel c;
  const rendszer_ut ut = szeles(utvonal);
  rendszer_ut mappa;
  rendszer_ut nev;
  szetvag(ut, mappa, nev);
  HANDLE h = ut.empty() ? INVALID_HANDLE_VALUE
                        : CreateFileW(ut.c_str(), GENERIC_WRITE,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                      OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) {
    // No such file yet: a new one, made complete beside its place. Any other
    // failure is the plain open's to report.
    if (!ut.empty() && !nev.empty() && GetLastError() == ERROR_FILE_NOT_FOUND) {
      c.f.reset(ideiglenest_nyit(mappa, nev, c.ideiglenes));
      if (c.f) {
        c.cel = ut;
        return c;
      }
    }
    c.f = megnyit_irasra(utvonal);
    return c;
  }
  if (GetFileType(h) != FILE_TYPE_DISK) {
    c.f.reset(folyam(h));
    return c;
  }
  BY_HANDLE_FILE_INFORMATION adat{};
  const bool egy_nev = GetFileInformationByHandle(h, &adat) != 0 && adat.nNumberOfLinks == 1 &&
                       (GetFileAttributesW(ut.c_str()) & FILE_ATTRIBUTE_REPARSE_POINT) == 0;
  if (egy_nev && !nev.empty()) {
    c.f.reset(ideiglenest_nyit(mappa, nev, c.ideiglenes));
    if (c.f) {
      CloseHandle(h);
      // What a user may have set on the old file stays (read-only it cannot
      // be: it opened for writing).
      const DWORD tartando = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                             FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
      if ((adat.dwFileAttributes & tartando) != 0) {
        SetFileAttributesW(c.ideiglenes.c_str(), adat.dwFileAttributes & tartando);
      }
      c.cel = ut;
      return c;
    }
  }
  // Written in place, as a plain open would: emptied first.
  LARGE_INTEGER nulla{};
  if (SetFilePointerEx(h, nulla, nullptr, FILE_BEGIN) == 0 || SetEndOfFile(h) == 0) {
    CloseHandle(h);
    return c;
  }
  c.f.reset(folyam(h));
  return c;
}

void meretkorlat_hibakent() {}

bool cserel(irasi_cel& c) {
  bool jo = std::fflush(c.f.get()) == 0;
  if (jo && !c.ideiglenes.empty()) jo = _commit(_fileno(c.f.get())) == 0;
  if (std::fclose(c.f.release()) != 0) jo = false;
  if (c.ideiglenes.empty()) return jo;
  if (jo) {
    jo = MoveFileExW(c.ideiglenes.c_str(), c.cel.c_str(),
                     MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
  }
  if (!jo) _wunlink(c.ideiglenes.c_str());
  c.ideiglenes.clear();
  return jo;
}

void elvet(irasi_cel& c) {
  c.f.reset();
  if (!c.ideiglenes.empty()) _wunlink(c.ideiglenes.c_str());
  c.ideiglenes.clear();
}

#else

namespace {

void szetvag(const rendszer_ut& ut, rendszer_ut& mappa, rendszer_ut& nev) {
  const std::size_t per = ut.rfind('/');
  mappa = per == rendszer_ut::npos ? rendszer_ut() : ut.substr(0, per + 1);
  nev = per == rendszer_ut::npos ? ut : ut.substr(per + 1);
}

// A new temporary file in mappa, created with mod (under the umask); -1 when
// none can be made.
int ideiglenest_nyit(const rendszer_ut& mappa, const rendszer_ut& nev, mode_t mod, rendszer_ut& ut) {
  for (int proba = 0; proba < kProbak; ++proba) {
    ut = ideiglenes_nev(mappa, nev, proba, static_cast<unsigned long>(::getpid()));
    const int fd = ::open(ut.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, mod);
    if (fd >= 0) return fd;
    if (errno != EEXIST) break;
  }
  ut.clear();
  return -1;
}

// The temporary file in place of an existing target: its owner and
// permission bits taken over; -1 when it cannot be made or cannot have them.
int helyettesitot_nyit(const rendszer_ut& cel, const struct stat& regi, rendszer_ut& ut) {
  rendszer_ut mappa;
  rendszer_ut nev;
  szetvag(cel, mappa, nev);
  if (nev.empty()) return -1;
  const int fd = ideiglenest_nyit(mappa, nev, S_IRUSR | S_IWUSR, ut);
  if (fd < 0) return -1;
  struct stat uj {};
  const bool jo = ::fstat(fd, &uj) == 0 &&
                  ((uj.st_uid == regi.st_uid && uj.st_gid == regi.st_gid) ||
                   ::fchown(fd, regi.st_uid, regi.st_gid) == 0) &&
                  ::fchmod(fd, regi.st_mode & 07777) == 0;
  if (jo) return fd;
  ::close(fd);
  ::unlink(ut.c_str());
  ut.clear();
  return -1;
}

// A stream over an open descriptor, which it then owns; null on failure (the
// descriptor is closed then).
std::FILE* folyam(int fd) {
  std::FILE* f = ::fdopen(fd, "wb");
  if (f == nullptr) ::close(fd);
  return f;
}

}  // namespace

irasi_cel megnyit_cserere(const char* utvonal) {
  irasi_cel c;
  // Opened for writing without creating or truncating anything: this says
  // whether the target may be written (as the plain open would) and what it is.
  const int fd = ::open(utvonal, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    struct stat l {};
    const bool nincs = errno == ENOENT && ::lstat(utvonal, &l) != 0;
    rendszer_ut mappa;
    rendszer_ut nev;
    szetvag(utvonal, mappa, nev);
    if (nincs && !nev.empty()) {
      // No such file yet: a new one with the usual mode, made complete
      // beside its place.
      const int uj = ideiglenest_nyit(mappa, nev, 0666, c.ideiglenes);
      if (uj >= 0) {
        c.f.reset(folyam(uj));
        c.cel = utvonal;
        if (!c.f) elvet(c);
        return c;
      }
    }
    // Any other failure, and a link that points nowhere, are the plain
    // open's to report or to create.
    c.f = megnyit_irasra(utvonal);
    return c;
  }
  struct stat regi {};
  if (::fstat(fd, &regi) != 0) {
    ::close(fd);
    return c;
  }
  if (!S_ISREG(regi.st_mode)) {
    c.f.reset(folyam(fd));
    return c;
  }
  if (regi.st_nlink == 1) {
    // A symbolic link is replaced through: the file it names gets the new
    // bytes. When the resolved name is not the file that opened (a path
    // under /proc naming a deleted file), it is written in place.
    rendszer_ut cel = utvonal;
    struct stat l {};
    if (::lstat(utvonal, &l) == 0 && S_ISLNK(l.st_mode)) {
      char* valodi = ::realpath(utvonal, nullptr);
      cel = valodi != nullptr ? valodi : "";
      std::free(valodi);
      struct stat v {};
      if (!cel.empty() &&
          (::stat(cel.c_str(), &v) != 0 || v.st_dev != regi.st_dev || v.st_ino != regi.st_ino)) {
        cel.clear();
      }
    }
    const int uj = cel.empty() ? -1 : helyettesitot_nyit(cel, regi, c.ideiglenes);
    if (uj >= 0) {
      ::close(fd);
      c.f.reset(folyam(uj));
      c.cel = cel;
      if (!c.f) elvet(c);
      return c;
    }
  }
  // Written in place, as a plain open would: emptied first.
  if (::ftruncate(fd, 0) != 0) {
    ::close(fd);
    return c;
  }
  c.f.reset(folyam(fd));
  return c;
}

void meretkorlat_hibakent() { std::signal(SIGXFSZ, SIG_IGN); }

bool cserel(irasi_cel& c) {
  bool jo = std::fflush(c.f.get()) == 0;
  if (jo && !c.ideiglenes.empty()) jo = ::fsync(::fileno(c.f.get())) == 0;
  if (std::fclose(c.f.release()) != 0) jo = false;
  if (c.ideiglenes.empty()) return jo;
  if (jo) jo = ::rename(c.ideiglenes.c_str(), c.cel.c_str()) == 0;
  if (!jo) ::unlink(c.ideiglenes.c_str());
  c.ideiglenes.clear();
  return jo;
}

void elvet(irasi_cel& c) {
  c.f.reset();
  if (!c.ideiglenes.empty()) ::unlink(c.ideiglenes.c_str());
  c.ideiglenes.clear();
}

#endif

void stdin_binaris() {
#ifdef _WIN32
  static_cast<void>(_setmode(_fileno(stdin), _O_BINARY));
#endif
}

#ifdef _WIN32
utf8_konzol::utf8_konzol() {
  regi_ = GetConsoleOutputCP();
  if (regi_ != 0) SetConsoleOutputCP(CP_UTF8);
}

utf8_konzol::~utf8_konzol() {
  std::fflush(stdout);
  if (regi_ != 0) SetConsoleOutputCP(regi_);
}
#endif

void szunet() {
  std::fflush(stdout);
#ifdef _WIN32
  static_cast<void>(std::system("PAUSE"));
#endif
}

}  // namespace megorzes::platform
