// The lossless-join test: the chase of the standard tableau (one row per
// sub-schema, one column per name of the input, distinguished symbols where
// the row's sub-schema holds the name), equating symbols by the dependencies
// until nothing changes. Driven by the symbols just merged: only the rows
// whose cells changed are compared again, and only under the dependencies
// whose left side names the changed column. On request it records its steps
// (which dependency made which two rows equal in which columns, in order):
// O(1) more per merge, the steps themselves at most one per merge.
// Cost: rows x columns cells (a dense array up to 8 Mi cells, else a hash
// table of the cells written), and per merge of two symbols a comparison of
// the changed rows under the dependencies of the changed column. The chase
// is superlinear by nature: a row is compared again each time one of its
// cells changes, up to rows x columns changes; the chain of two-name
// sub-schemas with A1->A2->...->Ak (lanc) makes row i distinguished from
// column i on, about k^2/2 cells.
#ifndef MEGORZES_ENGINE_TABLA_KOVETES_H_
#define MEGORZES_ENGINE_TABLA_KOVETES_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "compact/bemenet.h"

namespace megorzes {

class tabla_kovetes {
 public:
  static constexpr std::uint32_t kNincs = 0xFFFFFFFFu;

  // The standard tableau of b: row i for sub-schema i, column a for name id a.
  explicit tabla_kovetes(const bemenet& b);
  tabla_kovetes(const tabla_kovetes&) = delete;
  tabla_kovetes& operator=(const tabla_kovetes&) = delete;

  // One step of the chase: rows sor1 < sor2 agree on the left side of
  // dependency fugg (0-based, input order), so their symbols in the columns
  // listed (name ids, in the order made equal; only columns where they
  // differed) become one symbol, and so does every cell that held either.
  struct lepes {
    std::uint32_t fugg;
    std::uint32_t sor1;
    std::uint32_t sor2;
    std::vector<std::uint32_t> oszlopok;
  };
  // Records the steps of the next kovet().
  void lepeseket_rogzit() { rogzit_ = true; }
  const std::vector<lepes>& lepesek() const { return lepesek_; }

  // Chases; true when some row becomes fully distinguished (the join of the
  // projections gives back every relation that satisfies the dependencies).
  // With teljes false the chase stops at the first such row or when no row
  // can become one; with teljes true it runs until nothing changes.
  bool kovet(bool teljes);

  // The first row that became fully distinguished, or kNincs.
  std::uint32_t teljes_sor() const { return teljes_sor_; }

  // A cell after the chase: distinguished, or the symbol of its class (the
  // same number for cells made equal; kNincs for a symbol still alone).
  struct cella_ertek {
    bool megkulonboztetett;
    std::uint32_t osztaly;
  };
  cella_ertek cella(std::uint32_t sor, std::uint32_t oszlop) const;

  std::size_t sorok() const { return sorok_; }
  std::size_t oszlopok() const { return oszlopok_; }
  // Cells made equal by the chase (for the benchmark and the tests).
  std::size_t egyesitesek() const { return egyesitesek_; }

 private:
  // A table of 32-bit values by (row, column), 0 where nothing was stored:
  // an array when rows x columns is small enough, a hash table otherwise.
  class tabla32 {
   public:
    void meretez(std::size_t sorok, std::size_t oszlopok);
    std::uint32_t olvas(std::uint32_t sor, std::uint32_t oszlop) const;
    std::uint32_t& hely(std::uint32_t sor, std::uint32_t oszlop);

   private:
    struct felszabadito {
      void operator()(std::uint32_t* p) const;
    };
    std::size_t oszlopok_ = 0;
    std::unique_ptr<std::uint32_t, felszabadito> suru_;  // zero pages until written
    std::unordered_map<std::uint64_t, std::uint32_t> ritka_;
  };

  std::uint32_t gyoker(std::uint32_t o) const;
  std::uint32_t cellat_ad(std::uint32_t sor, std::uint32_t oszlop);
  std::uint32_t osztaly(std::uint32_t sor, std::uint32_t oszlop) const {
    return gyoker(cellak_.olvas(sor, oszlop) - 1);
  }
  // Makes the symbols of rows r and s in the column one; false when they
  // were one already.
  bool egyesit(std::uint32_t oszlop, std::uint32_t r, std::uint32_t s);
  void sort_kulcsol(std::uint32_t f, std::uint32_t sor);
  void esemeny(std::uint32_t sor, std::uint32_t oszlop);
  void megkulonboztet(std::uint32_t sor);

  std::size_t sorok_;
  std::size_t oszlopok_;
  id_listak bal_;         // distinct left names of each dependency
  id_listak jobb_;        // distinct right names of each dependency
  id_listak bal_index_;   // name a: the dependencies whose left side names it
  id_listak jobb_index_;  // name a: the dependencies whose right side names it
  // Right-side columns of each dependency that still hold more than one
  // symbol; at 0 the dependency can equate nothing more.
  std::vector<std::uint32_t> nyitott_jobb_;

  // Cell classes (one per symbol that is not alone): union-find with the
  // member rows of every root, and whether the class is distinguished.
  mutable std::vector<std::uint32_t> szulo_;  // halved on every find
  std::vector<std::uint8_t> megk_;
  std::vector<std::vector<std::uint32_t>> tagok_;
  // (row, column) -> class + 1 of a cell whose symbol is not alone.
  tabla32 cellak_;
  // (row, dependency) -> left names of the dependency whose cell in the row
  // is not alone; at the left side's size the row takes part.
  tabla32 szamlalo_;
  // 64-bit hash -> row, open addressing with linear probing: one probe
  // touches one cache line, and nothing is allocated per key.
  class hash_sor {
   public:
    // The row stored under h, after storing sor there if h was absent.
    std::uint32_t berak(std::uint64_t h, std::uint32_t sor);

   private:
    void novel();
    struct hely {
      std::uint64_t kulcs;
      std::uint32_t sor;  // kNincs in an empty slot
    };
    std::vector<hely> helyek_;
    std::size_t db_ = 0;
  };

  // Hash of (dependency, class of each left cell) -> a row with that left
  // side; the rare keys whose hash another key has go to utkozes_ whole.
  hash_sor csoportok_;
  std::map<std::vector<std::uint32_t>, std::uint32_t> utkozes_;
  std::vector<std::uint32_t> megk_db_;  // distinguished cells per row
  std::vector<std::uint64_t> sor_;      // changed cells to look at (row << 32 | column)
  std::vector<std::uint32_t> kulcs_;    // scratch key
  std::uint32_t teljes_sor_ = kNincs;
  bool lehetetlen_ = false;  // a column no sub-schema holds
  bool kovetve_ = false;
  std::size_t egyesitesek_ = 0;
  bool rogzit_ = false;
  std::vector<lepes> lepesek_;
};

}  // namespace megorzes

#endif  // MEGORZES_ENGINE_TABLA_KOVETES_H_
