#include "engine/megorzes_vizsgalo.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "compact/kever.h"

namespace megorzes {

namespace {

// The default budget of learned sets: a fixed part, so that small inputs
// learn freely, and 4 bytes per id of the input, so that learning never more
// than doubles the memory of the input's own lists.
constexpr std::size_t kTanultKeretAlap = std::size_t{1} << 20;
constexpr std::size_t kTanultBajtIdnkent = 4;
// The steps every input may spend in batches, whatever its size and its
// fixpoints, besides one per id of the input.
constexpr std::uint64_t kKotegAlap = 4096;
// Batches are built once the questions have cost this many times what
// building them reads.
constexpr std::uint64_t kEpitesSzorzo = 16;
// Bits a name must gain at a time, on average, for a batch to pay (half the
// batch, in a smaller one).
constexpr std::uint64_t kMegosztas = 8;
// A fixpoint smaller than the learning threshold is recorded when its steps
// reach this many times its size plus the threshold: storing and indexing it
// costs about its size, and a set that size would be recorded anyway.
constexpr std::uint64_t kDragaSzorzo = 16;
// The shortcuts may spend this many steps beyond the plain work of the run
// so far, whatever the input, besides one per id of the input and the
// plain work itself; past that the plain fixpoint answers the rest.
constexpr std::uint64_t kRoviditesAlap = 4096;
// The steps that fixpoints holding a name (on a left side of two names or
// more) must have cost before that name's own fixpoint is made and shared.
constexpr std::uint64_t kMegosztasKuszob = 4096;
constexpr std::uint8_t kMegosztott = 3;
constexpr std::uint64_t kMegosztasProba =
    8;  // shared fixpoints made before any has to pay  // a name whose own fixpoint was made
// ... and this many per question asked: a learned set, a remembered closing
// or an equal line may spend a few hundred steps to spare a fixpoint
// (tanult_nezo: 256 index nodes at most besides a few per name of Z).
constexpr std::uint64_t kRoviditesKerdesenkent = 512;

std::size_t keret(const bemenet& b, std::size_t megadott) {
  if (megadott != hangolas::kBemenethez) return megadott;
  return kTanultKeretAlap + kTanultBajtIdnkent * (b.dekompok.osszes() + b.fuggosegek.osszes());
}

}  // namespace

megorzes_vizsgalo::megorzes_vizsgalo(const bemenet& b, const hangolas& h)
    : b_(b),
      ix_(b),
      elozetes_(b, ix_, h.elozetes),
      tanulasi_kuszob_(keret(b, h.tanult_keret) == 0 ? 0 : h.tanulasi_kuszob),
      tanult_(b.nevek.size(), tanulasi_kuszob_ == 0 ? 0 : keret(b, h.tanult_keret)),
      kereso_(b, ix_, elozetes_.belso_fuggosegek, elozetes_.van_ures_bal, tanult_, h, keret(b, h.tar_keret)),
      fixpont_hatra_(elozetes_.fixpont_kell),
      kotegek_(h.kotegek),
      koteg_alap_(kKotegAlap + b.dekompok.osszes() + b.fuggosegek.osszes()),
      valaszok_keret_(h.egyezo_sorok == 0 ? 0 : keret(b, hangolas::kBemenethez)),
      x_jel_(b.nevek.size()),
      y_jel_(b.nevek.size()),
      rovidites_alap_(h.sima_tartalek == hangolas::kBemenethez
                          ? kRoviditesAlap + b.dekompok.osszes() + b.fuggosegek.osszes()
                          : h.sima_tartalek),
      rovidites_kerdesenkent_(h.sima_tartalek == hangolas::kBemenethez ? kRoviditesKerdesenkent : 0) {}

namespace {

// The smallest and largest id of a non-empty list.
std::pair<std::uint32_t, std::uint32_t> hatarok(id_szelet s) {
  const auto [kis, nagy] = std::minmax_element(s.begin(), s.end());
  return {*kis, *nagy};
}

// True when reading the ids of a list of n back from a bit set spanning
// [tol, ig] costs less than sorting them: a word per 64 ids of the span
// against about log2(n) comparisons per id.
bool bitekkel_olcsobb(std::size_t n, std::uint32_t tol, std::uint32_t ig) {
  constexpr std::size_t kKisLista = 64;  // below this a sort is cheap anyway
  if (n < kKisLista) return false;
  return (static_cast<std::size_t>(ig - tol) >> 6) <= 4 * n;
}

}  // namespace

void megorzes_vizsgalo::x_beallit(std::size_t d) { normalizal(d, x_, x_kivul_, y_); }

void megorzes_vizsgalo::normalizal(std::size_t d, std::vector<std::uint32_t>& x,
                                   std::vector<std::uint32_t>& x_kivul, std::vector<std::uint32_t>& y) {
  // X and Y distinct and ascending. A very long side (one dependency over
  // tens of thousands of names) is sorted through a bit set in linear time.
  const id_szelet bal = b_.bal(d);
  const id_szelet jobb = b_.jobb(d);
  x.clear();
  y.clear();
  const auto [xtol, xig] = bal.empty() ? std::pair<std::uint32_t, std::uint32_t>{0, 0} : hatarok(bal);
  if (bitekkel_olcsobb(bal.size(), xtol, xig)) {
    for (std::uint32_t a : bal) x_jel_.betesz(a);
    x_jel_.kiurit(xtol, xig, x);
  } else {
    x.assign(bal.begin(), bal.end());
    std::sort(x.begin(), x.end());
    x.erase(std::unique(x.begin(), x.end()), x.end());
  }
  const auto [ytol, yig] = jobb.empty() ? std::pair<std::uint32_t, std::uint32_t>{0, 0} : hatarok(jobb);
  if (bitekkel_olcsobb(jobb.size(), ytol, yig)) {
    for (std::uint32_t a : jobb) y_jel_.betesz(a);
    for (std::uint32_t a : x) {
      if (a >= ytol && a <= yig) y_jel_.kivesz(a);
    }
    y_jel_.kiurit(ytol, yig, y);
  } else {
    for (std::uint32_t a : jobb) {
      if (!std::binary_search(x.begin(), x.end(), a)) y.push_back(a);
    }
    std::sort(y.begin(), y.end());
    y.erase(std::unique(y.begin(), y.end()), y.end());
  }
  x_kivul.clear();
  for (std::uint32_t a : x) {
    if (!ix_.reszsemaban(a)) x_kivul.push_back(a);
  }
  if (!x_kivul.empty()) {
    x.erase(std::remove_if(x.begin(), x.end(), [this](std::uint32_t a) { return !ix_.reszsemaban(a); }),
            x.end());
  }
}

std::uint64_t megorzes_vizsgalo::rovidites_lepesek() const {
  return kereso_.rovidites_munka() + tanult_.munka() + (koteg_ ? koteg_->lepesek() : 0) + kozos_lepesek_;
}

bool megorzes_vizsgalo::sima_kell() {
  if (sima_) return true;
  // The whole run's steps but the quick answers' (at most a few per id of
  // the input), split into what the shortcuts spent and the rest, which is
  // the kind of work the plain fixpoint does too.
  const std::uint64_t rovid = rovidites_lepesek();
  const std::uint64_t mind = kereso_.munkaja().osszes() + tanult_.munka() + (koteg_ ? koteg_->lepesek() : 0);
  const std::uint64_t sima_munka = mind - rovid + rovidites_kerdesenkent_ * kerdezett_;
  if (rovid <= sima_munka + rovidites_alap_) return false;
  sima_tanult_ = std::make_unique<tanult_lezartak>(b_.nevek.size(), 0);
  sima_ = std::make_unique<fixpont_kereso>(b_, ix_, elozetes_.belso_fuggosegek, elozetes_.van_ures_bal,
                                           *sima_tanult_, hangolas::kikapcsolt(), 0);
  return true;
}

std::size_t megorzes_vizsgalo::elore(const std::uint32_t* fuggk, std::size_t db) {
  if (kotegek_ == 0 || elozetes_.belso_fuggosegek.empty() || sima_kell()) return 0;
  const bool mindig = kotegek_ >= 2;  // every batch at full size, unbounded (tests)
  if (kihagy_ > 0) {
    --kihagy_;
    return 0;
  }
  // What the questions since the last batch cost on average (a fixpoint, or
  // the learned set or equal line that answered one) is what a batch may
  // spend per dependency; the first batch waits for a first question.
  const std::uint64_t fixpont_lepes = fixpont_lepesek();
  if (kerdezett_ > kerdes_utolso_) {
    atlag_ = std::max<std::uint64_t>(1, (fixpont_lepes - lepes_utolso_) / (kerdezett_ - kerdes_utolso_));
    kerdes_utolso_ = kerdezett_;
    lepes_utolso_ = fixpont_lepes;
  }
  if (atlag_ == 0 && !mindig) return 0;
  // The budget: a part of the input's size, and as many steps as the
  // fixpoints have taken.
  const std::uint64_t keret =
      mindig ? std::numeric_limits<std::uint64_t>::max() : koteg_alap_ + fixpont_lepes;
  if (koteg_ && koteg_->lepesek() >= keret) return 0;
  if (!koteg_) {
    // Built once the questions have cost kEpitesSzorzo times what building
    // reads: on an input whose questions are cheap it is never built.
    if (epites_meret_ == 0) {
      epites_meret_ = b_.nevek.size() + 1;
      for (const std::uint32_t d : elozetes_.belso_fuggosegek)
        epites_meret_ += b_.bal(d).size() + b_.jobb(d).size();
    }
    if (!mindig && fixpont_lepes < kEpitesSzorzo * epites_meret_) return 0;
    koteg_ = std::make_unique<kotegelt_lezaro>(b_, elozetes_.belso_fuggosegek);
    kotegben_megorzott_.assign(b_.fugg_szam(), 0);
  }
  if (!koteg_->van_mit()) {
    kotegek_ = 0;
    return 0;
  }
  const std::size_t meret = std::min(db, mindig ? kotegelt_lezaro::kKoteg : koteg_meret_);
  koteg_->uj_koteg();
  std::uint32_t bitje[kotegelt_lezaro::kKoteg];
  std::size_t tagok = 0;
  for (std::size_t i = 0; i < meret; ++i) {
    const std::uint32_t d = fuggk[i];
    if (elozetes_.itelet[d] != elozetes::fixpont_kell || kotegben_megorzott_[d] != 0) continue;
    normalizal(d, x2_, x2_kivul_, y2_);
    koteg_->hozzaad(x2_, y2_);
    bitje[tagok++] = d;
  }
  if (tagok == 0) return meret;
  // A batch stops after the steps its fixpoints would take on average (or
  // what is left of the budget); those it has not decided by then get their
  // fixpoints.
  const std::uint64_t elotte = koteg_->lepesek();
  const std::uint64_t esemeny_elotte = koteg_->esemenyek();
  const std::uint64_t bit_elotte = koteg_->bit_esemenyek();
  const std::uint64_t eldolt = koteg_->futtat(mindig ? keret : std::min(elotte + tagok * atlag_, keret));
  std::size_t db_eldolt = 0;
  for (std::size_t t = 0; t < tagok; ++t) {
    if (((eldolt >> t) & 1) == 0) continue;
    kotegben_megorzott_[bitje[t]] = 1;
    ++db_eldolt;
  }
  if (mindig) return meret;
  // Did it pay? At least half decided, each for at most half the steps a
  // question took on average, and the names gained their bits kMegosztas or
  // more at a time (half the batch, in a smaller one): the fixpoints stop
  // early and learn from one another, so a batch that shares little costs
  // more than they would. If so the next batch is twice as large; if not,
  // half as large, and the next few dependencies (twice as many each time it
  // does not pay) go straight to their fixpoints.
  const std::uint64_t lepes = koteg_->lepesek() - elotte;
  const std::uint64_t esemeny = koteg_->esemenyek() - esemeny_elotte;
  const std::uint64_t bit = koteg_->bit_esemenyek() - bit_elotte;
  const std::uint64_t megosztas = std::min<std::uint64_t>(kMegosztas, std::max<std::size_t>(1, tagok / 2));
  const bool megerte =
      2 * db_eldolt >= tagok && 2 * lepes <= db_eldolt * atlag_ && bit >= megosztas * esemeny;
  if (megerte) {
    koteg_meret_ = std::min(2 * koteg_meret_, kotegelt_lezaro::kKoteg);
    szunet_ = 1;
  } else {
    koteg_meret_ = std::max<std::size_t>(2, koteg_meret_ / 2);
    kihagy_ = szunet_;
    szunet_ = std::min<std::size_t>(2 * szunet_, b_.fugg_szam());
  }
  return meret;
}

bool megorzes_vizsgalo::megorzi(std::size_t d) {
  if (!kotegben_megorzott_.empty() && kotegben_megorzott_[d] != 0) return true;
  if (elozetes_.itelet[d] != elozetes::fixpont_kell) return elozetes_.itelet[d] == elozetes::megorzott;
  ++kerdezett_;
  x_beallit(d);
  if (sima_kell()) {
    bool teljes = false;
    return sima_->futtat(x_, &y_, teljes);
  }
  // An equal dependency (the same X in sub-schemas and the same Y outside X)
  // answered before answers at once.
  std::uint64_t kulcs = 0;
  if (valaszok_keret_ > 0) {
    kulcs = lista_kever(y_) ^ kever(lista_kever(x_));
    const std::size_t maszk = valaszolt_.size() - 1;
    for (std::size_t t = kulcs & maszk; !valaszolt_.empty() && valaszolt_[t] != kNincs; t = (t + 1) & maszk) {
      const std::uint32_t e = valaszolt_[t];
      if (kulcsa_[e] != kulcs) continue;
      normalizal(e, x2_, x2_kivul_, y2_);
      if (x2_ == x_ && y2_ == y_) return valasz_[e] != 0;
    }
  }
  const bool megorzott = fixponttal();
  if (valaszok_keret_ >= kValaszBajt) {
    valaszok_keret_ -= kValaszBajt;
    if (valasz_.empty()) {
      valasz_.assign(b_.fugg_szam(), 0);
      kulcsa_.assign(b_.fugg_szam(), 0);
      std::size_t meret = 16;
      while (meret < 2 * b_.fugg_szam()) meret *= 2;
      valaszolt_.assign(meret, kNincs);
    }
    valasz_[d] = megorzott ? 1 : 0;
    kulcsa_[d] = kulcs;
    // Each dependency is answered here at most once (a second call finds
    // it), so the table stays at most half full.
    const std::size_t maszk = valaszolt_.size() - 1;
    std::size_t t = kulcs & maszk;
    while (valaszolt_[t] != kNincs) t = (t + 1) & maszk;
    valaszolt_[t] = static_cast<std::uint32_t>(d);
  }
  return megorzott;
}

bool megorzes_vizsgalo::fixponttal() {
  // A fixpoint of the same left side that ran to the end answers at once.
  const std::uint32_t e = tanulasi_kuszob_ == 0 ? kNincs : tanult_.keres(x_);
  if (e != kNincs && tanult_.teljes(e)) {
    if (x_.size() == 1 && !megosztva_.empty() && megosztva_[x_[0]] == kMegosztott) ++megosztas_talalat_;
    return std::all_of(y_.begin(), y_.end(), [this, e](std::uint32_t a) { return tanult_.tartalmaz(e, a); });
  }
  if (fixpont_hatra_ > 0) --fixpont_hatra_;
  bool teljes = false;
  const std::uint64_t elotte = tanulasi_kuszob_ == 0 ? 0 : kereso_.munkaja().osszes();
  const bool megorzott = kereso_.futtat(x_, &y_, teljes);
  const std::uint32_t dontott = kereso_.dontott_tanult();
  if (dontott != kNincs && tanult_.bal_meret(dontott) == 1 && x_.size() >= 2) ++megosztas_talalat_;
  if (dontott != kNincs && kereso_.z().size() <= tanult_.meret(dontott)) {
    // A learned set decided: this left side reaches that set too, and the
    // set holds at least as much as Z. The walk to that set still counts
    // for X's names, so that a name whose fixpoints keep walking to a set
    // further on gets its own shared fixpoint.
    if (tanulasi_kuszob_ != 0 && x_.size() >= 2 && fixpont_hatra_ > 0 &&
        megoszt(kereso_.munkaja().osszes() - elotte))
      return megorzott;
    if (tanulasi_kuszob_ != 0 && kesobb_tarthatja()) tanult_.felvesz_mint(x_, dontott);
    return megorzott;
  }
  // A shared fixpoint of one of X's names serves the later left sides that
  // hold it, so X's own is not recorded besides (for X of one name, that
  // whole fixpoint is X's own: the later lines with X answer from it).
  if (tanulasi_kuszob_ != 0 && fixpont_hatra_ > 0 && megoszt(kereso_.munkaja().osszes() - elotte))
    return megorzott;
  // Recorded only when a later fixpoint may use it, and when it is large or
  // cost much more than storing it: a small Z that took many steps (a walk
  // through many sub-schemas that add nothing) is cheap to keep and dear to
  // walk again.
  if (tanulasi_kuszob_ == 0 || fixpont_hatra_ == 0 || !kesobb_tarthatja()) return megorzott;
  const std::size_t z = kereso_.z().size();
  if (z < tanulasi_kuszob_ && kereso_.munkaja().osszes() - elotte < kDragaSzorzo * (z + tanulasi_kuszob_))
    return megorzott;
  // A fixpoint stopped on the way is recorded as it stands: finishing its
  // closure under the one-sub-schema dependencies first cost more than the
  // larger set saved later.
  tanult_.felvesz(x_, kereso_.z(), teljes);
  return megorzott;
}

bool megorzes_vizsgalo::megoszt(std::uint64_t lepes) {
  // The fixpoint of one name a is shared by every later fixpoint whose left
  // side holds a (a learned set with the left side {a}; for the left side
  // {a} itself, the whole fixpoint that answers its later lines at once):
  // made once per name that two or more of the left sides still to be
  // tested hold, when the fixpoints of the left sides that hold a have cost
  // kMegosztasKuszob steps in all, and while all such shared fixpoints
  // together cost at most a quarter of the fixpoints so far (the one of a
  // left side {a} stops where it would cost more, and is tried again once
  // those fixpoints have cost twice as much), and while they pay: beyond the first
  // kMegosztasProba, at most two for each fixpoint that a shared one
  // decided. The names' counts are
  // made once, reading every left side that needs a fixpoint.
  nevek_szamol();
  std::uint32_t valasztott = kNincs;
  for (const std::uint32_t a : x_) {
    if (megosztva_[a] != 2) continue;  // on one left side only, or made already
    nev_lepes_[a] += lepes;
    // After a try that ran out of steps, the next waits until the
    // fixpoints holding a have cost twice as much.
    if (valasztott == kNincs && nev_lepes_[a] >= kMegosztasKuszob && nev_lepes_[a] >= 2 * probalva_[a])
      valasztott = a;
  }
  if (valasztott == kNincs || 4 * kozos_lepesek_ > fixpont_lepesek() ||
      megosztott_db_ >= kMegosztasProba + 2 * megosztas_talalat_)
    return false;
  const std::vector<std::uint32_t> egy{valasztott};
  const std::uint32_t volt = tanult_.keres(egy);
  const std::uint64_t elotte = kereso_.munkaja().osszes();
  bool teljes = false;
  if (x_.size() >= 2) {
    ++megosztott_db_;
    megosztva_[valasztott] = kMegosztott;
    if (volt != kNincs) return false;
    kereso_.futtat(egy, nullptr, teljes);
    kozos_lepesek_ += kereso_.munkaja().osszes() - elotte;
    return tanult_.felvesz(egy, kereso_.z(), teljes);
  }
  if (volt != kNincs && tanult_.teljes(volt)) {
    megosztva_[valasztott] = kMegosztott;
    return false;
  }
  // The left side {a} itself: its whole fixpoint takes at most what is left
  // of a quarter of the fixpoints' steps; one that would take more stops
  // there and is tried again later.
  kereso_.lepeskeret(std::max<std::uint64_t>(1, fixpont_lepesek() / 4 - kozos_lepesek_));
  kereso_.futtat(egy, nullptr, teljes);
  kozos_lepesek_ += kereso_.munkaja().osszes() - elotte;
  if (!teljes) {
    probalva_[valasztott] = nev_lepes_[valasztott];
    return false;
  }
  ++megosztott_db_;
  megosztva_[valasztott] = kMegosztott;
  return tanult_.felvesz(egy, kereso_.z(), teljes);
}

void megorzes_vizsgalo::nevek_szamol() {
  if (!nev_lepes_.empty()) return;
  nev_lepes_.assign(b_.nevek.size(), 0);
  probalva_.assign(b_.nevek.size(), 0);
  megosztva_.assign(b_.nevek.size(), 0);
  for (std::size_t d = 0; d < b_.fugg_szam(); ++d) {
    if (elozetes_.itelet[d] != elozetes::fixpont_kell) continue;
    for (const std::uint32_t a : b_.bal(d)) {
      if (megosztva_[a] < 2) ++megosztva_[a];
    }
  }
}

bool megorzes_vizsgalo::kesobb_tarthatja() {
  // A name that no dependency yields joins a fixpoint only from its left
  // side: when it lies on no other left side that needs a fixpoint, no
  // later Z holds this X, and an entry for it would only lengthen the walks
  // of the index under X's other names. The left sides are counted only
  // when X has such a name.
  const auto hozott = [this](std::uint32_t a) { return kereso_.hozhato(a); };
  if (std::all_of(x_.begin(), x_.end(), hozott)) return true;
  nevek_szamol();
  return std::all_of(x_.begin(), x_.end(),
                     [this, &hozott](std::uint32_t a) { return hozott(a) || megosztva_[a] >= 2; });
}

std::vector<std::uint32_t> megorzes_vizsgalo::fixpont(std::size_t d) {
  x_beallit(d);
  bool teljes = false;
  fixpont_kereso& k = sima_kell() ? *sima_ : kereso_;
  k.futtat(x_, nullptr, teljes);
  std::vector<std::uint32_t> z = k.z();
  z.insert(z.end(), x_kivul_.begin(), x_kivul_.end());
  std::sort(z.begin(), z.end());
  return z;
}

std::uint64_t megorzes_vizsgalo::fixpont_lepesek() const {
  return kereso_.munkaja().osszes() + tanult_.munka();
}

munka megorzes_vizsgalo::munkaja() const {
  munka m = kereso_.munkaja();
  if (sima_) m += sima_->munkaja();
  m.elozetes += elozetes_.tesztek;
  m.index += ix_.probak();
  if (koteg_) m.csucsok += koteg_->lepesek();
  m.emlek += tanult_.munka();
  return m;
}

}  // namespace megorzes
