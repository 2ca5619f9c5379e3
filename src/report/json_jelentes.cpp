/*
 * Assembles the JSON object by appending text to one string, which is handed to the output and
 * emptied after each dependency, so the order of the appends is the order of the keys. Names are
 * escaped once up front and reused for every list of names; the warnings, sizes and tableau rows
 * go through the JSON library. With the steps asked for, a derivation is made just as its
 * dependency is written. The design facts, the questions and the answer come last, in the same
 * open object.
 */
#include "report/json_jelentes.h"

#include <memory>
#include <nlohmann/json.hpp>
#include <string_view>

#include "report/kerdes_json.h"
#include "report/levezetes.h"
#include "report/terv_json.h"
#include "report/valasz_jelentes.h"

namespace megorzes {

namespace {

using nlohmann::json;

// A distinguished symbol is plain a; any other is b with its row counted from 1, so sor 0 gives
// b1.
std::string cella_jel(const tabla_cella& c) {
  return c.megkulonboztetett ? "a" : "b" + std::to_string(c.sor + 1);
}

// Writes the object piece by piece: the long lists (every dependency, every
// sub-schema) go straight into the text, each name escaped once by the JSON
// library and reused, instead of building the whole document as a tree; the
// text goes into the output one dependency at a time.
class iro {
 public:
  // Each name is stored quoted and escaped at the index of its id, so nevsor can append it as it
  // is. dump() throws on invalid UTF-8, so the names must be valid UTF-8 by now.
  iro(const bemenet& b, const utf8_nevek& nevek) : b_(b) {
    jelolt_.reserve(b.nevek.size());
    for (std::uint32_t a = 0; a < b.nevek.size(); ++a) jelolt_.push_back(json(std::string(nevek[a])).dump());
  }

  template <class Ids>
  void nevsor(std::string& ki, const Ids& ids) const {
    ki += '[';
    bool elso = true;
    for (const std::uint32_t id : ids) {
      if (!elso) ki += ',';
      elso = false;
      ki += jelolt_[id];
    }
    ki += ']';
  }

  // Starts with a comma, so it fits only after an earlier member of the same object.
  static void kulcs(std::string& ki, const char* k) {
    ki += ",\"";
    ki += k;
    ki += "\":";
  }

  // Dependency d; with lv, a preserved one with its derivation's steps. The
  // keys are written as literals of known length: this runs once per
  // dependency, and its fixed text is most of what it writes.
  void fuggoseg(std::string& ki, std::size_t d, const fugg_eredmeny& r, levezeto* lv) const {
    using namespace std::string_view_literals;
    ki += "{\"left\":"sv;
    nevsor(ki, b_.bal(d));
    ki += ",\"right\":"sv;
    nevsor(ki, b_.jobb(d));
    ki += r.megorzott ? ",\"preserved\":true"sv : ",\"preserved\":false"sv;
    if (!r.megorzott) {
      kulcs(ki, "closure");
      nevsor(ki, r.z);
      kulcs(ki, "missing");
      nevsor(ki, r.hianyzo);
    } else if (lv != nullptr) {
      lepesek(ki, lv->levezet(d));
    }
    ki += '}';
  }

  void lepesek(std::string& ki, const std::vector<lepes>& lepesek) const {
    // An empty derivation leaves the key out instead of giving an empty list.
    if (lepesek.empty()) return;
    kulcs(ki, "steps");
    ki += '[';
    for (std::size_t i = 0; i < lepesek.size(); ++i) {
      const lepes& l = lepesek[i];
      if (i > 0) ki += ',';
      ki += "{\"round\":" + std::to_string(l.kor);
      kulcs(ki, "subschema");
      ki += std::to_string(l.resz);
      kulcs(ki, "intersection");
      nevsor(ki, l.metszet);
      kulcs(ki, "added");
      nevsor(ki, l.hozzaadott);
      ki += '}';
    }
    ki += ']';
  }

