// The main of a fuzz target built without libFuzzer: feeds every file named
// on the command line, or found directly in a folder named there, to
// LLVMFuzzerTestOneInput once, in name order. A broken property aborts the
// process; finding no input at all is an error too, so a mistyped folder
// cannot pass.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret);

namespace fs = std::filesystem;

namespace {

bool lefuttat(const fs::path& fajl) {
  std::ifstream be(fajl, std::ios::binary);
  if (!be) {
    std::fprintf(stderr, "cannot read %s\n", fajl.string().c_str());
    return false;
  }
  const std::vector<char> bajtok((std::istreambuf_iterator<char>(be)), std::istreambuf_iterator<char>());
  // A copy of exactly the input's size, so that a read past its end is a
  // sanitizer report, as under libFuzzer.
  std::vector<std::uint8_t> adat(bajtok.begin(), bajtok.end());
  LLVMFuzzerTestOneInput(adat.empty() ? nullptr : adat.data(), adat.size());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  std::size_t db = 0;
  for (int i = 1; i < argc; ++i) {
    const fs::path ut(argv[i]);
    std::error_code hiba;
    if (fs::is_directory(ut, hiba)) {
      std::vector<fs::path> fajlok;
      for (const fs::directory_entry& e : fs::directory_iterator(ut, hiba)) {
        if (e.is_regular_file()) fajlok.push_back(e.path());
      }
      if (hiba) {
        std::fprintf(stderr, "cannot list %s: %s\n", argv[i], hiba.message().c_str());
        return 1;
      }
      std::sort(fajlok.begin(), fajlok.end());
      for (const fs::path& f : fajlok) {
        if (!lefuttat(f)) return 1;
        ++db;
      }
    } else {
      if (!lefuttat(ut)) return 1;
      ++db;
    }
  }
  if (db == 0) {
    std::fprintf(stderr, "no input to replay\n");
    return 1;
  }
  std::printf("replayed %zu inputs\n", db);
  return 0;
}
