#include "report/beolvasas.h"

#include "ellenorzes/bemenet_kodolasa.h"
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

// Both sections from the reader that keszit() makes into ki; false on a read
// error. The reader goes before kesz() runs: its copy of a long line would
// otherwise stay alive beside the name table and its sorted copy.
template <class Keszito>
bool olvas(Keszito keszit, beolvasott& ki) {
  bemenet_epito epito;
  {
    sor_olvaso o = keszit();
    utf8_figyelo figyelo(o);
    epito.szakaszok(figyelo);
    if (o.hiba()) return false;
    ki.utf8 = figyelo.utf8();
  }
  ki.b = epito.kesz();
  return true;
}

}  // namespace

beolvasott beolvas_bajtokbol(std::string_view bajtok) {
  beolvasott ki;
  olvas([bajtok] { return sor_olvaso(bajtok); }, ki);
  return ki;
}

bool beolvas_fajlbol(std::FILE* f, beolvasott& ki) {
  return olvas([f] { return sor_olvaso(f); }, ki);
}

}  // namespace megorzes
