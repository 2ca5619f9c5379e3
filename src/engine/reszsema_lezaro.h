// Closes one sub-schema for the fixpoint, apart from its work queue:
// Z := Z ∪ ((Z ∩ Ri)+ ∩ Ri). The closure of the start set T = Z ∩ Ri comes
// from what was remembered when it can (a closing of Ri from T, or the whole
// closure of T), else from a walk of the closure engine over every
// dependency, which adds each name of Ri it reaches to Z at once and is fed
// what joins Z inside Ri from elsewhere meanwhile. A walk that uses its
// budget while other sub-schemas wait pauses (the caller queues Ri again,
// with twice the budget). A long walk is remembered.
// Cost: built in time linear in the dependencies (which names some
// dependency yields). One closing: reading Ri, a look-up of T (hashing T), and the walk,
// which stops when Ri is used up; walks from one start set are counted, so
// that a whole closure of it is tried only once they have cost as much. The
// remembered sets take at most a given number of bytes.
#ifndef MEGORZES_ENGINE_RESZSEMA_LEZARO_H_
#define MEGORZES_ENGINE_RESZSEMA_LEZARO_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/bitkeszlet.h"
#include "engine/hangolas.h"
#include "engine/lezarok.h"
#include "engine/lezart_tar.h"
#include "engine/munkasor.h"
#include "engine/reszlezart_tar.h"
#include "engine/reszsema_index.h"
#include "engine/x_lezart.h"
#include "engine/z_halmaz.h"

namespace megorzes {

class reszsema_lezaro {
 public:
  // What a closing asks of its fixpoint.
  class fixpont {
   public:
    // Name a joins Z (lezartbol: the walk of this closing reached it); Z
    // then tells this closing through bejott().
    virtual void bovit(std::uint32_t a, bool lezartbol) = 0;
    // Closes Z again under the dependencies inside one sub-schema; true when
    // Z then holds Y.
    virtual bool belso_terjeszt() = 0;
    // Other sub-schemas wait to be closed besides the one being closed.
    virtual bool varnak() = 0;

   protected:
    ~fixpont() = default;
  };

  enum class eredmeny { kesz, szunet, y_elerve };

  reszsema_lezaro(const bemenet& b, const reszsema_index& ix, const hangolas& h, std::size_t tar_keret);
  reszsema_lezaro(const reszsema_lezaro&) = delete;
  reszsema_lezaro& operator=(const reszsema_lezaro&) = delete;

  // Closes sub-schema r. l must be built; names outside the closure of X
  // (when xl knows it) are not waited for. kesz: Z ∩ Ri is closed;
  // szunet: the walk paused; y_elerve: Z holds Y.
  eredmeny lezar(std::uint32_t r, const z_halmaz& z, const x_lezart& xl, munkasor& sor, lezarok& l,
                 fixpont& f);
  // Name a joined Z; when it lies in the sub-schema being closed it is fed
  // into that closing (and, when it came from elsewhere, into its start set).
  void bejott(std::uint32_t a, bool lezartbol) {
    if (!reszben_.van(a)) return;
    --resz_hianyzik_;
    etetni_.push_back(a);
    if (!lezartbol) etetett_.push_back(a);
  }

  // The start set T of the last closing of the last lezar(), when that
  // closing ran (the sub-schema had names left that could join Z).
  bool futott() const { return futott_; }
  const std::vector<std::uint32_t>& kezdo() const { return kezdo_; }

  // Closings begun, names of sub-schemas read, probes of the remembered sets
  // (the work counter).
  std::uint64_t lezarasok() const { return lezarasok_; }
  std::uint64_t resz_nevek() const { return resz_nevek_; }
  // True when some dependency yields name a (a right name outside its left
  // side).
  bool hozhato(std::uint32_t a) const { return hozhato_[a] != 0; }
  std::uint64_t emlek() const { return tar_.probak() + teljes_tar_.probak(); }
  // Nodes the tries at whole closures walked (a part of the closure
  // engine's nodes: the work of a shortcut).
  std::uint64_t teljes_bejart() const { return teljes_bejart_; }

 private:
  eredmeny egyszer(std::uint32_t r, const z_halmaz& z, const x_lezart& xl, munkasor& sor, lezarok& l,
                   fixpont& f, bool& ujra);
  bool emlekbol(std::uint32_t r, std::uint64_t lenyomat, lezarok& l, id_szelet& s);
  eredmeny bejar(std::uint32_t r, std::uint64_t lenyomat, const z_halmaz& z, munkasor& sor, lezarok& l,
                 fixpont& f);
  std::uint32_t teljes_lezaras(std::uint64_t lenyomat, std::size_t keret, lezarok& l);
  std::size_t z_ben(id_szelet ri, const z_halmaz& z);

  const reszsema_index& ix_;
  // Per name: some dependency yields it (on its right side, not on its
  // left). No other name joins Z by a closing, so a closing whose missing
  // names are all others is not begun.
  std::vector<std::uint8_t> hozhato_;
  const bool tarolas_;  // closings are remembered and looked up
  const std::size_t tarolasi_kuszob_;
  const std::size_t szunet_szorzo_;  // 0: walks never pause

  // The sub-schema being closed: its names, grouped by component of the
  // closure engine (a list through resz_kov_ from komp_elso_), and those that
  // joined Z from elsewhere while it was closed. Emptied when it is closed.
  bitkeszlet reszben_;
  std::vector<std::uint32_t> komp_elso_;  // first position in the sub-schema of the component, or kNincs
  std::vector<std::uint32_t> resz_kov_;   // next position of the same component
  std::size_t resz_hianyzik_ = 0;         // names of the sub-schema that may still join Z
  std::vector<std::uint32_t> etetni_;     // to be added to the running closure
  std::vector<std::uint32_t> etet_;       // being added
  std::vector<std::uint32_t> etetett_;    // all that joined Z from elsewhere: with T, the start set
  std::vector<std::uint32_t> kezdo_;      // T = Z ∩ Ri when the closing began, ascending
  std::vector<std::uint32_t> lezart_;     // Z ∩ Ri when it ended

  reszlezart_tar tar_;     // closings of sub-schemas remembered
  lezart_tar teljes_tar_;  // whole closures of start sets remembered
  std::vector<std::uint32_t> teljes_tagok_;
  std::vector<std::uint32_t> komp_lezart_;  // component: the entry of its whole closure, or kNincs

  bool futott_ = false;
  std::uint64_t teljes_bejart_ = 0;
  std::uint64_t lezarasok_ = 0;
  std::uint64_t resz_nevek_ = 0;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_RESZSEMA_LEZARO_H_
