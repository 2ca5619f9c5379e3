/*
 * Renders graded answer files as one HTML page with its styles inline. Each file gets a heading
 * and then one of three bodies: the finding of a file that was not graded, the finding for an
 * answer without items, or the total with a list of what is not right. The total and the
 * empty-answer text come from the CSV code. Names, findings and reasons pass through html_szoveg
 * before they are appended.
 */
#include "feladat/jegyek_html.h"

#include "feladat/jegyek_csv.h"
#include "feladat/jelolo.h"

namespace megorzes {

std::string jegyek_html(const osztaly_eredmeny& o, bool magyar) {
  std::string ki = "<!DOCTYPE html>\n<html lang=\"";
  ki += magyar ? "hu" : "en";
  ki += "\">\n<head>\n<meta charset=\"utf-8\">\n<title>";
  ki += magyar ? "Jegyek" : "Grades";
  ki +=
      "</title>\n<style>body{font-family:sans-serif;max-width:60em;margin:1em auto}"
      "h2{font-size:1.1em;margin-top:1.5em}.right{color:#060}.partly{color:#850}.wrong,.unreadable{color:#"
      "a00}"
      "</style>\n</head>\n<body>\n<h1>";
  ki += magyar ? "Jegyek" : "Grades";
  ki += "</h1>\n";
  if (o.fajlok.empty()) {
    ki +=
        magyar ? "<p>A válaszok mappájában nincs fájl.</p>\n" : "<p>The answers folder holds no file.</p>\n";
  }
  for (const javitott_fajl& f : o.fajlok) {
    ki += "<h2>";
    if (f.hallgato.empty()) {
      ki += html_szoveg(f.fajl);
    } else {
      ki += html_szoveg(f.hallgato) + " &ndash; " + (magyar ? "feladat " : "exercise ") +
            std::to_string(f.feladat) + " <small>(" + html_szoveg(f.fajl) + ")</small>";
    }
    ki += "</h2>\n";
    if (f.a != javitott_fajl::allapot::ertekelve) {
      ki +=
          "<p class=\"unreadable\">" + html_szoveg(magyar ? f.megallapitas.hu : f.megallapitas.en) + "</p>\n";
      continue;
    }
    // A graded file without items ends here, without a total or a list of missing items.
    if (f.tetelek.empty()) {
      ki += "<p class=\"unreadable\">" + html_szoveg(magyar ? ures_valasz().hu : ures_valasz().en) + "</p>\n";
      continue;
    }
    ki += std::string("<p>") + (magyar ? "Összesen: " : "Total: ") + jegyek_osszesen(f) + "</p>\n";
    // Set by whichever of the two loops below first finds something to list. It keeps the list
    // tags paired and avoids an empty list; if it stays false, no item was below right and none
    // was missing.
    bool volt = false;
    for (const tetel_jegy& t : f.tetelek) {
      if (t.itelet.jegy == valasz_jegy::jo) continue;
      if (!volt) ki += "<ul>\n";
      volt = true;
      // The grade's identifier doubles as the CSS class, so the colours depend on the style rules
      // in the head using the same words.
      const char* osztaly = valasz_jegy_azonosito(t.itelet.jegy);
      ki += "<li><span class=\"" + std::string(osztaly) + "\">" +
            (magyar ? std::to_string(t.itelet.sor) + ". sor" : "line " + std::to_string(t.itelet.sor));
      if (!t.oszlop.empty()) ki += ", " + html_szoveg(t.oszlop);
      ki += ": " + std::string(valasz_jegy_szoveg(t.itelet.jegy, magyar)) + "</span>";
      if (!t.itelet.okok.empty()) {
        ki += "<ul>";
        for (const ketnyelvu& ok : t.itelet.okok)
          ki += "<li>" + html_szoveg(magyar ? ok.hu : ok.en) + "</li>";
        ki += "</ul>";
      }
      ki += "</li>\n";
    }
    for (const std::string& h : f.hianyzok) {
      if (!volt) ki += "<ul>\n";
      volt = true;
      ki += "<li><span class=\"wrong\">" + html_szoveg(h) +
            (magyar ? ": hiányzik (a feladat kérdezi)" : ": missing (the exercise asks for it)") +
            "</span></li>\n";
    }
    if (volt) {
      ki += "</ul>\n";
    } else {
      ki += magyar ? "<p class=\"right\">Minden tétel jó.</p>\n"
                   : "<p class=\"right\">Every item is right.</p>\n";
    }
  }
  ki += "</body>\n</html>\n";
  return ki;
}

}  // namespace megorzes
