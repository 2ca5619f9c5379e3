/*
 * Solves one exercise and collects its facts, wrong key choices, answer lines and steps in a
 * feladat_megoldas. megold reads the input, runs the analysis, hands its verdicts to the design,
 * and fills the facts for every kind of exercise; a switch on the kind then picks the answer lines
 * and the steps. The steps are cut out of finished report texts by their heading lines, so the
 * headings named here must match what the report writers produce in both languages.
 * bemenet_leirasa stops after describing the input, through the same leir.
 */
#include "feladat/megoldas.h"

#include <stdexcept>
#include <string_view>
#include <utility>

#include "feladat/megorzo_javitas.h"
#include "report/bcnf_szoveg.h"
#include "report/beolvasas.h"
#include "report/elemzes.h"
#include "report/iras_sorrend.h"
#include "report/jelentes.h"
#include "report/kerdes_szoveg.h"
#include "report/kerdesek.h"
#include "report/terv_szoveg.h"
#include "report/utf8_nevek.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/terv.h"

namespace megorzes {

namespace {

// substr clamps its length, so a line shorter than eleje compares unequal instead of failing.
bool kezdodik(std::string_view s, std::string_view eleje) { return s.substr(0, eleje.size()) == eleje; }

// The lines of a report from the first one that starts with kezdet up to,
// not including, the first later line that starts with veg (veg empty: a
// blank line), trailing blank lines dropped.
std::string szakasz(const std::string& szoveg, std::string_view kezdet, std::string_view veg) {
  // The result is empty if no line starts with kezdet. The end mark is tested only on later lines,
  // so the heading itself is kept even when it would match veg.
  std::string ki;
  bool benne = false;
  std::size_t i = 0;
  while (i < szoveg.size()) {
    std::size_t j = szoveg.find('\n', i);
    // A last line without a line end counts as a full line; i then passes the size and the loop
    // ends.
    if (j == std::string::npos) j = szoveg.size();
    const std::string_view sor(szoveg.data() + i, j - i);
    if (!benne && kezdodik(sor, kezdet)) {
      benne = true;
    } else if (benne && (veg.empty() ? sor.empty() : kezdodik(sor, veg))) {
      break;
    }
    if (benne) {
      ki.append(sor);
      ki += '\n';
    }
    i = j + 1;
  }
  while (ki.size() >= 2 && ki[ki.size() - 1] == '\n' && ki[ki.size() - 2] == '\n') ki.pop_back();
  return ki;
}

std::string elso_sor(const std::string& s) { return s.substr(0, s.find('\n')); }

// Takes the Hungarian text before the English one, the reverse of the "en ? ... : ..." choices
// further down.
const char* v(bool angol, const char* hu, const char* en) { return angol ? en : hu; }

}  // namespace

// An English key such as "lost" becomes "elveszett"; a key not in the table comes back as the
// caller's own pointer, which must therefore stay valid.
const char* tetel_kulcs(const char* angol, bool angolul) {
  if (angolul) return angol;
  struct par {
    std::string_view en;
    const char* hu;
  };
  static const par kParok[] = {
      {"preserving", "megőrző"},
      {"lost", "elveszett"},
      {"lossless", "veszteségmentes"},
      {"keys", "kulcsok"},
      {"prime", "elsődleges"},
      {"cover", "fedés"},
      {"nf", "nf"},
      {"bcnf", "bcnf"},
      {"bcnf_preserving", "bcnf_megorzo"},
      {"decomposition", "felbontás"},
      {"repair", "javitas"},
      {"closure", "lezart"},
  };
  for (const par& p : kParok) {
    // Compares the characters, not the pointers, because p.en is a string_view.
    if (p.en == angol) return p.hu;
  }
  return angol;
}

namespace {

void leir(const bemenet& b, const utf8_nevek& nevek, const iras_sorrend& sorrend, const feladat& f,
          feladat_megoldas& m) {
  // Set first because megold derives the report language from it after this call; any value but
  // "en" means Hungarian.
  m.angol = f.nyelv == "en";
  const std::vector<id_halmaz> reszek = halmaz_reszek(b);
  for (std::size_t i = 0; i < reszek.size(); ++i) {
    // Sub-schemas are numbered from 1 in input order; the "nf R1" answer keys rely on the same
    // numbering.
    m.reszsemak.push_back("R" + std::to_string(i + 1) + " = " + sorrend.halmaz(reszek[i]));
  }
  for (std::size_t k = 0; k < b.fugg_szam(); ++k) {
    // Kept in input order, so that fuggosegek[k] and elveszett[k] speak of the same dependency.
    m.fuggosegek.push_back(nevek.lista(b.bal(k)) + "->" + nevek.lista(b.jobb(k)));
  }
  for (const std::string& n : f.kerdezett) m.kerdezett += (m.kerdezett.empty() ? "" : ",") + n;
}

}  // namespace

// Runs no analysis: only the fields that describe the input are filled, the answers keep their
// defaults.
feladat_megoldas bemenet_leirasa(const feladat& f) {
  feladat_megoldas m;
  const beolvasott be = beolvas_bajtokbol(f.bemenet);
  const utf8_nevek nevek(be.b, be.utf8);
  leir(be.b, nevek, iras_sorrend(be.b, nevek), f, m);
  return m;
}

feladat_megoldas megold(const feladat& f) {
  feladat_megoldas m;
  const beolvasott be = beolvas_bajtokbol(f.bemenet);
  const bemenet& b = be.b;
  const utf8_nevek nevek(b, be.utf8);
  const iras_sorrend sorrend(b, nevek);
  leir(b, nevek, sorrend, f, m);
  const jelentes_nyelv ny = m.angol ? jelentes_nyelv::angol : jelentes_nyelv::magyar;

  // The analysis and the design facts with their steps, as the report makes
  // them for a small input.
  const elemzes e = elemez(b, false);
  std::vector<id_halmaz> hianyzo;
  ismert_itelet it;
  for (const fugg_eredmeny& r : e.fuggosegek) {
    it.megorzott.push_back(r.megorzott ? 1 : 0);
    hianyzo.push_back(r.hianyzo);
  }
  // The design gets a pointer to a local vector, which must live until tervez returns.
  it.hianyzo = &hianyzo;
  it.veszteseg_mentes = e.veszteseg_mentes;
  terv_beallitas tb;
  // The key candidates read from t.lepesei below are part of these steps.
  tb.lepesek = true;
  const terv t = tervez(b, it, tb);

  m.megorzo = e.megorzo;
  m.veszteseg_mentes = e.veszteseg_mentes;
  for (const fugg_eredmeny& r : e.fuggosegek) {
    // elveszett has an entry per dependency, elveszett_ok only one per lost dependency. With flags
    // 0, 1, 0, 1 the two reasons belong to the second and fourth dependency.
    m.elveszett.push_back(r.megorzott ? 0 : 1);
    if (!r.megorzott) {
      m.elveszett_ok.push_back("Z = " + sorrend.halmaz(r.z) + v(m.angol, ", hiányzik: ", ", missing: ") +
                               sorrend.halmaz(r.hianyzo));
    }
  }
  for (const id_halmaz& k : t.kulcsok.kulcsok) m.kulcsok.push_back(sorrend.lista(k));
  // Wrong choices for the keys: candidates the key search closed that
  // determine too little, then a key with one more name (a superkey).
  for (const kulcs_jelolt& j : t.lepesei.kulcsok.jeloltek) {
    // At most three failed candidates are taken, which leaves room for at least two superkeys
    // under the limit of five below.
    if (j.e != kulcs_jelolt::eredmeny::nem_szuperkulcs || j.halmaz.empty() || m.nem_kulcsok.size() >= 3)
      continue;
    m.nem_kulcsok.push_back({sorrend.lista(j.halmaz), sorrend.lista(j.lezart), false, ""});
  }
  id_halmaz mind;
  for (std::uint32_t a = 0; a < b.nevek.size(); ++a) mind.push_back(a);
  for (const id_halmaz& k : t.kulcsok.kulcsok) {
    if (m.nem_kulcsok.size() >= 5) break;
    const id_halmaz tobbi = kulonbseg(mind, k);
    // A key made of all names cannot be widened. Otherwise, with names A, B, C and key A, the
    // wrong choice becomes A,B.
    if (tobbi.empty()) continue;
    const id_halmaz sz = unio(k, {tobbi.front()});
    nem_kulcs n;
    n.halmaz = sorrend.lista(sz);
    // Needs no closure computation: a set that contains a key determines every name.
    n.lezart = sorrend.lista(mind);
    n.szuperkulcs = true;
    n.kulcs = sorrend.lista(k);
    m.nem_kulcsok.push_back(std::move(n));
  }
  for (const nf_eredmeny& n : t.normalformak) {
    m.formak.emplace_back(forma_nev(n.forma, ""));
    std::string ok;
    if (n.van_ok) {
      ok = sorrend.fugg(n.ok);
      if (n.forma == normalforma::elso) {
        ok += v(m.angol, ": a bal oldal a ", ": its left side is a proper part of the key ") +
              sorrend.halmaz(n.kulcs) + v(m.angol, " kulcs valódi része", "");
      } else {
        ok += v(m.angol, ": a bal oldal nem szuperkulcs", ": its left side is no superkey");
      }
      // At 3NF the clause is left out, because there a right name that breaks BCNF is prime. The
      // first right name is read without a check, so a reason must have a non-empty right side.
      if (n.forma != normalforma::harmadik) {
        ok += v(m.angol, ", és ", ", and ");
        ok += std::string(nevek[n.ok.jobb[0]]);
        ok += v(m.angol, " nem elsődleges", " is not prime");
      }
    }
    // Added even when empty, so that forma_ok[i] stays the reason for formak[i].
    m.forma_ok.push_back(ok);
    // Kinds that assign m.teljes in the switch below replace this value; the nf kind keeps it.
    if (n.forma == normalforma::nincs_eldontve) m.teljes = false;
  }
  // An undecided answer leaves bcnf_megorzo false, so this flag has to be checked before that one
  // is read as "no".
  m.bcnf_megorzo_ismert = t.bcnf_megorzese.v != bcnf_megorzo::valasz::nem_eldontott;
  m.bcnf_megorzo = t.bcnf_megorzese.v == bcnf_megorzo::valasz::van;

  // The texts the steps are cut from.
  elemzes_beallitas eb;
  eb.nyelv = ny;
  eb.terv_nelkul = true;
  const std::string jelentes = jelentes_szoveg(be, eb);
  std::string tervezes;
  terv_szoveg(tervezes, b, t, nevek, ny);
  const bool en = m.angol;
  // Each heading opens its own section and may also close the one before it, so the cuts depend on
  // the order of the sections as well as on the wording. A heading that no longer matches gives
  // empty steps.
  const std::string_view megorzes_cim = en ? "Dependency preservation:" : "Függőségőrzés:";
  const std::string_view veszteseg_cim = en ? "Lossless join:" : "Veszteségmentes összekapcsolás:";
  const std::string_view fedes_cim = en ? "Minimal cover" : "Minimális fedés";
  const std::string_view kulcs_cim = en ? "Candidate keys" : "A teljes séma";
  const std::string_view nf_cim = en ? "Normal forms" : "Normálformák";
  const std::string_view szintezis_cim = "3NF";
  m.megorzes_ok = elso_sor(szakasz(jelentes, megorzes_cim, ""));
  // l moves on only at a lost dependency, which pairs each one with its entry in the shorter list
  // of reasons.
  for (std::size_t k = 0, l = 0; k < m.elveszett.size(); ++k) {
    if (m.elveszett[k]) m.megorzes_ok += "; " + m.fuggosegek[k] + ": " + m.elveszett_ok[l++];
  }
  m.veszteseg_ok = elso_sor(szakasz(jelentes, veszteseg_cim, ""));
  std::string bcnf;
  bcnf_szoveg(bcnf, b, t, nevek, ny);
  m.bcnf_megorzo_ok =
      elso_sor(szakasz(bcnf, en ? "A BCNF decomposition that preserves" : "Függőségőrző BCNF felbontás", ""));

  // An empty list is written as the answer file reads one: "none" ("nincs").
  const auto tetel = [&m, en](const char* kulcs, std::string ertek) {
    if (ertek.empty()) ertek = en ? "none" : "nincs";
    m.tetelek.push_back({tetel_kulcs(kulcs, m.angol), std::move(ertek)});
  };
  const auto igen = [en](bool i) { return std::string(i ? (en ? "yes" : "igen") : (en ? "no" : "nem")); };
  const auto halmazok = [&sorrend](const std::vector<id_halmaz>& hk) {
    std::string s;
    for (const id_halmaz& h : hk) s += (s.empty() ? "" : "; ") + sorrend.lista(h);
    return s;
  };

  switch (f.fajta) {
    case feladat_fajta::megorzo: {
      tetel("preserving", igen(e.megorzo));
      std::string lost;
      for (std::size_t k = 0; k < m.elveszett.size(); ++k) {
        if (m.elveszett[k]) lost += (lost.empty() ? "" : "; ") + m.fuggosegek[k];
      }
      // The line is written only if something was lost; a preserving set answers with "preserving"
      // alone.
      if (!lost.empty()) tetel("lost", lost);
      m.lepesek = szakasz(jelentes, megorzes_cim, veszteseg_cim);
      break;
    }
    case feladat_fajta::vesztesegmentes:
      tetel("lossless", igen(e.veszteseg_mentes));
      m.lepesek = szakasz(jelentes, veszteseg_cim, "");
      break;
    case feladat_fajta::kulcsok:
      tetel("keys", halmazok(t.kulcsok.kulcsok));
      tetel("prime", sorrend.lista(t.kulcsok.elsodleges));
      // An unfinished key search may have missed keys, so the answer then counts as incomplete.
      m.teljes = t.kulcsok.teljes;
      m.lepesek = szakasz(tervezes, kulcs_cim, nf_cim);
      break;
    case feladat_fajta::fedes: {
      std::string s;
      for (const halmaz_fugg& g : t.fedese.fuggosegek) s += (s.empty() ? "" : "; ") + sorrend.fugg(g);
      tetel("cover", s);
      m.teljes = t.fedese.minimalis;
      m.lepesek = szakasz(tervezes, fedes_cim, kulcs_cim);
      break;
    }
    case feladat_fajta::nf:
      for (std::size_t i = 0; i < m.formak.size(); ++i) {
        // Built without the tetel helper because the key carries the sub-schema's number; a form
        // with an empty name is written as "?".
        m.tetelek.push_back({"nf R" + std::to_string(i + 1), m.formak[i].empty() ? "?" : m.formak[i]});
      }
      m.lepesek = szakasz(tervezes, nf_cim, szintezis_cim);
      break;
    case feladat_fajta::bcnf:
      tetel("bcnf", halmazok(t.bcnf.reszek));
      // Without a decision the line is left out rather than answered "no", and the solution is
      // marked incomplete.
      if (m.bcnf_megorzo_ismert) tetel("bcnf_preserving", igen(m.bcnf_megorzo));
      m.teljes = t.bcnf.teljes && m.bcnf_megorzo_ismert;
      m.lepesek = bcnf;
      break;
    case feladat_fajta::szintezis:
      tetel("decomposition", halmazok(t.szintezise.reszek));
      // The synthesis counts as complete only if it was run and its result both preserves the
      // dependencies and joins losslessly.
      m.teljes = t.szintetizalva && t.szintezise.megorzo && t.szintezise.veszteseg_mentes;
      // Two cuts are joined, since 3NF synthesis starts from the minimal cover; the key and normal
      // form sections between them are skipped.
      m.lepesek = szakasz(tervezes, fedes_cim, kulcs_cim) + szakasz(tervezes, szintezis_cim, "BCNF");
      break;
    case feladat_fajta::javitas: {
      // The repair the exercise asks for is what preservation needs: a last
      // sub-schema added only to hold a key (for a lossless join) is left
      // out of the answer, and shown with the steps; the rest is reduced for
      // preservation alone (the repair may have widened a sub-schema to
      // hold a key).
      std::vector<id_halmaz> reszek = t.javitasa.hozzaadott;
      if (t.javitasa.kulcs_resz && !reszek.empty()) reszek.pop_back();
      tetel("repair", halmazok(megorzo_javitas(b, std::move(reszek))));
      // A copy is changed here, so t keeps its own flag.
      terv csak = t;
      csak.tervezve = false;
      m.lepesek = szakasz(jelentes, megorzes_cim, veszteseg_cim);
      std::string j;
      terv_szoveg(j, b, csak, nevek, ny);
      while (!j.empty() && j.front() == '\n') j.erase(0, 1);
      // The leading line ends are gone by now, so this one puts a single blank line between the
      // two texts.
      if (!j.empty()) m.lepesek += "\n" + j;
      break;
    }
    case feladat_fajta::lezart: {
      kerdes_keres k;
      const std::string x = m.kerdezett;
      k.lezart = x;
      kerdes_valaszok kv;
      std::string hiba;
      // A closure question that cannot be answered ends in an exception carrying the message from
      // the query code.
      if (!kerdesekre_valaszol(be, k, ny, kv, hiba)) throw std::invalid_argument(hiba);
      m.lezart = sorrend.lista(kv.lezart.eredmeny);
      m.lezart_rendezett = nevek.lista(kv.lezart.eredmeny);
      m.teljes = kv.lezart.teljes;
      tetel("closure", m.lezart);
      // Added only after tetel has translated the key, because the table knows just the bare word:
      // "closure A,B" would not be found in it.
      m.tetelek.back().kulcs += " " + x;  // "closure A,B: ..."
      std::string kerdes;
      kerdes_szoveg(kerdes, kv, ny);
      m.lepesek = szakasz(kerdes, en ? "Closure:" : "Lezárt:", "");
      break;
    }
  }
  return m;
}

}  // namespace megorzes
