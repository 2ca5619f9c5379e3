/*
 * Appends the members "bcnf" and "bcnf_preserving" to a JSON text that the caller is building.
 * Both begin with a comma, so ki must end inside an open object that already has a member. The
 * structure is put together by hand as text, and nlohmann::json serves only to quote and escape
 * names. One iro writes both members, so a name escaped for the first is reused in the second.
 */
#include "report/bcnf_json.h"

#include <nlohmann/json.hpp>
#include <vector>

namespace megorzes {

namespace {

// Keeps references to the input and the names, so both must outlive it.
class iro {
 public:
  iro(const bemenet& b, const utf8_nevek& nevek) : b_(b), jelolt_(b.nevek.size()), nevek_(nevek) {}

  // Takes the input's id ranges as well as id_halmaz. The ids index the name tables unchecked, so
  // each must be below b.nevek.size().
  template <class Ids>
  void nevsor(std::string& ki, const Ids& h) {
    ki += '[';
    bool elso = true;
    for (const std::uint32_t a : h) {
      if (!elso) ki += ',';
      elso = false;
      // An empty slot means not yet escaped. Even an empty name becomes two quote marks, so a
      // filled slot is never taken for an empty one.
      std::string& j = jelolt_[a];
      // Each name escaped once, when first written.
      if (j.empty()) j = nlohmann::json(std::string(nevek_[a])).dump();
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
  // Writes the comma too, so it cannot start an object: first members are written out together
  // with their brace. The key is not escaped and must be plain text.
  static void kulcs(std::string& ki, const char* k) {
    ki += ",\"";
    ki += k;
    ki += "\":";
  }

  // A lost dependency: its sides as the input writes them, its index, Z and
  // the missing names.
  void elveszett(std::string& ki, const elveszett_fugg& e) {
    ki += "{\"left\":";
    nevsor(ki, b_.bal(e.fugg));
    kulcs(ki, "right");
    nevsor(ki, b_.jobb(e.fugg));
    kulcs(ki, "dependency");
    ki += std::to_string(e.fugg);
    kulcs(ki, "closure");
    nevsor(ki, e.z);
    kulcs(ki, "missing");
    nevsor(ki, e.hianyzo);
    ki += '}';
  }

  void felbontas(std::string& ki, const bcnf_felbontas& f) {
    kulcs(ki, "bcnf");
    ki += "{\"subschemas\":";
    nevsorok(ki, f.reszek);
    kulcs(ki, "steps");
    ki += '[';
    for (std::size_t i = 0; i < f.lepesek.size(); ++i) {
      const bcnf_lepes& l = f.lepesek[i];
      if (i > 0) ki += ',';
      ki += "{\"part\":";
      nevsor(ki, l.resz);
      kulcs(ki, "left");
      nevsor(ki, l.sertes.bal);
      kulcs(ki, "right");
      nevsor(ki, l.sertes.jobb);
      kulcs(ki, "dependency");
      // kNincs is a marker and not an index, so it is written as null and not as a number.
      ki += l.fugg == kNincs ? std::string("null") : std::to_string(l.fugg);
      kulcs(ki, "closure");
      nevsor(ki, l.lezart);
      kulcs(ki, "parts");
      // The two parts go out as an array of exactly two lists, elso before masodik.
      nevsorok(ki, {l.elso, l.masodik});
      ki += '}';
    }
    ki += ']';
    kulcs(ki, "dropped");
    nevsorok(ki, f.elhagyott);
    kulcs(ki, "lost");
    ki += '[';
    for (std::size_t i = 0; i < f.elveszett.fuggosegek.size(); ++i) {
      if (i > 0) ki += ',';
      elveszett(ki, f.elveszett.fuggosegek[i]);
    }
    ki += ']';
    kulcs(ki, "lost_known");
    // Lets a reader tell an empty "lost" list that is final from one that is merely unfinished.
    ki += f.elveszett.kesz ? "true" : "false";
    kulcs(ki, "lossless");
    // Three values: null when the check was not made, so that a missing check is not read as a
    // failed one.
    ki += !f.ellenorizve ? "null" : f.veszteseg_mentes ? "true" : "false";
    kulcs(ki, "complete");
    ki += f.teljes ? "true" : "false";
    kulcs(ki, "undecided");
    if (f.teljes) {
      ki += "null";
    } else {
      ki += "{\"subschema\":" + std::to_string(f.eldontetlen_resz);
      kulcs(ki, "reason");
      // The last branch takes every remaining value, so a new miert needs a branch of its own or
      // it is reported as "budget".
      ki += f.eldontetlen == bcnf_felbontas::miert::szeles     ? "\"width\""
            : f.eldontetlen == bcnf_felbontas::miert::sok_fugg ? "\"dependencies\""
                                                               : "\"budget\"";
      kulcs(ki, "names_on_left");
      ki += std::to_string(f.szelesseg);
      ki += '}';
    }
    ki += '}';
  }

  // The answer m.v decides which members carry data: van fills "subschemas", nincs fills "lost",
  // and nem_eldontott fills "undecided". The others are null, so the object has the same keys in
  // each case.
  void megorzo(std::string& ki, const bcnf_megorzo& m) {
    kulcs(ki, "bcnf_preserving");
    ki += "{\"exists\":";
    using v = bcnf_megorzo::valasz;
    ki += m.v == v::van ? "true" : m.v == v::nincs ? "false" : "null";
    kulcs(ki, "subschemas");
    if (m.v == v::van) {
      nevsorok(ki, m.reszek);
    } else {
      ki += "null";
    }
    kulcs(ki, "checked");
    // Never null: without a decomposition found it is false, just as when either of the two checks
    // did not hold.
    ki += m.v == v::van && m.megorzo && m.veszteseg_mentes ? "true" : "false";
    kulcs(ki, "largest");
    // Written for both decided answers, van and nincs.
    if (m.v == v::nem_eldontott) {
      ki += "null";
    } else {
      nevsorok(ki, m.legnagyobbak);
    }
    kulcs(ki, "lost");
    if (m.v == v::nincs) {
      elveszett(ki, m.bizonyitek);
    } else {
      ki += "null";
    }
    kulcs(ki, "undecided");
    ki += m.v != v::nem_eldontott                       ? "null"
          : m.eldontetlen == bcnf_megorzo::miert::nevek ? "\"names\""
                                                        : "\"budget\"";
    kulcs(ki, "max_names");
    ki += std::to_string(bcnf_megorzo::kMaxNevek);
    ki += '}';
  }

 private:
  const bemenet& b_;
  // One slot per name id, holding the quoted and escaped name.
  std::vector<std::string> jelolt_;
  const utf8_nevek& nevek_;
};

}  // namespace

void bcnf_json(std::string& ki, const bemenet& b, const terv& t, const utf8_nevek& nevek) {
  // Without a plan both keys are still written, as null, so a reader finds them in every case.
  if (!t.tervezve) {
    ki += ",\"bcnf\":null,\"bcnf_preserving\":null";
    return;
  }
  iro w(b, nevek);
  w.felbontas(ki, t.bcnf);
  w.megorzo(ki, t.bcnf_megorzese);
}

}  // namespace megorzes
