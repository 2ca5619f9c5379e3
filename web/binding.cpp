// The page's edge: the library's entry points for JavaScript (embind). The
// worker hands over an input's bytes once (olvas) and the input stays here,
// read, between calls: the verdict and the output file of megorzes come
// first, at the cost of the program itself; then every dependency's verdict
// and the lossless join (attekint); then, only for what the page shows, the
// names, the lists of ids and one dependency's details. Names travel as ids;
// nevek() gives every id's name once. For small inputs, the lossless-join
// chase step by step (kovetes); the design facts, as the JSON report gives
// them (terv).
// Nothing here decides anything: it keeps the input and converts at the
// boundary. A failure throws an Error whose message is a key the page
// translates: "memoria" (memory ran out), "belso" (a self-check of the
// engine failed), "nincs_bemenet" or "nincs_fuggoseg" (a call with no input
// read, or past the last dependency).
//
// The input checks, on bytes given again (they do not need the kept input):
// ellenoriz(bytes) -> string: the findings as a JSON array, by line and
//   column, each {"line": N, "column": N, "kind": "blank_around_name",
//   "severity": "warning" | "hint", "message_hu": "...", "message_en": "...",
//   "suggestion": "..."} with "column" and "suggestion" only where known. A
//   suggestion is the whole line rewritten (it may hold "\n" where lines are
//   inserted; "" means the line goes). At most 50 findings of a kind; the
//   last one listed says how many more there are.
// javit(text) -> string: the text (UTF-8) with every suggestion applied;
//   each line keeps its own line end.
// dekodol(bytes, max) -> string: JSON {"encoding": "utf-8" | "windows-1250",
//   "text": "...", "binary": true | false}: the bytes as the report reads
//   them, as UTF-8 text; binary when they hold a NUL byte. With max > 0 only
//   the text's beginning, at least its first max characters (UTF-16 units)
//   when the text has that many: the encoding and binary still look at every
//   byte, but a 2 MB file shown in part is not converted and copied whole.
//
// On the kept input:
// kovetes() -> string: the chase of the lossless-join test step by step, as
//   JSON: [{"dependency": d, "rows": [r1, r2], "columns": [ids]}] in order
//   (replayed on the standard tableau they give attekint's "tableau"), or
//   null when the tableau is too large to show (more than 12 sub-schemas or
//   16 names). Costs one chase of the small tableau.
// terv() -> string: the design facts as one JSON object ("preserving",
//   "lossless", "repair" when needed, "cover", "keys", "prime",
//   "normal_forms", "synthesis", ...; names as text), within the JSON
//   report's budgets. Costs every dependency's verdict, the lossless-join
//   test and the design facts; worked out once per input.
// tervReszenkent(f): the same, a part at a time as each is worked out (the
//   cover, the keys, the normal forms, the synthesis, the repair, the BCNF
//   decomposition, the steps): f(json, kesz, osszes) with a JSON object of
//   the part's members, its number from 1 and the number of parts. Costs
//   what terv() costs, once per call.
// valasz(bytes) -> string: a student's answer file (its bytes) graded on the
//   kept input, item by item, as JSON [{"item", "line", "grade",
//   "reason_hu", "reason_en", ...}] (the report's "answer"). Costs the
//   analysis and the design facts with their full budgets, and the grading.
// kerdes(lezart, kovetkezik, masodik, van_masodik) -> string: the questions
//   asked of the kept input's dependencies, as the report's JSON keys
//   "closure", "implies", "equivalent" in one object (an empty question is
//   not asked; masodik is a second input's bytes, asked with van_masodik),
//   each round also with its dependency's "left" and "right" names; or
//   {"error_hu", "error_en"} when a question cannot be read. Costs one
//   closure per dependency asked about, within the report's budget.
//
// Practice, with no input kept:
// feladat(fajta, szint, mag, nyelv) -> string: exercise number 1 of a run
//   with that kind ("preserving", ...), level ("easy", "medium", "hard"),
//   seed (decimal digits, 1 to 2^64 - 1) and language ("hu", "en"), names
//   as letters, as JSON {"kind", "level", "seed", "language", "input",
//   "statement", "properties", "asked"}; or {"error": "kind" | "level" |
//   "seed" | "language" | "made"} when a setting cannot be read or the
//   exercise cannot be made. Costs what making one exercise costs.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <charconv>
#include <cstdint>
#include <exception>
#include <memory>
#include <new>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ellenorzes/bemenet_kodolasa.h"
#include "ellenorzes/ellenorzo.h"
#include "ellenorzes/javitas.h"
#include "engine/fuggosegorzo.h"
#include "engine/tabla_kovetes.h"
#include "feladat/feladat.h"
#include "program/memoriabeli_futas.h"
#include "report/beolvasas.h"
#include "report/elemzes.h"
#include "report/fugg_elemzo.h"
#include "report/jelentes.h"
#include "report/kerdes_json.h"
#include "report/kerdesek.h"
#include "report/utf8_nevek.h"
#include "report/valasz_jelentes.h"

