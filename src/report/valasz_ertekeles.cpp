/*
 * Grades answers about a relational schema (keys, prime names, covers, normal forms,
 * decompositions, repairs, closures) against computed results and explains the marks in Hungarian
 * and English. valasz_terve turns the verdicts of an analysis into a design plan; valasz_ertekel
 * then builds one ertekelo and passes it the answers in order. For a readable answer, ertekel
 * opens a fresh work budget and calls one grading method, which turns names into sorted id sets,
 * sets the mark, adds reasons and may fill a JSON object. Methods that rest on the plan answer
 * "not checked" when it was not computed.
 */
#include "report/valasz_ertekeles.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <numeric>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "tervezes/felbontas_proba.h"
#include "tervezes/fugg_lezaro.h"
#include "tervezes/halmaz_fugg.h"
#include "tervezes/kulcsok.h"
#include "tervezes/lezart_korok.h"
#include "tervezes/munkakeret.h"
#include "tervezes/normalforma.h"

namespace megorzes {

// The mark as an identifier that does not depend on the language. The switch has no default, so a
// compiler that warns about unhandled enumerators points here when a mark is added; a value
// outside the enum gives an empty string.
const char* valasz_jegy_azonosito(valasz_jegy j) {
  switch (j) {
    case valasz_jegy::jo:
      return "right";
    case valasz_jegy::reszben:
      return "partly";
    case valasz_jegy::rossz:
      return "wrong";
    case valasz_jegy::nincs_ellenorizve:
      return "not_checked";
    case valasz_jegy::olvashatatlan:
      return "unreadable";
  }
  return "";
}

// The unreadable case breaks out to the last line, which also serves a value outside the enum.
const char* valasz_jegy_szoveg(valasz_jegy j, bool magyar) {
  switch (j) {
    case valasz_jegy::jo:
      return magyar ? "jó" : "right";
    case valasz_jegy::reszben:
      return magyar ? "részben jó" : "partly right";
    case valasz_jegy::rossz:
      return magyar ? "rossz" : "wrong";
    case valasz_jegy::nincs_ellenorizve:
      return magyar ? "nincs ellenőrizve" : "not checked";
    case valasz_jegy::olvashatatlan:
      break;
  }
  return magyar ? "olvashatatlan" : "unreadable";
}

// Passes on the verdicts the analysis has already reached, with one entry per dependency in the
// input's order, preserved or not. Index d thus means the same dependency in megorzott and in
// hianyzo.
terv valasz_terve(const bemenet& b, const elemzes& e) {
  ismert_itelet it;
  std::vector<id_halmaz> hianyzo;
  for (const fugg_eredmeny& r : e.fuggosegek) {
    it.megorzott.push_back(r.megorzott ? 1 : 0);
    hianyzo.push_back(r.hianyzo);
  }
  // A pointer to a local vector: it is valid during the call to tervez below and must not be used
  // after it.
  it.hianyzo = &hianyzo;
  it.veszteseg_mentes = e.veszteseg_mentes;
  return tervez(b, it, terv_beallitas());
}

namespace {

using json = nlohmann::ordered_json;

// At most this many names make a counterexample a table of two rows in a
// sentence; with more it is given in words.
constexpr std::size_t kTablaNevek = 12;
// At most this many reasons of one kind are listed; the rest are counted.
constexpr std::size_t kMaxOk = 20;

// Maps the form claimed in an answer to the enum of the computed results, so that both can be
// ranked with forma_rang. An answer has no way to claim "not decided"; 1NF and values outside the
// enum leave by the last line.
normalforma formava(nf_ertek f) {
  switch (f) {
    case nf_ertek::bcnf:
      return normalforma::bcnf;
    case nf_ertek::harmadik:
      return normalforma::harmadik;
    case nf_ertek::masodik:
      return normalforma::masodik;
    case nf_ertek::elso:
      break;
  }
  return normalforma::elso;
}

// Not decided shows as "?".
const char* forma_nev(normalforma f) { return megorzes::forma_nev(f, "?"); }

// Walks both sets in step and stops at the first common id. Both must be ascending: for {1,4} and
// {2,4} it skips 1, then 2, and finds 4. An empty set meets nothing.
bool metszik(const id_halmaz& a, const id_halmaz& b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (a[i] == b[j]) return true;
    if (a[i] < b[j]) {
      ++i;
    } else {
      ++j;
    }
  }
  return false;
}

// std::set_intersection needs both inputs ascending and gives an ascending result, so the result
// can go straight into the other set operations.
id_halmaz metszet(const id_halmaz& a, const id_halmaz& b) {
  id_halmaz ki;
  std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(ki));
  return ki;
}

// A step of the fixpoint of X over a decomposition: in round kor,
// sub-schema resz met Z in metszet, whose closure inside it added uj.
struct kor_lepes {
  // Counted from 1, as the reasons print it.
  std::size_t kor;
  // Counted from 0; megorzott_ok adds 1 to print it.
  std::size_t resz;
  id_halmaz metszet;
  // Never empty in a recorded step: fixpont skips a sub-schema that adds nothing before it
  // records.
  id_halmaz uj;
};

// Holds the tables shared by the answers of one run. They are set up in the constructor and only
// read afterwards; budgets and closure objects are made anew for each answer, so the order of the
// answers does not influence their marks. The input, analysis, plan and names are kept by
// reference and must outlive the object.
class ertekelo {
 public:
  ertekelo(const bemenet& b, const elemzes& e, const terv& t, const utf8_nevek& nevek)
      : b_(b),
        e_(e),
        t_(t),
        nevek_(nevek),
        n_(b.nevek.size()),
        F_(halmaz_fuggosegek(b)),
        reszek_(halmaz_reszek(b)),
        meret_(b.dekompok.osszes() + b.fuggosegek.osszes() + b.nevek.size()) {
    // Answers are looked up by the same UTF-8 text that the report prints, so a name converted
    // from Windows-1250 is found under its converted form.
    for (std::uint32_t a = 0; a < n_; ++a) id_[std::string(nevek[a])] = a;
    mind_.resize(n_);
    std::iota(mind_.begin(), mind_.end(), 0U);
  }

  // Sends one answer to its grading method and packs the result. The method may return early with
  // its mark and reasons set; whatever it has put in r by then is still written out below.
  valasz_itelet ertekel(const valasz_sor& s) {
    valasz_itelet v;
    v.sor = s.sor;
    if (s.ismert_kulcs) v.elem = valasz_elem_kulcs(s.elem);
    // For a normal form or a closure the label also names its target, so that several such answers
    // can be told apart.
    if ((s.elem == valasz_elem::nf || s.elem == valasz_elem::lezart) && s.ismert_kulcs) v.elem += " " + s.cel;
    // An answer that could not be read carries its own reason; its sets may be missing, so it must
    // not reach the grading methods, some of which take the first set without looking.
    if (!s.olvashato) {
      v.jegy = valasz_jegy::olvashatatlan;
      v.okok.push_back(s.hiba);
      return v;
    }
    // Remarks from reading the answer come before the reasons of the grading.
    v.okok = s.megjegyzesek;
    terv_beallitas tb;
    // The allowance grows linearly with the size of the input, and each answer gets its own, so a
    // costly answer does not use up the next one's.
    munkakeret keret(tb.keret_alap + tb.keret_szorzo * meret_);
    json r = json::object();
    switch (s.elem) {
      case valasz_elem::kulcsok:
        kulcsok_tetel(s, v, r, keret);
        break;
      case valasz_elem::elsodleges:
        elsodleges_tetel(s, v, r);
        break;
      case valasz_elem::fedes:
        fedes_tetel(s, v, r, keret);
        break;
      case valasz_elem::nf:
        nf_tetel(s, v, keret);
        break;
      case valasz_elem::megorzo:
        megorzo_tetel(s, v);
        break;
      case valasz_elem::elveszett:
        elveszett_tetel(s, v, r, keret);
        break;
      case valasz_elem::vesztesegmentes:
        vesztesegmentes_tetel(s, v);
        break;
      // Both kinds of proposed decomposition share a method, which looks at s.elem again to choose
      // 3NF or BCNF as the goal.
      case valasz_elem::felbontas:
      case valasz_elem::bcnf:
        felbontas_tetel(s, v, r, keret);
        break;
      case valasz_elem::bcnf_megorzo:
        bcnf_megorzo_tetel(s, v);
        break;
      case valasz_elem::javitas:
        javitas_tetel(s, v, r, keret);
        break;
      case valasz_elem::lezart:
        lezart_tetel(s, v, r, keret);
        break;
    }
    // Each member is written with a leading comma, for appending to a JSON object that already has
    // a member: {"preserving":true} becomes ,"preserving":true. Members keep the order in which
    // they were set, because the type is ordered_json, and an empty r adds nothing.
    for (auto it = r.begin(); it != r.end(); ++it) {
      v.json_reszletek += "," + json(it.key()).dump() + ":" + it.value().dump();
    }
    return v;
  }

