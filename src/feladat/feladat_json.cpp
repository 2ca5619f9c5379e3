/*
 * Builds the "exercise" object and splices its text into the finished report, which is cut and
 * copied, not parsed and dumped again, so its own bytes stay as they were.
 */
#include "feladat/feladat_json.h"

#include <stdexcept>

namespace megorzes {

nlohmann::json feladat_objektum(const feladat& f) {
  nlohmann::json e;
  e["kind"] = feladat_fajta_azonosito(f.fajta);
  e["level"] = feladat_szint_azonosito(f.szint);
  e["seed"] = f.mag;
  e["number"] = f.sorszam;
  e["lang"] = f.nyelv;
  e["theme"] = f.tema.empty() ? nlohmann::json(nullptr) : nlohmann::json(f.tema);
  e["properties"] = f.tulajdonsagok;
  if (f.fajta == feladat_fajta::lezart) e["asked"] = f.kerdezett;
  e["statement"] = f.kerdes;
  e["answer"] = f.valaszkulcs;
  return e;
}

std::string feladat_json(const feladat& f) {
  // The report is one object on one line: the member goes before its last brace.
  const std::size_t vege = f.jelentes.rfind('}');
  if (vege == std::string::npos) throw std::logic_error("the exercise has no report");
  // `{"a":1}` becomes `{"a":1,"exercise":{...}}`; the comma relies on a report with at least one
  // member, and the tail keeps the line feed.
  return f.jelentes.substr(0, vege) + ",\"exercise\":" + feladat_objektum(f).dump() + f.jelentes.substr(vege);
}

}  // namespace megorzes
