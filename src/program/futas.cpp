#include "program/futas.h"

#include <memory>
#include <new>
#include <stdexcept>

#include "engine/fuggosegorzo.h"
#include "io/platform.h"
#include "io/sor_olvaso.h"
#include "model/itelet.h"

namespace megorzes {

namespace {

void nevek_ki(kimenet& k, const bemenet& b, id_szelet ids) {
  bool elso = true;
  for (std::uint32_t id : ids) {
    if (!elso) k.ir(",");
    elso = false;
    k.ir(b.nevek.nev(id));
  }
}

void uzen(std::FILE* konzol, std::string_view uzenet) {
  std::fwrite(uzenet.data(), 1, uzenet.size(), konzol);
  std::fflush(konzol);
}

}  // namespace

std::string beolvas(const char* utvonal, bemenet& b) {
  platform::fajl ifile = platform::megnyit_olvasasra(utvonal);
  if (!ifile) return std::string(kInputHiba);
  bemenet_epito epito;
  {
    // The reader goes before kesz() runs: its copy of a long line would
    // otherwise stay alive beside the name table and its sorted copy.
    sor_olvaso olvaso(ifile.get());
    epito.szakaszok(olvaso);
    if (olvaso.hiba()) return std::string(kInputHiba);
  }
  b = epito.kesz();
  return std::string();
}

std::string megnyit(const char* utvonal, std::unique_ptr<kimenet>& k) {
  platform::fajl f = platform::megnyit_irasra(utvonal);
  if (!f) return std::string(kOutputHiba);
  k = std::make_unique<kimenet>(std::move(f));
  return std::string();
}

void dekomp_fajlba(kimenet& k, const bemenet& b, std::string_view sorveg) {
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) {
    nevek_ki(k, b, b.dekompok[i]);
    k.ir(sorveg);
  }
}

void fugg_fajlba(kimenet& k, const bemenet& b, std::string_view sorveg) {
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    nevek_ki(k, b, b.bal(d));
    k.ir("->");
    nevek_ki(k, b, b.jobb(d));
    k.ir(sorveg);
  }
}

namespace {

int fut(int argc, const char* const* argv, std::FILE* konzol, bool dont) {
  if (argc != 3) {
    uzen(konzol, kParameterHiba);
    return 1;
  }
  try {
    // The whole input is read, and the verdict known, before the output file
    // is touched: a mistyped input path, or input and output naming the same
    // file, never costs the user a file.
    bemenet b;
    std::string hiba = beolvas(argv[1], b);
    if (hiba.empty()) {
      std::string_view dontes;
      if (dont) dontes = itelet(fuggosegorzo(b));
      std::unique_ptr<kimenet> ofile;
      hiba = megnyit(argv[2], ofile);
      if (hiba.empty()) {
        dekomp_fajlba(*ofile, b);
        ofile->ir(platform::kSorveg);
        fugg_fajlba(*ofile, b);
        ofile->ir(platform::kSorveg);
        ofile->ir(dontes);
        if (!ofile->lezar()) hiba = std::string(kIrasHiba);
      }
    }
    if (hiba.empty()) return 0;
    uzen(konzol, hiba);
    return 1;
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
    // A list too long to index is a capacity limit like memory itself.
  }
  uzen(konzol, kMemoriaHiba);
  return 1;
}

}  // namespace

int futtat(int argc, const char* const* argv, std::FILE* konzol) { return fut(argc, argv, konzol, true); }

int atir(int argc, const char* const* argv, std::FILE* konzol) { return fut(argc, argv, konzol, false); }

}  // namespace megorzes
