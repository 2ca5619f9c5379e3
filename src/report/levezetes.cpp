#include "report/levezetes.h"

#include <algorithm>
#include <functional>

#include "compact/kever.h"

namespace megorzes {

namespace {

// Remembered closures may hold this many ids per id of the input (keys and
// results, each entry charged kBejegyzes more for its bookkeeping), and
// kAlap more, so that a small input remembers everything.
constexpr std::size_t kKeretSzorzo = 4;
constexpr std::size_t kAlap = std::size_t{1} << 16;
constexpr std::size_t kBejegyzes = 16;

}  // namespace

std::size_t levezeto::kulcs_hash::operator()(const std::vector<std::uint32_t>& k) const {
  return static_cast<std::size_t>(lista_kever(k));
}

levezeto::levezeto(const bemenet& b)
    : b_(b),
      l_(b),
      z_(b.nevek.size()),
      y_(b.nevek.size()),
      metszet_(b.dekompok.size()),
      kozos_(b, kKeretSzorzo * (b.dekompok.osszes() + b.fuggosegek.osszes() + b.nevek.size()) + kAlap) {
  const std::size_t n = b.nevek.size();
  std::vector<std::uint32_t> v;
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) {
    v.assign(b.dekompok[i].begin(), b.dekompok[i].end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    for (const std::uint32_t a : v) reszek_.hozzafuz(a);
    reszek_.lezar();
  }
  tartalmazo_ = id_listak::forditva(reszek_, n);
  varo_.assign(b.dekompok.size(), 0);

  // Only a name on some right side can ever join Z through a sub-schema; and
  // a name that is the whole left side of no dependency derives nothing
  // alone.
  jobb_oldalon_.assign(n, 0);
  egyedul_.assign(n, 0);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) {
    for (const std::uint32_t a : b.jobb(d)) jobb_oldalon_[a] = 1;
    const id_szelet bal = b.bal(d);
    if (!bal.empty() &&
        std::all_of(bal.begin(), bal.end(), [&](std::uint32_t a) { return a == *bal.begin(); })) {
      egyedul_[*bal.begin()] = 1;
    }
  }
  potolhato_alap_.resize(b.dekompok.size());
  for (std::size_t i = 0; i < b.dekompok.size(); ++i) {
    const id_szelet r = reszek_[i];
    potolhato_alap_[i] = static_cast<std::uint32_t>(
        std::count_if(r.begin(), r.end(), [&](std::uint32_t a) { return jobb_oldalon_[a] != 0; }));
  }
  potolhato_ = potolhato_alap_;
  l_.uj_lezaras();
  auto gyujt = [this](std::uint32_t a) {
    ures_lezart_.push_back(a);
    return false;
  };
  l_.terjeszt(gyujt);
  tar_keret_ = kKeretSzorzo * (reszek_.osszes() + b.fuggosegek.osszes() + n) + kAlap;
}

void levezeto::belep(std::uint32_t a, std::uint32_t forras) {
  if (!z_.betesz(a)) return;
  if (y_.van(a)) {
    y_.kivesz(a);
    --hiany_;
  }
  const bool potolhato = jobb_oldalon_[a] != 0;
  for (const std::uint32_t k : tartalmazo_[a]) {
    if (metszet_[k].empty()) erintett_.push_back(k);
    metszet_[k].push_back(a);
    if (potolhato) --potolhato_[k];
    // The sub-schema that added a closes the same set again with it: its
    // closure, and so what it can add, stays the same. Nor can a sub-schema
    // add anything when Z holds every name of it that can be derived, or when
    // Z meets it in one name that derives nothing alone (a name held by many
    // sub-schemas costs only this look at each).
    if (k == forras || varo_[k] != 0 || potolhato_[k] == 0) continue;
    if (metszet_[k].size() == 1 && egyedul_[a] == 0 && ures_lezart_.empty()) continue;
    varo_[k] = 1;
    if (forras == kNincs || k > forras) {
      ebben_.push_back(k);
      std::push_heap(ebben_.begin(), ebben_.end(), std::greater<>());
    } else {
      kovetkezo_.push_back(k);
    }
  }
}