 private:
  // ---- names and sets ----

  // The ids of the names as a set; false (with the reason in v) when a name
  // is not one of the input's.
  bool idk(const nev_lista& l, id_halmaz& ki, valasz_itelet& v) {
    ki.clear();
    // Unknown names are collected to the end of the list, so that one reason names them together
    // instead of stopping at the first.
    std::string ismeretlen;
    for (const std::string& nev : l) {
      const auto it = id_.find(nev);
      if (it == id_.end()) {
        if (!ismeretlen.empty()) ismeretlen += ", ";
        ismeretlen += nev;
      } else {
        ki.push_back(it->second);
      }
    }
    // The mark is set here, so a caller that gets false must return at once and leave it alone.
    if (!ismeretlen.empty()) {
      v.jegy = valasz_jegy::rossz;
      v.okok.push_back({"nem neve a bemenetnek (a kis- és nagybetű számít): " + ismeretlen,
                        "not a name of the input (case matters): " + ismeretlen});
      return false;
    }
    // Sorted and without duplicates is the form the rest of the class relies on: binary_search,
    // the set operations and the comparison of sets with == go wrong on other orders. An answer
    // "B,A,B" thus becomes the same set as "A,B".
    std::sort(ki.begin(), ki.end());
    ki.erase(std::unique(ki.begin(), ki.end()), ki.end());
    return true;
  }
  // Stops at the first dependency with an unknown name, leaving ki half filled; the callers then
  // give up the answer. When the left side fails, the right side is not looked at.
  bool fuggosegek(const std::vector<valasz_fugg>& l, std::vector<halmaz_fugg>& ki, valasz_itelet& v) {
    for (const valasz_fugg& f : l) {
      halmaz_fugg h;
      if (!idk(f.bal, h.bal, v) || !idk(f.jobb, h.jobb, v)) return false;
      ki.push_back(std::move(h));
    }
    return true;
  }

  std::string H(const id_halmaz& h) const { return "{" + nevek_.lista(h) + "}"; }
  // The two overloads differ in their source: this one prints a set pair, such as a dependency
  // from an answer, the next one prints the input's dependency with index d, counted from 0.
  std::string D(const halmaz_fugg& f) const { return nevek_.lista(f.bal) + "->" + nevek_.lista(f.jobb); }
  std::string D(std::size_t d) const { return nevek_.lista(b_.bal(d)) + "->" + nevek_.lista(b_.jobb(d)); }
  json J(const id_halmaz& h) const {
    json ki = json::array();
    for (const std::uint32_t a : h) ki.push_back(std::string(nevek_[a]));
    return ki;
  }
  // The braces hold pairs that begin with a string, which the JSON library reads as an object and
  // not as an array.
  json J(const halmaz_fugg& f) const { return json{{"left", J(f.bal)}, {"right", J(f.jobb)}}; }

  // Puts ids in ascending order, working on a copy. Closures and fixpoints list names in the order
  // they were found, which the set operations cannot use.
  static id_halmaz rendezve(const std::vector<std::uint32_t>& t) {
    id_halmaz ki(t);
    std::sort(ki.begin(), ki.end());
    return ki;
  }
  // The whole closure of x, sorted, as a copy of its own: l is reused for the next closure while
  // the caller still holds this one.
  id_halmaz lezart(fugg_lezaro& l, const id_halmaz& x) {
    l.lezar(x);
    return rendezve(l.tagok());
  }

  // The two rows that agree exactly on z, the closure of the left side
  // under the dependencies named (mit): they satisfy those dependencies
  // and break f.
  ketnyelvu ellenpelda(const id_halmaz& z, const std::string& f, const char* mit_hu,
                       const char* mit_en) const {
    std::string sorok;
    if (n_ <= kTablaNevek) {
      std::string fej;
      std::string s1;
      std::string s2;
      std::size_t j = 0;
      for (std::uint32_t a = 0; a < n_; ++a) {
        // z is ascending, so one index walks along with a. With names A, B, C and z = {A,B} the
        // rows come out as "A B C: 0 0 0 / 0 0 1": equal on A and B, different on C.
        const bool bent = j < z.size() && z[j] == a;
        if (bent) ++j;
        fej += (a > 0 ? " " : "") + std::string(nevek_[a]);
        s1 += a > 0 ? " 0" : "0";
        s2 += std::string(a > 0 ? " " : "") + (bent ? "0" : "1");
      }
      sorok = " (" + fej + ": " + s1 + " / " + s2 + ")";
    }
    // The rows satisfy the dependencies only if z is closed under them: a left side inside z then
    // has its right side in z too, and any other left side differs between the rows. z must
    // therefore be a complete closure.
    return {"Ellenpélda: két sor, amely pontosan ezeken egyezik: " + H(z) + sorok + ", kielégíti " + mit_hu +
                ", de sérti ezt: " + f + ".",
            "Counterexample: two rows that agree exactly on " + H(z) + sorok + " satisfy " + mit_en +
                " but break " + f + "."};
  }

  // The fixpoint of x over the sub-schemas R (Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri)),
  // stopped once it holds cel (when given); kesz false when the budget ran
  // out first.
  id_halmaz fixpont(fugg_lezaro& l, const munkakeret& keret, const std::vector<id_halmaz>& R,
                    const id_halmaz& x, const id_halmaz* cel, std::vector<kor_lepes>* lepesek, bool& kesz) {
    // bent answers "is it in Z" by id, while z collects the same names in order of arrival; the
    // two must change together. Example with R1 = {A,B}, R2 = {B,C}, A->B, B->C and x = {A}: R1
    // meets Z in {A} and adds B, then R2 meets it in {B} and adds C, both in round 1.
    std::vector<char> bent(n_, 0);
    id_halmaz z = x;
    for (const std::uint32_t a : z) bent[a] = 1;
    kesz = true;
    // Without a goal this is false throughout, and the loop runs until a whole round adds nothing.
    // A goal already inside x ends it before the first step.
    const auto megvan = [&] {
      return cel != nullptr &&
             std::all_of(cel->begin(), cel->end(), [&](std::uint32_t a) { return bent[a]; });
    };
    for (std::size_t kor = 1; !megvan(); ++kor) {
      bool valtozott = false;
      // The goal is also tested between sub-schemas, so the recorded steps end with the one that
      // supplied its last name.
      for (std::size_t i = 0; i < R.size() && !megvan(); ++i) {
        // z is only a part of the fixpoint here. The caller must look at kesz before it concludes
        // anything from a name that is absent.
        if (keret.elfogyott()) {
          kesz = false;
          return rendezve(z);
        }
        id_halmaz m;
        for (const std::uint32_t a : R[i]) {
          if (bent[a]) m.push_back(a);
        }
        l.lezar(m);
        id_halmaz uj;
        for (const std::uint32_t a : l.tagok()) {
          // The closure is taken under the input's full dependencies, but only names inside this
          // sub-schema count. That equals working with the projected dependencies without listing
          // them, which could be exponentially many.
          if (!bent[a] && std::binary_search(R[i].begin(), R[i].end(), a)) uj.push_back(a);
        }
        if (uj.empty()) continue;
        std::sort(uj.begin(), uj.end());
        // Marked at once, so later sub-schemas in the same round already see these names. This
        // must also come before uj is moved into the step below.
        for (const std::uint32_t a : uj) bent[a] = 1;
        z.insert(z.end(), uj.begin(), uj.end());
        valtozott = true;
        if (lepesek != nullptr) lepesek->push_back({kor, i, std::move(m), std::move(uj)});
      }
      // A full round without a new name means no later round can add one. Each other round adds at
      // least one of the n_ names, so the loop ends.
      if (!valtozott) break;
    }
    return rendezve(z);
  }

