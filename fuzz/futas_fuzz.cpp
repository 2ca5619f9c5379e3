// Fuzzes the whole run on arbitrary input bytes: the input goes into a file,
// futtat reads it and writes the output file, as the program does. The run
// must succeed silently; the output must be the echo of both sections (as the
// reference split and line syntaxes give it), an empty line after each, and
// one of the two verdicts. When the sub-schemas are small, the verdict must
// equal the definitional checker's. When no echoed line ends in a carriage
// return (which the reader would drop), running again on the output must
// give the same output: the normalised form is a fixed point.
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "definitional_checker.h"
#include "program/futas.h"
#include "referencia.h"

using namespace megorzes;

namespace {

// Bounds under which the definitional checker is asked: it enumerates every
// subset of every sub-schema, and each of its closures walks all of G.
constexpr std::size_t kMaxResz = 10;          // distinct names in one sub-schema
constexpr std::size_t kMaxReszhalmaz = 2048;  // subsets over all sub-schemas
constexpr std::size_t kMaxFugg = 16;          // dependencies

// The bytes the output must hold, spelled out here rather than taken from
// the library, so that a changed constant there is caught: the line end on
// POSIX systems, and the two verdicts in Windows-1250 ("függőségörző" with ö,
// "nem függőségőrző" with ő).
constexpr std::string_view kVartSorveg = "\n";
constexpr std::string_view kVartMegorzo = "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF6\x72\x7A\xF5";
constexpr std::string_view kVartNemMegorzo =
    "\x6E\x65\x6D\x20\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5";

// The run's files, one pair per fuzzing process, in a memory file system
// when there is one.
struct fajlok {
  std::string be;
  std::string ki;
  std::FILE* konzol;

  fajlok() {
    const char* tmp = std::getenv("TMPDIR");
    std::string dir = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : (tmp != nullptr ? tmp : "/tmp");
    const std::string elotag = dir + "/megorzes-fuzz-" + std::to_string(getpid());
    be = elotag + ".be";
    ki = elotag + ".ki";
    konzol = std::tmpfile();
    if (konzol == nullptr) std::abort();
  }
  ~fajlok() {
    std::remove(be.c_str());
    std::remove(ki.c_str());
    std::fclose(konzol);
  }
};

fajlok& fajlpar() {
  static fajlok f;
  return f;
}

void fajlba(const std::string& utvonal, std::string_view bajtok) {
  std::ofstream o(utvonal, std::ios::binary | std::ios::trunc);
  o.write(bajtok.data(), static_cast<std::streamsize>(bajtok.size()));
  if (!o.flush()) std::abort();
}

std::string fajlbol(const std::string& utvonal) {
  std::ifstream i(utvonal, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(i), std::istreambuf_iterator<char>());
}

// Runs the program on the bytes and returns the output file's bytes.
std::string futtatva(std::string_view bemenet) {
  fajlok& f = fajlpar();
  fajlba(f.be, bemenet);
  const char* argv[] = {"megorzes", f.be.c_str(), f.ki.c_str(), nullptr};
  std::rewind(f.konzol);
  const int kod = futtat(3, argv, f.konzol);
  const long uzenet = std::ftell(f.konzol);
  if (kod != 0 || uzenet != 0) referencia::serul("the run failed or printed a message", bemenet);
  return fajlbol(f.ki);
}

bool kicsi(const std::vector<std::vector<std::string>>& reszek, const std::vector<teszt::fuggoseg>& F) {
  if (F.size() > kMaxFugg) return false;
  std::size_t reszhalmaz = 0;
  for (const auto& r : reszek) {
    const std::size_t k = std::set<std::string>(r.begin(), r.end()).size();
    if (k > kMaxResz) return false;
    reszhalmaz += std::size_t{1} << k;
    if (reszhalmaz > kMaxReszhalmaz) return false;
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string_view bemenet(reinterpret_cast<const char*>(adat), meret);
  const std::string kimenet = futtatva(bemenet);

  // The echo, built from the reference forms alone.
  const referencia::szakaszok sz = referencia::szakaszokra(bemenet);
  std::vector<std::vector<std::string>> reszek;
  std::vector<teszt::fuggoseg> F;
  std::vector<std::string> sorok;
  for (const std::string& s : sz.dekomp_sorok) {
    reszek.push_back(referencia::dekomp_nevek(s));
    sorok.push_back(teszt::osszefuz(referencia::rendezve(reszek.back())));
  }
  sorok.emplace_back();
  for (const std::string& s : sz.fugg_sorok) {
    referencia::fugg_nevek f = referencia::fugg_nevei(s);
    sorok.push_back(teszt::osszefuz(f.bal) + "->" + teszt::osszefuz(f.jobb));
    F.push_back({std::move(f.bal), std::move(f.jobb)});
  }
  sorok.emplace_back();
  std::string visszhang;
  bool cr_a_sor_vegen = false;
  for (const std::string& s : sorok) {
    visszhang += s;
    visszhang += kVartSorveg;
    if (!s.empty() && s.back() == '\r') cr_a_sor_vegen = true;
  }

  if (kimenet.compare(0, visszhang.size(), visszhang) != 0) referencia::serul("echo", bemenet, kimenet);
  const std::string_view itelet =
      std::string_view(kimenet).substr(std::min(visszhang.size(), kimenet.size()));
  if (itelet != kVartMegorzo && itelet != kVartNemMegorzo)
    referencia::serul("verdict bytes", bemenet, kimenet);

  if (kicsi(reszek, F)) {
    const std::optional<bool> vart = teszt::megorzi_definicio_szerint(reszek, F);
    if (vart.has_value() && *vart != (itelet == kVartMegorzo)) {
      referencia::serul("verdict differs from the definitional checker", bemenet, kimenet);
    }
  }

  if (!cr_a_sor_vegen && futtatva(kimenet) != kimenet) {
    referencia::serul("the output is not a fixed point", bemenet, kimenet);
  }
  return 0;
}
