// The sections the author of an input meant, found from the kind of each
// line (sor_tipus), beside the sections the program reads (sub-schemas up to
// the first empty line, dependencies up to the next). Lines run in blocks
// between empty lines. The dependencies meant:
// - begin inside the sub-schemas when the first line there that holds an
//   arrow has sub-schema lines before it and only dependencies after it
//   (the empty line between the sections is missing);
// - go on over later blocks of dependencies, whose empty lines in between
//   would end them (text the program never reads);
// - start one block late when the input begins with empty lines before a
//   block without arrows and a block of dependencies.
// Fed line by line (sor), then closed (vege); it needs no more lines once
// kesz() is true. Cost: O(1) time per line, O(1) memory.
#ifndef MEGORZES_ELLENORZES_SZERKEZET_H_
#define MEGORZES_ELLENORZES_SZERKEZET_H_

#include <cstddef>

#include "ellenorzes/sorelemzes.h"

namespace megorzes {

class szerkezet {
 public:
  // Line k (1-based, consecutive from 1) is of type t.
  void sor(std::size_t k, sor_tipus t);
  void vege();
  bool kesz() const { return kesz_; }

  // What becomes of line k, once closed.
  enum class szerep {
    semmi,              // nothing to check: kept empty lines, lines never read
    dekomp,             // a sub-schema
    dekomp_nyillal,     // a sub-schema line with an arrow, not moved
    fugg,               // a dependency
    fugg_ures_sor_ele,  // the first dependency, which the missing empty line goes before
    torlendo_kezdo,     // a leading empty line to delete
    torlendo_koztes,    // an empty line between the moved dependencies and the next block
    torlendo_ures,      // an empty line that would end the dependencies
    olvasatlan,         // the first line of text that stays unread
  };
  szerep szerepe(std::size_t k, sor_tipus t) const;

  bool ures_bemenet() const { return blokkok_ == 0; }
  // No dependency is meant (and the input is not empty).
  bool nincs_fugg() const { return blokkok_ > 0 && fugg_eleje_ == 0; }
  // The line the missing dependencies are reported at.
  std::size_t fugg_helye() const;
  // The input begins with empty lines and no sub-schema is read, with no
  // block of sub-schemas below that could be meant as one.
  bool ures_dekomp() const { return blokkok_ > 0 && b0_.elotte_ures > 0 && torlendo_kezdo_ == 0; }
  // The first line of the dependencies meant, when they are moved (else 0).
  std::size_t athelyezes() const { return athelyezes_; }
  // The last line whose role is not semmi: no line after it needs a look.
  std::size_t utolso_fontos() const;

 private:
  struct blokk {
    std::size_t eleje = 0;
    std::size_t vege = 0;
    std::size_t elotte_ures = 0;    // empty lines before it
    std::size_t elso_nyilas = 0;    // first line with an arrow
    std::size_t utolso_mas = 0;     // last line that is neither junk nor one with an arrow
    std::size_t elso_tartalom = 0;  // first line that is not junk
    bool fuggosegek() const { return elso_tartalom != 0 && utolso_mas == 0; }
  };
  void blokk_vege();
  void dont();
  void tovabbi(const blokk& b);

  std::size_t blokkok_ = 0;  // blocks closed
  blokk b0_, b1_, most_;
  bool blokkban_ = false;
  std::size_t uresek_ = 0;  // empty lines since the last block
  bool dontott_ = false;
  bool kesz_ = false;
  bool csatol_ = false;  // later blocks of dependencies still join

  std::size_t torlendo_kezdo_ = 0;  // lines 1..this are deleted
  std::size_t dekomp_eleje_ = 0;
  std::size_t dekomp_vege_ = 0;  // inclusive; 0 when none
  bool dekomp_nyilak_ = false;
  std::size_t athelyezes_ = 0;
  std::size_t koztes_vege_ = 0;  // empty lines before this line (after the move) are torlendo_koztes
  std::size_t elvalaszto_ = 0;   // the empty line kept before the dependencies
  std::size_t fugg_eleje_ = 0;
  std::size_t fugg_vege_ = 0;  // inclusive
  std::size_t olvasatlan_ = 0;
  std::size_t ures_a_dekomp_utan_ = 0;  // the empty line after the sub-schemas, if any
};

}  // namespace megorzes

#endif  // MEGORZES_ELLENORZES_SZERKEZET_H_
