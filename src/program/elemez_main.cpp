// megorzes-elemez [options] INPUT: reads an input the way megorzes does and
// reports on it: every lost dependency with its proof and a counterexample,
// the derivations on request, whether the join is lossless, the repair of the
// decomposition, and the design facts (for small inputs, or on request).
#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>

#include "io/kimenet.h"
#include "io/kimeneti_fajl.h"
#include "io/platform.h"
#include "program/allapot.h"
#include "program/futas.h"
#include "report/beolvasas.h"
#include "report/jelentes.h"
#include "report/kerdesek.h"

namespace {

using megorzes::allapot;

// Loads one input into be, from standard input for "-" or else from the named file. A failed open
// and a failed read both give input_hiba, so the caller cannot tell them apart.
allapot beolvas(const std::string& utvonal, megorzes::beolvasott& be) {
  if (utvonal == "-") {
    // Comes before the first read, so that it applies to the whole input.
    megorzes::platform::stdin_binaris();
    return megorzes::beolvas_fajlbol(stdin, be) ? allapot::rendben : allapot::input_hiba;
  }
  megorzes::platform::fajl f = megorzes::platform::megnyit_olvasasra(utvonal.c_str());
  if (!f) return allapot::input_hiba;
  return megorzes::beolvas_fajlbol(f.get(), be) ? allapot::rendben : allapot::input_hiba;
}

// The bytes of the answer file (- for standard input is not offered: the
// input may be read from there); false when it cannot be opened or read.
bool beolvas_valasz(const std::string& utvonal, std::string& ki) {
  megorzes::platform::fajl f = megorzes::platform::megnyit_olvasasra(utvonal.c_str());
  if (!f) return false;
  char puffer[65536];
  std::size_t n = 0;
  while ((n = std::fread(puffer, 1, sizeof puffer, f.get())) > 0) ki.append(puffer, n);
  // fread returns 0 at the end of the file and on an error alike, so ferror tells the two apart.
  // After an error ki still holds the bytes read before it, and the caller must not use them.
  return std::ferror(f.get()) == 0;
}

// Writes the report as it is made: to standard output without a file name
// or for "-"; a named file is replaced only once the whole report is in it
// (a failure on the way, memory included, leaves the target as it was).
allapot kiir(const std::string& utvonal, const megorzes::beolvasott& be,
             const megorzes::elemzes_beallitas& beallitas, bool json) {
  megorzes::kimeneti_fajl f = utvonal.empty() || utvonal == "-" ? megorzes::kimeneti_fajl(stdout)
                                                                : megorzes::kimeneti_fajl(utvonal.c_str());
  // Checked before any of the report is made, so a target that cannot be opened costs no analysis.
  if (!f.nyitva()) return allapot::output_megnyitas;
  // The file moves into k here; f must not be used afterwards.
  megorzes::kimenet k(std::move(f));
  if (json) {
    megorzes::jelentes_json(be, beallitas, k);
  } else {
    megorzes::jelentes_szoveg(be, beallitas, k);
  }
  // The report functions hand back no result that is looked at here, so the value of lezar() alone
  // decides between success and output_iras.
  return k.lezar() ? allapot::rendben : allapot::output_iras;
}

// Runs the steps in a fixed order: command line, answer file, INPUT, second dependency file,
// questions, report. A failure of INPUT or of the report is carried in a to the end, where jelent
// turns it into the exit status; the other failures print their own message and return 1 at once.
int futtat(int argc, char** argv) {
  CLI::App app{
      "Reports on a decomposition and its functional dependencies, read as megorzes reads them: first where "
      "the input probably does not mean what the program reads from it, then every dependency that is not "
      "preserved with the closure of its left side, the missing names, the proof and a counterexample; "
      "whether the join is lossless; the sub-schemas that repair the decomposition; and the design facts "
      "(candidate keys, a minimal cover, normal forms, a 3NF synthesis).",
      "megorzes-elemez"};
  app.failure_message(CLI::FailureMessage::help);
  // The options below are bound to these variables by reference and parse() writes into them, so
  // they have to live until then. A variable whose option is not given keeps the value it has
  // here.
  std::string bemenet;
  std::string kimenet;
  std::string nyelv = "hu";
  bool json = false;
  bool lepesek = false;
  bool terv = false;
  bool terv_nelkul = false;
  std::string lezart;
  std::string kovetkezik;
  std::string ekvivalens;
  std::string valasz;
  app.add_option("INPUT", bemenet, "the input file (- for standard input)")->required();
  app.add_option("-o,--output", kimenet, "write the report into this file (- or none: standard output)");
  app.add_flag("--json", json, "the report as one JSON object");
  app.add_option("--lang", nyelv, "language of the text report: hu (default) or en")
      ->check(CLI::IsMember({"hu", "en"}));
  app.add_flag("--lepesek,--steps", lepesek, "also derive every preserved dependency, round by round");
  // The pointer is kept so that the next flag can exclude this one: giving both is a parse error.
  CLI::Option* terv_opcio = app.add_flag(
      "--terv,--design", terv,
      "the design facts (candidate keys, a minimal cover, the normal form of each sub-schema, a 3NF "
      "synthesis) with larger work budgets, in the text whatever the input's size (without it: for "
      "inputs of at most 20 names and 12 sub-schemas, and in --json for inputs of at most 10,000 names as "
      "read, within smaller budgets)");
  app.add_flag("--terv-nelkul,--no-design", terv_nelkul,
               "no design facts on any input (the repair is still made); in --json, \"design\" is false")
      ->excludes(terv_opcio);
  // This pointer and the next two are kept to ask later whether the option was given at all, which
  // an empty string could not tell.
  CLI::Option* lezart_opcio = app.add_option(
      "--closure,--lezart", lezart, "the closure X+ of the names X (separated by ,) with its rounds");
  CLI::Option* kovetkezik_opcio = app.add_option(
      "--implies,--kovetkezik", kovetkezik,
      "whether the dependencies imply X->Y: its derivation, or two rows that satisfy them and break it");
  CLI::Option* ekvivalens_opcio = app.add_option(
      "--equivalent,--ekvivalens", ekvivalens,
      "whether the dependencies of INPUT and of this file (the same format) are equivalent; each one not "
      "implied by the other with its counterexample");
  app.add_option(
      "--answer,--valasz", valasz,
      "grade a student's answer file against the input, item by item (lines KEY: VALUE: keys, prime, "
      "cover, nf R1, preserving, lost, lossless, decomposition, bcnf)");
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError, with exit code 0; exit() prints the text
    // that belongs to the error and returns its code. The library's various nonzero codes are all
    // reduced to 1.
    return app.exit(e) == 0 ? 0 : 1;
  }