  // Words the proof that f is lost. The sentence claims that no sub-schema adds to Z, so z must
  // come from a fixpoint that ran to its end, and hiany must be the part of the right side outside
  // it.
  ketnyelvu elveszett_ok(const std::string& f, const id_halmaz& z, const id_halmaz& hiany) const {
    return {
        f + " nem őrződik meg: bal oldalának lezártja a vetületek uniója szerint Z = " + H(z) +
            ", ebből hiányzik " + H(hiany) +
            "; egyik részséma sem ad Z-hez újat ((Z ∩ Ri)+ ∩ Ri ⊆ Z minden Ri-re), így a részsémákon belül "
            "ellenőrizhető függőségekből nem következik.",
        f + " is not preserved: the closure of its left side under the union of the projections is Z = " +
            H(z) + ", which lacks " + H(hiany) +
            "; no sub-schema adds to Z ((Z ∩ Ri)+ ∩ Ri ⊆ Z for every Ri), so the dependencies that can be "
            "checked inside the sub-schemas do not imply it."};
  }
  // Words the derivation recorded by fixpont. A step with round 1, index 0, common part {A} and
  // new names {B} reads "; round 1, R1: Z ∩ R1 = {A}, added {B}". No steps at all means that the
  // left side held the right side from the start.
  ketnyelvu megorzott_ok(const std::string& f, const std::vector<kor_lepes>& lepesek,
                         const char* resz) const {
    std::string hu = f + " megőrződik: Z kezdetben a bal oldal";
    std::string en = f + " is preserved: Z starts as its left side";
    for (const kor_lepes& l : lepesek) {
      const std::string r = resz + std::to_string(l.resz + 1);
      const std::string kor = std::to_string(l.kor);
      std::string kozos = ": Z ∩ " + r;
      kozos += " = " + H(l.metszet);
      const std::string uj = H(l.uj);
      // The list holds bare pointers, so the pieces are kept in named strings that live until the
      // loop ends.
      for (const char* d :
           {"; ", kor.c_str(), ". kör, ", r.c_str(), kozos.c_str(), ", hozzáadva ", uj.c_str()}) {
        hu += d;
      }
      for (const char* d :
           {"; round ", kor.c_str(), ", ", r.c_str(), kozos.c_str(), ", added ", uj.c_str()}) {
        en += d;
      }
    }
    return {hu + "; a jobb oldal része Z-nek.", en + "; the right side is in Z."};
  }

  // For answers that need the plan's keys, normal forms or BCNF result, none of which may be read
  // while t_.tervezve is false.
  static void nincs_tervezve(valasz_itelet& v) {
    v.jegy = valasz_jegy::nincs_ellenorizve;
    v.okok.push_back({"nincs ellenőrizve: a tervezési adatok nem készültek el",
                      "not checked: the design facts "
                      "were not computed"});
  }
  // Overrides the mark but keeps the reasons already given, so the findings made before the budget
  // ran out stay visible.
  static void keret_fogyott(valasz_itelet& v) {
    v.jegy = valasz_jegy::nincs_ellenorizve;
    v.okok.push_back({"nincs ellenőrizve: elfogyott a munkakeret", "not checked: the work budget ran out"});
  }
  // Closes a list cut at kMaxOk. db is the full count, so with 23 cases the line speaks of 3 more;
  // with 20 or fewer nothing is added.
  static void tobb(valasz_itelet& v, std::size_t db) {
    if (db > kMaxOk) {
      v.okok.push_back({"… és még " + std::to_string(db - kMaxOk) + " hasonló",
                        "… and " + std::to_string(db - kMaxOk) + " more like these"});
    }
  }

  // ---- keys and prime names ----

  void kulcsok_tetel(const valasz_sor& s, valasz_itelet& v, json& r, munkakeret& keret) {
    // Grades a list of keys in two passes: each set given must be a superkey that cannot shrink,
    // and each key of the plan must be among the sets. With A->B and B->C over A, B, C, the answer
    // {A,B} shrinks to {A}, so it is wrong and {A} is missing as well.
    if (!t_.tervezve) return nincs_tervezve(v);
    std::vector<id_halmaz> S;
    for (const nev_lista& l : s.halmazok) {
      id_halmaz h;
      if (!idk(l, h, v)) return;
      // A key written twice, or with its names in another order, counts once.
      if (std::find(S.begin(), S.end(), h) == S.end()) S.push_back(std::move(h));
    }
    kulcs_kereso kk(n_, mind_, F_, keret);
    fugg_lezaro l(n_, F_, &keret);
    std::size_t jo = 0;
    std::size_t rossz = 0;
    json rosszak = json::array();
    for (const id_halmaz& h : S) {
      if (keret.elfogyott()) return keret_fogyott(v);
      if (!kk.szuperkulcs(h)) {
        const id_halmaz c = lezart(l, h);
        // The counter rises for each fault even when its reason is no longer written; the JSON
        // list below still gets the set.
        if (++rossz <= kMaxOk) {
          v.okok.push_back({H(h) + " nem szuperkulcs: lezártja " + H(c) + ", ebből hiányzik " +
                                H(kulonbseg(mind_, c)) + ".",
                            H(h) + " is no superkey: its closure is " + H(c) + ", which lacks " +
                                H(kulonbseg(mind_, c)) + "."});
        }
        rosszak.push_back(J(h));
        continue;
      }
      bool kesz = true;
      // Shrinks the superkey to a key inside it. The result is only usable when kesz stayed true;
      // an interrupted run could leave names that are still removable.
      const id_halmaz k = kk.szukit(h, &kesz);
      if (!kesz) return keret_fogyott(v);
      // A smaller key inside shows that h is not minimal. Equal size means that nothing could be
      // dropped, so h is itself a key.
      if (k.size() < h.size()) {
        if (++rossz <= kMaxOk) {
          v.okok.push_back({H(h) + " szuperkulcs, de nem minimális: benne van a " + H(k) + " kulcs.",
                            H(h) + " is a superkey but not minimal: it holds the key " + H(k) + "."});
        }
        rosszak.push_back(J(h));
        continue;
      }
      ++jo;
      v.okok.push_back({H(h) + " kulcs.", H(h) + " is a key."});
    }
    tobb(v, rossz);
    std::size_t hianyzo = 0;
    json hianyzok = json::array();
    // Keys known to the plan are keys even if its list is incomplete, so an absent one is a fault
    // in either case.
    for (const id_halmaz& k : t_.kulcsok.kulcsok) {
      if (std::find(S.begin(), S.end(), k) != S.end()) continue;
      if (++hianyzo <= kMaxOk)
        v.okok.push_back({"Hiányzó kulcs: " + H(k) + ".", "Missing key: " + H(k) + "."});
      hianyzok.push_back(J(k));
    }
    tobb(v, hianyzo);
    r["wrong"] = rosszak;
    r["missing"] = hianyzok;
    if (rossz == 0 && hianyzo == 0) {
      // Without faults the answer is right only if the plan's list is complete. Otherwise a
      // further key might exist that neither side names, so the mark stays open.
      if (t_.kulcsok.teljes) {
        v.jegy = valasz_jegy::jo;
        v.okok.push_back({"Más kulcs nincs.", "There is no other key."});
      } else {
        v.jegy = valasz_jegy::nincs_ellenorizve;
        v.okok.push_back({"Hogy van-e más kulcs is, azt a munkakeretben nem döntötte el.",
                          "Whether there are other keys was not decided within the budget."});
      }
    } else {
      v.jegy = jo > 0 ? valasz_jegy::reszben : valasz_jegy::rossz;
    }
  }

  void elsodleges_tetel(const valasz_sor& s, valasz_itelet& v, json& r) {
    if (!t_.tervezve) return nincs_tervezve(v);
    id_halmaz S;
    // The reader of the answer must have supplied one set; an empty one is allowed, but front()
    // needs it to be there.
    if (!idk(s.halmazok.front(), S, v)) return;
    const kulcs_lista& K = t_.kulcsok;
    // The first known key holding a, as evidence that a is prime. The caller asks only about names
    // the plan lists as prime.
    const auto kulcsa = [&](std::uint32_t a) {
      for (const id_halmaz& k : K.kulcsok) {
        if (std::binary_search(k.begin(), k.end(), a)) return H(k);
      }
      return std::string();
    };
    std::string kulcsok;
    for (std::size_t i = 0; i < K.kulcsok.size() && i < kMaxOk; ++i)
      kulcsok += (i > 0 ? ", " : "") + H(K.kulcsok[i]);
    std::size_t rossz = 0;
    std::size_t kerdeses = 0;
    id_halmaz felesleges;
    for (const std::uint32_t a : kulonbseg(S, K.elsodleges)) {
      // A name is not prime only if it is in no key at all, and that needs the complete list of
      // keys. With an incomplete list the name is put aside as undecided, not as a fault.
      if (!K.teljes) {
        ++kerdeses;
        continue;
      }
      ++rossz;
      felesleges.push_back(a);
    }
    if (!felesleges.empty()) {
      v.okok.push_back(
          {"Nem elsődleges (egyik kulcsban sincs; a kulcsok: " + kulcsok + "): " + nevek_.lista(felesleges) +
               ".",
           "Not prime (in no key; the keys: " + kulcsok + "): " + nevek_.lista(felesleges) + "."});
    }
    // The other direction does not need completeness: one known key that holds the name is enough
    // to make it prime.
    const id_halmaz hianyzo = kulonbseg(K.elsodleges, S);
    for (const std::uint32_t a : hianyzo) {
      ++rossz;
      v.okok.push_back({std::string(nevek_[a]) + " elsődleges: benne van a " + kulcsa(a) + " kulcsban.",
                        std::string(nevek_[a]) + " is prime: it is in the key " + kulcsa(a) + "."});
    }
    r["not_prime"] = J(felesleges);
    r["missing"] = J(hianyzo);
    // A definite fault outweighs undecided names. With prime names {A,B}, the answer {A,C} has C
    // too many and B missing but shares A, so it is partly right; {C} shares nothing and is wrong.
    if (rossz > 0) {
      v.jegy = metszik(S, K.elsodleges) ? valasz_jegy::reszben : valasz_jegy::rossz;
    } else if (kerdeses > 0) {
      v.jegy = valasz_jegy::nincs_ellenorizve;
      v.okok.push_back(
          {"Nem minden kulcsot talált meg a munkakeretben, így nem dönthető el, hogy ezek "
           "elsődlegesek-e: " +
               nevek_.lista(kulonbseg(S, K.elsodleges)) + ".",
           "Not every key was found within the budget, so whether these are prime was not "
           "decided: " +
               nevek_.lista(kulonbseg(S, K.elsodleges)) + "."});
    } else {
      v.jegy = valasz_jegy::jo;
      v.okok.push_back(
          {"Pontosan ezek a nevek vannak benne valamelyik kulcsban (a kulcsok: " + kulcsok + ").",
           "Exactly these names are in some key (the keys: " + kulcsok + ")."});
    }
  }

