// The BCNF facts in the report: the JSON keys "bcnf" and "bcnf_preserving"
// on a table of inputs (textbook answers, the bound of the exact search, a
// part too wide to decide), and the text's proof that no preserving BCNF
// decomposition exists, in both languages.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "report/jelentes.h"

namespace megorzes {
namespace {

using nlohmann::json;

// One input with the report values expected for it. Both expectation strings are JSON objects that
// may name just some of the report's keys, but a named key must match as a whole, nested objects
// and array order included.
struct json_eset {
  const char* nev;
  std::string bemenet;
  const char* bcnf;             // keys of "bcnf" that must hold these values
  const char* bcnf_preserving;  // the same for "bcnf_preserving"
};

// Dependencies between neighbouring names, after an empty line that leaves the list of sub-schemas
// empty. Open, db arrows use db + 1 names: lanc(12, false) runs from A10->A11 to A21->A22, 13
// names. As a cycle the last arrow returns to A10, so lanc(22, true) ends with A31->A10 and has 22
// names. Counting from 10 keeps the numbers at two digits, so sorting the names as text keeps
// their numeric order.
std::string lanc(int db, bool kor) {
  std::string s = "\n";
  for (int i = 0; i < db; ++i) {
    const int kov = kor ? (i + 1) % db : i + 1;
    s += "A" + std::to_string(10 + i) + "->A" + std::to_string(10 + kov) + "\n";
  }
  return s;
}

TEST(BcnfJelentes, JsonKeys) {
  // In the cycle the closure of each single name is the whole schema, so no dependency as written
  // breaks BCNF and the answer hangs on the projection, with all 22 names on a left side. That is
  // why the schema stays in one piece with no steps.
  const std::vector<json_eset> esetek = {
      {"street, city, zip: every BCNF decomposition loses street,city->zip",
       "Street,City,Zip\n\nStreet,City->Zip\nZip->City\n",
       R"({"subschemas": [["City", "Zip"], ["Street", "Zip"]],
           "steps": [{"part": ["City", "Street", "Zip"], "left": ["Zip"], "right": ["City"], "dependency": 1,
                      "closure": ["City", "Zip"], "parts": [["City", "Zip"], ["Street", "Zip"]]}],
           "dropped": [],
           "lost": [{"left": ["Street", "City"], "right": ["Zip"], "dependency": 0, "closure": ["City", "Street"],
                     "missing": ["Zip"]}],
           "lost_known": true, "lossless": true, "complete": true, "undecided": null})",
       R"({"exists": false, "subschemas": null, "checked": false,
           "largest": [["City", "Street"], ["City", "Zip"], ["Street", "Zip"]],
           "lost": {"left": ["Street", "City"], "right": ["Zip"], "dependency": 0, "closure": ["City", "Street"],
                    "missing": ["Zip"]},
           "undecided": null, "max_names": 12})"},
      {"the worked example", "A,B\nA,C\n\nA->B\nB->C\n",
       R"({"subschemas": [["B", "C"], ["A", "B"]], "lost": [], "lossless": true, "complete": true})",
       R"({"exists": true, "subschemas": [["A", "B"], ["B", "C"]], "checked": true, "lost": null})"},
      {"thirteen names: beyond the exact search", lanc(12, false), R"({"complete": true, "lost": []})",
       R"({"exists": null, "subschemas": null, "largest": null, "undecided": "names"})"},
      {"a cycle of 22 names: the whole schema too wide to decide", lanc(22, true),
       R"({"subschemas": [["A10", "A11", "A12", "A13", "A14", "A15", "A16", "A17", "A18", "A19", "A20", "A21",
                           "A22", "A23", "A24", "A25", "A26", "A27", "A28", "A29", "A30", "A31"]],
           "steps": [], "complete": false,
           "undecided": {"subschema": 0, "reason": "width", "names_on_left": 22}})",
       R"({"exists": null, "undecided": "names"})"},
  };
  for (const json_eset& e : esetek) {
    const json j = json::parse(elemzes_json(e.bemenet, {}));
    const json bcnf = json::parse(e.bcnf);
    const json megorzo = json::parse(e.bcnf_preserving);
    // Walks the expected keys, not the report's, so further keys in the report are ignored. at()
    // throws on a key the report lacks, so an expected null means the key is present and null.
    for (const auto& [kulcs, ertek] : bcnf.items()) {
      EXPECT_EQ(j.at("bcnf").at(kulcs), ertek) << e.nev << ": " << kulcs;
    }
    for (const auto& [kulcs, ertek] : megorzo.items()) {
      EXPECT_EQ(j.at("bcnf_preserving").at(kulcs), ertek) << e.nev << ": " << kulcs;
    }
  }
}

// The text counts dependencies from 1 where the JSON counts from 0: Zip->City is dependency 2 here
// and 1 in the table above.
TEST(BcnfJelentes, TextGivesTheProofThatNoneExists) {
  const std::string bemenet = "Street,City,Zip\n\nStreet,City->Zip\nZip->City\n";
  elemzes_beallitas angol;
  angol.nyelv = jelentes_nyelv::angol;
  const std::string en = elemzes_szoveg(bemenet, angol);
  const std::string hu = elemzes_szoveg(bemenet, {});
  const std::string lepes_en =
      std::string("  1. {City,Street,Zip}: Zip->City breaks BCNF (dependency 2 of the ") +
      "input; {Zip}+ = {City,Zip} is not every name of the part): {City,Zip} and " + "{Street,Zip}\n";
  const std::string lepes_hu =
      std::string("  1. {City,Street,Zip}: Zip->City sérti a BCNF-et (a bemenet 2. ") +
      "függősége; {Zip}+ = {City,Zip} nem a rész minden neve): {City,Zip} és " + "{Street,Zip}\n";
  // The proof lines follow from the three largest sub-schemas. X = {City,Street} meets them in
  // {City,Street}, {City} and {Street}; the closure of each, cut back to its sub-schema, adds
  // nothing, so Z stays {City,Street} and Zip is missing. Strings ending in a newline also pin the
  // end of their line, the others let more text follow.
  const std::vector<std::string> angolul = {
      lepes_en,
      "  Result (every part in BCNF): B1 = {City,Zip}, B2 = {Street,Zip}\n",
      "A BCNF decomposition that preserves every dependency: none exists.",
      "even all of them together lose 1. Street,City->Zip.\n",
      "  The largest sub-schemas in BCNF (3): B1 = {City,Street}, B2 = {City,Zip}, B3 = {Street,Zip}\n",
      "     X = {City,Street}, Y = {Zip}, Z = {City,Street}, missing (Y \\ Z): {Zip}\n",
  };
  for (const std::string& sor : angolul) EXPECT_NE(en.find(sor), std::string::npos) << sor << "\n" << en;
  const std::vector<std::string> magyarul = {
      lepes_hu,
      "Függőségőrző BCNF felbontás: nincs.",
      "  A legnagyobb BCNF-ben lévő részsémák (3): B1 = {City,Street}, B2 = {City,Zip}, B3 = {Street,Zip}\n",
  };
  for (const std::string& sor : magyarul) EXPECT_NE(hu.find(sor), std::string::npos) << sor << "\n" << hu;
}

}  // namespace
}  // namespace megorzes
