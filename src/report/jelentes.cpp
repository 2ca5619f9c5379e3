#include "report/jelentes.h"

#include "report/elemzes.h"
#include "report/json_jelentes.h"
#include "report/szoveges_jelentes.h"
#include "report/terv_json.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

namespace {

// The design facts for the report: in JSON up to kJsonTervIdek ids, in the
// text for a small input, in both on request, and never when asked so; with the full budgets for a small
// input (so that its normal forms are decided up to the stated width) or on request, else with the quick
// ones. Without the details of every dependency in e (reszletek false) the missing names are left for the
// engine to find when needed.
terv tervezd(const bemenet& b, const elemzes& e, const elemzes_beallitas& beallitas, bool json,
             bool reszletek = true, bool json_meret_szerint = true, const terv_haladas& haladas = {}) {
  std::vector<id_halmaz> hianyzo;
  ismert_itelet it;
  it.megorzott.reserve(e.fuggosegek.size());
  hianyzo.reserve(e.fuggosegek.size());
  for (const fugg_eredmeny& r : e.fuggosegek) {
    it.megorzott.push_back(r.megorzott ? 1 : 0);
    hianyzo.push_back(r.hianyzo);
  }
  if (reszletek) it.hianyzo = &hianyzo;
  it.veszteseg_mentes = e.veszteseg_mentes;
  const bool kicsi = b.nevek.size() <= kTervNevek && b.dekompok.size() <= kTervReszek;
  const bool json_meret = !json_meret_szerint || b.dekompok.osszes() + b.fuggosegek.osszes() <= kJsonTervIdek;
  // Grading an answer needs the design facts with their full budgets.
  const bool teljes = beallitas.terv || kicsi || beallitas.valasz != nullptr;
  terv_beallitas t = teljes ? terv_beallitas() : terv_beallitas::gyors();
  t.tervezes = beallitas.valasz != nullptr || (!beallitas.terv_nelkul && (teljes || (json && json_meret)));
  t.lepesek = json || beallitas.lepesek;
  return tervez(b, it, t, haladas);
}

}  // namespace

void jelentes_szoveg(const beolvasott& be, const elemzes_beallitas& beallitas, kimenet& k) {
  const elemzes e = elemez(be.b, beallitas.lepesek);
  const terv t = tervezd(be.b, e, beallitas, false);
  szoveges_jelentes(be.b, e, t, utf8_nevek(be.b, be.utf8), be.utf8, beallitas, be.eszrevetelek, k);
}

void jelentes_json(const beolvasott& be, const elemzes_beallitas& beallitas, kimenet& k) {
  const elemzes e = elemez(be.b, beallitas.lepesek);
  const terv t = tervezd(be.b, e, beallitas, true);
  json_jelentes(be.b, e, t, utf8_nevek(be.b, be.utf8), be.utf8, beallitas, be.eszrevetelek, k);
}

std::string jelentes_szoveg(const beolvasott& be, const elemzes_beallitas& beallitas) {
  std::string ki;
  kimenet k(ki);
  jelentes_szoveg(be, beallitas, k);
  return ki;
}

std::string jelentes_json(const beolvasott& be, const elemzes_beallitas& beallitas) {
  std::string ki;
  kimenet k(ki);
  jelentes_json(be, beallitas, k);
  return ki;
}

std::string terv_jelentes_json(const beolvasott& be) {
  // The verdicts alone: the closure of every lost dependency (the report's
  // details) can cost many times the verdict, and the design facts need
  // the missing names only where the engine finds them anyway.
  const elemzes e = elemez(be.b, false, false);
  const terv t = tervezd(be.b, e, elemzes_beallitas(), true, false, false);
  std::string ki = "{\"preserving\":";
  ki += e.megorzo ? "true" : "false";
  ki += ",\"lossless\":";
  ki += e.veszteseg_mentes ? "true" : "false";
  terv_json(ki, be.b, t, utf8_nevek(be.b, be.utf8));
  ki += "}";
  return ki;
}

void terv_jelentes_reszenkent(
    const beolvasott& be, const std::function<void(const std::string& resz, int kesz, int osszes)>& resz) {
  const elemzes e = elemez(be.b, false, false);
  const utf8_nevek kiirt_nevek(be.b, be.utf8);
  constexpr int kReszek = 7;
  int kesz = 0;
  const terv_haladas haladas = [&](const terv& t, terv_resz r) {
    std::string ki;
    terv_resz_json(ki, be.b, t, kiirt_nevek, r);
    // The members each follow a comma: the first one opens the object.
    if (ki.empty()) {
      ki = "{}";
    } else {
      ki[0] = '{';
      ki += '}';
    }
    resz(ki, ++kesz, kReszek);
  };
  tervezd(be.b, e, elemzes_beallitas(), true, false, false, haladas);
}

std::string elemzes_szoveg(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_szoveg(beolvas_bajtokbol(bajtok), beallitas);
}

std::string elemzes_json(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_json(beolvas_bajtokbol(bajtok), beallitas);
}

}  // namespace megorzes