  // ---- a cover ----

  void fedes_tetel(const valasz_sor& s, valasz_itelet& v, json& r, munkakeret& keret) {
    // Grades a cover in three stages: its dependencies must follow from the input's, the input's
    // must follow from it, and only then is it tested for being minimal. A cover that is not
    // equivalent is wrong, and the JSON then has no members about minimality.
    std::vector<halmaz_fugg> G;
    if (!fuggosegek(s.fuggosegek, G, v)) return;
    // Two closures over the same names: lF works with the input's dependencies, lG with the
    // answer's. Each side is tested with the closure of the other.
    fugg_lezaro lF(n_, F_, &keret);
    fugg_lezaro lG(n_, G, &keret);
    // One counter for both directions, so the limit on reasons applies to their sum.
    std::size_t hiba = 0;
    json nem_kovetkezik = json::array();
    // Each of the cover's dependencies must follow from the input's.
    for (const halmaz_fugg& g : G) {
      if (keret.elfogyott()) return keret_fogyott(v);
      const id_halmaz c = lezart(lF, g.bal);
      // X->Y follows from a set of dependencies exactly when Y lies in the closure of X under that
      // set, so an included right side needs no reason.
      if (resze(g.jobb, c)) continue;
      if (++hiba <= kMaxOk) {
        v.okok.push_back(
            {"A bemenet függőségeiből nem következik " + D(g) + ": " + H(g.bal) + "+ = " + H(c) + ".",
             "The input's dependencies do not imply " + D(g) + ": " + H(g.bal) + "+ = " + H(c) + "."});
        // c is closed under the input's dependencies and holds g's left side but not its whole
        // right side, which is what the two rows need.
        v.okok.push_back(ellenpelda(c, D(g), "a bemenet minden függőségét", "every dependency of the input"));
      }
      nem_kovetkezik.push_back(json{{"left", J(g.bal)}, {"right", J(g.jobb)}, {"agree_on", J(c)}});
    }
    // And each of the input's must follow from the cover.
    json hianyzik = json::array();
    for (std::size_t d = 0; d < F_.size(); ++d) {
      if (keret.elfogyott()) return keret_fogyott(v);
      const id_halmaz c = lezart(lG, F_[d].bal);
      if (resze(F_[d].jobb, c)) continue;
      if (++hiba <= kMaxOk) {
        v.okok.push_back({"A fedésből nem következik a bemenet " + std::to_string(d + 1) + ". függősége, " +
                              D(d) + ": " + H(F_[d].bal) + "+ = " + H(c) + " (a fedés szerint).",
                          "The cover does not imply dependency " + std::to_string(d + 1) + " of the input, " +
                              D(d) + ": " + H(F_[d].bal) + "+ = " + H(c) + " under the cover."});
        v.okok.push_back(ellenpelda(c, D(d), "a fedés minden függőségét", "every dependency of the cover"));
      }
      hianyzik.push_back(json{{"left", J(F_[d].bal)}, {"right", J(F_[d].jobb)}, {"agree_on", J(c)}});
    }
    tobb(v, hiba);
    r["equivalent"] = hiba == 0;
    r["not_implied_by_input"] = nem_kovetkezik;
    r["not_implied_by_cover"] = hianyzik;
    if (hiba > 0) {
      v.jegy = valasz_jegy::rossz;
      return;
    }
    v.okok.push_back({"A fedés ekvivalens a bemenet függőségeivel.",
                      "The cover is equivalent to the input's "
                      "dependencies."});
    // Minimal: each right name alone, no trivial one, none the others give
    // from its left side, no left name it can do without.
    std::vector<halmaz_fugg> E;
    // Split into single right names, as a minimal cover is defined: A->BC becomes A->B and A->C.
    // The reasons below speak of these pieces, not of the lines as they were written.
    for (const halmaz_fugg& g : G) {
      for (const std::uint32_t a : g.jobb) E.push_back({g.bal, {a}});
    }
    fugg_lezaro lE(n_, E, &keret);
    json felesleges = json::array();
    json kihagyhato = json::array();
    std::size_t gond = 0;
    for (std::size_t k = 0; k < E.size(); ++k) {
      if (keret.elfogyott()) return keret_fogyott(v);
      const halmaz_fugg& g = E[k];
      // A name on both sides makes the piece trivial. It is reported once and skipped, since it
      // would also count as redundant.
      if (std::binary_search(g.bal.begin(), g.bal.end(), g.jobb[0])) {
        if (++gond <= kMaxOk) {
          v.okok.push_back({D(g) + " triviális: minimális fedésben nincs ilyen.",
                            D(g) + " is trivial: a minimal cover holds none."});
        }
        kihagyhato.push_back(J(g));
        continue;
      }
      // The piece must not help to prove itself, so it is off during the test and on again before
      // anything else is tested. With A->B given twice, each copy follows from the other and both
      // are reported.
      lE.kikapcsol(k);
      const bool redundans = lE.lezar(g.bal, &g.jobb);
      lE.bekapcsol(k);
      if (redundans) {
        // The test above worked towards a goal; the reason prints the whole closure, so it is
        // computed again without one, and again with the piece off.
        lE.kikapcsol(k);
        const id_halmaz c = lezart(lE, g.bal);
        lE.bekapcsol(k);
        if (++gond <= kMaxOk) {
          v.okok.push_back({D(g) + " fölösleges: nélküle is " + H(g.bal) + "+ = " + H(c) + ", benne van " +
                                std::string(nevek_[g.jobb[0]]) + ".",
                            D(g) + " is redundant: without it " + H(g.bal) + "+ = " + H(c) + " still holds " +
                                std::string(nevek_[g.jobb[0]]) + "."});
        }
        kihagyhato.push_back(J(g));
      }
      // A left name is extraneous if the rest of the left side still reaches the right name, here
      // with all pieces on, g included. With A->B and AB->C, dropping B leaves {A}+ = {A,B,C},
      // which holds C, so B can go; dropping A leaves {B}+ = {B}, so A stays. Each name is tried
      // alone from the full left side: two names that can each go may not both go.
      for (const std::uint32_t x : g.bal) {
        id_halmaz kisebb = g.bal;
        kisebb.erase(std::find(kisebb.begin(), kisebb.end(), x));
        if (!lE.lezar(kisebb, &g.jobb)) continue;
        const id_halmaz c = lezart(lE, kisebb);
        if (++gond <= kMaxOk) {
          v.okok.push_back({std::string(nevek_[x]) + " fölösleges " + D(g) + " bal oldalán: " + H(kisebb) +
                                "+ = " + H(c) + " is tartalmazza " + std::string(nevek_[g.jobb[0]]) + "-t.",
                            std::string(nevek_[x]) + " is extraneous on the left of " + D(g) + ": " +
                                H(kisebb) + "+ = " + H(c) + " holds " + std::string(nevek_[g.jobb[0]]) +
                                " already."});
        }
        felesleges.push_back(json{{"name", std::string(nevek_[x])}, {"dependency", J(g)}});
      }
    }
    tobb(v, gond);
    r["minimal"] = gond == 0;
    r["redundant"] = kihagyhato;
    r["extraneous"] = felesleges;
    // An equivalent cover never falls below partly right, however many pieces or names it could do
    // without.
    if (gond == 0) {
      v.jegy = valasz_jegy::jo;
      v.okok.push_back({"Minimális: egyik bal oldali név és egyik függőség sem hagyható el.",
                        "Minimal: no left name and no dependency can be left out."});
    } else {
      v.jegy = valasz_jegy::reszben;
      v.okok.push_back({"Ekvivalens, de nem minimális.", "Equivalent, but not minimal."});
    }
  }

