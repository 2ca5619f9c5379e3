/*
 * Groups lines into blocks as sor receives their types, then decides once, from at most the first
 * two blocks, which lines are sub-schemas, dependencies, deletable empty lines or unread text.
 * That decision, dont, runs when the second block closes, or from vege when fewer came. Blocks it
 * does not place itself go through tovabbi, which extends the dependencies or marks the first
 * unread line. The results are line ranges in which 0 stands for none, and szerepe reads them
 * after vege.
 */
#include "ellenorzes/szerkezet.h"

#include <algorithm>

namespace megorzes {

void szerkezet::sor(std::size_t k, sor_tipus t) {
  if (kesz_) return;
  if (t == sor_tipus::ures) {
    if (blokkban_) blokk_vege();
    ++uresek_;
    return;
  }
  if (!blokkban_) {
    most_ = blokk();
    most_.eleje = k;
    most_.elotte_ures = uresek_;
    uresek_ = 0;
    blokkban_ = true;
  }
  most_.vege = k;
  if (t == sor_tipus::nyilas && most_.elso_nyilas == 0) most_.elso_nyilas = k;
  if (t != sor_tipus::szemet && most_.elso_tartalom == 0) most_.elso_tartalom = k;
  if (t == sor_tipus::mas || t == sor_tipus::tobb_sor) most_.utolso_mas = k;
}

void szerkezet::vege() {
  if (kesz_) return;
  if (blokkban_) blokk_vege();
  if (!dontott_) dont();
  kesz_ = true;
}

void szerkezet::blokk_vege() {
  blokkban_ = false;
  ++blokkok_;
  if (blokkok_ == 1) {
    b0_ = most_;
  } else if (blokkok_ == 2) {
    b1_ = most_;
    dont();
  } else {
    tovabbi(most_);
  }
}

void szerkezet::tovabbi(const blokk& b) {
  // Reached when dont hands over two blocks in a row and the first already held unread text; that
  // earlier line is kept.
  if (olvasatlan_ != 0) {
    kesz_ = true;
    return;
  }
  if (csatol_ && b.fuggosegek()) {
    fugg_vege_ = b.vege;
    return;
  }
  // A block of junk alone also ends the joining, but the search for the first unread line goes on
  // in later blocks.
  csatol_ = false;
  if (b.elso_tartalom != 0) {
    olvasatlan_ = b.elso_tartalom;
    kesz_ = true;
  }
}

void szerkezet::dont() {
  dontott_ = true;
  if (blokkok_ == 0) return;
  const bool van_b1 = blokkok_ >= 2;
  const blokk& b0 = b0_;
  const blokk& b1 = b1_;
  if (b0.elotte_ures == 0 || (b0.elso_tartalom != 0 && b0.elso_nyilas == 0 && van_b1 && b1.fuggosegek())) {
    // The first block holds the sub-schemas (after the leading empty lines
    // go, if there are any).
    torlendo_kezdo_ = b0.elotte_ures;
    dekomp_eleje_ = b0.eleje;
    dekomp_vege_ = b0.vege;
    if (van_b1 || uresek_ > 0) ures_a_dekomp_utan_ = b0.vege + 1;
    if (b0.elso_nyilas != 0) {
      const std::size_t a = b0.elso_nyilas;
      // For the lines "A,B", "B,C", "A->B", a is 3, eleje 1 and utolso_mas 2, so the sub-schemas
      // become 1 to 2 and the dependencies start at 3.
      bool athelyez = a > b0.eleje && b0.utolso_mas < a;
      // The block the program reads as dependencies must then join them.
      if (athelyez && van_b1 && b1.elotte_ures == 1 && !b1.fuggosegek()) athelyez = false;
      if (athelyez) {
        athelyezes_ = a;
        dekomp_vege_ = a - 1;
        fugg_eleje_ = a;
        fugg_vege_ = b0.vege;
        csatol_ = true;
        ures_a_dekomp_utan_ = 0;
        if (van_b1) {
          koztes_vege_ = b1.eleje;
          tovabbi(b1);
        }
        return;
      }
      dekomp_nyilak_ = true;
    }
    if (!van_b1) return;
    elvalaszto_ = b0.vege + 1;
    if (b1.fuggosegek()) {
      fugg_eleje_ = elvalaszto_ + 1;
      fugg_vege_ = b1.vege;
      csatol_ = true;
    } else if (b1.elotte_ures == 1) {
      fugg_eleje_ = b1.eleje;
      fugg_vege_ = b1.vege;
    } else {
      elvalaszto_ = 0;
      tovabbi(b1);
    }
    return;
  }
  if (b0.elotte_ures == 1) {
    // No sub-schema: the first block is read as the dependencies.
    elvalaszto_ = 1;
    fugg_eleje_ = b0.eleje;
    fugg_vege_ = b0.vege;
    csatol_ = b0.fuggosegek();
    if (van_b1) tovabbi(b1);
    return;
  }
  // Two empty lines first: nothing is read.
  tovabbi(b0);
  if (van_b1) tovabbi(b1);
}

szerkezet::szerep szerkezet::szerepe(std::size_t k, sor_tipus t) const {
  if (k <= torlendo_kezdo_) return szerep::torlendo_kezdo;
  if (dekomp_vege_ != 0 && k >= dekomp_eleje_ && k <= dekomp_vege_) {
    return dekomp_nyilak_ && t == sor_tipus::nyilas ? szerep::dekomp_nyillal : szerep::dekomp;
  }
  if (fugg_eleje_ != 0 && k >= fugg_eleje_ && k <= fugg_vege_) {
    if (t == sor_tipus::ures)
      return athelyezes_ != 0 && k < koztes_vege_ ? szerep::torlendo_koztes : szerep::torlendo_ures;
    return k == athelyezes_ ? szerep::fugg_ures_sor_ele : szerep::fugg;
  }
  // Lines count from 1, so an olvasatlan_ of 0 matches none.
  return k == olvasatlan_ ? szerep::olvasatlan : szerep::semmi;
}

std::size_t szerkezet::fugg_helye() const {
  if (ures_a_dekomp_utan_ != 0) return ures_a_dekomp_utan_;
  if (dekomp_vege_ != 0) return dekomp_vege_;
  return 1;
}

std::size_t szerkezet::utolso_fontos() const {
  return std::max({torlendo_kezdo_, dekomp_vege_, fugg_vege_, olvasatlan_});
}

}  // namespace megorzes
