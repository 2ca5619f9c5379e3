/*
 * Puts the names of one or two inputs into a single id space and answers the closure, implication
 * and equivalence questions over it. Names are registered first, the input's before the second
 * list's, because the dependency rows and the questions use the ids of that one table. The rows,
 * the written order and the sets F follow, and then the questions are read and computed in turn.
 * The answers object must start out empty, since its lists are appended to. A question that cannot
 * be read ends the run with false and leaves the answers filled up to that point.
 */
#include "report/kerdesek.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "report/utf8_nevek.h"

namespace megorzes {

namespace {

std::string_view levag(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

class nevtabla {
 public:
  explicit nevtabla(kerdes_valaszok& v) : v_(v) {}

  // A known name gives its old id, so a name both inputs share has one id: A, B and then B, C give
  // 0, 1 and 1, 2. The input's rows are later copied with their own ids, which therefore relies on
  // its names being distinct as UTF-8.
  std::uint32_t felvesz(std::string_view n) {
    const auto it = idk_.find(std::string(n));
    if (it != idk_.end()) return it->second;
    const auto id = static_cast<std::uint32_t>(v_.nevek.size());
    v_.nevek.emplace_back(n);
    idk_.emplace(std::string(n), id);
    return id;
  }
  // The id of a name a question gives: as it is, or with blanks trimmed.
  std::optional<std::uint32_t> keres(std::string_view n) const {
    // The exact form is tried first, so that a name that really begins or ends with a blank can
    // still be asked for.
    auto it = idk_.find(std::string(n));
    if (it == idk_.end()) it = idk_.find(std::string(levag(n)));
    if (it == idk_.end()) return std::nullopt;
    return it->second;
  }

 private:
  kerdes_valaszok& v_;
  std::unordered_map<std::string, std::uint32_t> idk_;
};

// The names of one side of a question, in the order written; false with the
// name it does not know.
bool nevek_olvas(std::string_view s, const nevtabla& t, std::vector<std::uint32_t>& ki,
                 std::string& ismeretlen) {
  ki.clear();
  // A blank side is the empty set unless the input has a name that matches it, such as an empty
  // one.
  if (levag(s).empty() && !t.keres(s)) return true;  // the empty set
  for (;;) {
    const std::size_t vesszo = s.find(',');
    const std::string_view n = s.substr(0, vesszo);
    // An empty piece, as in "A,,B", is looked up like the others, so it is an error unless the
    // input has an empty name.
    const std::optional<std::uint32_t> id = t.keres(n);
    if (!id) {
      ismeretlen = std::string(n);
      return false;
    }
    // Repeats are dropped at their later place: "B,A,B" gives B, A.
    if (std::find(ki.begin(), ki.end(), *id) == ki.end()) ki.push_back(*id);
    if (vesszo == std::string_view::npos) return true;
    s.remove_prefix(vesszo + 1);
  }
}

// Sorts and drops repeats, so 3, 1, 3 becomes 1, 3. The list is taken by value, which leaves the
// caller's written order as it was.
id_halmaz halmazkent(std::vector<std::uint32_t> v) {
  std::sort(v.begin(), v.end());
  v.erase(std::unique(v.begin(), v.end()), v.end());
  return v;
}

// Repeated rows are kept, so that position d in F is still row d of the list and a dependency
// number leads back to its line.
std::vector<halmaz_fugg> halmazokkent(const std::vector<kerdes_valaszok::sor>& sorok) {
  std::vector<halmaz_fugg> F;
  F.reserve(sorok.size());
  for (const kerdes_valaszok::sor& s : sorok) F.push_back({halmazkent(s.bal), halmazkent(s.jobb)});
  return F;
}

const char* v(jelentes_nyelv ny, const char* hu, const char* en) {
  return ny == jelentes_nyelv::angol ? en : hu;
}

}  // namespace

bool kerdesekre_valaszol(const beolvasott& be, const kerdes_keres& k, jelentes_nyelv ny, kerdes_valaszok& ki,
                         std::string& hiba) {
  const bemenet& b = be.b;
  nevtabla t(ki);
  {
    const utf8_nevek nevek(b, be.utf8);
    for (std::uint32_t a = 0; a < b.nevek.size(); ++a) t.felvesz(nevek[a]);
  }
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    ki.elso_sorok.push_back({{b.bal(d).begin(), b.bal(d).end()}, {b.jobb(d).begin(), b.jobb(d).end()}});
  }
  if (k.masodik != nullptr) {
    const bemenet& m = k.masodik->b;
    const utf8_nevek nevek(m, k.masodik->utf8);
    // Translates the second input's ids into the shared ones; its rows must go through this before
    // they can be compared with F.
    std::vector<std::uint32_t> id(m.nevek.size());
    for (std::uint32_t a = 0; a < m.nevek.size(); ++a) id[a] = t.felvesz(nevek[a]);
    for (std::size_t d = 0; d < m.fugg_szam(); ++d) {
      kerdes_valaszok::sor s;
      for (const std::uint32_t a : m.bal(d)) s.bal.push_back(id[a]);
      for (const std::uint32_t a : m.jobb(d)) s.jobb.push_back(id[a]);
      ki.masodik_sorok.push_back(std::move(s));
    }
  }
  // The order written: first appearance in the dependency lines of the
  // input, then of the second list, then the rest in name order.
  const std::size_t n = ki.nevek.size();
  ki.rang.assign(n, kNincs);
  std::uint32_t kovetkezo = 0;
  // With names A, B, C and the single row C->A, C gets 0, A gets 1, and B is left for the loop
  // below, which gives it 2. The ranks end up as 0 to n-1 without gaps.
  for (const auto* sorok : {&ki.elso_sorok, &ki.masodik_sorok}) {
    for (const kerdes_valaszok::sor& s : *sorok) {
      for (const auto* oldal : {&s.bal, &s.jobb}) {
        for (const std::uint32_t a : *oldal) {
          if (ki.rang[a] == kNincs) ki.rang[a] = kovetkezo++;
        }
      }
    }
  }
  for (std::uint32_t& r : ki.rang) {
    if (r == kNincs) r = kovetkezo++;
  }