 private:
  const bemenet& b_;
  std::vector<std::string> jelolt_;  // every name as a JSON string
};

}  // namespace

void json_jelentes(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek, bool utf8,
                   const elemzes_beallitas& beallitas, const std::vector<eszrevetel>& eszrevetelek,
                   kimenet& k) {
  const jelentes_nyelv nyelv = beallitas.nyelv;
  const iro w(b, nevek);
  std::unique_ptr<levezeto> lv;
  // Without the steps lv stays null, which tells fuggoseg to leave them out.
  if (beallitas.lepesek) lv = std::make_unique<levezeto>(b);
  std::string ki = "{\"encoding\":";
  ki += utf8 ? "\"utf-8\"" : "\"windows-1250\"";
  nlohmann::ordered_json figyelmeztetesek = nlohmann::ordered_json::array();
  for (const eszrevetel& f : eszrevetelek) {
    // ordered_json keeps the keys in the order they are added. A column of 0 means that none is
    // known, and the key is left out.
    nlohmann::ordered_json egy = {{"line", f.sor}};
    if (f.oszlop != 0) egy["column"] = f.oszlop;
    egy["kind"] = fajta_azonosito(f.f);
    egy["severity"] = sulyossag_azonosito(f.s);
    egy["message"] = nyelv == jelentes_nyelv::angol ? f.uzenet_en : f.uzenet_hu;
    if (f.javaslat) egy["suggestion"] = *f.javaslat;
    figyelmeztetesek.push_back(std::move(egy));
  }
  iro::kulcs(ki, "warnings");
  ki += figyelmeztetesek.dump();
  iro::kulcs(ki, "sizes");
  // Plain json sorts its keys, so these come out as attributes, dependencies, subschemas.
  ki +=
      json{{"subschemas", b.dekompok.size()}, {"attributes", b.nevek.size()}, {"dependencies", b.fugg_szam()}}
          .dump();
  iro::kulcs(ki, "subschemas");
  ki += '[';
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) {
    if (i > 0) ki += ',';
    w.nevsor(ki, b.dekompok[i]);
  }
  ki += ']';
  iro::kulcs(ki, "outside");
  w.nevsor(ki, e.kivul);
  iro::kulcs(ki, "preserving");
  ki += e.megorzo ? "true" : "false";
  iro::kulcs(ki, "dependencies");
  ki += '[';
  // At d = 0 ki still holds the head of the object, which goes out with the first dependency;
  // without dependencies the whole text goes out at the end. A failed write ends the loop, so no
  // further derivations are made.
  for (std::size_t d = 0; d < b.fugg_szam() && !k.hibas(); ++d) {
    if (d > 0) ki += ',';
    w.fuggoseg(ki, d, e.fuggosegek[d], lv.get());
    k.ir(ki);
    ki.clear();
  }
  lv.reset();
  if (k.hibas()) return;
  ki += ']';
  iro::kulcs(ki, "lossless");
  ki += e.veszteseg_mentes ? "true" : "false";
  iro::kulcs(ki, "lossless_row");
  ki += e.veszteseg_mentes ? std::to_string(e.teljes_sor) : std::string("null");
  if (!e.tabla.empty()) {
    json sorok = json::array();
    for (const std::vector<tabla_cella>& sor : e.tabla) {
      json egy = json::array();
      for (const tabla_cella& c : sor) egy.push_back(cella_jel(c));
      sorok.push_back(std::move(egy));
    }
    iro::kulcs(ki, "tableau");
    ki += "{\"columns\":";
    std::vector<std::uint32_t> mind(b.nevek.size());
    for (std::uint32_t a = 0; a < mind.size(); ++a) mind[a] = a;
    w.nevsor(ki, mind);
    ki += ",\"rows\":" + sorok.dump() + "}";
  }
  // The flag decides, not the list: a chase recorded without a single step still gives an empty
  // chase_steps.
  if (e.kovetes_rogzitve) {
    iro::kulcs(ki, "chase_steps");
    ki += '[';
    for (std::size_t i = 0; i < e.kovetes_lepesek.size(); ++i) {
      const tabla_kovetes::lepes& l = e.kovetes_lepesek[i];
      if (i > 0) ki += ',';
      ki += "{\"dependency\":" + std::to_string(l.fugg) + ",\"rows\":[" + std::to_string(l.sor1) + "," +
            std::to_string(l.sor2) + "]";
      iro::kulcs(ki, "columns");
      w.nevsor(ki, l.oszlopok);
      ki += '}';
    }
    ki += ']';
  }
  // terv_json and kerdes_json append members that begin with a comma, so they need the object
  // still open.
  terv_json(ki, b, t, nevek);
  if (beallitas.valaszok != nullptr) kerdes_json(ki, *beallitas.valaszok);
  if (beallitas.valasz != nullptr) valasz_json(ki, b, e, t, nevek, *beallitas.valasz, beallitas.nyelv);
  ki += "}\n";
  k.ir(ki);
}

}  // namespace megorzes
