// Fuzzes the preservation engine: the bytes pick a tuning (each shortcut off,
// at an extreme, or as the program has it), the order of the questions, and
// an input of up to 40 names, 10 sub-schemas and 48 dependencies (left sides
// drawn from one sub-schema or from anywhere, empty sides included). Every
// dependency's answer must equal the textbook test's
// (tests/support/tankonyvi.h), and so must every complete fixpoint when the
// bytes ask for them; the verdict of the program's engine must be "every
// dependency preserved" exactly when the textbook says so.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/hangolas.h"
#include "support/motor_osszevetes.h"
#include "support/tankonyvi.h"

using namespace megorzes;

namespace {

// The fuzzer's bytes one at a time; past the end, zeros.
class bajtok {
 public:
  bajtok(const std::uint8_t* adat, std::size_t meret) : p_(adat), maradt_(meret) {}
  std::uint8_t kovetkezo() {
    if (maradt_ == 0) return 0;
    --maradt_;
    return *p_++;
  }
  // A value below n (n > 0).
  std::uint32_t alatt(std::uint32_t n) { return kovetkezo() % n; }

 private:
  const std::uint8_t* p_;
  std::size_t maradt_;
};

constexpr std::size_t kNevek = 40;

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
  h.lezarasok_x_elott = mezo(b, alap.lezarasok_x_elott);
  h.tar_keret = keret(b);
  h.tarolasi_kuszob = mezo(b, alap.tarolasi_kuszob);
  h.szunet_szorzo = mezo(b, alap.szunet_szorzo);
  h.figyelesi_hatar = mezo(b, alap.figyelesi_hatar);
  h.figyeles_koltseg = b.alatt(2);
  h.hosszu_ebresztes = mezo(b, alap.hosszu_ebresztes);
  return h;
}

std::string nev(std::uint32_t i) { return "N" + std::to_string(i); }

teszt::nyers_bemenet bemenetet_epit(bajtok& b) {
  teszt::nyers_bemenet be;
  const std::uint32_t n = 2 + b.alatt(kNevek - 1);
  const std::uint32_t k = b.alatt(11);
  for (std::uint32_t i = 0; i < k; ++i) {
    teszt::nevsor r;
    for (std::uint32_t j = 1 + b.alatt(8); j > 0; --j) r.push_back(nev(b.alatt(n)));
    be.reszek.push_back(r);
  }
  const std::uint32_t m = b.alatt(49);
  for (std::uint32_t i = 0; i < m; ++i) {
    // Bits of the header: left side 0 to 3 names, right side 0 to 3, and
    // whether the names come from one sub-schema.
    const std::uint8_t fej = b.kovetkezo();
    const teszt::nevsor* honnan = (fej & 0x80) != 0 && k > 0 ? &be.reszek[b.alatt(k)] : nullptr;
    auto huz = [&]() {
      return honnan != nullptr ? (*honnan)[b.alatt(static_cast<std::uint32_t>(honnan->size()))]
                               : nev(b.alatt(n));
    };
    teszt::nyers_fugg f;
    for (std::uint32_t j = fej & 3; j > 0; --j) f.bal.push_back(huz());
    for (std::uint32_t j = (fej >> 2) & 3; j > 0; --j) f.jobb.push_back(huz());
    be.fk.push_back(f);
  }
  return be;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* adat, std::size_t meret) {
  bajtok b(adat, meret);
  const hangolas h = hangolast_valaszt(b);
  const std::uint8_t rend = b.kovetkezo();
  const teszt::nyers_bemenet be = bemenetet_epit(b);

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
  // first; with or without the complete fixpoints.
  std::vector<std::size_t> sorrend(m);
  std::iota(sorrend.begin(), sorrend.end(), std::size_t{0});
  if ((rend & 1) != 0) {
    sorrend.assign(sorrend.rbegin(), sorrend.rend());
  } else if ((rend & 2) != 0) {
    std::vector<std::size_t> paros, paratlan;
    for (const std::size_t d : sorrend) (d % 2 == 0 ? paros : paratlan).push_back(d);
    paratlan.insert(paratlan.end(), paros.begin(), paros.end());
    sorrend = paratlan;
  }
  const std::vector<std::string> hibak =
      teszt::elteresek(bm, tk, vart, h, sorrend, (rend & 4) != 0, "engine");
  if (!hibak.empty() || fuggosegorzo(bm) != mind) {
    std::fprintf(stderr, "PROPERTY BROKEN: the engine differs from the textbook test\n");
    for (const std::string& s : hibak) std::fprintf(stderr, "%s\n", s.c_str());
    if (hibak.empty()) std::fprintf(stderr, "the verdict differs\n");
    std::abort();
  }
  return 0;
}
