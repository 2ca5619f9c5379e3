// What the report says about an input, computed once for both forms (text
// and JSON): sizes, the names in no sub-schema, every dependency's verdict
// with, for a lost one, the closure Z of its left side and the missing names,
// and the chase of the lossless-join test with its final tableau when it is
// small (and then, with the steps asked for, the chase's steps). The
// derivations of preserved dependencies are made one at a time as the report
// is written (levezetes.h) or as a page asks (fugg_elemzo.h).
#ifndef MEGORZES_REPORT_ELEMZES_H_
#define MEGORZES_REPORT_ELEMZES_H_

#include <cstddef>
#include <cstdint>
#include <vector>

#include "compact/bemenet.h"
#include "engine/tabla_kovetes.h"
#include "report/levezetes.h"

namespace megorzes {

// A sub-schema's part in the proof that Z is closed: Z ∩ Ri and
// (Z ∩ Ri)+ ∩ Ri, which lies inside Z.
struct zart_tanu {
  std::vector<std::uint32_t> metszet;
  std::vector<std::uint32_t> lezart;
};

struct fugg_eredmeny {
  bool megorzott = false;
  // For a lost dependency: Z, the complete fixpoint of the left side, and
  // Y \ Z; and, when there are at most kTanuReszek sub-schemas, every
  // sub-schema's witness that it adds nothing to Z.
  std::vector<std::uint32_t> z;
  std::vector<std::uint32_t> hianyzo;
  std::vector<zart_tanu> tanuk;
  // When asked of fugg_elemzo: the rounds, up to Y for a preserved
  // dependency, until Z stops growing for a lost one.
  std::vector<lepes> lepesek;
};

// A cell of the final tableau: distinguished, or the first row (0-based)
// whose cell in the same column holds the same symbol.
struct tabla_cella {
  bool megkulonboztetett;
  std::uint32_t sor;
};

struct elemzes {
  static constexpr std::size_t kTanuReszek = 12;
  static constexpr std::size_t kTablaSorok = 12;
  static constexpr std::size_t kTablaOszlopok = 16;
  static constexpr std::uint32_t kNincs = 0xFFFFFFFFu;

  std::vector<std::uint32_t> kivul;  // names in no sub-schema, ascending
  bool megorzo = true;
  std::vector<fugg_eredmeny> fuggosegek;  // in input order
  bool veszteseg_mentes = false;
  std::uint32_t teljes_sor = kNincs;  // the row that became fully distinguished
  // The final tableau (rows by sub-schema, columns by name id), only when it
  // has at most kTablaSorok rows and kTablaOszlopok columns.
  std::vector<std::vector<tabla_cella>> tabla;
  // With the derivations asked for, and the tableau shown (kovetes_rogzitve):
  // the steps of the chase in order. Replayed on the standard tableau they
  // give tabla.
  bool kovetes_rogzitve = false;
  std::vector<tabla_kovetes::lepes> kovetes_lepesek;
};

// The whole analysis of b; with lepesek the steps of the chase too (when the
// tableau is shown). Without reszletek each dependency gets its verdict only
// (no Z or witnesses: fugg_elemzo gives them one dependency at a time), which
// costs the verdict of every dependency and the lossless-join test. No
// derivation is made here: a preserved dependency's lepesek stay empty.
elemzes elemez(const bemenet& b, bool lepesek, bool reszletek = true);

// The two rows of the counterexample to lost dependency d (whose closure is
// z): one value per name id, 0 in both rows on Z, 0 and 1 elsewhere.
std::vector<std::vector<int>> ellenpelda(const bemenet& b, const std::vector<std::uint32_t>& z);

}  // namespace megorzes

#endif  // MEGORZES_REPORT_ELEMZES_H_
