/*
 * Copies the text in one forward pass, with a second index moving through the sorted rewrites
 * alongside it; the other two functions only build the text and the list for that pass.
 */
#include "ellenorzes/javitas.h"

#include "ellenorzes/bemenet_kodolasa.h"

namespace megorzes {

std::string javitasokat_alkalmaz(std::string_view szoveg, const std::vector<sor_javitas>& javitasok) {
  std::string ki;
  ki.reserve(szoveg.size());
  std::size_t j = 0;
  std::size_t eleje = 0;
  for (std::size_t sor = 1; eleje < szoveg.size(); ++sor) {
    std::size_t lf = szoveg.find('\n', eleje);
    const std::size_t vege = lf == std::string_view::npos ? szoveg.size() : lf + 1;
    while (j < javitasok.size() && javitasok[j].sor < sor) ++j;
    // j stays put here, so of several entries for one line the first wins.
    if (j < javitasok.size() && javitasok[j].sor == sor) {
      // The line's own text ends before its line end: LF, CR LF, or a
      // last CR with no LF after it.
      std::size_t tartalom_vege = lf == std::string_view::npos ? vege : lf;
      if (tartalom_vege > eleje && szoveg[tartalom_vege - 1] == '\r') --tartalom_vege;
      const std::string_view sorveg = szoveg.substr(tartalom_vege, vege - tartalom_vege);
      const std::string& uj = javitasok[j].szoveg;
      if (!uj.empty()) {
        // "x\ny" over "A\r\n" gives "x\r\ny\r\n"; a last line without a line feed breaks inside at
        // "\n" and keeps its own ending.
        const std::string_view toro = sorveg == "\r\n" ? sorveg : std::string_view("\n");
        for (const char c : uj) {
          if (c == '\n') {
            ki += toro;
          } else {
            ki += c;
          }
        }
        ki += sorveg;
      }
    } else {
      ki.append(szoveg, eleje, vege - eleje);
    }
    eleje = vege;
  }
  return ki;
}

std::string javaslatokat_alkalmaz(std::string_view szoveg, const std::vector<eszrevetel>& eszrevetelek) {
  std::vector<sor_javitas> sorok;
  for (const eszrevetel& e : eszrevetelek) {
    if (!e.javaslat) continue;
    // Comparing with the last kept entry suffices only while findings come in line order.
    if (!sorok.empty() && sorok.back().sor == e.sor) continue;
    sorok.push_back({e.sor, *e.javaslat});
  }
  return javitasokat_alkalmaz(szoveg, sorok);
}

std::string javit(std::string_view bajtok) {
  return javitasokat_alkalmaz(bemenet_szovege(bajtok, utf8_bemenet(bajtok)), javitasok(bajtok));
}

}  // namespace megorzes