  allapot a = allapot::rendben;
  try {
    std::string valasz_bajtok;
    // --answer is tested by its text, unlike the questions, so an empty path counts as no answer
    // file. It is read before INPUT, so when both are unreadable only this failure is reported.
    if (!valasz.empty() && !beolvas_valasz(valasz, valasz_bajtok)) {
      std::fprintf(stderr,
                   "megorzes-elemez: Nem tudtam beolvasni a valaszfajlt / cannot read the answer file: %s\n",
                   valasz.c_str());
      return 1;
    }
    megorzes::beolvasott be;
    a = beolvas(bemenet, be);
    megorzes::beolvasott masodik;
    // The order of the three tests matters: the second file is opened only when INPUT was read and
    // the option was given. When INPUT failed, a keeps that failure for jelent.
    if (a == allapot::rendben && *ekvivalens_opcio && beolvas(ekvivalens, masodik) != allapot::rendben) {
      std::fprintf(
          stderr, "megorzes-elemez: --equivalent: %s: %s\n", ekvivalens.c_str(),
          nyelv == "en" ? "cannot open or read the file" : "nem tudtam megnyitni vagy olvasni a fajlt");
      return 1;
    }
    if (a == allapot::rendben) {
      megorzes::elemzes_beallitas beallitas;
      beallitas.nyelv = nyelv == "en" ? megorzes::jelentes_nyelv::angol : megorzes::jelentes_nyelv::magyar;
      beallitas.lepesek = lepesek;
      beallitas.terv = terv;
      beallitas.terv_nelkul = terv_nelkul;
      // The questions are read and answered before the report is written,
      // so that a bad one leaves no report behind.
      megorzes::kerdes_keres kerdes;
      if (*lezart_opcio) kerdes.lezart = lezart;
      if (*kovetkezik_opcio) kerdes.kovetkezik = kovetkezik;
      if (*ekvivalens_opcio) {
        // Only a pointer is stored; masodik is declared outside this block and so outlives both
        // the answers and the report.
        kerdes.masodik = &masodik;
        kerdes.masodik_nev = ekvivalens;
      }
      megorzes::kerdes_valaszok valaszok;
      // Without a question valaszok stays empty and beallitas gets no pointer to it.
      if (*lezart_opcio || *kovetkezik_opcio || *ekvivalens_opcio) {
        std::string hiba;
        if (!megorzes::kerdesekre_valaszol(be, kerdes, beallitas.nyelv, valaszok, hiba)) {
          std::fprintf(stderr, "megorzes-elemez: %s\n", hiba.c_str());
          return 1;
        }
        // beallitas borrows the answers, as it does the answer file's bytes below; both must live
        // until kiir returns.
        beallitas.valaszok = &valaszok;
      }
      // Tests the path and not the bytes, so an answer file that exists but is empty is still
      // passed on.
      if (!valasz.empty()) beallitas.valasz = &valasz_bajtok;
      a = kiir(kimenet, be, beallitas, json);
    }
  } catch (const std::bad_alloc&) {
    a = allapot::memoria_elfogyott;
  } catch (const std::length_error&) {
    // The containers throw length_error when an index or a size runs out, for example attr_lista
    // past 4 GiB of names, and this is reported like exhausted memory.
    a = allapot::memoria_elfogyott;
  }
  // Reached on success too, with a still rendben, so the exit status for that case also comes from
  // jelent.
  return megorzes::jelent(a, stderr);
}

}  // namespace

// Catches what futtat lets through: exceptions thrown while the options are set up, before its own
// try block for the work, and types that block does not name. No standard exception from the run
// leaves main uncaught.
int main(int argc, char** argv) {
  try {
    // Needs a name although nothing reads it: an unnamed temporary would be destroyed at the
    // semicolon, before futtat runs.
    [[maybe_unused]] const megorzes::platform::utf8_konzol konzol;
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    return megorzes::jelent(allapot::memoria_elfogyott, stderr);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "megorzes-elemez: %s\n", e.what());
    return 1;
  }
}
