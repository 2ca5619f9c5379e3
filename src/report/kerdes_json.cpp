/*
 * Appends the answers as members of an object that is already open, each with its leading comma,
 * and only for the questions whose van_ flag is set. One writer serves all three questions: it
 * caches the escaped names, orders ids by rang, and describes a dependency that is not implied in
 * the same way for a single question and for the comparison of two lists.
 */
#include "report/kerdes_json.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace megorzes {

namespace {

class iro {
 public:
  explicit iro(const kerdes_valaszok& v) : v_(v), jelolt_(v.nevek.size()) {}

  // The names of ids as they are listed (as written: sorba false) or in the
  // order written.
  void nevsor(std::string& ki, std::vector<std::uint32_t> ids, bool sorba = true) {
    if (sorba) {
      // ids is a copy, so sorting by rang leaves the caller's list in its own order, which
      // nem_kovetkezik needs for its search.
      std::sort(ids.begin(), ids.end(),
                [&](std::uint32_t a, std::uint32_t b) { return v_.rang[a] < v_.rang[b]; });
    }
    ki += '[';
    for (std::size_t i = 0; i < ids.size(); ++i) {
      if (i > 0) ki += ',';
      std::string& j = jelolt_[ids[i]];
      // A name is escaped at its first use. Empty can stand for not made yet, because a dumped
      // string has at least its two quotes.
      if (j.empty()) j = nlohmann::json(v_.nevek[ids[i]]).dump();
      ki += j;
    }
    ki += ']';
  }
  void korok(std::string& ki, const lezaras_korok& k) {
    ki += '[';
    for (std::size_t i = 0; i < k.lepesek.size(); ++i) {
      const lezaras_lepes& l = k.lepesek[i];
      if (i > 0) ki += ',';
      ki +=
          "{\"round\":" + std::to_string(l.kor) + ",\"dependency\":" + std::to_string(l.fugg) + ",\"added\":";
      nevsor(ki, l.hozzaadott);
      ki += '}';
    }
    ki += ']';
  }
  // "closure", "missing" and "counterexample" of a dependency not implied.
  void nem_kovetkezik(std::string& ki, const kovetkezmeny& k) {
    ki += ",\"closure\":";
    nevsor(ki, k.lezaras.eredmeny);
    ki += ",\"missing\":";
    nevsor(ki, k.hianyzo);
    ki += ",\"counterexample\":{\"agree\":";
    nevsor(ki, k.lezaras.eredmeny);
    ki += ",\"differ\":";
    std::vector<std::uint32_t> tobbi;
    for (std::uint32_t a = 0; a < v_.nevek.size(); ++a) {
      // The search needs eredmeny ascending by id. With names 0, 1, 2 and the closure 0, 2, only 1
      // goes to differ.
      if (!std::binary_search(k.lezaras.eredmeny.begin(), k.lezaras.eredmeny.end(), a)) tobbi.push_back(a);
    }
    nevsor(ki, tobbi);
    ki += '}';
  }
  void nem_kovetettek(std::string& ki, const std::vector<nem_kovetett>& l,
                      const std::vector<kerdes_valaszok::sor>& sorok) {
    ki += '[';
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i > 0) ki += ',';
      ki += "{\"dependency\":" + std::to_string(l[i].fugg) + ",\"left\":";
      nevsor(ki, sorok[l[i].fugg].bal, false);
      ki += ",\"right\":";
      nevsor(ki, sorok[l[i].fugg].jobb, false);
      nem_kovetkezik(ki, l[i].miert);
      ki += '}';
    }
    ki += ']';
  }

 private:
  const kerdes_valaszok& v_;
  std::vector<std::string> jelolt_;
};

const char* logikai(bool b) { return b ? "true" : "false"; }

}  // namespace

void kerdes_json(std::string& ki, const kerdes_valaszok& v) {
  iro w(v);
  if (v.van_lezart) {
    ki += ",\"closure\":{\"of\":";
    w.nevsor(ki, v.lezart_kezdet, false);
    ki += ",\"result\":";
    w.nevsor(ki, v.lezart.eredmeny);
    ki += ",\"rounds\":";
    w.korok(ki, v.lezart);
    ki += ",\"complete\":";
    ki += logikai(v.lezart.teljes);
    ki += '}';
  }
  if (v.van_kovetkezik) {
    const kovetkezmeny& k = v.kovetkezik;
    ki += ",\"implies\":{\"left\":";
    w.nevsor(ki, v.kerdes.bal, false);
    ki += ",\"right\":";
    w.nevsor(ki, v.kerdes.jobb, false);
    ki += ",\"holds\":";
    // Not decided within the budget: null, never a guess.
    ki += !k.teljesul && !k.lezaras.teljes ? "null" : logikai(k.teljesul);
    // A yes counts even if the budget ran out, but a no needs a complete closure; an undecided
    // question gets neither rounds nor a counterexample.
    if (k.teljesul) {
      ki += ",\"rounds\":";
      w.korok(ki, k.lezaras);
    } else if (k.lezaras.teljes) {
      w.nem_kovetkezik(ki, k);
    }
    ki += '}';
  }
  if (v.van_ekvivalens) {
    const ekvivalencia& e = v.ekv;
    ki += ",\"equivalent\":{\"holds\":";
    ki += e.teljes ? logikai(e.ekvivalens) : "null";
    ki += ",\"not_implied_by_second\":";
    // What the second list does not imply is a dependency of the first, so its index is looked up
    // in elso_sorok; the other direction uses masodik_sorok.
    w.nem_kovetettek(ki, e.masodik_nem, v.elso_sorok);
    ki += ",\"not_implied_by_first\":";
    w.nem_kovetettek(ki, e.elso_nem, v.masodik_sorok);
    ki += ",\"complete\":";
    ki += logikai(e.teljes);
    ki += '}';
  }
}

}  // namespace megorzes
