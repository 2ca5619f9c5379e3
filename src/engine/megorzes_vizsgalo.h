// Decides, dependency by dependency, whether a decomposition preserves the
// dependencies of a compact input. Built once per input; megorzi(d) answers
// for dependency d with the true closure: X->Y is preserved when Y lies in
// the least Z ⊇ X with (Z ∩ Ri)+ ∩ Ri ⊆ Z for every sub-schema Ri.
// Cost: built in time and memory linear in the input (the closure engines
// only when a first fixpoint needs them); each question costs reading its
// dependency plus, when no quick answer, learned set or equal line decides
// it, its fixpoint (fixpont_kereso); a batch (elore) costs at most what the
// questions it answers would cost on average, and all batches together a
// part of the input plus as much as the fixpoints. The test itself is
// superlinear in the worst case: each dependency that needs a fixpoint may
// walk up to the whole input, so all of them together up to dependencies x
// input. The shape that shows it: many tested left sides whose fixpoints all
// walk one shared chain (the benchmark's kozos_farok), which batches walk
// once per 64 of them, so still dependencies x chain / 64 in all. Every
// shortcut only removes repeated walks, and its memory is capped at 1 MiB
// plus 4 bytes per id of the input.
// A fixpoint is recorded as a learned set when it is large or cost at least
// 16 times its size plus the threshold (two reads of the step counter each):
// storing it then costs at most a sixteenth of what the fixpoint cost. The
// fixpoint of one name that many costly left sides hold (the name alone, or
// with others) is made once and shared as a learned set (megoszt); for the
// name's own left side, within what is left of a quarter of the fixpoints'
// steps so far. Nothing is
// recorded under a left side that no later Z can hold (a name of it that no
// dependency yields and no other left side to be tested holds).
// The guarantee: a run takes at most twice the plain fixpoint's steps plus
// O(input). Every shortcut has its own cap, and the shortcuts
// together (probes of what was remembered or learned, the closure of X,
// tries at whole closures, batches, shared fixpoints) may spend at most the
// plain kind of work the run has done (joins, walks, closings, queueing)
// plus 4096 steps, one per id of the input and 512 per question; once they
// have spent more, the plain fixpoint (every shortcut off) answers every
// later question (checked between questions). That the run's plain kind of
// work stays within the plain fixpoint's is measured, not proved: the tests
// hold the steps, under every tuning, against the plain fixpoint run on the
// same input (motor_garancia_test).
#ifndef MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_
#define MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "compact/bemenet.h"
#include "engine/bitkeszlet.h"
#include "engine/elozetes_valaszok.h"
#include "engine/fixpont_kereso.h"
#include "engine/hangolas.h"
#include "engine/kotegelt_lezaro.h"
#include "engine/munka.h"
#include "engine/reszsema_index.h"
#include "engine/tanult_lezartak.h"

namespace megorzes {

class megorzes_vizsgalo {
 public:
  using elozetes = ::megorzes::elozetes;

  // The engine's thresholds and budgets (engine/hangolas.h).
  using hangolas = ::megorzes::hangolas;
  explicit megorzes_vizsgalo(const bemenet& b) : megorzes_vizsgalo(b, hangolas()) {}
  megorzes_vizsgalo(const bemenet& b, const hangolas& h);
  megorzes_vizsgalo(const megorzes_vizsgalo&) = delete;
  megorzes_vizsgalo& operator=(const megorzes_vizsgalo&) = delete;

  // What is known of dependency d without a fixpoint.
  elozetes elozetes_itelet(std::size_t d) const { return elozetes_.itelet[d]; }

  // True when the decomposition preserves dependency d. Correct for any d, in
  // any order, any number of times.
  bool megorzi(std::size_t d);
  // The caller will ask about the db dependencies at fuggk, in that order:
  // the engine may decide some of the first ones ahead, in one batch (see
  // the batches below). Returns how many of them the batch looked at (0:
  // none); asking about them costs little.
  std::size_t elore(const std::uint32_t* fuggk, std::size_t db);
  // The complete fixpoint of d's left side X: the least Z ⊇ X with
  // (Z ∩ Ri)+ ∩ Ri ⊆ Z for every sub-schema Ri, as ascending ids.
  std::vector<std::uint32_t> fixpont(std::size_t d);

  // The work done so far, in elementary steps (engine/munka.h).
  munka munkaja() const;
  // True once the shortcuts have spent more than the run's plain work, and
  // the plain fixpoint answers every question since.
  bool sima() const { return sima_ != nullptr; }

