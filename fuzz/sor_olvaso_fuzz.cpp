// Fuzzes the line reader. The first input byte picks a buffer size from 1 to
// 16 bytes, so that lines, carriage returns and line feeds fall on every
// position relative to the buffer refills; the other bytes are the file. The
// lines read must be exactly the reference split's, with no read error.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "io/sor_olvaso.h"
#include "referencia.h"

using namespace megorzes;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  if (meret == 0) return 0;
  const std::size_t puffer = 1 + adat[0] % 16;
  const std::string_view bajtok(reinterpret_cast<const char*>(adat) + 1, meret - 1);

  std::FILE* f = std::tmpfile();
  if (f == nullptr) std::abort();
  if (std::fwrite(bajtok.data(), 1, bajtok.size(), f) != bajtok.size()) std::abort();
  std::rewind(f);
  std::vector<std::string> olvasott;
  {
    sor_olvaso olvaso(f, puffer);
    std::string_view sor;
    while (olvaso.kovetkezo(sor)) olvasott.emplace_back(sor);
    if (olvaso.hiba()) referencia::serul("read error", bajtok);
    if (olvaso.kovetkezo(sor)) referencia::serul("a line after the end", bajtok);
  }
  std::fclose(f);

  if (olvasott != referencia::sorokra(bajtok)) referencia::serul("lines", bajtok);
  return 0;
}
