/*
 * Writes the answers to the questions as Hungarian or English text under one heading, or nothing
 * when none was asked. Each question has its own method, and these share the formatting of sets
 * and dependencies, the list of closure rounds and the counterexample. The sides of a dependency
 * are quoted in the order they are stored, while computed sets pass through halmaz, which orders
 * them by rang.
 */
#include "report/kerdes_szoveg.h"

#include <algorithm>
#include <string_view>

namespace megorzes {

namespace {

const char* v(jelentes_nyelv ny, const char* hu, const char* en) {
  return ny == jelentes_nyelv::angol ? en : hu;
}

// At most this many characters make a line for a counterexample table.
constexpr std::size_t kSorHossz = 100;

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so one for each code point:
// "kör" has 4 bytes and gives 3. Column widths would be wrong for accented names if bytes were
// counted.
std::size_t szelesseg(std::string_view s) {
  return static_cast<std::size_t>(std::count_if(
      s.begin(), s.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

class iro {
 public:
  iro(const kerdes_valaszok& v, jelentes_nyelv ny) : v_(v), ny_(ny) {}

  std::string lista(const std::vector<std::uint32_t>& ids) const {
    std::string s;
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) s += ',';
      s += v_.nevek[ids[i]];
    }
    return s;
  }
  // A set in the order written.
  std::string halmaz(id_halmaz h) const {
    // h is a copy: the caller's set stays ascending by id, as the binary_search in ellenpelda
    // needs it.
    std::sort(h.begin(), h.end(), [&](std::uint32_t a, std::uint32_t b) { return v_.rang[a] < v_.rang[b]; });
    return "{" + lista(h) + "}";
  }
  std::string sor(const kerdes_valaszok::sor& s) const { return lista(s.bal) + "->" + lista(s.jobb); }
  // Dependency d of a list, numbered from 1 as its line.
  std::string szamozott(const std::vector<kerdes_valaszok::sor>& sorok, std::uint32_t d) const {
    return std::to_string(d + 1) + ". " + sor(sorok[d]);
  }

  // The rounds of a closure, one line per round; dependencies of sorok.
  void korok(std::string& ki, const lezaras_korok& k, const std::vector<kerdes_valaszok::sor>& sorok,
             const char* behuzas) const {
    for (std::size_t i = 0; i < k.lepesek.size(); ++i) {
      const lezaras_lepes& l = k.lepesek[i];
      // A line opens when the round differs from the previous step's, so the steps of a round must
      // stand together. Rounds 1, 1, 2 give two lines, the first with its two steps joined by a
      // semicolon.
      if (i == 0 || k.lepesek[i - 1].kor != l.kor) {
        if (i > 0) ki += "\n";
        ki += behuzas;
        ki += ny_ == jelentes_nyelv::angol ? "round " + std::to_string(l.kor) + ": "
                                           : std::to_string(l.kor) + ". kör: ";
      } else {
        ki += "; ";
      }
      ki += szamozott(sorok, l.fugg) + v(ny_, " hozzáadja: ", " adds ") + lista(l.hozzaadott);
    }
    // Line breaks are written before each later round, so the last line is still open here.
    if (!k.lepesek.empty()) ki += "\n";
    if (k.lepesek.empty()) {
      ki += behuzas;
      ki += v(ny_, "egyik függőség sem ad hozzá semmit\n", "no dependency adds anything\n");
    }
    // Independent of the branch above: the budget can run out with or without a step made.
    if (!k.teljes) {
      ki += behuzas;
      ki += v(ny_, "a lezárás itt megállt: elfogyott a munkakeret\n",
              "the closure stops here: the budget ran out\n");
    }
  }

  // Two rows that agree exactly on z and break f.
  void ellenpelda(std::string& ki, const id_halmaz& z, const std::string& f, const char* behuzas) const {
    std::vector<std::uint32_t> oszlopok(v_.nevek.size());
    for (std::uint32_t a = 0; a < oszlopok.size(); ++a) oszlopok[a] = a;
    std::sort(oszlopok.begin(), oszlopok.end(),
              [&](std::uint32_t a, std::uint32_t b) { return v_.rang[a] < v_.rang[b]; });
    // Each column takes its width and one space, and an empty name still takes one place for its
    // digit. With one-letter names, 48 of them give 4 + 48 * 2 = 100 and still make a table; 49
    // give 102 and the rows are described in words.
    std::size_t hossz = 4;
    for (const std::uint32_t a : oszlopok) hossz += std::max<std::size_t>(1, szelesseg(v_.nevek[a])) + 1;
    ki += behuzas;
    if (hossz > kSorHossz) {
      ki += v(ny_, "Ellenpélda: két sor, amely ", "Counterexample: two rows that agree on ");
      ki += halmaz(z);
      ki += v(ny_, " minden nevén megegyezik (mindkettőben 0), a többi ",
              " (0 in both) and differ on the other ");
      // The difference is the number of other names only if z has no repeats: 60 names and a z of
      // 3 give 57.
      ki += std::to_string(v_.nevek.size() - z.size());
      ki += v(ny_, " néven különbözik (0 és 1); teljesít minden függőséget, de megsérti ezt: ",
              " names (0 and 1); they satisfy every dependency, yet break ");
      ki += f + "\n";
      return;
    }
    ki += v(ny_, "Ellenpélda: ez a két sor pontosan ", "Counterexample: these two rows agree exactly on ");
    ki += halmaz(z);
    ki += v(ny_, " nevein egyezik; teljesít minden függőséget, de megsérti ezt: ",
            "; they satisfy every dependency, yet break ");
    ki += f + "\n";
    for (int s = 0; s < 3; ++s) {
      ki += behuzas;
      ki += "  ";
      for (std::size_t i = 0; i < oszlopok.size(); ++i) {
        const std::uint32_t a = oszlopok[i];
        const std::string_view nev = v_.nevek[a];
        const std::size_t w = std::max<std::size_t>(1, szelesseg(nev));
        std::string cella = s == 0                                                ? std::string(nev)
                            : s == 1 || std::binary_search(z.begin(), z.end(), a) ? "0"
                                                                                  : "1";
        ki += cella;
        if (i + 1 < oszlopok.size()) {
          // Fills the cell up to the column's width and one space more: a 0 under a name of three
          // letters gets 3 spaces. The last column gets none, so lines have no trailing padding.
          for (std::size_t k = szelesseg(cella); k < w + 1; ++k) ki += ' ';
        }
      }
      ki += "\n";
    }
  }

  void lezart(std::string& ki) const {
    ki += v(ny_, "Lezárt: ", "Closure: ");
    ki += "{" + lista(v_.lezart_kezdet) + "}+\n";
    korok(ki, v_.lezart, v_.elso_sorok, "  ");
    ki += "  {" + lista(v_.lezart_kezdet) + "}+ = " + halmaz(v_.lezart.eredmeny) + "\n";
  }

  void kovetkezik(std::string& ki) const {
    const kovetkezmeny& k = v_.kovetkezik;
    const std::string f = sor(v_.kerdes);
    ki += v(ny_, "Következik-e a függőségekből ", "Do the dependencies imply ");
    ki += f + "? ";
    const std::string x = "{" + lista(v_.kerdes.bal) + "}";
    // The order of the tests matters: a yes reached before the budget ran out still holds, while a
    // no needs a complete closure, because an incomplete one might yet gain the missing names.
    if (k.teljesul) {
      ki += v(ny_, "igen\n", "yes\n");
      korok(ki, k.lezaras, v_.elso_sorok, "  ");
      ki += "  " + halmaz(halmazkent(v_.kerdes.jobb)) + " ⊆ " + x + "+";
      ki += v(ny_, ", tehát ", ", so ") + f + v(ny_, " következik\n", " follows\n");
      return;
    }
    if (!k.lezaras.teljes) {
      ki += v(ny_, "nem derült ki: elfogyott a munkakeret\n", "not decided: the budget ran out\n");
      return;
    }
    ki += v(ny_, "nem\n", "no\n");
    ki += "  " + x + "+ = " + halmaz(k.lezaras.eredmeny);
    ki += v(ny_, ", hiányzik belőle: ", ", which lacks ") + halmaz(k.hianyzo) + "\n";
    // The closure is the set to agree on: the rows then agree on the left side but differ on the
    // missing names, which breaks f. A dependency whose left side lies in a complete closure has
    // its right side there too, so the others hold.
    ellenpelda(ki, k.lezaras.eredmeny, f, "  ");
  }

  void ekvivalens(std::string& ki) const {
    const ekvivalencia& e = v_.ekv;
    ki += v(ny_,
            "Ekvivalens-e a bemenet függőséglistája és ezé: ", "Are the dependencies of the input and of ");
    ki += v_.masodik_nev;
    ki += v(ny_, "? ", " equivalent? ");
    // When undecided, only the verdict is withheld; the dependencies already listed as not implied
    // are still written below.
    if (!e.teljes) {
      ki += v(ny_, "nem derült ki: elfogyott a munkakeret\n", "not decided: the budget ran out\n");
    } else {
      ki += e.ekvivalens ? v(ny_, "igen", "yes") : v(ny_, "nem", "no");
      ki += e.ekvivalens ? v(ny_, ": mindkettő következik a másikból\n",
                             ": each implies every dependency of the other\n")
                         : "\n";
    }
    const std::string& m = v_.masodik_nev;
    // These are dependencies of the input, so they are numbered by elso_sorok, but their closures
    // are taken under the second list, which the last argument says in the text.
    nem_kovetettek(ki, e.masodik_nem, v_.elso_sorok,
                   ny_ == jelentes_nyelv::angol
                       ? "  Dependencies of the input that " + m + " does not imply:"
                       : "  A bemenet függőségei, amelyek nem következnek ebből: " + m,
                   ny_ == jelentes_nyelv::angol ? " under " + m : " ennek függőségei szerint: " + m);
    nem_kovetettek(ki, e.elso_nem, v_.masodik_sorok,
                   ny_ == jelentes_nyelv::angol
                       ? "  Dependencies of " + m + " that the input does not imply:"
                       : "  Ennek függőségei, amelyek nem következnek a bemenetéiből: " + m,
                   ny_ == jelentes_nyelv::angol ? " under the input's" : " a bemenet függőségei szerint");
  }

 private:
  // Makes an ascending set without repeats from a side as it was asked. The sort must come first,
  // since unique drops only neighbouring equals: 2, 0, 2 becomes 0, 2.
  static id_halmaz halmazkent(std::vector<std::uint32_t> h) {
    std::sort(h.begin(), h.end());
    h.erase(std::unique(h.begin(), h.end()), h.end());
    return h;
  }

  void nem_kovetettek(std::string& ki, const std::vector<nem_kovetett>& l,
                      const std::vector<kerdes_valaszok::sor>& sorok, const std::string& cim,
                      const std::string& szerint) const {
    // An empty list gives no heading either.
    if (l.empty()) return;
    ki += cim + "\n";
    for (const nem_kovetett& m : l) {
      const std::string f = sor(sorok[m.fugg]);
      ki += "    " + szamozott(sorok, m.fugg) + ": {" + lista(sorok[m.fugg].bal) + "}+ = ";
      ki += halmaz(m.miert.lezaras.eredmeny) + szerint + v(ny_, ", hiányzik belőle: ", ", which lacks ");
      ki += halmaz(m.miert.hianyzo) + "\n";
      // Each dependency gets its own pair of rows, because the rows follow from the closure of its
      // own left side.
      ellenpelda(ki, m.miert.lezaras.eredmeny, f, "      ");
    }
  }

  // Held by reference, so the answers must outlive the writer.
  const kerdes_valaszok& v_;
  jelentes_nyelv ny_;
};

}  // namespace

void kerdes_szoveg(std::string& ki, const kerdes_valaszok& v, jelentes_nyelv ny) {
  // Returns before the blank line and the heading, so a report without questions is unchanged.
  if (!v.van_lezart && !v.van_kovetkezik && !v.van_ekvivalens) return;
  const iro w(v, ny);
  ki += "\n";
  ki += ny == jelentes_nyelv::angol ? "Questions about the dependencies\n" : "Kérdések a függőségekről\n";
  if (v.van_lezart) w.lezart(ki);
  if (v.van_kovetkezik) w.kovetkezik(ki);
  if (v.van_ekvivalens) w.ekvivalens(ki);
}

}  // namespace megorzes
