/*
 * Writes graded answer files as CSV records and computes the points shown for each. jegyek_csv
 * first collects a file's grades into one cell per column of the class, then marks the missing
 * items, and appends the total and the finding last. Names and findings pass through csv_mezo,
 * while grade cells are appended as they are. The HTML page calls jegyek_osszesen and ures_valasz
 * too, so both outputs agree.
 */
#include "feladat/jegyek_csv.h"

#include <vector>

namespace megorzes {

std::string csv_mezo(std::string_view s) {
  if (s.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(s);
  std::string ki = "\"";
  for (const char c : s) {
    if (c == '"') ki += '"';
    ki += c;
  }
  return ki + "\"";
}

std::string jegyek_osszesen(const javitott_fajl& f) {
  std::size_t felpontok = 0;  // in halves
  std::size_t db = 0;
  for (const tetel_jegy& t : f.tetelek) {
    switch (t.itelet.jegy) {
      case valasz_jegy::jo:
        felpontok += 2;
        break;
      case valasz_jegy::reszben:
        felpontok += 1;
        break;
      // This continue acts on the loop and skips ++db, while each break only leaves the switch and
      // lets the item count. One right, one partly right, one wrong and one missing item make 3
      // halves over 4: "1.5/4".
      case valasz_jegy::nincs_ellenorizve:
        continue;
      default:
        break;
    }
    ++db;
  }
  db += f.hianyzok.size();
  std::string ki = std::to_string(felpontok / 2);
  if (felpontok % 2 != 0) ki += ".5";
  return ki + "/" + std::to_string(db);
}

namespace {

// The returned pointer may point into tar, so tar has to outlive its use. Exercise 7 gives "07",
// 12 stays "12" and 0 leaves the field empty.
const char* feladat_szama(const javitott_fajl& f, std::string& tar) {
  if (f.feladat == 0) return "";
  tar = std::to_string(f.feladat);
  if (tar.size() < 2) tar.insert(0, "0");
  return tar.c_str();
}

}  // namespace

ketnyelvu ures_valasz() {
  return {"a válaszfájlban nincs egyetlen tétel sem (KULCS: ÉRTÉK sorok)",
          "the answer file holds no item (lines KEY: VALUE)"};
}

std::string jegyek_csv(const osztaly_eredmeny& o, bool magyar) {
  const std::string sorveg = "\r\n";
  std::string ki = "student,exercise,file";
  for (const std::string& oszlop : o.oszlopok) ki += "," + csv_mezo(oszlop);
  ki += ",total,finding" + sorveg;
  for (const javitott_fajl& f : o.fajlok) {
    std::string szam;
    ki += csv_mezo(f.hallgato) + "," + feladat_szama(f, szam) + "," + csv_mezo(f.fajl);
    std::vector<std::string> cellak(o.oszlopok.size());
    std::string megallapitas;
    if (f.a != javitott_fajl::allapot::ertekelve) {
      megallapitas = magyar ? f.megallapitas.hu : f.megallapitas.en;
    } else if (f.tetelek.empty()) {
      megallapitas = magyar ? ures_valasz().hu : ures_valasz().en;
    }
    for (const tetel_jegy& t : f.tetelek) {
      for (std::size_t i = 0; i < o.oszlopok.size(); ++i) {
        if (o.oszlopok[i] != t.oszlop) continue;
        if (!cellak[i].empty()) cellak[i] += ' ';
        cellak[i] += valasz_jegy_azonosito(t.itelet.jegy);
      }
      if (t.itelet.jegy != valasz_jegy::olvashatatlan) continue;
      if (!megallapitas.empty()) megallapitas += "; ";
      megallapitas +=
          (magyar ? std::to_string(t.itelet.sor) + ". sor: " : "line " + std::to_string(t.itelet.sor) + ": ");
      for (std::size_t k = 0; k < t.itelet.okok.size(); ++k) {
        megallapitas += (k > 0 ? " " : "") + (magyar ? t.itelet.okok[k].hu : t.itelet.okok[k].en);
      }
    }
    for (const std::string& h : f.hianyzok) {
      // A name without a column fills no cell here, yet it still counts in the total.
      for (std::size_t i = 0; i < o.oszlopok.size(); ++i) {
        if (o.oszlopok[i] == h) cellak[i] = "missing";
      }
    }
    for (const std::string& c : cellak) ki += "," + c;
    ki += "," + (f.a == javitott_fajl::allapot::ertekelve ? jegyek_osszesen(f) : std::string());
    ki += "," + csv_mezo(megallapitas) + sorveg;
  }
  return ki;
}

}  // namespace megorzes
