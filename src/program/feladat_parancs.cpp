/*
 * Turns a command line into a folder of exercise files. The options are parsed and checked first,
 * then a feladat_beallitas is filled from them, and each exercise is made from it and its number.
 * All texts are rendered in memory as pairs of file name and content, and only then is the folder
 * made and the pairs written one after the other. The exit status tells the stages apart: a
 * refused command line, trouble with the folder or a file, or an internal error.
 */
#include "program/feladat_parancs.h"

#include <CLI/CLI.hpp>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "feladat/feladat.h"
#include "feladat/feladat_json.h"
#include "feladat/feladatlap.h"
#include "feladat/moodle_kviz.h"
#include "feladat/ujraellenorzes.h"
#include "io/kimenet.h"
#include "io/kimeneti_fajl.h"

namespace megorzes {

namespace {

// Memory running out also ends with kIoHiba, while an exception that no other handler names ends
// with kBelsoHiba.
constexpr int kRosszOpcio = 2;
constexpr int kIoHiba = 1;
constexpr int kBelsoHiba = 3;

// Writes one file whole: the target is replaced only once every byte is in.
bool fajlt_ir(const std::filesystem::path& utvonal, const std::string& tartalom) {
  kimeneti_fajl f(utvonal.string().c_str());
  if (!f.nyitva()) return false;
  // The writer takes the file over, so f must not be used after this. The result of lezar() is the
  // one sign of a failed write that the caller gets.
  kimenet k(std::move(f));
  k.ir(tartalom);
  return k.lezar();
}

// Pads with a zero, so 7 gives "07" and the files sort by number. The limit of 99 on --count keeps
// the names at two digits.
std::string ket_jegy(int n) {
  char puffer[16];
  std::snprintf(puffer, sizeof puffer, "%02d", n);
  return puffer;
}

// Decimal digits only (no sign, no blank), at most 2^64 - 1.
bool mag_olvas(const std::string& s, std::uint64_t& ki) {
  // Without this test an empty text would skip the loop and pass as 0.
  if (s.empty()) return false;
  ki = 0;
  for (const char c : s) {
    if (c < '0' || c > '9') return false;
    const auto jegy = static_cast<std::uint64_t>(c - '0');
    // Tested before the multiplication, because unsigned arithmetic wraps silently. With ki at
    // 1844674407370955161 the digit 5 passes, as (UINT64_MAX - 5) / 10 is that same number, but
    // for 6 the quotient is one less and the text is refused.
    if (ki > (UINT64_MAX - jegy) / 10) return false;
    ki = ki * 10 + jegy;
  }
  return true;
}

int futtat(int argc, const char* const* argv) {
  CLI::App app{
      "Makes exercises on functional dependencies and decompositions with their answer keys, each answer "
      "checked by a second path: the inputs (NN.txt), their reports with the exercise (NN.json), a sheet "
      "and its key (sheet.md, key.md, sheet.tex, key.tex) and a Moodle quiz (quiz.xml). The same options "
      "and seed make the same files on every platform. \"megorzes-feladat grade ...\" grades a class.",
      "megorzes-feladat"};
  app.failure_message(CLI::FailureMessage::help);
  std::string fajta;
  std::string szint = "medium";
  std::string nyelv = "hu";
  std::string nevek = "letters";
  int darab = 0;
  // Kept as text so that mag_olvas alone decides which spellings count as a seed.
  std::string mag_szoveg;
  std::string mappa;
  app.add_option("--kind", fajta, "preserving, lossless, keys, cover, nf, bcnf, synthesis, repair or closure")
      ->required()
      ->check(CLI::IsMember(
          {"preserving", "lossless", "keys", "cover", "nf", "bcnf", "synthesis", "repair", "closure"}));
  app.add_option("--count", darab, "how many exercises (1 to 99)")->required()->check(CLI::Range(1, 99));
  app.add_option("--seed", mag_szoveg, "the seed, a whole number from 0 to 18446744073709551615")->required();
  app.add_option("--level", szint, "easy, medium (default) or hard")
      ->check(CLI::IsMember({"easy", "medium", "hard"}));
  app.add_option("--lang", nyelv, "language of the statements, keys and words: hu (default) or en")
      ->check(CLI::IsMember({"hu", "en"}));
  app.add_option("--names", nevek, "single letters (default) or words of a theme")
      ->check(CLI::IsMember({"letters", "words"}));
  app.add_option("--out", mappa, "the folder to write into (made when missing)")->required();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A request for help also arrives as a ParseError, with the code 0, and counts as success. The
    // library's various error codes are all folded into 2.
    return app.exit(e) == 0 ? 0 : kRosszOpcio;
  }