const std::vector<std::uint32_t>& levezeto::resz_lezart(std::uint32_t i,
                                                        const std::vector<std::uint32_t>& m) {
  std::vector<std::uint32_t> kulcs;
  kulcs.reserve(m.size() + 1);
  kulcs.push_back(i);
  kulcs.insert(kulcs.end(), m.begin(), m.end());
  const auto talalt = tar_.find(kulcs);
  if (talalt != tar_.end()) return talalt->second;
  const id_szelet r = reszek_[i];

  // The closure of one name of m that holds all of m is the closure of m;
  // a single name's closure is walked for once and shared with every name
  // that has the same one (a ring walked from each of its names would cost
  // a walk each).
  const std::vector<std::uint32_t>* kozos = nullptr;
  for (const std::uint32_t a : m) {
    if ((kozos = kozos_.ismert(a)) != nullptr) break;
  }
  if (kozos != nullptr) {
    for (const std::uint32_t a : m) {
      if (!std::binary_search(kozos->begin(), kozos->end(), a)) {
        kozos = nullptr;
        break;
      }
    }
  }
  if (kozos == nullptr && m.size() == 1) kozos = kozos_.lezart(m.front());
  if (kozos != nullptr) {
    // The smaller of the two sorted lists is looked up in the other.
    eredmeny_.clear();
    if (kozos->size() < r.size()) {
      for (const std::uint32_t a : *kozos) {
        if (std::binary_search(r.begin(), r.end(), a)) eredmeny_.push_back(a);
      }
    } else {
      for (const std::uint32_t a : r) {
        if (std::binary_search(kozos->begin(), kozos->end(), a)) eredmeny_.push_back(a);
      }
    }
    return megjegyez(std::move(kulcs));
  }

  // Consecutive sub-schemas often meet Z in the same names: the engine then
  // still holds that closure, or as much of it as was needed.
  if (!van_utolso_ || utolso_m_ != m) {
    l_.uj_lezaras();
    elert_.clear();
    auto gyujt = [this](std::uint32_t a) {
      elert_.push_back(a);
      return false;
    };
    for (const std::uint32_t a : m) l_.hozzaad(a, gyujt);
    utolso_m_ = m;
    van_utolso_ = true;
    teljes_ = false;
  }
  // The closure goes on only until it holds every name of Ri: what lies
  // outside Ri is not asked for.
  std::size_t benne = 0;
  if (elert_.size() < r.size()) {
    for (const std::uint32_t a : elert_) benne += std::binary_search(r.begin(), r.end(), a) ? 1 : 0;
  } else {
    for (const std::uint32_t a : r) benne += l_.benne(a) ? 1 : 0;
  }
  if (benne < r.size() && !teljes_) {
    auto szamol = [&](std::uint32_t a) {
      elert_.push_back(a);
      if (std::binary_search(r.begin(), r.end(), a)) ++benne;
      return benne == r.size();
    };
    teljes_ = !l_.terjeszt(szamol);
  }
  eredmeny_.clear();
  if (benne == r.size()) {
    eredmeny_.assign(r.begin(), r.end());
  } else if (elert_.size() * 8 < r.size()) {
    for (const std::uint32_t a : elert_) {
      if (std::binary_search(r.begin(), r.end(), a)) eredmeny_.push_back(a);
    }
    std::sort(eredmeny_.begin(), eredmeny_.end());
  } else {
    for (const std::uint32_t a : r) {
      if (l_.benne(a)) eredmeny_.push_back(a);
    }
  }
  return megjegyez(std::move(kulcs));
}

const std::vector<std::uint32_t>& levezeto::megjegyez(std::vector<std::uint32_t> kulcs) {
  const std::size_t ar = kulcs.size() + eredmeny_.size() + kBejegyzes;
  if (tar_meret_ + ar > tar_keret_) return eredmeny_;
  tar_meret_ += ar;
  return tar_.emplace(std::move(kulcs), eredmeny_).first->second;
}

std::vector<lepes> levezeto::levezet(std::size_t d) {
  z_.uj_kor();
  y_.uj_kor();
  hiany_ = 0;
  for (const std::uint32_t k : erintett_) {
    metszet_[k].clear();
    potolhato_[k] = potolhato_alap_[k];
  }
  erintett_.clear();
  for (const std::uint32_t k : ebben_) varo_[k] = 0;
  for (const std::uint32_t k : kovetkezo_) varo_[k] = 0;
  ebben_.clear();
  kovetkezo_.clear();

  for (const std::uint32_t a : b_.jobb(d)) hiany_ += y_.betesz(a) ? 1 : 0;
  for (const std::uint32_t a : b_.bal(d)) belep(a, kNincs);
  // A sub-schema that Z does not meet adds what the empty set derives, when
  // it holds any of that.
  for (const std::uint32_t a : ures_lezart_) {
    if (z_.van(a)) continue;
    for (const std::uint32_t k : tartalmazo_[a]) {
      if (varo_[k] != 0) continue;
      varo_[k] = 1;
      ebben_.push_back(k);
      std::push_heap(ebben_.begin(), ebben_.end(), std::greater<>());
    }
  }

  std::vector<lepes> lepesek;
  if (hiany_ == 0) return lepesek;
  for (std::size_t kor = 1; !ebben_.empty(); ++kor) {
    while (!ebben_.empty()) {
      std::pop_heap(ebben_.begin(), ebben_.end(), std::greater<>());
      const std::uint32_t i = ebben_.back();
      ebben_.pop_back();
      varo_[i] = 0;
      std::vector<std::uint32_t>& m = metszet_[i];
      std::sort(m.begin(), m.end());
      // The closure lies in Ri, where Z holds exactly m: what it adds is
      // what Z lacks.
      lepes l{kor, i, {}, {}};
      for (const std::uint32_t a : resz_lezart(i, m)) {
        if (!z_.van(a)) l.hozzaadott.push_back(a);
      }
      if (l.hozzaadott.empty()) continue;
      l.metszet = m;
      for (const std::uint32_t a : l.hozzaadott) belep(a, i);
      lepesek.push_back(std::move(l));
      if (hiany_ == 0) return lepesek;
    }
    std::swap(ebben_, kovetkezo_);
    std::make_heap(ebben_.begin(), ebben_.end(), std::greater<>());
  }
  return lepesek;
}

}  // namespace megorzes
