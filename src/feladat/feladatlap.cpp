/*
 * Lays out a list of exercises as one Markdown or LaTeX document, either a question sheet or, with
 * kulcs, an answer key. Both renderers walk the same path: take the solution or just the
 * description of the input, write the heading, statement and input, then for a key add the
 * properties, the answer lines and the steps. They share the label tables and the text helpers,
 * and differ in how they protect text: Markdown puts blocks between fences, LaTeX escapes them
 * line by line. A new section has to be added to both.
 */
#include "feladat/feladatlap.h"

#include "feladat/jelolo.h"
#include "feladat/megoldas.h"

namespace megorzes {

namespace {

// Both tables below fill this by position, so a new field goes in the same place in each. Labels
// that introduce a value on the same line end in a blank.
struct lap_szovegek {
  const char* lap_cim;
  const char* kulcs_cim;
  const char* feladat;  // "Exercise" / "feladat"
  const char* reszsemak;
  const char* fuggosegek;
  const char* kerdezett;
  const char* valasz;
  const char* lepesek;
  const char* csonka;
  const char* nincs_lepes;
  const char* tulajdonsagok;
};

const lap_szovegek kMagyarLap = {
    "Feladatlap",
    "Megoldókulcs",
    "feladat",
    "Részsémák:",
    "Függőségek:",
    "A kérdezett halmaz: ",
    "Válasz (a válaszfájl soraiként):",
    "Levezetés:",
    "Egy rész munkakerete elfogyott: a válasz ott csak annyit állít, amennyit a program ellenőrzött.",
    "(nincs lépés)",
    "A feladat tulajdonságai (a program ellenőrizte): ",
};

// Several labels, the titles and "Steps:" among them, go into the LaTeX text without escaping, so
// they must hold no character special to LaTeX.
const lap_szovegek kAngolLap = {
    "Exercise sheet",
    "Answer key",
    "Exercise",
    "Sub-schemas:",
    "Dependencies:",
    "The set asked: ",
    "Answer (as the lines of an answer file):",
    "Steps:",
    "A part ran out of its work budget: the answer there claims only what the program checked.",
    "(no steps)",
    "The exercise's properties (checked by the program): ",
};

// Any language other than "en" gets Hungarian. The result refers to a constant table, so it
// outlives the string passed in.
const lap_szovegek& szovegek(const std::string& nyelv) { return nyelv == "en" ? kAngolLap : kMagyarLap; }

std::string cim(const feladat& f) {
  const lap_szovegek& sz = szovegek(f.nyelv);
  const std::string n = std::to_string(f.sorszam);
  const std::string fajta =
      std::string(" (") + feladat_fajta_azonosito(f.fajta) + ", " + feladat_szint_azonosito(f.szint) + ")";
  // The languages differ in word order: "Exercise 3 (keys, easy)" but "3. feladat (keys, easy)".
  // Kind and level stay the English identifiers in both.
  return f.nyelv == "en" ? std::string(sz.feladat) + " " + n + fajta : n + ". " + sz.feladat + fajta;
}

// The lines of s (the last one without its line end).
std::vector<std::string> sorok(const std::string& s) {
  // "a\nb\n" gives two lines and "a\n\nb" three, the middle one empty; a final line end adds no
  // empty line, and an empty text gives none.
  std::vector<std::string> ki;
  std::size_t i = 0;
  while (i < s.size()) {
    std::size_t j = s.find('\n', i);
    if (j == std::string::npos) j = s.size();
    ki.emplace_back(s, i, j - i);
    i = j + 1;
  }
  return ki;
}

std::string tulajdonsagok(const feladat& f) {
  std::string s;
  for (const std::string& t : f.tulajdonsagok) s += (s.empty() ? "" : ", ") + t;
  return s;
}

std::string valaszfajl(const feladat_megoldas& m) {
  std::string s;
  for (const valasz_tetel& t : m.tetelek) s += t.kulcs + ": " + t.ertek + "\n";
  return s;
}

std::string md_blokk(const std::string& s) {
  const std::string kerites = markdown_kerites(s);
  std::string ki = kerites + "text\n" + s;
  // The closing fence must stand on a line of its own, or it would not end the block.
  if (!s.empty() && s.back() != '\n') ki += '\n';
  return ki + kerites + "\n";
}

std::string md_bemenet(const feladat& f, const feladat_megoldas& m) {
  const lap_szovegek& sz = szovegek(f.nyelv);
  std::string blokk = std::string(sz.reszsemak) + "\n";
  for (const std::string& r : m.reszsemak) blokk += "  " + r + "\n";
  blokk += std::string(sz.fuggosegek) + "\n";
  for (const std::string& d : m.fuggosegek) blokk += "  " + d + "\n";
  if (!f.kerdezett.empty()) blokk += std::string(sz.kerdezett) + "{" + m.kerdezett + "}\n";
  return md_blokk(blokk);
}

// A line of fixed-width text: a run of two or more blanks (the report's
// indentation and its tables' columns) as as many fixed spaces, a single
// blank left where the line may break.
std::string latex_sor(const std::string& sor) {
  // LaTeX would shrink a run of blanks to one and drop those at a line's start, so these become
  // "~". The line "  A  B C" gives "~~A~~B C", and only the blank before C may break.
  std::string ki;
  std::size_t i = 0;
  while (i < sor.size()) {
    std::size_t j = sor.find("  ", i);
    // A line that starts with even one blank is treated as starting with a run, which keeps its
    // indentation.
    if (i == 0 && !sor.empty() && sor[0] == ' ') j = 0;
    if (j == std::string::npos) j = sor.size();
    ki += latex_szoveg(std::string_view(sor).substr(i, j - i));
    i = j;
    while (i < sor.size() && sor[i] == ' ') {
      ki += '~';
      ++i;
    }
  }
  return ki;
}

// Lines as a ragged paragraph of fixed-width text, one output line per
// input line; a long line wraps at a blank.
std::string latex_sorok(const std::string& s) {
  std::string ki = "\\begin{flushleft}\\ttfamily\\footnotesize\n";
  bool elso = true;
  for (const std::string& sor : sorok(s)) {
    // The break goes before each line but the first, so none is left dangling after the last.
    if (!elso) ki += "\\\\\n";
    // An empty line needs a box: a LaTeX line break with no text begun before it is an error.
    ki += sor.empty() ? "\\mbox{}" : latex_sor(sor);
    elso = false;
  }
  return ki + "\n\\end{flushleft}\n";
}

}  // namespace

std::string feladatlap_markdown(const std::vector<feladat>& feladatok, bool kulcs) {
  // The title follows the first exercise's language, while each exercise below uses its own; an
  // empty list gives a Hungarian title alone.
  const lap_szovegek& fo = szovegek(feladatok.empty() ? "hu" : feladatok.front().nyelv);
  std::string ki = std::string("# ") + (kulcs ? fo.kulcs_cim : fo.lap_cim) + "\n";
  for (const feladat& f : feladatok) {
    const lap_szovegek& sz = szovegek(f.nyelv);
    // The solution is worked out only for a key; a question sheet gets the description of the
    // input.
    const feladat_megoldas m = kulcs ? megold(f) : bemenet_leirasa(f);
    ki += "\n## " + markdown_szoveg(cim(f)) + "\n\n";
    // Markdown joins neighbouring lines into one paragraph, so each line gets an empty line after
    // it to keep the answer format's lines apart.
    for (const std::string& sor : sorok(f.kerdes)) ki += markdown_szoveg(sor) + (sor.empty() ? "\n" : "\n\n");
    ki += md_bemenet(f, m);
    if (!kulcs) continue;
    if (!f.tulajdonsagok.empty()) ki += "\n" + markdown_szoveg(sz.tulajdonsagok + tulajdonsagok(f)) + "\n";
    ki += "\n";
    ki += sz.valasz;
    ki += "\n\n" + md_blokk(valaszfajl(m));
    // An incomplete solution is still printed, with a note that its answer claims only what was
    // checked.
    if (!m.teljes) ki += std::string("\n") + sz.csonka + "\n";
    ki += std::string("\n") + sz.lepesek + "\n\n" + md_blokk(m.lepesek.empty() ? sz.nincs_lepes : m.lepesek);
  }
  return ki;
}

std::string feladatlap_latex(const std::vector<feladat>& feladatok, bool kulcs) {
  const lap_szovegek& fo = szovegek(feladatok.empty() ? "hu" : feladatok.front().nyelv);
  // The input and font encodings let the accented Hungarian letters stand in the text as they are.
  std::string ki =
      "\\documentclass[a4paper,11pt]{article}\n"
      "\\usepackage[utf8]{inputenc}\n"
      "\\usepackage[T1]{fontenc}\n"
      "\\usepackage{lmodern}\n"
      "\\usepackage[margin=2cm]{geometry}\n"
      "\\setlength{\\parindent}{0pt}\n"
      "\\setlength{\\parskip}{4pt}\n"
      "\\frenchspacing\n"
      "\\begin{document}\n";
  ki += std::string("\\section*{") + (kulcs ? fo.kulcs_cim : fo.lap_cim) + "}\n";
  for (const feladat& f : feladatok) {
    const lap_szovegek& sz = szovegek(f.nyelv);
    const feladat_megoldas m = kulcs ? megold(f) : bemenet_leirasa(f);
    ki += "\n\\subsection*{" + latex_szoveg(cim(f)) + "}\n";
    for (const std::string& sor : sorok(f.kerdes)) {
      if (!sor.empty()) ki += latex_szoveg(sor) + "\n\n";
    }
    // LaTeX rejects an itemize without items, so both lists rely on an input with at least one
    // sub-schema and one dependency.
    ki += std::string(sz.reszsemak) + "\n\\begin{itemize}\n";
    for (const std::string& r : m.reszsemak) ki += "\\item " + latex_szoveg(r) + "\n";
    ki += std::string("\\end{itemize}\n") + sz.fuggosegek + "\n\\begin{itemize}\n";
    for (const std::string& d : m.fuggosegek) ki += "\\item " + latex_szoveg(d) + "\n";
    ki += "\\end{itemize}\n";
    if (!f.kerdezett.empty())
      ki += latex_szoveg(sz.kerdezett + std::string("{") + m.kerdezett + "}") + "\n\n";
    if (!kulcs) continue;
    if (!f.tulajdonsagok.empty()) ki += latex_szoveg(sz.tulajdonsagok + tulajdonsagok(f)) + "\n\n";
    // Passed unescaped, because latex_sorok escapes each line itself; escaping here too would
    // print the escapes.
    ki += std::string(sz.valasz) + "\n" + latex_sorok(valaszfajl(m));
    if (!m.teljes) ki += latex_szoveg(sz.csonka) + "\n\n";
    ki += std::string(sz.lepesek) + "\n" + latex_sorok(m.lepesek.empty() ? sz.nincs_lepes : m.lepesek);
  }
  return ki + "\\end{document}\n";
}

}  // namespace megorzes
