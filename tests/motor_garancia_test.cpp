// The engine's guarantee: whatever the input and the tuning, its steps
// (engine/munka.h) are at most twice the plain fixpoint's on the same input,
// counted by running it with every shortcut off, plus a part linear in the
// input. Checked on seeded random inputs (and, in the slow tests, on the
// first rung of every benchmark family: MEGORZES_CSALADOK set), under the
// program's tuning and the tests' extremes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "compact/bemenet.h"
#include "engine/fuggosegorzo.h"
#include "engine/hangolas.h"
#include "engine/megorzes_vizsgalo.h"
#include "generator.h"
#include "io/sor_olvaso.h"
#include "support/motor_bemenet.h"
#include "support/motor_osszevetes.h"
#include "support/veletlen.h"

namespace megorzes {
namespace {

bemenet beolvas(const std::string& s) {
  sor_olvaso o(s);
  bemenet_epito e;
  e.szakaszok(o);
  return e.kesz();
}

struct hangolt {
  const char* nev;
  hangolas h;
};

std::vector<hangolt> hangolasok() {
  hangolas sima_utan = teszt::szuk_hangolas();
  sima_utan.sima_tartalek = 0;
  return {{"default", hangolas()},
          {"small budgets", teszt::szuk_hangolas()},
          {"eager", teszt::moho_hangolas()},
          {"small budgets, no allowance", sima_utan}};
}

// The bound: twice the plain fixpoint's steps, and per id of the input the
// allowance of the shortcuts (one step and 512 per question, at most one
// question per id), the quick answers' tests (h.elozetes per id) and a
// constant.
std::uint64_t korlat(const bemenet& b, const hangolas& h, std::uint64_t sima) {
  const std::uint64_t idk = b.dekompok.osszes() + b.fuggosegek.osszes() + b.nevek.size();
  return 2 * sima + 4096 + (1 + 512 + h.elozetes) * idk;
}

// Every question in the order the verdict asks them, and every answer
// (not only up to the first dependency that is not preserved): the steps.
std::uint64_t lepesek(const bemenet& b, const hangolas& h, std::vector<bool>& valaszok) {
  megorzes_vizsgalo v(b, h);
  std::vector<std::uint32_t> sor(b.fugg_szam());
  for (std::size_t d = 0; d < sor.size(); ++d) sor[d] = static_cast<std::uint32_t>(d);
  valaszok.assign(sor.size(), false);
  std::size_t elore_eddig = 0;
  for (std::size_t i = 0; i < sor.size(); ++i) {
    if (i >= elore_eddig) elore_eddig = i + std::max<std::size_t>(1, v.elore(&sor[i], sor.size() - i));
    valaszok[i] = v.megorzi(sor[i]);
  }
  return v.munkaja().osszes();
}

void ellenoriz(const bemenet& b, const std::string& eset) {
  std::vector<bool> sima_valasz;
  const std::uint64_t sima = lepesek(b, hangolas::kikapcsolt(), sima_valasz);
  for (const hangolt& t : hangolasok()) {
    std::vector<bool> valasz;
    const std::uint64_t l = lepesek(b, t.h, valasz);
    EXPECT_EQ(valasz, sima_valasz) << eset << ", " << t.nev;
    EXPECT_LE(l, korlat(b, t.h, sima)) << eset << ", " << t.nev << ": plain fixpoint " << sima;
  }
  // The verdict, which stops at the first dependency that is not
  // preserved, gives the same answer.
  munka m;
  EXPECT_EQ(fuggosegorzo(b, hangolas(), &m),
            std::find(sima_valasz.begin(), sima_valasz.end(), false) == sima_valasz.end())
      << eset;
}

TEST(MotorGarancia, VeletlenBemenetekenAzEgyszeruFixpontKetszereseAlatt) {
  teszt::veletlen v(teszt::mag(20261218));
  for (int i = 0; i < 300 && !HasFailure(); ++i)
    ellenoriz(teszt::epit(teszt::veletlen_motor_bemenet(v)), "random input " + std::to_string(i));
}

// The plain fixpoint takes seconds on some families (hundreds of millions
// of steps on farok_gyuru), so this runs with the slow tests only.
TEST(MotorGarancia, MindenCsaladonAzEgyszeruFixpontKetszereseAlatt) {
  if (std::getenv("MEGORZES_CSALADOK") == nullptr) GTEST_SKIP() << "set MEGORZES_CSALADOK to run it";
  for (int i = 0; i < bench::kCsaladSzam; ++i) {
    const bench::csalad c = bench::csalad_sorszam(i);
    const std::string s = bench::general(c, 0, 1);
    ellenoriz(beolvas(s), std::string(bench::csalad_nev(c)) + " rung 0");
  }
}

// A name that many sub-schemas hold wakes them one at a time; each closing
// adds a name that three wide sub-schemas hold, and those add nothing. The
// wide ones must not be read again after every such name: the plain
// fixpoint closes them at most a few times per question.
TEST(MotorGarancia, SzelesReszsemakNemZarulnakUjraMindenNevutan) {
  ellenoriz(beolvas(bench::general(bench::csalad::ujrazaro, 0, 1)), "ujrazaro rung 0");
}

// A tuning without allowance turns to the plain fixpoint on an input whose
// shortcuts spend more than the plain work they see (learned sets that each
// spare a walk of a chain), and the answers stay right; the program's
// tuning keeps its shortcuts there.
TEST(MotorGarancia, TulkoltesUtanAzEgyszeruFixpontValaszol) {
  const bemenet b = beolvas(bench::general(bench::csalad::kuszob_alatt, 0, 1));
  hangolas h;
  h.sima_tartalek = 0;
  megorzes_vizsgalo v(b, h);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) EXPECT_TRUE(v.megorzi(d)) << d;
  EXPECT_TRUE(v.sima());
  megorzes_vizsgalo alap(b);
  for (std::size_t d = 0; d < b.fugg_szam(); ++d) EXPECT_TRUE(alap.megorzi(d)) << d;
  EXPECT_FALSE(alap.sima());
}

}  // namespace
}  // namespace megorzes
