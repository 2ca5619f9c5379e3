// The steps behind the design facts as the key "design_steps" of the JSON
// report: "keys" (the names in every key and in none, the closure of the
// core, every candidate tried), "cover" (the split dependencies, each
// extraneous left name and redundant dependency with its closure, the
// result), "normal_forms" (the closure of the breaking left side within each
// sub-schema) and "synthesis" (groups, the group holding a key or the key
// added, the groups dropped). Names in written order (iras_sorrend.h).
// Linear in the size of what it writes.
#ifndef MEGORZES_REPORT_LEPESEK_JSON_H_
#define MEGORZES_REPORT_LEPESEK_JSON_H_

#include <cstdint>
#include <string>
#include <vector>

#include "report/iras_sorrend.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/lezart_korok.h"
#include "tervezes/terv_lepesek.h"

namespace megorzes {

// Writes names as JSON strings, each escaped once, in written order.
class json_nevek {
 public:
  explicit json_nevek(const iras_sorrend& s);
  void nevsor(std::string& ki, const id_halmaz& h);
  void nev(std::string& ki, std::uint32_t a);
  void fugg(std::string& ki, const halmaz_fugg& f);
  // [{"round", "dependency", "added"}] for the steps of a closure.
  void korok(std::string& ki, const lezaras_korok& k);

 private:
  const iras_sorrend& s_;
  std::vector<std::string> jelolt_;
};

// Appends ,"design_steps":{...} (null when the steps were not made).
void lepesek_json(std::string& ki, const terv_lepesek& l, json_nevek& w);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_LEPESEK_JSON_H_
