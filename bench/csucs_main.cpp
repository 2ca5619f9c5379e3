// megorzes_csucs REPORT EXE ARG...: runs EXE with its arguments and writes the
// child's peak resident set in KiB into the file REPORT. A child's reported
// peak is at least the resident set of the process that started it, so the
// benchmark measures through this small program rather than from its own,
// larger process. Exit status: the child's, or 2 when it could not be run.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 3) return 2;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[2], nullptr, nullptr, argv + 2, environ) != 0) return 2;
  int allapot = 0;
  rusage ru{};
  if (wait4(pid, &allapot, 0, &ru) != pid) return 2;
  std::FILE* f = std::fopen(argv[1], "w");
  if (f == nullptr) return 2;
  std::fprintf(f, "%ld\n", static_cast<long>(ru.ru_maxrss));
  if (std::fclose(f) != 0) return 2;
  return WIFEXITED(allapot) ? WEXITSTATUS(allapot) : 2;
}
