/*
 * Finds one key by growing a set until it determines r and then shrinking it, and reaches the
 * others by passing each known key through each dependency and shrinking the result. The
 * constructor trims the dependencies and marks the names whose place in a key needs no closure,
 * which the shrinking relies on. All closures run on the one engine l_, so each new question
 * replaces the state of the last.
 */
#include "tervezes/kulcsok.h"

#include <algorithm>
#include <utility>

namespace megorzes {

namespace {

std::vector<halmaz_fugg> nem_trivialis(const std::vector<halmaz_fugg>& F) {
  std::vector<halmaz_fugg> ki;
  for (const halmaz_fugg& f : F) {
    id_halmaz j = kulonbseg(f.jobb, f.bal);
    if (!j.empty()) ki.push_back({f.bal, std::move(j)});
  }
  return ki;
}

}  // namespace

// F_ is declared before l_, so the trimmed list is ready when the engine is built from it. mag_
// starts at 1 even for names outside r, so a set to be reduced should hold names of r only.
kulcs_kereso::kulcs_kereso(std::size_t nevek, const id_halmaz& r, const std::vector<halmaz_fugg>& F,
                           munkakeret& keret)
    : r_(r),
      F_(nem_trivialis(F)),
      keret_(keret),
      l_(nevek, F_, &keret),
      mag_(nevek, 1),
      csak_jobb_(nevek, 0),
      jel_(nevek) {
  std::vector<char> bal(nevek, 0);
  for (const halmaz_fugg& f : F_) {
    for (const std::uint32_t a : f.bal) bal[a] = 1;
    for (const std::uint32_t a : f.jobb) mag_[a] = 0;
  }
  for (std::size_t a = 0; a < nevek; ++a) csak_jobb_[a] = mag_[a] == 0 && bal[a] == 0 ? 1 : 0;
  keret_.fogyaszt(nevek);
}

bool kulcs_kereso::szuperkulcs(const id_halmaz& s) { return l_.lezar(s, &r_); }

// One pass is enough: a name the larger set could not spare cannot be spared by a smaller one.
// With 0->1 and 1->2, {0,1,2} keeps 0, drops 1 after a closure and 2 without one, leaving {0}. The
// index stays put after a drop because the next name moves into its place.
id_halmaz kulcs_kereso::szukit(id_halmaz s, bool* kesz) {
  bool vege = true;
  id_halmaz maradek;
  for (std::size_t i = 0; i < s.size();) {
    const std::uint32_t a = s[i];
    if (mag_[a] != 0) {
      ++i;
      continue;
    }
    maradek = s;
    maradek.erase(maradek.begin() + static_cast<std::ptrdiff_t>(i));
    if (csak_jobb_[a] != 0) {
      // Determined by the rest of a superkey, since no closure needs it.
      s = std::move(maradek);
      continue;
    }
    if (keret_.elfogyott()) {
      vege = false;
      break;
    }
    if (szuperkulcs(maradek)) {
      s = std::move(maradek);
    } else {
      ++i;
    }
  }
  if (kesz != nullptr) *kesz = vege;
  return s;
}

id_halmaz kulcs_kereso::egy_kulcs(bool* kesz) {
  // The names in every key, then, while they do not determine r, the first
  // name outside their closure (one on a left side when there is one).
  id_halmaz s;
  for (const std::uint32_t a : r_) {
    if (mag_[a] != 0) s.push_back(a);
  }
  l_.uj(&r_);
  for (const std::uint32_t a : s) l_.hozzaad(a);
  bool megvan = r_.empty() || l_.terjeszt();
  while (!megvan) {
    std::uint32_t uj = kNincs;
    for (const std::uint32_t a : r_) {
      if (l_.benne(a)) continue;
      if (uj == kNincs) uj = a;
      // A name on no left side cannot make a dependency fire, so it is only the fallback.
      if (csak_jobb_[a] == 0) {
        uj = a;
        break;
      }
    }
    s.insert(std::upper_bound(s.begin(), s.end(), uj), uj);
    // The closure is extended from where it stands, not started again.
    l_.hozzaad(uj);
    megvan = l_.terjeszt();
  }
  keret_.fogyaszt(r_.size());
  return szukit(std::move(s), kesz);
}

kulcs_lista kulcs_kereso::mind(std::size_t max_kulcs) {
  kulcs_lista ki;
  bool kesz = true;
  ki.kulcsok.push_back(egy_kulcs(&kesz));
  if (!kesz) {
    // Only a superkey: no key is known.
    ki.kulcsok.clear();
    ki.teljes = false;
    return ki;
  }
  id_halmaz s;
  // New keys are appended during the loop and must be visited too, hence the index and the fresh
  // size test.
  for (std::size_t i = 0; i < ki.kulcsok.size() && ki.teljes; ++i) {
    for (const halmaz_fugg& f : F_) {
      if (keret_.elfogyott()) {
        ki.teljes = false;
        break;
      }
      // s = X ∪ (K \ Y), a superkey since its closure holds K.
      jel_.uj_kor();
      // With 0->1 and 1->0, key {0} and the second dependency give {1}, which leads to the other
      // key.
      s = unio(f.bal, kulonbseg(ki.kulcsok[i], f.jobb));
      for (const std::uint32_t a : s) jel_.betesz(a);
      std::size_t lepes = 16 + s.size();  // building s allocates
      bool van = false;
      for (const id_halmaz& k : ki.kulcsok) {
        lepes += k.size();
        van = std::all_of(k.begin(), k.end(), [&](std::uint32_t a) { return jel_.van(a); });
        if (van) break;
      }
      keret_.fogyaszt(lepes);
      if (van) continue;
      // s holds no key found so far, so neither does its reduced form: the result is new without a
      // further test.
      id_halmaz k = szukit(std::move(s), &kesz);
      if (!kesz) {
        ki.teljes = false;
        break;
      }
      // Tested only once a further key is in hand, so a list that just fills the cap can still be
      // complete.
      if (ki.kulcsok.size() == max_kulcs) {
        ki.teljes = false;
        break;
      }
      ki.kulcsok.push_back(std::move(k));
      s = id_halmaz();
    }
  }
  // Sorted only after the search, since the loop above walks the list by position.
  std::sort(ki.kulcsok.begin(), ki.kulcsok.end(), [](const id_halmaz& a, const id_halmaz& b) {
    return a.size() != b.size() ? a.size() < b.size() : a < b;
  });
  for (const id_halmaz& k : ki.kulcsok) ki.elsodleges = unio(ki.elsodleges, k);
  return ki;
}

}  // namespace megorzes
