// Decides, dependency by dependency, whether a decomposition preserves the
// dependencies of a compact input. Built once per input; megorzi(d) answers
// for dependency d with the true closure: X->Y is preserved when Y lies in
// the least Z ⊇ X with (Z ∩ Ri)+ ∩ Ri ⊆ Z for every sub-schema Ri.
#ifndef MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_
#define MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/bitkeszlet.h"
#include "engine/komponensek.h"
#include "engine/lezaro.h"
#include "engine/tanult_lezartak.h"

namespace megorzes {

class megorzes_vizsgalo {
 public:
  // The engine's thresholds and budgets. The defaults suit the program; tests
  // set them small so that the paths behind them run on small inputs.
  struct hangolas {
    // A fixpoint that reaches at least this many attributes is recorded for
    // the later ones: smaller ones are cheaper to walk again than to store.
    std::size_t tanulasi_kuszob = 64;
    // Bytes of learned sets at most; 0: 1 MiB plus 4 bytes per id of the
    // input, so that learning never more than doubles the engine's memory.
    std::size_t tanult_keret = 0;
    // A fixpoint that has closed this many sub-schemas computes the closure
    // of X under the whole list for pruning: few fixpoints get so far, and
    // for those the pruning pays.
    std::size_t lezarasok_w_elott = 4;
  };
  explicit megorzes_vizsgalo(const bemenet& b) : megorzes_vizsgalo(b, hangolas()) {}
  megorzes_vizsgalo(const bemenet& b, const hangolas& h);
  megorzes_vizsgalo(const megorzes_vizsgalo&) = delete;
  megorzes_vizsgalo& operator=(const megorzes_vizsgalo&) = delete;

  // What is known of dependency d without a fixpoint.
  enum class elozetes : std::uint8_t { megorzott, nem_megorzott, fixpont_kell };
  elozetes elozetes_itelet(std::size_t d) const { return elozetes_[d]; }

  // True when the decomposition preserves dependency d. Correct for any d, in
  // any order, any number of times.
  bool megorzi(std::size_t d);
  // The complete fixpoint of d's left side X: the least Z ⊇ X with
  // (Z ∩ Ri)+ ∩ Ri ⊆ Z for every sub-schema Ri, as ascending ids.
  std::vector<std::uint32_t> fixpont(std::size_t d);

 private:
  void bal_beallit(std::size_t d);
  bool fixpontot_futtat(std::size_t d, bool& teljes);
  void ures_lezart_kell();
  void f_kell();
  void k_kell();
  void z_bovit(std::uint32_t a);
  void tanultat_nez(std::uint32_t e);
  bool k_terjeszt();
  bool resz_lezar(std::uint32_t r);
  bool w_szamol();
  id_szelet resz(std::size_t i) const { return (*reszek_)[i]; }

  const bemenet& b_;
  const id_listak* reszek_;  // distinct attributes of each sub-schema, ascending
  id_listak sajat_reszek_;   // they, when a sub-schema repeats a name
  id_listak tartalmazo_;     // attribute a: the sub-schemas that hold it
  std::vector<elozetes> elozetes_;
  std::vector<std::uint32_t> ures_lezart_;  // closure of the empty set, inside some sub-schema
  bool ures_bal_ = false;                   // some dependency has an empty left side
  bool ures_lezart_kesz_ = false;           // ures_lezart_ computed (ures_lezart_kell)
  std::size_t lezarasok_w_elott_;
  bool teljes_kell_ = false;  // fixpont(): run to the end, Y counts as never reached

  // Closures under every dependency, over the components of the whole list:
  // these give (Z ∩ Ri)+.
  bool f_kesz_ = false;  // built (f_kell)
  komponensek f_komp_;
  lezaro f_;
  // Closures under the dependencies that lie inside one sub-schema (each is
  // a projected dependency, so Z may always be closed under them).
  std::vector<std::uint32_t> k_fuggosegek_;  // none: k_komp_ and k_ stay empty
  bool k_kesz_ = false;                      // built (k_kell)
  komponensek k_komp_;
  lezaro k_;

  // Sets reached by earlier fixpoints, and what a fixpoint must reach to be
  // recorded.
  std::size_t tanulasi_kuszob_;
  tanult_lezartak tanult_;
  std::vector<std::uint32_t> bal_;      // distinct left attributes of the dependency, ascending
  std::vector<std::uint32_t> z_lista_;  // Z's attributes
  std::size_t aktualis_ = 0;            // the dependency under test
  std::size_t legnagyobb_nezett_ = 0;   // largest learned set compared with Y in this fixpoint
  std::size_t nezes_munka_ = 0;         // attributes of Y compared with learned sets
  std::uint32_t tanult_dontott_ = 0;    // the learned entry that showed Y in this fixpoint, or kNincs
  std::size_t fixpont_hatra_ = 0;       // dependencies that need a fixpoint, not yet tested

  // State of one dependency's fixpoint: Z and Y as sets emptied before the
  // next one by z_lista_ and the dependency's right side, the work list
  // stamped with korszak_.
  bitkeszlet z_;
  bitkeszlet y_;
  std::size_t y_hiany_ = 0;  // attributes of Y not yet known to be in Z
  bitkeszlet w_;             // the closure of X under every dependency, when w_kesz_
  std::vector<std::uint32_t> w_lista_;
  bool w_kesz_ = false;
  std::uint32_t korszak_ = 0;
  std::vector<std::uint32_t> sorban_;  // == korszak_: sub-schema waits in the work list
  std::vector<std::uint32_t> munka_;   // work list of sub-schemas (FIFO)
  std::size_t munka_fej_ = 0;

  // The sub-schema being closed: its attributes, grouped by component of
  // f_komp_ (a list through resz_kov_ from komp_elso_), and those that
  // joined Z from elsewhere while it was closed. Emptied when it is closed.
  bitkeszlet reszben_;                    // attribute is in the sub-schema
  std::vector<std::uint32_t> komp_elso_;  // first position in the sub-schema of the component, or kNincs
  std::vector<std::uint32_t> resz_kov_;   // next position of the same component
  std::size_t hianyzik_ = 0;              // attributes of the sub-schema not yet in Z
  std::vector<std::uint32_t> etetni_;     // to be added to the running closure
  std::vector<std::uint32_t> etet_;       // being added
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_MEGORZES_VIZSGALO_H_
