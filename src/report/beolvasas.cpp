#include "report/beolvasas.h"

#include <string>
#include <vector>

#include "ellenorzes/bemenet_kodolasa.h"
#include "ellenorzes/ellenorzo.h"
#include "io/sor_olvaso.h"

namespace megorzes {

namespace {

// A line reader that checks every line it hands on for UTF-8 as the input's
// encoding requires; the first empty line ends the decomposition section.
class utf8_figyelo {
 public:
  explicit utf8_figyelo(sor_olvaso& o) : o_(o) {}
  bool kovetkezo(std::string_view& sor) {
    if (!o_.kovetkezo(sor)) return false;
    if (sor.empty()) fugg_ = true;
    if (utf8_ && !utf8_sor(sor, fugg_)) utf8_ = false;
    return true;
  }
  bool utf8() const { return utf8_; }

 private:
  sor_olvaso& o_;
  bool utf8_ = true;
  bool fugg_ = false;
};

// Both sections of the bytes into epito; true when the input is UTF-8.
bool olvas(std::string_view bajtok, bemenet_epito& epito) {
  sor_olvaso o(bajtok);
  utf8_figyelo figyelo(o);
  epito.szakaszok(figyelo);
  return figyelo.utf8();
}

}  // namespace

beolvasott beolvas_bajtokbol(std::string_view bajtok) {
  beolvasott ki;
  ki.eszrevetelek = ellenoriz(bajtok);
  bemenet_epito epito;
  ki.utf8 = olvas(bajtok, epito);
  ki.b = epito.kesz();
  return ki;
}

bool beolvas_fajlbol(std::FILE* f, beolvasott& ki) {
  std::string bajtok;
  {
    std::vector<char> puffer(std::size_t{1} << 16);
    for (;;) {
      const std::size_t n = std::fread(puffer.data(), 1, puffer.size(), f);
      bajtok.append(puffer.data(), n);
      if (n < puffer.size()) break;
    }
    if (std::ferror(f)) return false;
  }
  ki.eszrevetelek = ellenoriz(bajtok);
  bemenet_epito epito;
  ki.utf8 = olvas(bajtok, epito);
  // The bytes go before kesz() sorts the name table: both at once would
  // need the memory of both.
  std::string().swap(bajtok);
  ki.b = epito.kesz();
  return true;
}

}  // namespace megorzes
