/*
 * Appends the facts of a design to a JSON object that the caller has already opened, building the
 * text directly in one string and leaving only the escaping of names to nlohmann::json. Each
 * top-level member is written with its comma in front, so the object must already hold a member,
 * and the parts can be written singly or one after another. terv_json runs through the parts in a
 * fixed order and hands each to terv_resz_json. For the cover, the keys and the synthesis, a part
 * that was not computed still writes its keys, with null, false or whatever list is there.
 */
#include "report/terv_json.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/bcnf_json.h"
#include "report/iras_sorrend.h"
#include "report/lepesek_json.h"

namespace megorzes {

namespace {

// Turns name ids, sets and dependencies into JSON. The methods are not const because nevsor fills
// the cache of escaped names as it goes; the name table is held by reference and must outlive the
// object.
class iro {
 public:
  // One empty cache slot per input name. The ids in a set index this vector unchecked, so they
  // must be below b.nevek.size().
  iro(const bemenet& b, const utf8_nevek& nevek) : jelolt_(b.nevek.size()), nevek_(nevek) {}

  void nevsor(std::string& ki, const id_halmaz& h) {
    ki += '[';
    for (std::size_t i = 0; i < h.size(); ++i) {
      if (i > 0) ki += ',';
      // An empty slot means "not escaped yet". That is unambiguous because dump() adds the quotes,
      // so even an empty name fills its slot with two characters. dump() throws on invalid UTF-8
      // by default, so the name table has to yield valid text.
      std::string& j = jelolt_[h[i]];
      // Each name escaped once, when first written.
      if (j.empty()) j = nlohmann::json(std::string(nevek_[h[i]])).dump();
      ki += j;
    }
    ki += ']';
  }
  void nevsorok(std::string& ki, const std::vector<id_halmaz>& l) {
    ki += '[';
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i > 0) ki += ',';
      nevsor(ki, l[i]);
    }
    ki += ']';
  }
  void fugg(std::string& ki, const halmaz_fugg& f) {
    ki += "{\"left\":";
    nevsor(ki, f.bal);
    ki += ",\"right\":";
    nevsor(ki, f.jobb);
    ki += '}';
  }
  void fuggosegek(std::string& ki, const std::vector<halmaz_fugg>& F) {
    ki += '[';
    for (std::size_t i = 0; i < F.size(); ++i) {
      if (i > 0) ki += ',';
      fugg(ki, F[i]);
    }
    ki += ']';
  }

 private:
  std::vector<std::string> jelolt_;
  const utf8_nevek& nevek_;
};

// kulcs(ki, "keys") appends ,"keys": and so fits only after an earlier member. k is copied without
// escaping and must be a plain literal.
void kulcs(std::string& ki, const char* k) {
  ki += ",\"";
  ki += k;
  ki += "\":";
}

const char* logikai(bool b) { return b ? "true" : "false"; }

// The form as a JSON string, null when not decided.
void forma(std::string& ki, normalforma f) {
  if (f == normalforma::nincs_eldontve) {
    ki += "null";
    return;
  }
  ki += '"';
  ki += forma_nev(f, "");
  ki += '"';
}

// The strings carry their own quotes, so that the caller can append a reason or a bare null in the
// same way.
const char* miert_nev(nf_eredmeny::miert m) {
  switch (m) {
    case nf_eredmeny::miert::szeles:
      return "\"width\"";
    case nf_eredmeny::miert::keret:
      return "\"budget\"";
    case nf_eredmeny::miert::sok_fugg:
      return "\"dependencies\"";
    case nf_eredmeny::miert::sok_kulcs:
      return "\"keys\"";
    case nf_eredmeny::miert::semmi:
      break;
  }
  return "null";
}

// Lists of indexes, one list per added sub-schema.
void indexsorok(std::string& ki, const std::vector<std::vector<std::uint32_t>>& l) {
  ki += '[';
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (i > 0) ki += ',';
    ki += '[';
    for (std::size_t k = 0; k < l[i].size(); ++k) {
      if (k > 0) ki += ',';
      ki += std::to_string(l[i][k]);
    }
    ki += ']';
  }
  ki += ']';
}