namespace {

using emscripten::val;
using nlohmann::json;

// The input read by the last olvas(), and what has been worked out of it.
struct munka {
  explicit munka(megorzes::beolvasott b) : be(std::move(b)) {}
  megorzes::beolvasott be;
  bool megorzo = false;
  std::unique_ptr<megorzes::fugg_elemzo> fe;  // built at the first details asked for
  std::string terv;                           // the design facts, once asked for
};
std::unique_ptr<munka> kurrens;

// A call the page should not have made; kulcs names it.
struct oldal_hiba {
  const char* kulcs;
};

munka& kell() {
  if (!kurrens) throw oldal_hiba{"nincs_bemenet"};
  return *kurrens;
}

// Runs f and turns the library's failures into an Error for JavaScript.
template <class F>
auto vedett(F f) -> decltype(f()) {
  const char* kulcs = "memoria";
  try {
    return f();
  } catch (const std::bad_alloc&) {
  } catch (const std::length_error&) {
  } catch (const oldal_hiba& e) {
    kulcs = e.kulcs;
  } catch (const std::logic_error&) {
    kulcs = "belso";
  }
  val::global("Error").new_(std::string(kulcs)).throw_();
}

// A copy of the bytes or ids as a new typed array owned by JavaScript.
template <class T>
val tomb_js(const char* tipus, const T* adat, std::size_t n) {
  val tomb = val::global(tipus).new_(n);
  tomb.call<void>("set", val(emscripten::typed_memory_view(n, adat)));
  return tomb;
}

val bajtok_js(const std::string& s) {
  return tomb_js("Uint8Array", reinterpret_cast<const unsigned char*>(s.data()), s.size());
}

// Reads the input and keeps it; {osszegzes: JSON text with "encoding",
// "binary", "sizes" and "preserving", lf: the output file with LF line ends}. Costs
// what megorzes costs on the same input.
val olvas(const std::string& bajtok) {
  return vedett([&] {
    kurrens.reset();
    auto m = std::make_unique<munka>(megorzes::beolvas_bajtokbol(bajtok));
    const megorzes::bemenet& b = m->be.b;
    m->megorzo = megorzes::fuggosegorzo(b);
    const json osszegzes = {{"encoding", m->be.utf8 ? "utf-8" : "windows-1250"},
                            {"binary", megorzes::binaris(bajtok)},
                            {"sizes",
                             {{"subschemas", b.dekompok.size()},
                              {"attributes", b.nevek.size()},
                              {"dependencies", b.fugg_szam()}}},
                            {"preserving", m->megorzo}};
    val ki = val::object();
    ki.set("osszegzes", osszegzes.dump());
    ki.set("lf", bajtok_js(megorzes::memoriabeli_futas(b, m->megorzo, "\n")));
    kurrens = std::move(m);
    return ki;
  });
}

// The output file of the kept input, with LF or CR LF line ends.
val kimenet(bool crlf) {
  return vedett([&] {
    const munka& m = kell();
    return bajtok_js(megorzes::memoriabeli_futas(m.be.b, m.megorzo, crlf ? "\r\n" : "\n"));
  });
}

// Every dependency's verdict and the lossless join: {json: "outside" (ids),
// "lossless", "lossless_row", "tableau" (rows of "a" / "bK", when small),
// iteletek: one byte per dependency, 1 when preserved}.
val attekint(bool lepesek) {
  return vedett([&] {
    const munka& m = kell();
    const megorzes::elemzes e = megorzes::elemez(m.be.b, lepesek, false);
    json j = {{"outside", e.kivul},
              {"lossless", e.veszteseg_mentes},
              {"lossless_row", e.veszteseg_mentes ? json(e.teljes_sor) : json(nullptr)}};
    if (!e.tabla.empty()) {
      json sorok = json::array();
      for (const std::vector<megorzes::tabla_cella>& sor : e.tabla) {
        json egy = json::array();
        for (const megorzes::tabla_cella& c : sor)
          egy.push_back(c.megkulonboztetett ? "a" : "b" + std::to_string(c.sor + 1));
        sorok.push_back(std::move(egy));
      }
      j["tableau"] = std::move(sorok);
    }
    std::vector<unsigned char> iteletek;
    iteletek.reserve(e.fuggosegek.size());
    for (const megorzes::fugg_eredmeny& r : e.fuggosegek) iteletek.push_back(r.megorzott ? 1 : 0);
    val ki = val::object();
    ki.set("json", j.dump());
    ki.set("iteletek", tomb_js("Uint8Array", iteletek.data(), iteletek.size()));
    return ki;
  });
}

// Every name as text (UTF-8, converted from Windows-1250 when the input is
// not UTF-8), by id: a JSON array.
std::string nevek() {
  return vedett([&] {
    const munka& m = kell();
    const megorzes::utf8_nevek nev(m.be.b, m.be.utf8);
    json j = json::array();
    for (std::uint32_t id = 0; id < m.be.b.nevek.size(); ++id) j.push_back(std::string(nev[id]));
    return j.dump();
  });
}

// The lists of ids back to back: the sub-schemas (ascending ids, repetitions
// kept), or the dependencies' left and right sides in turn (line order).
// {ids: Uint32Array, kezd: Uint32Array}: list k is ids[kezd[k] .. kezd[k+1]).
val listak(bool fuggosegek) {
  return vedett([&] {
    const megorzes::bemenet& b = kell().be.b;
    const megorzes::id_listak& l = fuggosegek ? b.fuggosegek : b.dekompok;
    std::vector<std::uint32_t> ids;
    std::vector<std::uint32_t> kezd{0};
    kezd.reserve(l.size() + 1);
    for (std::size_t k = 0; k < l.size(); ++k) {
      ids.insert(ids.end(), l[k].begin(), l[k].end());
      kezd.push_back(static_cast<std::uint32_t>(ids.size()));
    }
    val ki = val::object();
    ki.set("ids", tomb_js("Uint32Array", ids.data(), ids.size()));
    ki.set("kezd", tomb_js("Uint32Array", kezd.data(), kezd.size()));
    return ki;
  });
}

// Names up to which a lost dependency's rounds come without being asked for:
// a textbook exercise. Past it they are a second walk to Z on a large input,
// which only a request pays.
constexpr std::size_t kBizonyitekNevek = 1000;

// Dependency d in detail, as JSON: "preserved", "closure" (Z, whatever the
// verdict), and for a lost one "missing" and, for a few sub-schemas,
// "witnesses" ({"intersection", "closed"} per sub-schema); "steps" ({"round",
// "subschema", "intersection", "added"}), the rounds up to Y for a preserved
// one with lepesek, the rounds that build Z for a lost one, with lepesek or
// for a few sub-schemas and names (with the witnesses, its whole proof). Ids
// ascend.
std::string reszletek(std::uint32_t d, bool lepesek) {
  return vedett([&] {
    munka& m = kell();
    if (d >= m.be.b.fugg_szam()) throw oldal_hiba{"nincs_fuggoseg"};
    if (!m.fe) m.fe = std::make_unique<megorzes::fugg_elemzo>(m.be.b);
    const bool megorzott = m.fe->megorzi(d);
    const bool bizonyitek = !megorzott && m.be.b.dekompok.size() <= megorzes::elemzes::kTanuReszek &&
                            m.be.b.nevek.size() <= kBizonyitekNevek;
    const megorzes::fugg_eredmeny r = m.fe->reszletek(d, megorzott, lepesek || bizonyitek);
    json j = {{"preserved", megorzott}, {"closure", megorzott ? m.fe->lezart(d) : r.z}};
    if (!megorzott) {
      j["missing"] = r.hianyzo;
      json tanuk = json::array();
      for (const megorzes::zart_tanu& t : r.tanuk)
        tanuk.push_back({{"intersection", t.metszet}, {"closed", t.lezart}});
      if (!r.tanuk.empty()) j["witnesses"] = std::move(tanuk);
    }
    // A lost dependency's rounds are given when made, even none (no
    // sub-schema adds anything to X).
    if (!r.lepesek.empty() || (!megorzott && (lepesek || bizonyitek))) {
      json lepesek_j = json::array();
      for (const megorzes::lepes& l : r.lepesek) {
        lepesek_j.push_back(
            {{"round", l.kor}, {"subschema", l.resz}, {"intersection", l.metszet}, {"added", l.hozzaadott}});
      }
      j["steps"] = std::move(lepesek_j);
    }
    return j.dump();
  });
}

std::string kovetes() {
  return vedett([&] {
    const megorzes::bemenet& b = kell().be.b;
    if (b.dekompok.size() > megorzes::elemzes::kTablaSorok ||
        b.nevek.size() > megorzes::elemzes::kTablaOszlopok)
      return std::string("null");
    megorzes::tabla_kovetes k(b);
    k.lepeseket_rogzit();
    k.kovet(true);
    json ki = json::array();
    for (const megorzes::tabla_kovetes::lepes& l : k.lepesek())
      ki.push_back({{"dependency", l.fugg}, {"rows", {l.sor1, l.sor2}}, {"columns", l.oszlopok}});
    return ki.dump();
  });
}

std::string terv() {
  return vedett([&] {
    munka& m = kell();
    if (m.terv.empty()) m.terv = megorzes::terv_jelentes_json(m.be);
    return m.terv;
  });
}

void tervReszenkent(val f) {
  vedett([&] {
    megorzes::terv_jelentes_reszenkent(
        kell().be, [&](const std::string& resz, int kesz, int osszes) { f(resz, kesz, osszes); });
  });
}

std::string valasz(const std::string& bajtok) {
  return vedett([&] { return megorzes::valasz_ellenorzes_json(kell().be, bajtok); });
}

// Adds to every round of a question its dependency's names, as written.
void korok_nevei(json& korok, const megorzes::kerdes_valaszok& v) {
  for (json& k : korok) {
    const std::size_t d = k.at("dependency").get<std::size_t>();
    if (d >= v.elso_sorok.size()) continue;
    json bal = json::array();
    json jobb = json::array();
    for (const std::uint32_t a : v.elso_sorok[d].bal) bal.push_back(v.nevek[a]);
    for (const std::uint32_t a : v.elso_sorok[d].jobb) jobb.push_back(v.nevek[a]);
    k["left"] = std::move(bal);
    k["right"] = std::move(jobb);
  }
}

std::string kerdes(const std::string& lezart, const std::string& kovetkezik, const std::string& masodik,
                   bool van_masodik) {
  return vedett([&] {
    const munka& m = kell();
    megorzes::kerdes_keres k;
    if (!lezart.empty()) k.lezart = lezart;
    if (!kovetkezik.empty()) k.kovetkezik = kovetkezik;
    std::optional<megorzes::beolvasott> masik;
    if (van_masodik) {
      masik.emplace(megorzes::beolvas_bajtokbol(masodik));
      k.masodik = &*masik;
      k.masodik_nev = "2";
    }
    megorzes::kerdes_valaszok v;
    std::string hiba_hu;
    if (!megorzes::kerdesekre_valaszol(m.be, k, megorzes::jelentes_nyelv::magyar, v, hiba_hu)) {
      megorzes::kerdes_valaszok v_en;
      std::string hiba_en;
      megorzes::kerdesekre_valaszol(m.be, k, megorzes::jelentes_nyelv::angol, v_en, hiba_en);
      return json{{"error_hu", hiba_hu}, {"error_en", hiba_en}}.dump();
    }
    std::string tagok;
    megorzes::kerdes_json(tagok, v);
    json j = tagok.empty() ? json::object() : json::parse("{" + tagok.substr(1) + "}");
    if (j.contains("closure")) korok_nevei(j["closure"]["rounds"], v);
    if (j.contains("implies") && j["implies"].contains("rounds")) korok_nevei(j["implies"]["rounds"], v);
    return j.dump();
  });
}

std::string ellenoriz(const std::string& bajtok) {
  return vedett([&] {
    nlohmann::ordered_json ki = nlohmann::ordered_json::array();
    for (const megorzes::eszrevetel& e : megorzes::ellenoriz(bajtok)) {
      nlohmann::ordered_json egy = {{"line", e.sor}};
      if (e.oszlop != 0) egy["column"] = e.oszlop;
      egy["kind"] = megorzes::fajta_azonosito(e.f);
      egy["severity"] = megorzes::sulyossag_azonosito(e.s);
      egy["message_hu"] = e.uzenet_hu;
      egy["message_en"] = e.uzenet_en;
      if (e.javaslat) egy["suggestion"] = *e.javaslat;
      ki.push_back(std::move(egy));
    }
    return ki.dump();
  });
}

std::string javit(const std::string& szoveg) {
  return vedett([&] { return megorzes::javit(szoveg); });
}

std::string dekodol(const std::string& bajtok, std::uint32_t max) {
  return vedett([&] {
    const bool utf8 = megorzes::utf8_bemenet(bajtok);
    // A character takes at most 3 bytes per UTF-16 unit (4 bytes make 2
    // units), and a byte read as Windows-1250 one unit: 3 (max + 1) bytes
    // give more than max units. A character cut at the end turns into a
    // few units past the first max, which the caller cuts off.
    std::string_view eleje(bajtok);
    if (max > 0 && eleje.size() / 3 > max) eleje = eleje.substr(0, 3 * (static_cast<std::size_t>(max) + 1));
    const nlohmann::ordered_json ki = {{"encoding", utf8 ? "utf-8" : "windows-1250"},
                                       {"text", megorzes::bemenet_szovege(eleje, utf8)},
                                       {"binary", megorzes::binaris(bajtok)}};
    return ki.dump();
  });
}

// The seed as the page writes it: decimal digits, no sign, not 0, within 64
// bits.
bool mag_olvas(const std::string& s, std::uint64_t& mag) {
  if (s.empty() || s.size() > 20 || s.find_first_not_of("0123456789") != std::string::npos) return false;
  const std::from_chars_result r = std::from_chars(s.data(), s.data() + s.size(), mag);
  return r.ec == std::errc() && r.ptr == s.data() + s.size() && mag != 0;
}

std::string feladat(const std::string& fajta, const std::string& szint, const std::string& mag,
                    const std::string& nyelv) {
  return vedett([&] {
    megorzes::feladat_beallitas b;
    const char* hiba = nullptr;
    if (!megorzes::feladat_fajta_olvas(fajta, b.fajta)) {
      hiba = "kind";
    } else if (!megorzes::feladat_szint_olvas(szint, b.szint)) {
      hiba = "level";
    } else if (!mag_olvas(mag, b.mag)) {
      hiba = "seed";
    } else if (nyelv != "hu" && nyelv != "en") {
      hiba = "language";
    }
    if (hiba) return json{{"error", hiba}}.dump();
    b.nyelv = nyelv;
    b.nevek = megorzes::nev_mod::betuk;
    megorzes::feladat f;
    try {
      f = megorzes::feladat_keszit(b, 1);
    } catch (const std::bad_alloc&) {
      throw;
    } catch (const std::exception&) {
      // The generator found no exercise with the properties asked for
      // within its draws, or refused the settings: the page says so.
      return json{{"error", "made"}}.dump();
    }
    const nlohmann::ordered_json ki = {{"kind", megorzes::feladat_fajta_azonosito(f.fajta)},
                                       {"level", megorzes::feladat_szint_azonosito(f.szint)},
                                       {"seed", std::to_string(f.mag)},
                                       {"language", f.nyelv},
                                       {"input", f.bemenet},
                                       {"statement", f.kerdes},
                                       {"properties", f.tulajdonsagok},
                                       {"asked", f.kerdezett}};
    return ki.dump();
  });
}

}  // namespace

EMSCRIPTEN_BINDINGS(megorzes) {
  emscripten::function("olvas", &olvas);
  emscripten::function("kimenet", &kimenet);
  emscripten::function("attekint", &attekint);
  emscripten::function("nevek", &nevek);
  emscripten::function("listak", &listak);
  emscripten::function("reszletek", &reszletek);
  emscripten::function("kovetes", &kovetes);
  emscripten::function("terv", &terv);
  emscripten::function("tervReszenkent", &tervReszenkent);
  emscripten::function("valasz", &valasz);
  emscripten::function("kerdes", &kerdes);
  emscripten::function("ellenoriz", &ellenoriz);
  emscripten::function("javit", &javit);
  emscripten::function("dekodol", &dekodol);
  emscripten::function("feladat", &feladat);
}
