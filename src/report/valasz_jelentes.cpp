/*
 * Turns graded answer items into output, either readable text or JSON. Each public function parses
 * the raw answer bytes with valasz_olvas, hands the lines to valasz_ertekel and formats the
 * verdicts in the order they come back. The text and JSON writers append to the caller's string
 * and take the analysis and design facts ready made, while the last function computes both itself
 * from the input. Both JSON paths share json_tomb, so their items differ only in the reason
 * members.
 */
#include "report/valasz_jelentes.h"

#include <array>
#include <nlohmann/json.hpp>
#include <vector>

#include "ellenorzes/valasz_olvaso.h"
#include "report/valasz_ertekeles.h"

namespace megorzes {

namespace {

// The item's key as the Hungarian answer writes it.
std::string magyar_elem(const std::string& elem) {
  static const std::array<std::array<const char*, 2>, 10> kNevek = {{{"keys", "kulcsok"},
                                                                     {"prime", "elsődleges"},
                                                                     {"cover", "fedés"},
                                                                     {"preserving", "megőrző"},
                                                                     {"lost", "elveszett"},
                                                                     {"lossless", "veszteségmentes"},
                                                                     {"decomposition", "felbontás"},
                                                                     {"bcnf", "bcnf"},
                                                                     {"bcnf_preserving", "bcnf_megőrző"},
                                                                     {"repair", "javítás"}}};
  // Only a whole-key match is translated here; a key with an argument, such as "nf R1", falls
  // through and is returned unchanged.
  for (const auto& n : kNevek) {
    if (elem == n[0]) return n[1];
  }
  // The prefix is 8 characters with its space, so "closure A,B" becomes "lezárt A,B".
  if (elem.compare(0, 8, "closure ") == 0) return "lezárt " + elem.substr(8);
  return elem;
}

}  // namespace

void valasz_szoveg(std::string& ki, const bemenet& b, const elemzes& e, const terv& t,
                   const utf8_nevek& nevek, std::string_view valasz, jelentes_nyelv nyelv) {
  // Every language value other than angol gives Hungarian, here and in valasz_json.
  const bool magyar = nyelv != jelentes_nyelv::angol;
  const std::vector<valasz_itelet> itt = valasz_ertekel(b, e, t, nevek, valasz_olvas(valasz));
  ki += magyar ? "\nA válasz ellenőrzése (tételenként):\n" : "\nChecking the answer (item by item):\n";
  if (itt.empty()) {
    ki += magyar ? "  A válaszfájlban nincs egyetlen tétel sem (KULCS: ÉRTÉK sorok, például kulcsok: A,B).\n"
                 : "  The answer file holds no item (lines KEY: VALUE, for example keys: A,B).\n";
    return;
  }
  // One counter per valasz_jegy enumerator, indexed by its value; a sixth grade would need a
  // larger array, or the increment below writes past the end.
  std::array<std::size_t, 5> db{};
  for (const valasz_itelet& v : itt) {
    ++db[static_cast<std::size_t>(v.jegy)];
    ki += magyar ? "  " + std::to_string(v.sor) + ". sor" : "  line " + std::to_string(v.sor);
    if (!v.elem.empty()) ki += ", " + (magyar ? magyar_elem(v.elem) : v.elem);
    ki += ": ";
    ki += valasz_jegy_szoveg(v.jegy, magyar);
    ki += "\n";
    for (const ketnyelvu& o : v.okok) ki += "     - " + (magyar ? o.hu : o.en) + "\n";
  }
  ki += magyar ? "Összesen: " : "Summary: ";
  bool elso = true;
  // The tally follows the enum's order and leaves out grades with no item, so counts 2, 0, 1, 0, 0
  // print only the first and third.
  for (std::size_t j = 0; j < db.size(); ++j) {
    if (db[j] == 0) continue;
    if (!elso) ki += ", ";
    elso = false;
    ki += std::to_string(db[j]) + " " + valasz_jegy_szoveg(static_cast<valasz_jegy>(j), magyar);
  }
  ki += "\n";
}

namespace {

// The grades as a JSON array; the reasons in one language (magyar) or, with
// mindketto, in both.
void json_tomb(std::string& ki, const std::vector<valasz_itelet>& itt, bool magyar, bool mindketto) {
  ki += '[';
  for (std::size_t i = 0; i < itt.size(); ++i) {
    const valasz_itelet& v = itt[i];
    std::string hu;
    std::string en;
    for (const ketnyelvu& o : v.okok) {
      if (!hu.empty()) hu += ' ';
      if (!en.empty()) en += ' ';
      hu += o.hu;
      en += o.en;
    }
    // An item whose key was not recognised gets a null "item"; ordered_json keeps the members in
    // insertion order.
    nlohmann::ordered_json j = {
        {"item", v.elem.empty() ? nlohmann::ordered_json() : nlohmann::ordered_json(v.elem)},
        {"line", v.sor},
        {"grade", valasz_jegy_azonosito(v.jegy)}};
    if (mindketto) {
      j["reason_hu"] = hu;
      j["reason_en"] = en;
    } else {
      j["reason"] = magyar ? hu : en;
    }
    std::string s = j.dump();
    // The object always has members by now, so json_reszletek can start with its own comma; when
    // it is empty, the brace added back restores the same object.
    s.pop_back();  // the closing brace: the details follow
    if (i > 0) ki += ',';
    ki += s + v.json_reszletek + "}";
  }
  ki += ']';
}

}  // namespace

void valasz_json(std::string& ki, const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek,
                 std::string_view valasz, jelentes_nyelv nyelv) {
  // The leading comma needs ki to hold a still open object with at least one member.
  ki += ",\"answer\":";
  json_tomb(ki, valasz_ertekel(b, e, t, nevek, valasz_olvas(valasz)), nyelv != jelentes_nyelv::angol, false);
}

std::string valasz_ellenorzes_json(const beolvasott& be, std::string_view valasz) {
  const elemzes e = elemez(be.b, false);
  const terv t = valasz_terve(be.b, e);
  const utf8_nevek nevek(be.b, be.utf8);
  std::string ki;
  // With mindketto set, the magyar argument has no effect.
  json_tomb(ki, valasz_ertekel(be.b, e, t, nevek, valasz_olvas(valasz)), true, true);
  return ki;
}

}  // namespace megorzes
