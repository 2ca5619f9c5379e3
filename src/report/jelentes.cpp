#include "report/jelentes.h"

#include "report/elemzes.h"
#include "report/json_jelentes.h"
#include "report/szoveges_jelentes.h"
#include "report/utf8_nevek.h"
#include "tervezes/terv.h"

namespace megorzes {

namespace {

// The design facts for the report: in JSON always, in the text for a small
// input or on request; with the full budgets for a small input (so that its
// normal forms are decided up to the stated width) or on request, else with
// the quick ones.
terv tervezd(const bemenet& b, const elemzes& e, const elemzes_beallitas& beallitas, bool json) {
  std::vector<id_halmaz> hianyzo;
  ismert_itelet it;
  it.megorzott.reserve(e.fuggosegek.size());
  hianyzo.reserve(e.fuggosegek.size());
  for (const fugg_eredmeny& r : e.fuggosegek) {
    it.megorzott.push_back(r.megorzott ? 1 : 0);
    hianyzo.push_back(r.hianyzo);
  }
  it.hianyzo = &hianyzo;
  it.veszteseg_mentes = e.veszteseg_mentes;
  const bool kicsi = b.nevek.size() <= kTervNevek && b.dekompok.size() <= kTervReszek;
  terv_beallitas t = beallitas.terv || kicsi ? terv_beallitas() : terv_beallitas::gyors();
  t.tervezes = json || beallitas.terv || kicsi;
  return tervez(b, it, t);
}

}  // namespace

std::string jelentes_szoveg(const beolvasott& be, const elemzes_beallitas& beallitas) {
  const elemzes e = elemez(be.b, beallitas.lepesek);
  const terv t = tervezd(be.b, e, beallitas, false);
  return szoveges_jelentes(be.b, e, t, utf8_nevek(be.b, be.utf8), be.utf8, beallitas, be.eszrevetelek);
}

std::string jelentes_json(const beolvasott& be, const elemzes_beallitas& beallitas) {
  const elemzes e = elemez(be.b, beallitas.lepesek);
  const terv t = tervezd(be.b, e, beallitas, true);
  return json_jelentes(be.b, e, t, utf8_nevek(be.b, be.utf8), be.utf8, beallitas.nyelv, be.eszrevetelek);
}

std::string elemzes_szoveg(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_szoveg(beolvas_bajtokbol(bajtok), beallitas);
}

std::string elemzes_json(std::string_view bajtok, const elemzes_beallitas& beallitas) {
  return jelentes_json(beolvas_bajtokbol(bajtok), beallitas);
}

}  // namespace megorzes
