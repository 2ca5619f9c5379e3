/*
 * Writes the two texts of an exercise: the statement, fixed per kind and language except for the
 * set a closure exercise asks, and the answer key, filled from the report. The statement shows the
 * student the answer lines to write, and the key uses the same line names and separators, so a
 * change to one must be made in the other. The small helpers above them join names with commas and
 * sets with "; ".
 */
#include "feladat/feladat_szoveg.h"

#include "feladat/ujraellenorzes.h"

namespace megorzes {

using nlohmann::json;

namespace {

std::string nevsor(const std::vector<std::string>& nevek) {
  std::string ki;
  for (const std::string& n : nevek) {
    if (!ki.empty()) ki += ',';
    ki += n;
  }
  return ki;
}

// Throws nlohmann's type error when the value is not a list of strings.
std::string halmaz(const json& lista) { return nevsor(lista.get<std::vector<std::string>>()); }

// Sets separated by "; ", or "-" for none.
std::string halmazok(const json& lista) {
  // [["A","B"],["C"]] gives "A,B; C": the comma binds names within a set, the semicolon parts the
  // sets.
  std::string ki;
  for (const json& h : lista) {
    if (!ki.empty()) ki += "; ";
    ki += halmaz(h);
  }
  return ki.empty() ? "-" : ki;
}

// Left ["A","B"] and right ["C"] give "A,B->C", the same form as in the input text.
std::string fugg(const json& f) { return halmaz(f.at("left")) + "->" + halmaz(f.at("right")); }

std::string igen(bool b, bool angol) {
  if (angol) return b ? "yes" : "no";
  return b ? "igen" : "nem";
}

}  // namespace

// The question comes first and the answer format after it, parted by line feeds; the sheets split
// the text at these, so each line feed here starts a new paragraph there.
std::string feladat_kerdes(feladat_fajta f, bool angol, const std::vector<std::string>& kerdezett) {
  const std::string x = nevsor(kerdezett);
  switch (f) {
    case feladat_fajta::megorzo:
      return angol ? "Is the decomposition dependency preserving? If not, which dependencies are lost?\n"
                     "Answer: preserving: yes|no\nlost: X->Y; ... (- when none)\n"
                   : "Függőségőrző-e a felbontás? Ha nem, mely függőségek vesznek el?\n"
                     "Válasz: megorzo: igen|nem\nelveszett: X->Y; ... (- ha egy sem)\n";
    case feladat_fajta::vesztesegmentes:
      return angol ? "Is the join of the decomposition lossless?\nAnswer: lossless: yes|no\n"
                   : "Veszteségmentes-e a felbontás összekapcsolása?\nVálasz: vesztesegmentes: igen|nem\n";
    case feladat_fajta::kulcsok:
      return angol ? "Give every candidate key of the schema and its prime attributes.\n"
                     "Answer: keys: A,B; C,D\nprime: A,B,C,D\n"
                   : "Add meg a séma összes kulcsát és az elsődleges attribútumokat.\n"
                     "Válasz: kulcsok: A,B; C,D\nelsodleges: A,B,C,D\n";
    case feladat_fajta::fedes:
      return angol ? "Give a minimal cover of the dependencies.\nAnswer: cover: A->B; ...\n"
                   : "Adj meg egy minimális fedést a függőségekhez.\nVálasz: fedes: A->B; ...\n";
    case feladat_fajta::nf:
      return angol ? "In which normal form is each sub-schema (under the dependencies that hold on it)?\n"
                     "Answer: one line per sub-schema: nf R1: BCNF|3NF|2NF|1NF\n"
                   : "Milyen normálformában vannak az egyes részsémák (a rajtuk érvényes függőségekkel)?\n"
                     "Válasz: részsémánként egy sor: nf R1: BCNF|3NF|2NF|1NF\n";
    case feladat_fajta::bcnf:
      return angol ? "Decompose the schema into BCNF without loss. Does a dependency preserving BCNF "
                     "decomposition exist?\nAnswer: bcnf: A,B; B,C\nbcnf_preserving: yes|no\n"
                   : "Bontsd fel a sémát veszteségmentesen BCNF-be. Létezik-e függőségőrző BCNF felbontás?\n"
                     "Válasz: bcnf: A,B; B,C\nbcnf_megorzo: igen|nem\n";
    case feladat_fajta::szintezis:
      return angol ? "Give a lossless, dependency preserving decomposition into 3NF (3NF synthesis).\n"
                     "Answer: decomposition: A,B; B,C\n"
                   : "Adj meg veszteségmentes, függőségőrző 3NF felbontást (3NF szintézis).\n"
                     "Válasz: felbontas: A,B; B,C\n";
    case feladat_fajta::javitas:
      return angol ? "Which sub-schemas must be added so that the decomposition becomes dependency "
                     "preserving?\n"
                     "Answer: repair: A,B; C,D\n"
                   : "Mely részsémákat kell hozzávenni, hogy a felbontás függőségőrző legyen?\n"
                     "Válasz: javitas: A,B; C,D\n";
    case feladat_fajta::lezart:
      // The set stands twice, in the question and in the name of the answer line: for A and B the
      // student writes "closure A,B: " and the result, just as the key does.
      return angol ? "Compute the closure of {" + x + "}.\nAnswer: closure " + x + ": A,B,...\n"
                   : "Számítsd ki a(z) {" + x + "} lezártját.\nVálasz: lezart " + x + ": A,B,...\n";
  }
  // Reached only with a value outside the enum, since each kind returns above.
  return std::string();
}

// Members are read with at(), so a report that lacks one throws instead of giving a key with a
// gap.
std::string feladat_valaszkulcs(feladat_fajta f, bool angol, const json& j,
                                const std::vector<std::string>& kerdezett,
                                const std::vector<std::string>& lezart) {
  std::string ki;
  switch (f) {
    case feladat_fajta::megorzo: {
      ki += (angol ? "preserving: " : "megorzo: ") + igen(j.at("preserving").get<bool>(), angol) + "\n";
      std::string lost;
      for (const json& d : j.at("dependencies")) {
        // Only lost dependencies are listed, in the report's order: with A->B preserved and C->A
        // not, the line is "lost: C->A"; with both preserved it is "lost: -".
        if (d.at("preserved").get<bool>()) continue;
        if (!lost.empty()) lost += "; ";
        lost += fugg(d);
      }
      ki += (angol ? "lost: " : "elveszett: ") + (lost.empty() ? std::string("-") : lost) + "\n";
      break;
    }
    case feladat_fajta::vesztesegmentes:
      ki += (angol ? "lossless: " : "vesztesegmentes: ") + igen(j.at("lossless").get<bool>(), angol) + "\n";
      break;
    case feladat_fajta::kulcsok:
      // The keys are a list of sets, the prime attributes one set: keys AB and AC give "A,B; A,C"
      // and then "A,B,C".
      ki += (angol ? "keys: " : "kulcsok: ") + halmazok(j.at("keys")) + "\n";
      ki += (angol ? "prime: " : "elsodleges: ") + halmaz(j.at("prime")) + "\n";
      break;
    case feladat_fajta::fedes: {
      // No "-" for an empty cover: rendes lets no trivial dependency through and wants every name
      // in one, so a drawn exercise has at least one dependency in its cover.
      std::string c;
      for (const json& d : j.at("cover")) {
        if (!c.empty()) c += "; ";
        c += fugg(d);
      }
      ki += (angol ? "cover: " : "fedes: ") + c + "\n";
      break;
    }
    case feladat_fajta::nf: {
      // Sub-schemas are numbered from 1 by their place in normal_forms: BCNF and 3NF give "nf R1:
      // BCNF" and "nf R2: 3NF". The form's name is the same in both languages.
      std::size_t i = 0;
      for (const json& n : j.at("normal_forms")) {
        ki += "nf R" + std::to_string(++i) + ": " + n.at("form").get<std::string>() + "\n";
      }
      break;
    }
    case feladat_fajta::bcnf:
      // This line name is the same in both languages. The yes or no after it has its own member in
      // the report and is not derived from the sub-schemas listed here.
      ki += "bcnf: " + halmazok(j.at("bcnf").at("subschemas")) + "\n";
      ki += (angol ? "bcnf_preserving: " : "bcnf_megorzo: ") +
            igen(j.at("bcnf_preserving").at("exists").get<bool>(), angol) + "\n";
      break;
    case feladat_fajta::szintezis:
      ki += (angol ? "decomposition: " : "felbontas: ") + halmazok(j.at("synthesis")) + "\n";
      break;
    case feladat_fajta::javitas:
      // Reads the list through the same function as the reduction in feladat_keszit, so the key
      // shows the added sub-schemas after they were reduced.
      ki += (angol ? "repair: " : "javitas: ") + halmazok(megorzest_javito_reszek(j)) + "\n";
      break;
    case feladat_fajta::lezart:
      // The one kind whose answer comes from the caller's argument and not from the report.
      ki += (angol ? "closure " : "lezart ") + nevsor(kerdezett) + ": " + nevsor(lezart) + "\n";
      break;
  }
  return ki;
}

}  // namespace megorzes
