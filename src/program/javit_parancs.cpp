/*
 * Grades a folder of answers and writes the result as a CSV file and, when asked, an HTML page.
 * The options give the two folders and the targets, osztalyt_javit fills one osztaly_eredmeny from
 * the folders, and both outputs are rendered from that same result before kiir opens a target. A
 * one-line count on stderr closes a successful run. Each failure, a refused option included, ends
 * with status 1.
 */
#include "program/javit_parancs.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "feladat/jegyek_csv.h"
#include "feladat/jegyek_html.h"
#include "feladat/osztaly_javitas.h"
#include "io/kimeneti_fajl.h"
#include "io/platform.h"

namespace megorzes {

namespace {

// Writes every output or none: each target is replaced only once all of
// them are complete on the disk; a failure leaves the targets as they were
// (those replaced before it keep their new content).
bool kiir(const std::string& csv_ut, const std::string& csv, const std::string& html_ut,
          const std::string& html) {
  kimeneti_fajl csv_f(csv_ut.c_str());
  if (!csv_f.nyitva()) {
    std::fprintf(stderr, "megorzes-feladat grade: Nem tudom megnyitni / cannot open for writing: %s\n",
                 csv_ut.c_str());
    return false;
  }
  // Stays null when no page was asked for; the tests of html_f below rely on that.
  std::unique_ptr<kimeneti_fajl> html_f;
  if (!html_ut.empty()) {
    html_f = std::make_unique<kimeneti_fajl>(html_ut.c_str());
    if (!html_f->nyitva()) {
      // The CSV is already open here and must be given up too, or one output would appear without
      // the other.
      csv_f.elvet();
      std::fprintf(stderr, "megorzes-feladat grade: Nem tudom megnyitni / cannot open for writing: %s\n",
                   html_ut.c_str());
      return false;
    }
  }
  // With an element size of 1 the return value counts bytes, so a short write shows as a
  // difference. An empty text gives 0 == 0 and passes.
  const auto ir = [](const kimeneti_fajl& f, const std::string& s) {
    return std::fwrite(s.data(), 1, s.size(), f.folyam()) == s.size();
  };
  // Both texts are written before either file is closed, so a write error in the page is still met
  // while the CSV can be dropped.
  const bool csv_irva = ir(csv_f, csv);
  const bool html_irva = !html_f || ir(*html_f, html);
  if (!csv_irva || !html_irva) {
    csv_f.elvet();
    if (html_f) html_f->elvet();
    std::fprintf(stderr, "megorzes-feladat grade: Irasi hiba / write error: %s\n",
                 (csv_irva ? html_ut : csv_ut).c_str());
    return false;
  }
  // The CSV is closed first, and if that fails the page is still open and can be dropped. Once it
  // has succeeded there is no way back, so a failure of the page below can only be reported.
  if (!csv_f.lezar()) {
    if (html_f) html_f->elvet();
    std::fprintf(stderr, "megorzes-feladat grade: Irasi hiba / write error: %s\n", csv_ut.c_str());
    return false;
  }
  if (html_f && !html_f->lezar()) {
    std::fprintf(stderr, "megorzes-feladat grade: Irasi hiba / write error: %s\n", html_ut.c_str());
    return false;
  }
  return true;
}

// The parser takes argv[0], the word "grade", as the program's name, so the options start at
// argv[1].
int futtat(int argc, const char* const* argv) {
  CLI::App app{
      "Grades a class's answer files at once: every file STUDENT-NN.txt of the answers folder is checked "
      "item "
      "by item against the exercise NN.txt of the exercises folder, as megorzes-elemez --answer checks one; "
      "one CSV row per file (a column per item and a total), and on request an HTML page with the reasons of "
      "every item that is not right.",
      "megorzes-feladat grade"};
  app.failure_message(CLI::FailureMessage::help);
  std::string feladatok;
  std::string valaszok;
  std::string csv;
  std::string html;
  std::string nyelv = "hu";
  app.add_option("--exercises,--feladatok", feladatok, "the exercises folder (NN.txt)")->required();
  app.add_option("--answers,--valaszok", valaszok, "the answers folder (STUDENT-NN.txt)")->required();
  app.add_option("--out,--ki", csv, "the CSV file of the grades")->required();
  app.add_option("--html", html, "an HTML page with the reasons of every item not right");
  app.add_option("--lang", nyelv, "the language of the findings and the page: hu (default) or en")
      ->check(CLI::IsMember({"hu", "en"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e) == 0 ? 0 : 1;
  }
  const bool magyar = nyelv == "hu";
  // Held in a named object until futtat returns: a temporary would be gone before the messages
  // below, among them the Hungarian summary with its accented letters.
  [[maybe_unused]] const platform::utf8_konzol konzol;
  osztaly_eredmeny o;
  ketnyelvu hiba;
  if (!osztalyt_javit(feladatok, valaszok, o, hiba)) {
    std::fprintf(stderr, "megorzes-feladat grade: %s\n", (magyar ? hiba.hu : hiba.en).c_str());
    return 1;
  }
  // An empty path means no page, here and in kiir alike, so the page is not even rendered then.
  if (!kiir(csv, jegyek_csv(o, magyar), html, html.empty() ? std::string() : jegyek_html(o, magyar)))
    return 1;
  std::size_t ertekelt = 0;
  // Files in any other state make up the rest: 30 files with 28 in the state ertekelve are
  // reported as 30, 28 and 2. Files with a finding do not change the exit status, which stays 0.
  for (const javitott_fajl& f : o.fajlok) ertekelt += f.a == javitott_fajl::allapot::ertekelve ? 1 : 0;
  const std::string db = std::to_string(o.fajlok.size());
  const std::string jo = std::to_string(ertekelt);
  const std::string tobbi = std::to_string(o.fajlok.size() - ertekelt);
  const std::string uzenet = magyar ? db + " fájl, ebből " + jo + " értékelve, " + tobbi + " megállapítással"
                                    : db + " files, " + jo + " graded, " + tobbi + " with a finding";
  std::fprintf(stderr, "megorzes-feladat grade: %s\n", uzenet.c_str());
  return 0;
}

}  // namespace

// The handler for bad_alloc stands first because std::exception would catch it as well; the fixed
// text needs no string to be built when memory is short.
int javit_parancs(int argc, const char* const* argv) {
  try {
    return futtat(argc, argv);
  } catch (const std::bad_alloc&) {
    std::fputs("megorzes-feladat grade: Elfogyott a memoria / out of memory\n", stderr);
    return 1;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "megorzes-feladat grade: %s\n", e.what());
    return 1;
  }
}

}  // namespace megorzes
