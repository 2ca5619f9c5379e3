// Fuzzes the preservation engine: the bytes pick a tuning (each shortcut off,
// at an extreme, or as the program has it), the order of the questions, and
// an input drawn as the engine's random tests draw theirs
// (tests/support/motor_bemenet.h: up to 60 names, 10 sub-schemas, 60
// dependencies of many shapes), each draw from the next bytes, and from a
// generator seeded by all the bytes once they are used up. Every
// dependency's answer must equal the textbook test's
// (tests/support/tankonyvi.h), and so must every complete fixpoint when the
// bytes ask for them; the verdict of the program's engine must be "every
// dependency preserved" exactly when the textbook says so. The same
// questions are asked under both extreme tunings of the tests too.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/hangolas.h"
#include "support/motor_bemenet.h"
#include "support/motor_osszevetes.h"
#include "support/tankonyvi.h"
#include "support/veletlen.h"

using namespace megorzes;

namespace {

// The fuzzer's bytes as draws: a draw below 256 takes one byte, a larger one
// two; past the end, a generator seeded by a hash of all the bytes.
class bajtok {
 public:
  bajtok(const std::uint8_t* adat, std::size_t meret)
      : p_(adat), maradt_(meret), tartalek_(hasit(adat, meret)) {}
  std::uint32_t alatt(std::uint32_t n) {
    const std::size_t kell = n <= 256 ? 1 : 2;
    if (maradt_ < kell) return tartalek_.alatt(n);
    std::uint32_t x = *p_++;
    if (kell == 2) x = (x << 8) | *p_++;
    maradt_ -= kell;
    return x % n;
  }
  bool esely(std::uint32_t szazalek) { return alatt(100) < szazalek; }
  std::uint8_t kovetkezo() { return static_cast<std::uint8_t>(alatt(256)); }

 private:
  static std::uint32_t hasit(const std::uint8_t* adat, std::size_t meret) {
    std::uint32_t h = 2166136261U;
    for (std::size_t i = 0; i < meret; ++i) h = (h ^ adat[i]) * 16777619U;
    return h;
  }
  const std::uint8_t* p_;
  std::size_t maradt_;
  teszt::veletlen tartalek_;
};

constexpr std::size_t kNevek = 64;  // the random inputs name at most 60
// Fewer dependencies than the tests draw: small inputs run many times faster
// under the sanitizers, and the faults of the shortcuts show on them too.
constexpr std::uint32_t kLegtobbFugg = 60;

// A field's value: off, the most eager, small, or as the program has it.
std::size_t mezo(bajtok& b, std::size_t program) {
  constexpr std::size_t kErtekek[] = {0, 1, 2, 3, 5, 17};
  const std::uint32_t i = b.alatt(8);
  return i < 6 ? kErtekek[i] : program;
}

// A byte budget: none, a few entries, or as the program has it.
std::size_t keret(bajtok& b) {
  constexpr std::size_t kErtekek[] = {0, 200, 600, 4000};
  const std::uint32_t i = b.alatt(6);
  return i < 4 ? kErtekek[i] : hangolas::kBemenethez;
}

hangolas hangolast_valaszt(bajtok& b) {
  const hangolas alap;
  hangolas h;
  h.elozetes = mezo(b, alap.elozetes);
  h.tanulasi_kuszob = mezo(b, alap.tanulasi_kuszob);
  h.tanult_keret = keret(b);
  h.egyezo_sorok = b.alatt(2);
  h.lezarasok_x_elott = mezo(b, alap.lezarasok_x_elott);
  h.tar_keret = keret(b);
  h.tarolasi_kuszob = mezo(b, alap.tarolasi_kuszob);
  h.szunet_szorzo = mezo(b, alap.szunet_szorzo);
  h.kicsik_elott = b.alatt(2);
  h.figyelesi_hatar = mezo(b, alap.figyelesi_hatar);
  h.figyeles_koltseg = b.alatt(2);
  h.kotegek = b.alatt(3);
  h.hasztalan_reszek = b.alatt(2);
  // The switch to the plain fixpoint: at once when the shortcuts overspend,
  // after a small allowance, or as the program has it.
  constexpr std::size_t kTartalekok[] = {0, 1000};
  const std::uint32_t t = b.alatt(3);
  h.sima_tartalek = t < 2 ? kTartalekok[t] : hangolas::kBemenethez;
  return h;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  bajtok b(adat, meret);
  const hangolas h = hangolast_valaszt(b);
  const std::uint8_t rend = b.kovetkezo();
  const teszt::nyers_bemenet be = teszt::veletlen_motor_bemenet(b, kLegtobbFugg);

  teszt::tankonyvi<kNevek> tk(be);
  const bemenet bm = teszt::epit(be);
  const std::size_t m = be.fk.size();
  std::vector<bool> vart(m);
  bool mind = true;
  for (std::size_t d = 0; d < m; ++d) {
    vart[d] = tk.megorzi(d);
    mind = mind && vart[d];
  }
  // The order of the questions: input order, backwards, or every other one
  // first; the answers alone, or each with its complete fixpoint, before or
  // after it.
  std::vector<std::size_t> sorrend(m);
  std::iota(sorrend.begin(), sorrend.end(), std::size_t{0});
  if ((rend & 1) != 0) {
    std::reverse(sorrend.begin(), sorrend.end());
  } else if ((rend & 2) != 0) {
    std::vector<std::size_t> paros, paratlan;
    for (const std::size_t d : sorrend) (d % 2 == 0 ? paros : paratlan).push_back(d);
    paratlan.insert(paratlan.end(), paros.begin(), paros.end());
    sorrend = paratlan;
  }
  const teszt::kerdesek k = (rend & 4) == 0   ? teszt::kerdesek::valasz
                            : (rend & 8) == 0 ? teszt::kerdesek::valasz_es_fixpont
                                              : teszt::kerdesek::fixpont_es_valasz;
  // The tuning the bytes picked, and both extremes, on the same questions.
  std::vector<std::string> hibak = teszt::elteresek(bm, tk, vart, h, sorrend, k, "picked tuning");
  for (const auto& [nev, mas] :
       {std::pair{"eager", teszt::moho_hangolas()}, std::pair{"small budgets", teszt::szuk_hangolas()}}) {
    const std::vector<std::string> e = teszt::elteresek(bm, tk, vart, mas, sorrend, k, nev);
    hibak.insert(hibak.end(), e.begin(), e.end());
  }
  if (!hibak.empty() || fuggosegorzo(bm) != mind) {
    std::fprintf(stderr, "PROPERTY BROKEN: the engine differs from the textbook test\n");
    for (const std::string& s : hibak) std::fprintf(stderr, "%s\n", s.c_str());
    if (hibak.empty()) std::fprintf(stderr, "the verdict differs\n");
    std::abort();
  }
  return 0;
}