  // ---- normal forms ----

  ketnyelvu nf_ok(const nf_eredmeny& e, const std::string& nev, fugg_lezaro& l, const id_halmaz& resz) {
    // Words why a sub-schema has its normal form. BCNF needs no example; the lower forms are shown
    // by e.ok, a dependency that breaks the next higher form.
    if (e.forma == normalforma::bcnf) {
      return {nev + " BCNF-ben van: minden rá vetített függőség bal oldala szuperkulcs.",
              nev + " is in BCNF: the left side of every dependency projected onto it is a superkey."};
    }
    if (e.forma == normalforma::nincs_eldontve || !e.van_ok) {
      return {nev + " normálformáját a korlátokon belül nem döntötte el.",
              nev + "'s normal form was not decided within the limits."};
    }
    const halmaz_fugg& o = e.ok;
    // l closes under all the input's dependencies, so the result may leave the sub-schema. Cut
    // back to resz, it shows which of the sub-schema's own names the left side fails to determine.
    const id_halmaz c = metszet(lezart(l, o.bal), resz);
    std::string kulcsok;
    for (std::size_t i = 0; i < e.kulcsok.kulcsok.size() && i < kMaxOk; ++i) {
      kulcsok += (i > 0 ? ", " : "") + H(e.kulcsok.kulcsok[i]);
    }
    const std::string a = nevek_.lista(o.jobb);
    switch (e.forma) {
      case normalforma::harmadik:
        return {nev + " 3NF-ben van, de nem BCNF-ben: " + D(o) + " érvényes rajta, és " + H(o.bal) +
                    " nem szuperkulcs (lezártja a részsémán " + H(c) + "); " + a +
                    " elsődleges, és minden ilyen függőség jobb oldala az (kulcsok: " + kulcsok + ").",
                nev + " is in 3NF but not in BCNF: " + D(o) + " holds on it and " + H(o.bal) +
                    " is no superkey (its closure within it is " + H(c) + "); " + a +
                    " is prime, as is the right side of every such dependency (keys: " + kulcsok + ")."};
      case normalforma::masodik:
        return {nev + " 2NF-ben van, de nem 3NF-ben: " + D(o) + " érvényes rajta, " + H(o.bal) +
                    " nem szuperkulcs (lezártja a részsémán " + H(c) + "), és " + a +
                    " nem elsődleges (kulcsok: " + kulcsok + ").",
                nev + " is in 2NF but not in 3NF: " + D(o) + " holds on it, " + H(o.bal) +
                    " is no superkey (its closure within it is " + H(c) + ") and " + a +
                    " is not prime (keys: " + kulcsok + ")."};
      // For 1NF the example is a partial dependency, so the reason names the key that properly
      // contains its left side, rather than a closure.
      default:
        return {nev + " csak 1NF-ben van: " + D(o) + " érvényes rajta, " + H(o.bal) + " valódi része a " +
                    H(e.kulcs) + " kulcsnak, és " + a + " nem elsődleges (kulcsok: " + kulcsok + ").",
                nev + " is in 1NF only: " + D(o) + " holds on it, " + H(o.bal) +
                    " is a proper part of the key " + H(e.kulcs) + " and " + a +
                    " is not prime (keys: " + kulcsok + ")."};
    }
  }

  // Tells which limit stopped the decision: width, dependencies or number of keys. Any other cause
  // is put down to the work budget.
  static ketnyelvu eldontetlen(const nf_eredmeny& e, const std::string& nev) {
    switch (e.eldontetlen) {
      case nf_eredmeny::miert::szeles:
        return {"nincs ellenőrizve: " + nev + " túl széles a pontos döntéshez",
                "not checked: " + nev + " is too wide to be decided exactly"};
      case nf_eredmeny::miert::sok_fugg:
        return {"nincs ellenőrizve: " + nev + " vetületéhez túl sok függőség kell",
                "not checked: " + nev + "'s projection needs too many dependencies"};
      case nf_eredmeny::miert::sok_kulcs:
        return {"nincs ellenőrizve: " + nev + " kulcsainak száma túl nagy",
                "not checked: " + nev + " has too many keys"};
      default:
        break;
    }
    return {"nincs ellenőrizve: elfogyott a munkakeret", "not checked: the work budget ran out"};
  }

  // Grades a claimed normal form. The sub-schema is either one of the input's, whose result is
  // taken from the plan, or a set written out in the answer, which is decided here at the cost of
  // this answer's budget.
  void nf_tetel(const valasz_sor& s, valasz_itelet& v, munkakeret& keret) {
    id_halmaz resz;
    nf_eredmeny e;
    std::string nev;
    fugg_lezaro l(n_, F_, &keret);
    if (s.halmazok.empty()) {  // "R1": a sub-schema of the input by its number
      // Skips the leading letter and reads the number. Text without digits gives 0 and a number
      // too large for the type gives its maximum, so the range test below turns both away.
      const std::size_t k = std::strtoul(s.cel.c_str() + 1, nullptr, 10);
      if (k == 0 || k > reszek_.size()) {
        v.jegy = valasz_jegy::olvashatatlan;
        v.okok.push_back({"nincs " + s.cel + " részséma: a bemenetnek " + std::to_string(reszek_.size()) +
                              " részsémája van (R1, R2, ...)",
                          "there is no sub-schema " + s.cel + ": the input has " +
                              std::to_string(reszek_.size()) + " (R1, R2, ...)"});
        return;
      }
      if (!t_.tervezve) return nincs_tervezve(v);
      // Sub-schemas are numbered from 1 in the answers but stored from 0; the plan's normal forms
      // are in the same order.
      resz = reszek_[k - 1];
      e = t_.normalformak[k - 1];
      nev = "R" + std::to_string(k) + " = " + H(resz);
    } else {
      if (!idk(s.halmazok.front(), resz, v)) return;
      nf_dontes d(n_, F_, keret);
      e = d.dont(resz, terv_beallitas().nf);
      nev = H(resz);
    }
    const normalforma allitott = formava(s.forma);
    if (e.forma == normalforma::nincs_eldontve) {
      v.jegy = valasz_jegy::nincs_ellenorizve;
      v.okok.push_back(eldontetlen(e, nev));
      return;
    }
    // The claim must be the highest form that holds. A sub-schema in BCNF is also in 3NF, yet the
    // answer "3NF" for it is marked wrong, with the remark that it is in a higher form.
    if (forma_rang(allitott) == forma_rang(e.forma)) {
      v.jegy = valasz_jegy::jo;
    } else if (forma_rang(allitott) > forma_rang(e.forma)) {
      v.jegy = valasz_jegy::rossz;
      v.okok.push_back({nev + " nincs " + forma_nev(allitott) + "-ben, csak " + forma_nev(e.forma) + "-ben.",
                        nev + " is not in " + forma_nev(allitott) + ", only in " + forma_nev(e.forma) + "."});
    } else {
      v.jegy = valasz_jegy::rossz;
      v.okok.push_back({nev + " magasabb normálformában van: " + forma_nev(e.forma) + ".",
                        nev + " is in a higher normal form: " + forma_nev(e.forma) + "."});
    }
    // The proof is given for right and wrong claims alike, once the form has been decided.
    v.okok.push_back(nf_ok(e, nev, l, resz));
  }

  // ---- verdicts ----

  // The first lost dependency of the input, with its proof.
  ketnyelvu elso_elveszett() const {
    // Uses the fixpoint and the missing names stored by the analysis, so it costs no budget. The
    // empty pair at the end is for input that loses nothing; the caller asks only when something
    // is lost.
    for (std::size_t d = 0; d < e_.fuggosegek.size(); ++d) {
      const fugg_eredmeny& f = e_.fuggosegek[d];
      if (!f.megorzott) return elveszett_ok(std::to_string(d + 1) + ". " + D(d), f.z, f.hianyzo);
    }
    return {"", ""};
  }