  const std::vector<halmaz_fugg> F = halmazokkent(ki.elso_sorok);
  const std::uint64_t meret =
      b.fuggosegek.osszes() + b.nevek.size() + (k.masodik != nullptr ? k.masodik->b.fuggosegek.osszes() : 0);
  // Called anew for each question, so a costly one does not eat into the budget of the next.
  const auto keret = [&] { return munkakeret(20'000'000 + 8 * meret); };
  std::string ismeretlen;
  const auto nincs_ilyen = [&](const char* opcio) {
    hiba = std::string(opcio) +
           v(ny, ": nincs ilyen név a bemenetben: \"", ": no such name in the input: \"") + ismeretlen + "\"";
    return false;
  };

  if (k.lezart) {
    if (!nevek_olvas(*k.lezart, t, ki.lezart_kezdet, ismeretlen)) return nincs_ilyen("--closure");
    munkakeret kr = keret();
    ki.van_lezart = true;
    ki.lezart = lezar_korokkel(n, F, halmazkent(ki.lezart_kezdet), kr);
  }

  if (k.kovetkezik) {
    const std::string& s = *k.kovetkezik;
    // "->" wins over the other two arrows wherever it stands, and the first occurrence splits the
    // text. The length is in bytes: in "A→B" the arrow is at 1 and takes 3, so the right side
    // starts at 4.
    std::size_t nyil = s.find("->");
    std::size_t hossz = 2;
    for (const char* mas : {"\xE2\x86\x92", "=>"}) {  // → and =>
      if (nyil == std::string::npos) {
        nyil = s.find(mas);
        hossz = std::string_view(mas).size();
      }
    }
    if (nyil == std::string::npos) {
      hiba = v(ny, "--implies: nincs nyíl (->) ebben: \"", "--implies: no arrow (->) in \"") + s + "\"";
      return false;
    }
    if (!nevek_olvas(std::string_view(s).substr(0, nyil), t, ki.kerdes.bal, ismeretlen) ||
        !nevek_olvas(std::string_view(s).substr(nyil + hossz), t, ki.kerdes.jobb, ismeretlen)) {
      return nincs_ilyen("--implies");
    }
    // An empty left side is a valid question, but an empty right side is refused.
    if (ki.kerdes.jobb.empty()) {
      hiba = v(ny, "--implies: üres a jobb oldal: \"", "--implies: the right side is empty: \"") + s + "\"";
      return false;
    }
    munkakeret kr = keret();
    ki.van_kovetkezik = true;
    ki.kovetkezik = kovetkezik_e(n, F, {halmazkent(ki.kerdes.bal), halmazkent(ki.kerdes.jobb)}, kr);
  }

  if (k.masodik != nullptr) {
    munkakeret kr = keret();
    ki.van_ekvivalens = true;
    ki.masodik_nev = k.masodik_nev;
    ki.ekv = ekvivalens(n, F, halmazokkent(ki.masodik_sorok), kr);
  }
  return true;
}

}  // namespace megorzes
