// One dependency at a time on an input already read: its verdict, and what
// the report says of it (Z and Y \ Z with each sub-schema's witness for a
// lost one, the textbook rounds for a preserved one), so that a caller can
// ask for a dependency's details only when they are shown. Building costs
// the engine's index and a sorted copy of the sub-schemas, O(size of the
// input); a question costs the engine's answer or one fixpoint, plus one
// closure per sub-schema for the witnesses, or the derivation's own cost
// (levezetes.h) for the rounds.
#ifndef MEGORZES_REPORT_FUGG_ELEMZO_H_
#define MEGORZES_REPORT_FUGG_ELEMZO_H_

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "compact/bemenet.h"
#include "engine/megorzes_vizsgalo.h"
#include "report/elemzes.h"
#include "report/levezetes.h"

namespace megorzes {

class fugg_elemzo {
 public:
  explicit fugg_elemzo(const bemenet& b);
  ~fugg_elemzo();
  fugg_elemzo(const fugg_elemzo&) = delete;
  fugg_elemzo& operator=(const fugg_elemzo&) = delete;

  // Each sub-schema's distinct names, ascending.
  const std::vector<std::vector<std::uint32_t>>& reszek() const { return reszek_; }

  // True when the decomposition preserves dependency d.
  bool megorzi(std::size_t d) { return v_.megorzi(d); }

  // What the report says of dependency d, whose verdict is megorzott: for a
  // lost one Z, Y \ Z and (up to elemzes::kTanuReszek sub-schemas) the
  // witnesses; with lepesek the rounds, up to Y for a preserved one, until
  // Z stops growing for a lost one (then they end at Z).
  fugg_eredmeny reszletek(std::size_t d, bool megorzott, bool lepesek);

  // Z, the complete fixpoint of d's left side, ascending, whatever the
  // verdict (the report gives it for lost dependencies only).
  std::vector<std::uint32_t> lezart(std::size_t d) { return v_.fixpont(d); }

 private:
  class resz_lezaro;
  resz_lezaro& lezaro_kell();
  levezeto& levezeto_kell();

  const bemenet& b_;
  std::vector<std::vector<std::uint32_t>> reszek_;
  megorzes_vizsgalo v_;
  std::unique_ptr<resz_lezaro> rl_;  // built at the first closure inside a sub-schema
  std::unique_ptr<levezeto> lv_;     // built at the first derivation
};

}  // namespace megorzes

#endif  // MEGORZES_REPORT_FUGG_ELEMZO_H_
