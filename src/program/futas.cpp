#include "program/futas.h"

#include <cstddef>
#include <memory>
#include <new>
#include <stdexcept>
#include <string_view>

#include "engine/fuggosegorzo.h"
#include "io/kimeneti_fajl.h"
#include "io/platform.h"
#include "io/sor_olvaso.h"
#include "model/itelet.h"

namespace megorzes {

namespace {

// What the user sees for each outcome. Every failure exits with 1.
struct jelentes {
  allapot mi;
  std::string_view uzenet;
};

constexpr jelentes kJelentesek[] = {
    {allapot::rendben, ""},
    {allapot::rossz_parameterek, "Nem megfelelo a parameterek szama!!\n"},
    {allapot::input_hiba, "Nem tudtam megnyitni az input fajlt!\n"},
    {allapot::output_megnyitas, "Nem tudtam megnyitni az output fajlt!\n"},
    {allapot::output_iras, "Nem tudtam irni az output fajlba!\n"},
    {allapot::memoria_elfogyott, "Elfogyott a memoria!\n"},
    {allapot::belso_hiba, "Belso hiba: a program nem tudott donteni, az output fajlt nem irtam meg!\n"},
};

constexpr bool minden_allapot_a_helyen() {
  std::size_t i = 0;
  for (const jelentes& j : kJelentesek) {
    if (static_cast<std::size_t>(j.mi) != i++) return false;
  }
  return i == static_cast<std::size_t>(allapot::belso_hiba) + 1;
}
static_assert(minden_allapot_a_helyen(), "kJelentesek: one row per allapot, in declaration order");

void nevek_ki(kimenet& k, const bemenet& b, id_szelet ids) {
  bool elso = true;
  for (std::uint32_t id : ids) {
    if (!elso) k.ir(",");
    elso = false;
    k.ir(b.nevek.nev(id));
  }
}

}  // namespace

int jelent(allapot a, std::FILE* konzol) {
  if (a == allapot::rendben) return 0;
  const std::string_view uzenet = kJelentesek[static_cast<std::size_t>(a)].uzenet;
  std::fwrite(uzenet.data(), 1, uzenet.size(), konzol);
  std::fflush(konzol);
  return 1;
}

allapot beolvas(const char* utvonal, bemenet& b) {
  platform::fajl ifile = platform::megnyit_olvasasra(utvonal);
  if (!ifile) return allapot::input_hiba;
  bemenet_epito epito;
  {
    // The reader goes before kesz() runs: its copy of a long line would
    // otherwise stay alive beside the name table and its sorted copy.
    sor_olvaso olvaso(ifile.get());
    epito.szakaszok(olvaso);
    if (olvaso.hiba()) return allapot::input_hiba;
  }
  b = epito.kesz();
  return allapot::rendben;
}

allapot megnyit(const char* utvonal, std::unique_ptr<kimenet>& k) {
  kimeneti_fajl f(utvonal);
  if (!f.nyitva()) return allapot::output_megnyitas;
  k = std::make_unique<kimenet>(std::move(f));
  return allapot::rendben;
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

void kimenetet_ir(kimenet& k, const bemenet& b, std::string_view dontes, std::string_view sorveg) {
  dekomp_fajlba(k, b, sorveg);
  k.ir(sorveg);
  fugg_fajlba(k, b, sorveg);
  k.ir(sorveg);
  k.ir(dontes);
}

namespace {

// Reads, decides (when dont is set) and writes; the verdict is left out
// when not deciding.
allapot fajlokkal(const char* be_ut, const char* ki_ut, bool dont) {
  // The whole input is read, and the verdict known, before the output file
  // is touched: a mistyped input path, or input and output naming the same
  // file, never costs the user a file.
  bemenet b;
  allapot a = beolvas(be_ut, b);
  if (a != allapot::rendben) return a;
  std::string_view dontes;
  if (dont) dontes = itelet(fuggosegorzo(b));
  std::unique_ptr<kimenet> ofile;
  a = megnyit(ki_ut, ofile);
  if (a != allapot::rendben) return a;
  kimenetet_ir(*ofile, b, dontes);
  return ofile->lezar() ? allapot::rendben : allapot::output_iras;
}

allapot fut(int argc, const char* const* argv, bool dont) {
  if (argc != 3) return allapot::rossz_parameterek;
  try {
    return fajlokkal(argv[1], argv[2], dont);
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
    // A list too long to index is a capacity limit like memory itself.
  } catch (const std::logic_error&) {
    // The engine checks what its answer relies on; a failed check ends the
    // run with a message, never with a verdict it cannot vouch for. The
    // output file is written only after the decision, so it is untouched.
    return allapot::belso_hiba;
  }
  return allapot::memoria_elfogyott;
}

}  // namespace

int futtat(int argc, const char* const* argv, std::FILE* konzol) {
  return jelent(fut(argc, argv, true), konzol);
}

int atir(int argc, const char* const* argv, std::FILE* konzol) {
  return jelent(fut(argc, argv, false), konzol);
}

}  // namespace megorzes