// The lists are parallel: entry i of "restores", "only_together", "contains", "forms",
// "form_reasons" and "holds_key" speaks of entry i of "added". Indexes are written from zero,
// while the text report numbers the same things from one.
void javitas_json(std::string& ki, const javitas& j, iro& w) {
  kulcs(ki, "repair");
  // Written by hand since kulcs would put a comma before the first member.
  ki += "{\"added\":";
  w.nevsorok(ki, j.hozzaadott);
  kulcs(ki, "restores");
  indexsorok(ki, j.helyreallit);
  kulcs(ki, "restores_known");
  ki += logikai(j.helyreallit_ismert);
  kulcs(ki, "key");
  ki += logikai(j.kulcs_resz);
  kulcs(ki, "key_minimal");
  // False whenever there is no key part, whatever kulcs_kesz holds.
  ki += logikai(j.kulcs_resz && j.kulcs_kesz);
  kulcs(ki, "preserving");
  ki += logikai(j.megorzo);
  kulcs(ki, "lossless");
  ki += logikai(j.veszteseg_mentes);
  kulcs(ki, "smaller_may_exist");
  ki += logikai(j.lehet_kisebb);
  kulcs(ki, "only_together");
  indexsorok(ki, j.egyutt);
  kulcs(ki, "only_together_known");
  // Which dependencies need several sub-schemas means nothing until it is known what each
  // restores, so both flags must be set.
  ki += logikai(j.helyreallit_ismert && j.egyutt_ismert);
  kulcs(ki, "contains");
  indexsorok(ki, j.tartalmaz);
  kulcs(ki, "forms");
  ki += '[';
  for (std::size_t i = 0; i < j.formak.size(); ++i) {
    if (i > 0) ki += ',';
    forma(ki, j.formak[i].forma);
  }
  ki += ']';
  kulcs(ki, "form_reasons");
  ki += '[';
  for (std::size_t i = 0; i < j.formak.size(); ++i) {
    if (i > 0) ki += ',';
    const nf_eredmeny& e = j.formak[i];
    // BCNF has no higher form here to break, so it gets no reason. The null keeps this array in
    // step with "forms".
    if (e.van_ok && e.forma != normalforma::bcnf) {
      w.fugg(ki, e.ok);
    } else {
      ki += "null";
    }
  }
  ki += ']';
  kulcs(ki, "holds_key");
  ki += '[';
  for (std::size_t i = 0; i < j.kulcsot_tart.size(); ++i) {
    if (i > 0) ki += ',';
    ki += logikai(j.kulcsot_tart[i] != 0);
  }
  ki += ']';
  kulcs(ki, "makes_lossless");
  ki += logikai(j.veszteseget_javit);
  kulcs(ki, "reduced");
  ki += logikai(j.szukitett);
  kulcs(ki, "narrowest_3nf");
  ki += logikai(j.keresett);
  kulcs(ki, "bcnf_repair_exists");
  // Three states: negative is undecided and becomes null, 1 becomes true, and 0 becomes false.
  ki += j.bcnf_van < 0 ? "null" : logikai(j.bcnf_van == 1);
  ki += '}';
}