  void megorzo_tetel(const valasz_sor& s, valasz_itelet& v) {
    // The claim is compared with the stored verdict, and the reason explains that verdict, not the
    // claim, so it reads the same whether the answer was yes or no.
    v.jegy = s.igen == e_.megorzo ? valasz_jegy::jo : valasz_jegy::rossz;
    if (e_.megorzo) {
      v.okok.push_back(
          {"A felbontás függőségőrző: minden függőség bal oldalának fixpontja (a vetületek uniója "
           "szerint) tartalmazza a jobb oldalt (a levezetéseket a --lepesek mutatja).",
           "The decomposition is dependency-preserving: the fixpoint of every left side (under the "
           "union of the projections) holds its right side (--steps shows the derivations)."});
    } else {
      std::size_t db = 0;
      for (const fugg_eredmeny& f : e_.fuggosegek) db += f.megorzott ? 0 : 1;
      v.okok.push_back(
          {"A felbontás nem függőségőrző (elveszett függőségek: " + std::to_string(db) + "), például:",
           "The decomposition is not dependency-preserving (lost dependencies: " + std::to_string(db) +
               "), for example:"});
      v.okok.push_back(elso_elveszett());
    }
  }

  // Grades a list of lost dependencies. Each one named must really be lost and belong to the
  // input; each lost one of the input must have been named. megnevezve links the two halves by the
  // input's index.
  void elveszett_tetel(const valasz_sor& s, valasz_itelet& v, json& r, munkakeret& keret) {
    std::vector<halmaz_fugg> G;
    if (!fuggosegek(s.fuggosegek, G, v)) return;
    fugg_lezaro l(n_, F_, &keret);
    std::vector<char> megnevezve(F_.size(), 0);
    std::size_t jo = 0;
    std::size_t rossz = 0;
    json rosszak = json::array();
    for (const halmaz_fugg& g : G) {
      // The input's dependencies it names: those with the same left side and
      // the same right side; without one, the first that holds its right
      // side (a split form), a lost one first.
      const id_halmaz jobb = kulonbseg(g.jobb, g.bal);
      std::vector<std::size_t> nevezett;
      // All equal dependencies are taken, so when the input holds one twice, a single answer
      // accounts for both.
      for (std::size_t k = 0; k < F_.size(); ++k) {
        if (F_[k].bal == g.bal && kulonbseg(F_[k].jobb, F_[k].bal) == jobb) nevezett.push_back(k);
      }
      if (nevezett.empty()) {
        std::size_t d = F_.size();
        for (std::size_t k = 0; k < F_.size(); ++k) {
          if (F_[k].bal != g.bal || !resze(jobb, F_[k].jobb)) continue;
          // Takes the first candidate, then moves from a preserved one to a lost one but not back.
          // With only A->BC in the input, the answer A->B names it.
          if (d == F_.size() || (!e_.fuggosegek[k].megorzott && e_.fuggosegek[d].megorzott)) d = k;
        }
        if (d < F_.size()) nevezett.push_back(d);
      }
      std::vector<kor_lepes> lepesek;
      bool kesz = true;
      const id_halmaz z = fixpont(l, keret, reszek_, g.bal, &g.jobb, &lepesek, kesz);
      if (!kesz) return keret_fogyott(v);
      // The fixpoint stopped on reaching the right side, so lepesek is a derivation that shows the
      // dependency is kept.
      if (resze(g.jobb, z)) {
        ++rossz;
        const ketnyelvu ok = megorzott_ok(D(g), lepesek, "R");
        v.okok.push_back({"Nem vész el: " + ok.hu, "Not lost: " + ok.en});
        rosszak.push_back(J(g));
        continue;
      }
      // Losing it is a true statement, but the question was about the input's dependencies, so it
      // counts as a fault with a reason of its own.
      if (nevezett.empty()) {
        ++rossz;
        v.okok.push_back({D(g) + " valóban nem őrződik meg, de nem függősége a bemenetnek.",
                          D(g) + " is indeed not preserved, but it is not a dependency of the input."});
        rosszak.push_back(J(g));
        continue;
      }
      ++jo;
      // One split piece marks the whole dependency as named, so its other pieces are not reported
      // as missing.
      for (const std::size_t k : nevezett) megnevezve[k] = 1;
      // Not reaching its right side, the fixpoint ran to its end: z is the proof.
      v.okok.push_back(elveszett_ok(D(g), z, kulonbseg(g.jobb, z)));
    }
    std::size_t hianyzo = 0;
    json hianyzok = json::array();
    for (std::size_t d = 0; d < F_.size(); ++d) {
      const fugg_eredmeny& f = e_.fuggosegek[d];
      if (f.megorzott || megnevezve[d]) continue;
      if (++hianyzo <= kMaxOk) {
        const ketnyelvu ok = elveszett_ok(std::to_string(d + 1) + ". " + D(d), f.z, f.hianyzo);
        v.okok.push_back({"Hiányzik: " + ok.hu, "Missing: " + ok.en});
      }
      hianyzok.push_back(J(F_[d]));
    }
    tobb(v, hianyzo);
    r["wrong"] = rosszak;
    r["missing"] = hianyzok;
    // An empty answer is right when nothing is lost. When something is, jo is 0 and the mark is
    // wrong.
    if (rossz == 0 && hianyzo == 0) {
      v.jegy = valasz_jegy::jo;
      if (G.empty()) {
        v.okok.push_back({"Egyik függőség sem vész el.", "No dependency is lost."});
      }
    } else {
      v.jegy = jo > 0 ? valasz_jegy::reszben : valasz_jegy::rossz;
    }
  }

  void vesztesegmentes_tetel(const valasz_sor& s, valasz_itelet& v) {
    v.jegy = s.igen == e_.veszteseg_mentes ? valasz_jegy::jo : valasz_jegy::rossz;
    // teljes_sor counts from 0 and is read only here, where the chase ended with a fully
    // distinguished row.
    if (e_.veszteseg_mentes) {
      const std::string r = "R" + std::to_string(e_.teljes_sor + 1);
      v.okok.push_back(
          {"Veszteségmentes: a tábla követése végén " + r + " sora csupa megkülönböztetett szimbólum.",
           "Lossless: at the end of the chase the row of " + r + " is fully distinguished."});
    } else if (!e_.kivul.empty()) {
      // A name outside all sub-schemas has no distinguished symbol in its column, so no row can
      // become complete; this plainer reason is preferred to the outcome of the chase.
      v.okok.push_back(
          {"Nem veszteségmentes: ezek a nevek egyik részsémában sincsenek: " + nevek_.lista(e_.kivul) + ".",
           "Lossy: these names are in no sub-schema: " + nevek_.lista(e_.kivul) + "."});
    } else {
      v.okok.push_back({"Nem veszteségmentes: a tábla követése végén egyik sor sem csupa megkülönböztetett.",
                        "Lossy: at the end of the chase no row is fully distinguished."});
    }
  }

  // ---- a proposed decomposition ----

