#include "report/beolvasas.h"

#include "io/sor_olvaso.h"
#include "report/kodolas.h"

namespace megorzes {

namespace {

// A line reader that checks every line it hands on for UTF-8.
class utf8_figyelo {
 public:
  explicit utf8_figyelo(sor_olvaso& o) : o_(o) {}
  bool kovetkezo(std::string_view& sor) {
    if (!o_.kovetkezo(sor)) return false;
    if (utf8_ && !ervenyes_utf8(sor)) utf8_ = false;
    return true;
  }
  bool utf8() const { return utf8_; }

 private:
  sor_olvaso& o_;
  bool utf8_ = true;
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
  // A name can still be cut out of a valid line: the byte after a
  // dependency line's "-" is skipped even when it starts a character.
  for (std::uint32_t id = 0; ki.utf8 && id < ki.b.nevek.size(); ++id)
    ki.utf8 = ervenyes_utf8(ki.b.nevek.nev(id));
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
