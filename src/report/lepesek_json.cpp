/*
 * Writes the JSON text by hand in a fixed key order and leaves only the quoting of names to the
 * JSON library. lepesek_json() appends one member to an object the caller has open; as it starts
 * with a comma, another member must come before it. Inside, it takes the steps in the order keys,
 * cover, normal forms, synthesis, and names go through the json_nevek passed in, whose cache
 * carries over between calls.
 */
#include "report/lepesek_json.h"

#include <nlohmann/json.hpp>

namespace megorzes {

namespace {

// The comma comes with the key, so the first key of an object cannot be written this way and is
// spelled out after its brace. The key is not escaped and must be plain text.
void kulcs(std::string& ki, const char* k) {
  ki += ",\"";
  ki += k;
  ki += "\":";
}

const char* logikai(bool b) { return b ? "true" : "false"; }

}  // namespace

json_nevek::json_nevek(const iras_sorrend& s) : s_(s), jelolt_(s.meret()) {}

void json_nevek::nev(std::string& ki, std::uint32_t a) {
  // An empty entry means not yet escaped. That is unambiguous, since even an empty name is dumped
  // as two quotes. By default dump() throws on invalid UTF-8, so the names must already be
  // converted.
  std::string& j = jelolt_[a];
  if (j.empty()) j = nlohmann::json(std::string(s_.nevek()[a])).dump();
  ki += j;
}

void json_nevek::nevsor(std::string& ki, const id_halmaz& h) {
  ki += '[';
  bool elso = true;
  for (const std::uint32_t a : s_.rendez(h)) {
    if (!elso) ki += ',';
    elso = false;
    nev(ki, a);
  }
  ki += ']';
}

// The closing brace must remain the last character written, because lepesek_json() removes it to
// add further keys to the same object.
void json_nevek::fugg(std::string& ki, const halmaz_fugg& f) {
  ki += "{\"left\":";
  nevsor(ki, f.bal);
  ki += ",\"right\":";
  nevsor(ki, f.jobb);
  ki += '}';
}

// A step of round 1 that adds B through dependency 0 becomes
// {"round":1,"dependency":0,"added":["B"]}. The numbers are written as stored, without shifting
// them to start at 1.
void json_nevek::korok(std::string& ki, const lezaras_korok& k) {
  ki += '[';
  for (std::size_t i = 0; i < k.lepesek.size(); ++i) {
    const lezaras_lepes& l = k.lepesek[i];
    if (i > 0) ki += ',';
    ki += "{\"round\":" + std::to_string(l.kor) + ",\"dependency\":" + std::to_string(l.fugg) + ",\"added\":";
    nevsor(ki, l.hozzaadott);
    ki += '}';
  }
  ki += ']';
}

void lepesek_json(std::string& ki, const terv_lepesek& l, json_nevek& w) {
  kulcs(ki, "design_steps");
  if (!l.kiszamolva) {
    ki += "null";
    return;
  }
  const kulcs_lepesek& k = l.kulcsok;
  ki += "{\"keys\":{\"in_every_key\":";
  w.nevsor(ki, k.minden_kulcsban);
  kulcs(ki, "in_no_key");
  w.nevsor(ki, k.egyikben_sem);
  kulcs(ki, "others");
  w.nevsor(ki, k.tobbi);
  kulcs(ki, "core_closure");
  w.nevsor(ki, k.mag_lezart);
  kulcs(ki, "candidates");
  ki += '[';
  for (std::size_t i = 0; i < k.jeloltek.size(); ++i) {
    const kulcs_jelolt& j = k.jeloltek[i];
    if (i > 0) ki += ',';
    // One such entry stands for a whole group of candidates, so it has a size and a count but no
    // set or closure. A reader of the JSON has to look at "result" before using the other keys.
    if (j.e == kulcs_jelolt::eredmeny::kulcsot_tartalmaz) {
      ki += "{\"result\":\"skipped\",\"size\":" + std::to_string(j.meret) +
            ",\"count\":" + std::to_string(j.db) + "}";
      continue;
    }
    ki += "{\"set\":";
    w.nevsor(ki, j.halmaz);
    kulcs(ki, "result");
    ki += j.e == kulcs_jelolt::eredmeny::kulcs ? "\"key\"" : "\"not_superkey\"";
    kulcs(ki, "closure");
    w.nevsor(ki, j.lezart);
    ki += '}';
  }
  ki += ']';
  kulcs(ki, "keys");
  ki += '[';
  for (std::size_t i = 0; i < k.kulcsok.size(); ++i) {
    if (i > 0) ki += ',';
    w.nevsor(ki, k.kulcsok[i]);
  }
  ki += ']';
  kulcs(ki, "complete");
  ki += logikai(k.teljes);
  kulcs(ki, "capped");
  ki += logikai(k.sapka);
  // Closes "keys" alone; the "design_steps" object stays open for the members that follow.
  ki += '}';

  const fedes_lepesek& f = l.fedes;
  kulcs(ki, "cover");
  ki += "{\"split\":[";
  for (std::size_t i = 0; i < f.szetbontva.size(); ++i) {
    if (i > 0) ki += ',';
    w.fugg(ki, f.szetbontva[i]);
  }
  ki += ']';
  kulcs(ki, "extraneous");
  ki += '[';
  for (std::size_t i = 0; i < f.bal_lepesek.size(); ++i) {
    const fedes_lepesek::felesleges_nev& e = f.bal_lepesek[i];
    if (i > 0) ki += ',';
    w.fugg(ki, e.fugg);
    // Takes off the brace fugg() wrote, so {"left":["A","B"],"right":["C"]} goes on with
    // ,"name":"B" and the closure before it is closed again.
    ki.pop_back();
    kulcs(ki, "name");
    w.nev(ki, e.nev);
    kulcs(ki, "closure");
    w.nevsor(ki, e.lezart);
    ki += '}';
  }
  ki += ']';
  kulcs(ki, "redundant");
  ki += '[';
  for (std::size_t i = 0; i < f.redundansak.size(); ++i) {
    const fedes_lepesek::felesleges_fugg& r = f.redundansak[i];
    if (i > 0) ki += ',';
    w.fugg(ki, r.fugg);
    ki.pop_back();
    kulcs(ki, "closure");
    w.nevsor(ki, r.lezart);
    ki += '}';
  }
  ki += ']';
  kulcs(ki, "result");
  ki += '[';
  for (std::size_t i = 0; i < f.eredmeny.size(); ++i) {
    if (i > 0) ki += ',';
    w.fugg(ki, f.eredmeny[i]);
  }
  ki += ']';
  kulcs(ki, "complete");
  ki += logikai(f.teljes);
  ki += '}';

  kulcs(ki, "normal_forms");
  ki += '[';
  for (std::size_t i = 0; i < l.nf_bal_lezart.size(); ++i) {
    if (i > 0) ki += ',';
    ki += "{\"subschema\":" + std::to_string(i) + ",\"left_closure\":";
    // An empty closure is written as null, not as an empty list. The entry itself is kept, so the
    // sub-schema number agrees with its position.
    if (l.nf_bal_lezart[i].empty()) {
      ki += "null";
    } else {
      w.nevsor(ki, l.nf_bal_lezart[i]);
    }
    ki += '}';
  }
  ki += ']';
  kulcs(ki, "normal_forms_complete");
  ki += logikai(l.nf_teljes);

  kulcs(ki, "synthesis");
  if (!l.szintezis_van) {
    // The one brace here closes "design_steps", as no synthesis object was opened.
    ki += "null}";
    return;
  }
  const szintezis_lepesek& sz = l.szintezis;
  ki += "{\"groups\":[";
  for (std::size_t i = 0; i < sz.csoportok.size(); ++i) {
    if (i > 0) ki += ',';
    ki += "{\"left\":";
    // Group i is paired with left side i, so the two lists must be equally long.
    w.nevsor(ki, sz.bal_oldalak[i]);
    ki += ",\"names\":";
    w.nevsor(ki, sz.csoportok[i]);
    ki += '}';
  }
  ki += ']';
  kulcs(ki, "superkey_group");
  ki += sz.szuperkulcs_csoport == kNincs ? std::string("null") : std::to_string(sz.szuperkulcs_csoport);
  kulcs(ki, "key_added");
  if (sz.kulcs_hozzaadva) {
    w.nevsor(ki, sz.kulcs);
  } else {
    ki += "null";
  }
  kulcs(ki, "dropped");
  ki += '[';
  for (std::size_t i = 0; i < sz.elhagyottak.size(); ++i) {
    if (i > 0) ki += ',';
    // These are positions in "groups". One past its end stands for the added key, as the text
    // report reads it: with three groups, 3 is the key.
    ki += "{\"group\":" + std::to_string(sz.elhagyottak[i].csoport) +
          ",\"in\":" + std::to_string(sz.elhagyottak[i].tartalmazo) + "}";
  }
  ki += ']';
  kulcs(ki, "complete");
  ki += logikai(sz.teljes);
  // Closes "synthesis" and then "design_steps".
  ki += "}}";
}

}  // namespace megorzes