  void felbontas_tetel(const valasz_sor& s, valasz_itelet& v, json& r, munkakeret& keret) {
    // Grades a whole proposed decomposition on covering the names, being lossless, preserving the
    // dependencies and reaching the goal form. The findings go into flags first, so the answer
    // gets its full list of reasons, and the mark is chosen at the end.
    const bool bcnf = s.elem == valasz_elem::bcnf;
    std::vector<id_halmaz> P;
    for (const nev_lista& l : s.halmazok) {
      id_halmaz h;
      if (!idk(l, h, v)) return;
      if (!h.empty()) P.push_back(std::move(h));
    }
    id_halmaz lefedett;
    for (const id_halmaz& p : P) lefedett = unio(lefedett, p);
    const id_halmaz kimaradt = kulonbseg(mind_, lefedett);
    bool rossz = false;
    bool reszben = false;
    bool kerdeses = false;
    r["covers"] = kimaradt.empty();
    r["missing_names"] = J(kimaradt);
    if (!kimaradt.empty()) {
      rossz = true;
      v.okok.push_back({"Ezek a nevek egyik részsémában sincsenek: " + nevek_.lista(kimaradt) + ".",
                        "These names are in no sub-schema: " + nevek_.lista(kimaradt) + "."});
    }
    felbontas_proba p(b_);
    p.reszek(P);
    bool mentes = false;
    // The chase is skipped when names are left out, since the result is then lossy anyway; mentes
    // keeps its false.
    if (kimaradt.empty()) mentes = p.veszteseg_mentes();
    r["lossless"] = mentes;
    if (mentes) {
      v.okok.push_back({"Veszteségmentes (a tábla követése szerint).", "Lossless (by the chase)."});
    } else {
      rossz = true;
      v.okok.push_back(
          {kimaradt.empty() ? "Nem veszteségmentes: a tábla követése végén egyik sor sem csupa "
                              "megkülönböztetett."
                            : "Nem veszteségmentes: a kimaradt nevek oszlopában nincs megkülönböztetett "
                              "szimbólum.",
           kimaradt.empty() ? "Lossy: at the end of the chase no row is fully distinguished."
                            : "Lossy: no row is distinguished in the columns of the names left out."});
    }
    std::vector<std::uint32_t> mind_fugg(b_.fugg_szam());
    std::iota(mind_fugg.begin(), mind_fugg.end(), 0U);
    // Verdicts for the parts loaded into p above. All dependencies are asked for in the input's
    // order, so index d fits F_ as well.
    const std::vector<char> megorzott = p.megorzottek(mind_fugg);
    fugg_lezaro l(n_, F_, &keret);
    std::size_t elveszett = 0;
    json elveszett_lista = json::array();
    for (std::size_t d = 0; d < megorzott.size(); ++d) {
      if (megorzott[d]) continue;
      if (++elveszett <= kMaxOk) {
        bool kesz = true;
        // No goal is given, so the fixpoint runs to its end, as elveszett_ok requires.
        const id_halmaz z = fixpont(l, keret, P, F_[d].bal, nullptr, nullptr, kesz);
        // When the budget runs out only the proof is left out: the loss itself is the engine's
        // verdict, and it is still counted and listed.
        if (kesz)
          v.okok.push_back(elveszett_ok(std::to_string(d + 1) + ". " + D(d), z, kulonbseg(F_[d].jobb, z)));
      }
      elveszett_lista.push_back(J(F_[d]));
    }
    tobb(v, elveszett);
    r["preserving"] = elveszett == 0;
    r["lost"] = elveszett_lista;
    if (elveszett == 0) {
      v.okok.push_back({"Függőségőrző (a motor döntése).", "Dependency-preserving (the engine's verdict)."});
    } else if (bcnf) {
      v.okok.push_back(
          {"BCNF felbontásnál ez megengedett: nem mindig létezik függőségőrző BCNF felbontás.",
           "A BCNF decomposition may lose dependencies: a preserving one does not always exist."});
    } else {
      reszben = true;
    }
    nf_dontes nf(n_, F_, keret);
    json formak = json::array();
    const normalforma cel = bcnf ? normalforma::bcnf : normalforma::harmadik;
    for (std::size_t i = 0; i < P.size(); ++i) {
      const nf_eredmeny e = nf.dont(P[i], terv_beallitas().nf);
      const std::string nev = H(P[i]);
      if (e.forma == normalforma::nincs_eldontve) {
        kerdeses = true;
        v.okok.push_back(eldontetlen(e, nev));
        // A null keeps the list in step with the sub-schemas given, one entry for each.
        formak.push_back(nullptr);
        continue;
      }
      formak.push_back(forma_nev(e.forma));
      // Compared by rank, so a part in BCNF also meets the goal of 3NF.
      if (forma_rang(e.forma) < forma_rang(cel)) {
        reszben = true;
        v.okok.push_back(nf_ok(e, nev, l, P[i]));
      } else {
        v.okok.push_back({nev + ": " + forma_nev(e.forma) + ".", nev + ": " + forma_nev(e.forma) + "."});
      }
      for (std::size_t j = 0; j < P.size(); ++j) {
        // Finds a part inside another one. Of two equal parts only the later is reported, because
        // of j < i: for {A,B} given twice, the first stays and the second can go. This is a remark
        // and does not lower the mark.
        if (j != i && resze(P[i], P[j]) && (P[i] != P[j] || j < i)) {
          v.okok.push_back({nev + " része egy másik részsémának (" + H(P[j]) + "): elhagyható.",
                            nev + " lies inside another sub-schema (" + H(P[j]) + "): it can go."});
          break;
        }
      }
    }
    r["normal_forms"] = formak;
    // The worst finding wins: missing names or a lossy join, then a loss or a form that is too
    // low, then an undecided form. An undecided part therefore does not hide a known fault.
    if (rossz) {
      v.jegy = valasz_jegy::rossz;
    } else if (reszben) {
      v.jegy = valasz_jegy::reszben;
    } else if (kerdeses) {
      v.jegy = valasz_jegy::nincs_ellenorizve;
    } else {
      v.jegy = valasz_jegy::jo;
    }
  }

  // ---- whether a preserving BCNF decomposition exists ----

  void bcnf_megorzo_tetel(const valasz_sor& s, valasz_itelet& v) {
    if (!t_.tervezve) return nincs_tervezve(v);
    const bcnf_megorzo& m = t_.bcnf_megorzese;
    // Settled before s.igen is looked at: with no decision, neither yes nor no can be marked.
    if (m.v == bcnf_megorzo::valasz::nem_eldontott) {
      v.jegy = valasz_jegy::nincs_ellenorizve;
      if (m.eldontetlen == bcnf_megorzo::miert::nevek) {
        v.okok.push_back(
            {"nincs ellenőrizve: pontos döntés legfeljebb " + std::to_string(bcnf_megorzo::kMaxNevek) +
                 " névig készül, a bemenetnek " + std::to_string(n_) + " neve van",
             "not checked: it is decided exactly for at most " + std::to_string(bcnf_megorzo::kMaxNevek) +
                 " names, the input has " + std::to_string(n_)});
      } else {
        v.okok.push_back(
            {"nincs ellenőrizve: elfogyott a munkakeret", "not checked: the work budget ran out"});
      }
      return;
    }
    const bool van = m.v == bcnf_megorzo::valasz::van;
    v.jegy = s.igen == van ? valasz_jegy::jo : valasz_jegy::rossz;
    if (van) {
      std::string reszek;
      for (const id_halmaz& r : m.reszek) reszek += (reszek.empty() ? "" : "; ") + H(r);
      v.okok.push_back(
          {"Van függőségőrző BCNF felbontás, például " + reszek +
               ": minden része BCNF-ben van, a motor szerint függőségőrző, a tábla követése szerint "
               "veszteségmentes.",
           "A dependency-preserving BCNF decomposition exists, for example " + reszek +
               ": every part is in BCNF, the engine finds it preserving and the chase lossless."});
      return;
    }
    std::string legnagyobbak;
    // Sets are separated by semicolons because their names are already separated by commas.
    for (const id_halmaz& r : m.legnagyobbak) legnagyobbak += (legnagyobbak.empty() ? "" : "; ") + H(r);
    // One dependency lost by all the largest BCNF sub-schemas together settles the question,
    // because smaller sub-schemas inside them preserve no more than they do.
    const elveszett_fugg& b = m.bizonyitek;
    const ketnyelvu ok = elveszett_ok(std::to_string(b.fugg + 1) + ". " + D(b.fugg), b.z, b.hianyzo);
    v.okok.push_back(
        {"Nincs függőségőrző BCNF felbontás: BCNF-ben lévő részséma csak a legnagyobbak (" + legnagyobbak +
             ") valamelyikén belül lehet (a BCNF öröklődik a részhalmazokra), és még ezek együtt is "
             "elvesztik "
             "ezt a függőséget. " +
             ok.hu,
         "No dependency-preserving BCNF decomposition exists: a sub-schema in BCNF lies inside one of the "
         "largest ones (" +
             legnagyobbak +
             ") (BCNF passes to subsets), and even all of these together lose this dependency. " + ok.en});
  }

  // ---- a repair: sub-schemas added to the input's ----

  // Whether the input's sub-schemas with P added preserve every dependency;
  // false in kesz when the budget has no room for the engine's run.
  bool megorzo_ezekkel(felbontas_proba& p, const std::vector<id_halmaz>& P, munkakeret& keret, bool& kesz) {
    // The added sub-schemas follow the input's, and p stays loaded with this list after the call;
    // javitas_tetel relies on that when it asks for the lost ones.
    std::vector<id_halmaz> R = reszek_;
    R.insert(R.end(), P.begin(), P.end());
    p.reszek(R);
    // The cost is asked for after the parts are loaded, and the run is charged before it starts.
    // kesz is only ever set to false here, so the caller must start it as true, and must check it
    // before taking a false result as "not preserving".
    if (!keret.belefer(p.futas_koltseg())) {
      kesz = false;
      return false;
    }
    keret.fogyaszt(p.futas_koltseg());
    return p.megorzo();
  }