// The set of members varies: "undecided" and "names_on_left" appear only when the form is null,
// and "key" only inside the reason of a sub-schema in first normal form.
void normalformak_json(std::string& ki, const std::vector<nf_eredmeny>& nf, iro& w) {
  kulcs(ki, "normal_forms");
  ki += '[';
  for (std::size_t i = 0; i < nf.size(); ++i) {
    const nf_eredmeny& e = nf[i];
    if (i > 0) ki += ',';
    ki += "{\"subschema\":" + std::to_string(i);
    kulcs(ki, "form");
    forma(ki, e.forma);
    kulcs(ki, "reason");
    if (e.van_ok) {
      ki += "{\"left\":";
      w.nevsor(ki, e.ok.bal);
      ki += ",\"right\":";
      w.nevsor(ki, e.ok.jobb);
      // Breaking 2NF means depending on a proper part of a key, so the reason is complete only
      // with that key beside it.
      if (e.forma == normalforma::elso) {
        ki += ",\"key\":";
        w.nevsor(ki, e.kulcs);
      }
      ki += ",\"breaks\":";
      // The form broken is the one just above the form held: third breaks BCNF, second breaks 3NF,
      // and what remains breaks 2NF.
      ki += e.forma == normalforma::harmadik  ? "\"BCNF\""
            : e.forma == normalforma::masodik ? "\"3NF\""
                                              : "\"2NF\"";
      ki += '}';
    } else {
      ki += "null";
    }
    if (e.forma == normalforma::nincs_eldontve) {
      kulcs(ki, "undecided");
      ki += miert_nev(e.eldontetlen);
      kulcs(ki, "names_on_left");
      ki += std::to_string(e.vetites.szelesseg);
    }
    kulcs(ki, "projected");
    w.fuggosegek(ki, e.vetites.fuggosegek);
    kulcs(ki, "projected_complete");
    ki += logikai(e.vetites.all == vetulet::allapot::teljes);
    ki += '}';
  }
  ki += ']';
}

}  // namespace

// The escape cache lives for one call, so a name used in several parts is escaped once in each of
// them.
void terv_resz_json(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek, terv_resz r) {
  iro w(b, nevek);
  switch (r) {
    case terv_resz::javitas:
      if (t.javitasa.kell) javitas_json(ki, t.javitasa, w);
      break;
    case terv_resz::fedes:
      // Whether the parts below were computed: without them the lists are
      // empty and every flag false.
      kulcs(ki, "design");
      ki += logikai(t.tervezve);
      kulcs(ki, "cover");
      w.fuggosegek(ki, t.fedese.fuggosegek);
      kulcs(ki, "cover_minimal");
      ki += logikai(t.tervezve && t.fedese.minimalis);
      break;
    case terv_resz::kulcsok:
      kulcs(ki, "keys");
      w.nevsorok(ki, t.kulcsok.kulcsok);
      kulcs(ki, "keys_complete");
      ki += logikai(t.tervezve && t.kulcsok.teljes);
      kulcs(ki, "prime");
      w.nevsor(ki, t.kulcsok.elsodleges);
      break;
    case terv_resz::normalformak:
      normalformak_json(ki, t.normalformak, w);
      break;
    case terv_resz::szintezis:
      kulcs(ki, "synthesis");
      // null says that no synthesis was made, while an empty list says that one was made and
      // needed no sub-schema.
      if (t.szintetizalva) {
        w.nevsorok(ki, t.szintezise.reszek);
      } else {
        ki += "null";
      }
      kulcs(ki, "synthesis_key");
      ki += logikai(t.szintetizalva && t.szintezise.kulcs_resz);
      kulcs(ki, "synthesis_3nf");
      ki += logikai(t.szintetizalva && t.szintezise.harmadik_nf);
      kulcs(ki, "synthesis_checked");
      ki += logikai(t.szintetizalva && t.szintezise.megorzo && t.szintezise.veszteseg_mentes);
      break;
    // The braces end the scope of the two locals; without them the jump to the next case label
    // would cross their initialisation, which C++ rejects.
    case terv_resz::lepesek: {
      const iras_sorrend sorrend(b, nevek);
      json_nevek jn(sorrend);
      lepesek_json(ki, t.lepesei, jn);
      break;
    }
    case terv_resz::bcnf:
      bcnf_json(ki, b, t, nevek);
      break;
  }
}

void terv_json(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek) {
  // This order is the order of the keys in the report. A new terv_resz value has to be added here
  // as well as to the switch.
  for (terv_resz r : {terv_resz::javitas, terv_resz::fedes, terv_resz::kulcsok, terv_resz::normalformak,
                      terv_resz::szintezis, terv_resz::lepesek, terv_resz::bcnf}) {
    terv_resz_json(ki, b, t, nevek, r);
  }
}

}  // namespace megorzes