 private:
  void x_beallit(std::size_t d);
  // X of dependency d split into its names in some sub-schema and the
  // others, and Y outside X, each distinct and ascending.
  void normalizal(std::size_t d, std::vector<std::uint32_t>& x, std::vector<std::uint32_t>& x_kivul,
                  std::vector<std::uint32_t>& y);
  // The answer for X and Y as x_beallit left them.
  bool fixponttal();
  // Steps of the fixpoints and learned sets so far (not of the batches).
  std::uint64_t fixpont_lepesek() const;
  // Steps the shortcuts spent so far (fixpont_kereso::rovidites_munka, the
  // learned sets and the batches).
  std::uint64_t rovidites_lepesek() const;
  // True when the plain fixpoint answers from now on: once the shortcuts
  // have spent more than the rest of the run's work plus rovidites_alap_,
  // it is built (with every shortcut off) and kept for the rest of the run.
  bool sima_kell();
  // After a fixpoint of lepes steps from the current X (two names or more):
  // counts them for X's names, and makes the fixpoint of one name a learned
  // set when its fixpoints have cost enough (megorzes_vizsgalo.cpp); true
  // when it did.
  bool megoszt(std::uint64_t lepes);
  // The names' counts below, made once, reading every left side that needs
  // a fixpoint.
  void nevek_szamol();
  // False when some name of the current X is yielded by no dependency and
  // lies on no other left side that needs a fixpoint: then no later Z holds
  // X, and nothing is recorded under it as a learned left side.
  bool kesobb_tarthatja();

  const bemenet& b_;
  reszsema_index ix_;
  elozetes_valaszok elozetes_;
  std::size_t tanulasi_kuszob_;  // 0: nothing is learned
  tanult_lezartak tanult_;
  fixpont_kereso kereso_;
  std::size_t fixpont_hatra_;  // dependencies that need a fixpoint, not yet tested

  // Batches (elore): the left sides of up to kotegelt_lezaro::kKoteg
  // dependencies closed at once under the dependencies inside one sub-schema;
  // per dependency, whether a batch showed it preserved. They pay for
  // themselves: built only once the questions have cost a multiple of what
  // building reads; in all they take at most koteg_alap_ steps plus as many
  // as the fixpoints took; one batch at most what its questions would cost
  // on average; and they grow only while they decide cheaply (elore).
  std::size_t kotegek_;  // hangolas::kotegek
  std::uint64_t koteg_alap_;
  std::uint64_t epites_meret_ = 0;  // names and ids that building the batches reads (0: not counted yet)
  std::unique_ptr<kotegelt_lezaro> koteg_;
  std::vector<std::uint8_t> kotegben_megorzott_;
  std::size_t koteg_meret_ = 2;
  std::size_t kihagy_ = 0;
  std::size_t szunet_ = 1;
  std::uint64_t kerdezett_ = 0;  // questions that needed a fixpoint, not answered by a batch
  // What those questions cost on average, as measured at the last batch that
  // followed some (0: none yet), and the count and steps at that batch.
  std::uint64_t atlag_ = 0;
  std::uint64_t kerdes_utolso_ = 0;
  std::uint64_t lepes_utolso_ = 0;

  // The answers of dependencies tested with a fixpoint, found by a hash of
  // their X (in sub-schemas) and Y (outside X), so that equal lines are
  // decided once; in at most valaszok_keret_ bytes more. An open-addressing
  // table of twice as many slots as dependencies, made at the first answer:
  // no allocation per answer, and a line is compared with another only when
  // their hashes agree.
  static constexpr std::size_t kValaszBajt = 48;  // an entry of the hash with its share of the arrays
  std::size_t valaszok_keret_;
  std::vector<std::uint32_t> valaszolt_;           // slots: a dependency answered, by its hash, or kNincs
  std::vector<std::uint64_t> kulcsa_;              // dependency -> its hash, once answered
  std::vector<std::uint8_t> valasz_;               // dependency -> its answer, once given
  std::vector<std::uint32_t> x2_, x2_kivul_, y2_;  // an earlier dependency, split as X and Y
  // The left side X under test, split: its attributes in some sub-schema
  // (distinct, ascending), from which the fixpoint grows, and the others,
  // which no closure of a part of a sub-schema uses: the fixpoint of X is
  // theirs together with the fixpoint of the first part.
  std::vector<std::uint32_t> x_;
  std::vector<std::uint32_t> x_kivul_;
  std::vector<std::uint32_t> y_;  // the right side outside X, distinct
  bitkeszlet x_jel_;              // empty between calls: sorts a long X
  bitkeszlet y_jel_;              // empty between calls: sorts a long Y

  // The plain fixpoint, once the shortcuts have overspent (sima_kell), with
  // its own empty store of learned sets.
  std::uint64_t rovidites_alap_;
  std::uint64_t rovidites_kerdesenkent_;
  std::unique_ptr<tanult_lezartak> sima_tanult_;
  std::unique_ptr<fixpont_kereso> sima_;

  // Shared fixpoints of single names (megoszt): per name, the steps of the
  // fixpoints that held it, and how many left sides to be tested hold it
  // (0, 1, 2: two or more) or 3 once its own was made; the steps those took.
  std::vector<std::uint64_t> nev_lepes_;
  std::vector<std::uint64_t> probalva_;  // per name: nev_lepes_ at its last try that ran out of steps
  std::vector<std::uint8_t> megosztva_;
  std::uint64_t kozos_lepesek_ = 0;
  std::uint64_t megosztott_db_ = 0;      // shared fixpoints made
  std::uint64_t megosztas_talalat_ = 0;  // fixpoints of two names or more that one decided
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_