  // Grades sub-schemas added to the input's as a repair. If they do not suffice, the answer is
  // wrong and the lost dependencies are listed. If they do, each set and each name of a set is
  // left out in turn, which takes at most 1 + sets + names engine runs, each charged to the
  // budget.
  void javitas_tetel(const valasz_sor& s, valasz_itelet& v, json& r, munkakeret& keret) {
    std::vector<id_halmaz> A;
    for (const nev_lista& l : s.halmazok) {
      id_halmaz h;
      if (!idk(l, h, v)) return;
      if (!h.empty()) A.push_back(std::move(h));
    }
    felbontas_proba p(b_);
    bool kesz = true;
    const bool megorzo = megorzo_ezekkel(p, A, keret, kesz);
    if (!kesz) return keret_fogyott(v);
    r["preserving"] = megorzo;
    if (!megorzo) {
      v.jegy = valasz_jegy::rossz;
      std::vector<std::uint32_t> mind_fugg(b_.fugg_szam());
      std::iota(mind_fugg.begin(), mind_fugg.end(), 0U);
      // p still holds the input's sub-schemas with A added, from the call above, so these verdicts
      // are about the repaired decomposition. R repeats the same list for the proofs.
      const std::vector<char> megorzott = p.megorzottek(mind_fugg);
      std::vector<id_halmaz> R = reszek_;
      R.insert(R.end(), A.begin(), A.end());
      fugg_lezaro l(n_, F_, &keret);
      std::size_t db = 0;
      json lista = json::array();
      for (std::size_t d = 0; d < megorzott.size(); ++d) {
        if (megorzott[d]) continue;
        if (++db <= kMaxOk) {
          bool fix_kesz = true;
          const id_halmaz z = fixpont(l, keret, R, F_[d].bal, nullptr, nullptr, fix_kesz);
          if (fix_kesz) {
            const ketnyelvu ok =
                elveszett_ok(std::to_string(d + 1) + ". " + D(d), z, kulonbseg(F_[d].jobb, z));
            v.okok.push_back(
                {"Ezekkel együtt sem függőségőrző: " + ok.hu, "Still not preserving with these: " + ok.en});
          }
        }
        lista.push_back(J(F_[d]));
      }
      tobb(v, db);
      r["lost"] = lista;
      return;
    }
    r["lost"] = json::array();
    // Preserving: can an added sub-schema, or one name of one, go?
    json elhagyhato = json::array();
    json nev_elhagyhato = json::array();
    for (std::size_t i = 0; i < A.size(); ++i) {
      std::vector<id_halmaz> B = A;
      B.erase(B.begin() + static_cast<std::ptrdiff_t>(i));
      // Each set is tried alone, with the others kept. Two equal additions are thus both reported,
      // although only one of them can go.
      if (megorzo_ezekkel(p, B, keret, kesz)) {
        v.okok.push_back({H(A[i]) + " elhagyható: nélküle is függőségőrző (a motor döntése).",
                          H(A[i]) + " can go: without it the decomposition is still preserving (the engine's "
                                    "verdict)."});
        elhagyhato.push_back(J(A[i]));
        continue;
      }
      // The false above may also mean that the budget ran out, so this must come before the names
      // are tried.
      if (!kesz) return keret_fogyott(v);
      // A set with one name is left out of this test: taking its name away equals dropping the
      // set, which has just been tried.
      for (std::size_t j = 0; A[i].size() > 1 && j < A[i].size(); ++j) {
        B = A;
        // Erasing by position keeps the set sorted. B was copied from A again just before, so only
        // one name is missing at a time.
        B[i].erase(B[i].begin() + static_cast<std::ptrdiff_t>(j));
        if (megorzo_ezekkel(p, B, keret, kesz)) {
          const std::string nev(nevek_[A[i][j]]);
          v.okok.push_back(
              {nev + " elhagyható " + H(A[i]) + "-ből: " + H(B[i]) + " is elég (a motor döntése).",
               nev + " can go from " + H(A[i]) + ": " + H(B[i]) + " does as well (the engine's verdict)."});
          nev_elhagyhato.push_back(json{{"name", nev}, {"set", J(A[i])}});
        } else if (!kesz) {
          return keret_fogyott(v);
        }
      }
    }
    r["can_go"] = elhagyhato;
    r["name_can_go"] = nev_elhagyhato;
    // Single removals are enough to test. Larger sub-schemas never lose what smaller ones
    // preserve, so if no single set or name can go, no combination of them can.
    if (elhagyhato.empty() && nev_elhagyhato.empty()) {
      v.jegy = valasz_jegy::jo;
      if (A.empty()) {
        v.okok.push_back({"A felbontás hozzávétel nélkül is függőségőrző (a motor döntése).",
                          "The decomposition is preserving without any addition (the engine's verdict)."});
      } else {
        v.okok.push_back(
            {"Ezekkel együtt függőségőrző (a motor döntése), és egyik hozzávett részséma, sőt egyik "
             "neve sem hagyható el.",
             "With these it is preserving (the engine's verdict), and no added sub-schema, nor a "
             "name of one, can go."});
      }
    } else {
      v.jegy = valasz_jegy::reszben;
      v.okok.push_back({"Ezekkel együtt függőségőrző (a motor döntése), de nem a legszűkebb.",
                        "With these it is preserving (the engine's verdict), but not the narrowest."});
    }
  }

  // ---- the closure of a set ----

  std::string kor_lepesek(const lezaras_korok& k, bool magyar) const {
    // Joins the recorded rounds into one sentence part. Each piece starts with a semicolon, so
    // with no steps the text is empty and the sentence around it still reads well.
    std::string ki;
    for (const lezaras_lepes& l : k.lepesek) {
      ki += magyar ? "; " + std::to_string(l.kor) + ". kör: " + D(l.fugg) + " hozzáadja: " + H(l.hozzaadott)
                   : "; round " + std::to_string(l.kor) + ": " + D(l.fugg) + " adds " + H(l.hozzaadott);
    }
    return ki;
  }

  void lezart_tetel(const valasz_sor& s, valasz_itelet& v, json& r, munkakeret& keret) {
    id_halmaz x;
    id_halmaz y;
    // Two sets are expected: the starting set first, then the closure claimed for it.
    if (!idk(s.halmazok[0], x, v) || !idk(s.halmazok[1], y, v)) return;
    const lezaras_korok k = lezar_korokkel(n_, F_, x, keret);
    // A cut-off closure would make right names look like extra ones, so nothing is compared before
    // it is complete.
    if (!k.teljes) return keret_fogyott(v);
    const id_halmaz& c = k.eredmeny;
    const id_halmaz hianyzik = kulonbseg(c, y);
    const id_halmaz felesleges = kulonbseg(y, c);
    r["closure"] = J(c);
    r["missing"] = J(hianyzik);
    r["extra"] = J(felesleges);
    const std::string fej = H(x) + "+ = " + H(c);
    // The derivation is shown for a right answer too.
    v.okok.push_back(
        {fej + ": " + H(x) + "-ből indul" + kor_lepesek(k, true) + "; több függőség nem ad újat.",
         fej + ": it starts from " + H(x) + kor_lepesek(k, false) + "; no dependency adds more."});
    if (hianyzik.empty() && felesleges.empty()) {
      v.jegy = valasz_jegy::jo;
      return;
    }
    // There is no partly right here: one name too few or too many makes the closure wrong.
    v.jegy = valasz_jegy::rossz;
    if (!hianyzik.empty()) {
      v.okok.push_back(
          {"Hiányzik belőle: " + nevek_.lista(hianyzik) + ".", "It lacks: " + nevek_.lista(hianyzik) + "."});
    }
    if (!felesleges.empty()) {
      v.okok.push_back({"Nincs a lezártban: " + nevek_.lista(felesleges) + ".",
                        "Not in the closure: " + nevek_.lista(felesleges) + "."});
      // With A->B over A, B, C, the start {A} and the claim {A,C}, the closure is {A,B}: B is
      // missing and C is extra. The rows 0 0 0 and 0 0 1 satisfy A->B and break A->C, which shows
      // that C does not belong.
      v.okok.push_back(ellenpelda(c, nevek_.lista(x) + "->" + nevek_.lista(felesleges),
                                  "a bemenet minden függőségét", "every dependency of the input"));
    }
  }

  const bemenet& b_;
  const elemzes& e_;
  const terv& t_;
  const utf8_nevek& nevek_;
  std::size_t n_;
  // The input's dependencies as set pairs, in the input's order; their index also serves for
  // e_.fuggosegek and for D(d).
  std::vector<halmaz_fugg> F_;
  std::vector<id_halmaz> reszek_;
  std::uint64_t meret_;
  // All ids from 0 to n_ - 1, ascending: the full set from which closures and covered names are
  // subtracted.
  id_halmaz mind_;
  std::unordered_map<std::string, std::uint32_t> id_;
};

}  // namespace

// Gives one verdict per answer, in the order of the answers. A single evaluator serves them all,
// so the name table and the set forms of the input are built once.
std::vector<valasz_itelet> valasz_ertekel(const bemenet& b, const elemzes& e, const terv& t,
                                          const utf8_nevek& nevek, const std::vector<valasz_sor>& sorok) {
  ertekelo w(b, e, t, nevek);
  std::vector<valasz_itelet> ki;
  ki.reserve(sorok.size());
  for (const valasz_sor& s : sorok) ki.push_back(w.ertekel(s));
  return ki;
}

}  // namespace megorzes
