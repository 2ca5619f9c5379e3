// Fuzzes the input checks on arbitrary bytes: they never crash; they list at
// most the given number of findings of each kind, every message and
// suggestion valid UTF-8, the findings of a line sharing one suggestion; the
// text they make is linear in the input; and applying every suggestion never
// leaves a finding of the kind it fixed on the lines that replace the line.
// No time is measured: libFuzzer's -timeout catches a slow input, and the
// sizes below bound what the checks write.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ellenorzes/bemenet_kodolasa.h"
#include "ellenorzes/ellenorzo.h"
#include "ellenorzes/javitas.h"
#include "io/kodolas.h"

using namespace megorzes;

namespace {

void kell(bool feltetel) {
  if (!feltetel) std::abort();
}

constexpr std::size_t kKorlat = 3;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  const std::string_view bajtok(reinterpret_cast<const char*>(adat), meret);

  // The listed findings: at most kKorlat of each kind, texts valid UTF-8.
  const std::vector<eszrevetel> listazott = ellenoriz(bajtok, kKorlat);
  std::map<fajta, std::size_t> db;
  for (const eszrevetel& e : listazott) {
    kell(++db[e.f] <= kKorlat);
    kell(e.sor >= 1);
    kell(ervenyes_utf8(e.uzenet_hu) && ervenyes_utf8(e.uzenet_en) && !e.uzenet_hu.empty());
    if (e.javaslat) kell(ervenyes_utf8(*e.javaslat));
  }

  // All of them; one suggestion per line.
  const std::vector<eszrevetel> mind = ellenoriz(bajtok, static_cast<std::size_t>(-1));
  std::map<std::size_t, std::string> javaslat;
  std::map<std::size_t, std::set<fajta>> javitott;  // the kinds whose finding the suggestion fixes
  for (const eszrevetel& e : mind) {
    if (!e.javaslat) continue;
    const auto [it, uj] = javaslat.emplace(e.sor, *e.javaslat);
    kell(uj || it->second == *e.javaslat);
    javitott[e.sor].insert(e.f);
  }
  const std::vector<sor_javitas> j = javitasok(bajtok);
  kell(j.size() == javaslat.size());
  std::size_t javitas_hossz = 0;
  for (const sor_javitas& s : j) {
    kell(javaslat.count(s.sor) == 1 && javaslat[s.sor] == s.szoveg);
    javitas_hossz += s.szoveg.size();
  }

  // The decoded text and the fixed one grow at most linearly: three bytes
  // of UTF-8 per byte; a rewrite writes a name between two arrows on both
  // the lines it makes, and a name split into letters with a comma after
  // each, so at most four bytes a byte ("NEVBA" between arrows becomes
  // "N,E,V,B,A" twice).
  const std::string szoveg = bemenet_szovege(bajtok, utf8_bemenet(bajtok));
  kell(ervenyes_utf8(szoveg) && szoveg.size() <= 3 * meret);
  kell(javitas_hossz <= 4 * szoveg.size() + 1);
  const std::string javitott_szoveg = javit(bajtok);
  kell(javitott_szoveg == javaslatokat_alkalmaz(szoveg, mind));
  kell(javitott_szoveg.size() <= 4 * szoveg.size() + 1);

  // Line k of the input becomes hany lines of the fixed text; none of them
  // has a finding of a kind fixed on line k. (The fixed text is UTF-8; when
  // a line the checks cannot fix still cuts a character after its "-", the
  // program reads all of it as Windows-1250, and the lines compare no more.)
  if (!utf8_bemenet(javitott_szoveg)) return 0;
  std::vector<std::size_t> eredete(1, 0);  // new line -> input line it comes from (a rewritten one)
  std::size_t k = 1;
  for (std::size_t i = 0; i < szoveg.size(); ++k) {
    const std::size_t lf = szoveg.find('\n', i);
    i = lf == std::string::npos ? szoveg.size() : lf + 1;
    const auto it = javaslat.find(k);
    if (it == javaslat.end()) {
      eredete.push_back(0);
      continue;
    }
    const std::size_t hany =
        it->second.empty()
            ? 0
            : 1 + static_cast<std::size_t>(std::count(it->second.begin(), it->second.end(), '\n'));
    eredete.insert(eredete.end(), hany, k);
  }
  // Names that differ only in case and names run together are told by the
  // names of the whole input: a line's rewrite is held to them unless the
  // sections may have moved, and with them the names the other lines hold:
  // a line holds a carriage return before its end (until it is split into
  // lines, the checks do not know the sections, and suggest nothing else),
  // or either text has a finding about the sections (a line another fix
  // turns into a dependency, say, is read only then).
  bool szakaszok_mozoghatnak = false;
  for (std::size_t i = szoveg.find('\r'); i != std::string::npos && !szakaszok_mozoghatnak;
       i = szoveg.find('\r', i + 1)) {
    const std::size_t u = szoveg.find_first_not_of('\r', i);
    szakaszok_mozoghatnak = u != std::string::npos && szoveg[u] != '\n';
  }
  const std::vector<eszrevetel> utana = ellenoriz(javitott_szoveg, static_cast<std::size_t>(-1));
  const auto szakaszrol = [](const eszrevetel& e) {
    return e.f == fajta::kezdo_ures_sor || e.f == fajta::nyil_a_reszsemak_kozt ||
           e.f == fajta::olvasatlan_szoveg || e.f == fajta::nincs_fuggoseg || e.f == fajta::ures_bemenet;
  };
  szakaszok_mozoghatnak = szakaszok_mozoghatnak || std::any_of(mind.begin(), mind.end(), szakaszrol) ||
                          std::any_of(utana.begin(), utana.end(), szakaszrol);
  for (const eszrevetel& e : utana) {
    if (e.sor >= eredete.size() || eredete[e.sor] == 0) continue;
    const bool egeszbol = e.f == fajta::kis_nagy_betu || e.f == fajta::egybeirt_nevek;
    if (egeszbol && szakaszok_mozoghatnak) continue;
    // (Names that differ only in case where no spelling is told as the one
    // meant stay as written: their finding, without a suggestion, may share
    // a line with one whose case was fixed.)
    kell(javitott[eredete[e.sor]].count(e.f) == 0 || (e.f == fajta::kis_nagy_betu && !e.javaslat));
  }
  return 0;
}