  std::uint64_t mag = 0;
  if (!mag_olvas(mag_szoveg, mag)) {
    std::fprintf(stderr,
                 "megorzes-feladat: --seed: nem 0 es 18446744073709551615 kozotti egesz szam / not a whole "
                 "number from 0 to 18446744073709551615: %s\n",
                 mag_szoveg.c_str());
    return kRosszOpcio;
  }
  feladat_beallitas b;
  // IsMember has already limited both words, so a new kind or level must be added to those lists
  // as well as to these readers.
  feladat_fajta_olvas(fajta, b.fajta);
  feladat_szint_olvas(szint, b.szint);
  b.mag = mag;
  b.nyelv = nyelv;
  b.nevek = nevek == "words" ? nev_mod::szavak : nev_mod::betuk;

  // Every exercise is made and checked before a file is written: a failed
  // check leaves the folder as it was.
  std::vector<feladat> feladatok;
  try {
    for (int i = 1; i <= darab; ++i) feladatok.push_back(feladat_keszit(b, i));
  } catch (const feladat_hiba& e) {
    std::fprintf(stderr,
                 "megorzes-feladat: Belso hiba, nem irtam fajlt / internal error, no file written "
                 "(please report it with the options): %s\n",
                 e.what());
    return kBelsoHiba;
  }
  // Rendering is finished before the disk is touched, so an exception in it leaves no files
  // either. Three exercises give 3 * 2 + 5 = 11 entries.
  std::vector<std::pair<std::string, std::string>> fajlok;
  for (const feladat& f : feladatok) {
    fajlok.emplace_back(ket_jegy(f.sorszam) + ".txt", f.bemenet);
    fajlok.emplace_back(ket_jegy(f.sorszam) + ".json", feladat_json(f));
  }
  fajlok.emplace_back("sheet.md", feladatlap_markdown(feladatok, false));
  fajlok.emplace_back("key.md", feladatlap_markdown(feladatok, true));
  fajlok.emplace_back("sheet.tex", feladatlap_latex(feladatok, false));
  fajlok.emplace_back("key.tex", feladatlap_latex(feladatok, true));
  fajlok.emplace_back("quiz.xml", moodle_kviz(feladatok));

  const std::filesystem::path cel(mappa);
  std::error_code hiba;
  std::filesystem::create_directories(cel, hiba);
  // A folder that already exists is no error. The second test makes sure that the path really
  // names a folder before anything is written under it.
  if (hiba || !std::filesystem::is_directory(cel, hiba)) {
    std::fprintf(stderr, "megorzes-feladat: Nem tudtam letrehozni a mappat / cannot make the folder: %s\n",
                 mappa.c_str());
    return kIoHiba;
  }
  // Stops at the first failure; the files written before it stay in the folder.
  for (const auto& [nev, tartalom] : fajlok) {
    if (!fajlt_ir(cel / nev, tartalom)) {
      std::fprintf(stderr, "megorzes-feladat: Nem tudtam irni a fajlt / cannot write the file: %s\n",
                   (cel / nev).string().c_str());
      return kIoHiba;
    }
  }
  return 0;
}

}  // namespace

// bad_alloc has to be caught before std::exception, its base, or a lack of memory would end with 3
// instead of 1.
int feladat_parancs(int argc, const char* const* argv) {
  try {
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("megorzes-feladat: Elfogyott a memoria / out of memory\n", stderr);
    return kIoHiba;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "megorzes-feladat: Belso hiba / internal error: %s\n", e.what());
    return kBelsoHiba;
  }
}

}  // namespace megorzes
