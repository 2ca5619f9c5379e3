#include "ellenorzes/egybeirt_nevek.h"

namespace megorzes {

namespace {

bool nagybetu(char c) { return c >= 'A' && c <= 'Z'; }
bool kisbetu(char c) { return c >= 'a' && c <= 'z'; }

int bit(char c) { return nagybetu(c) ? c - 'A' : 26 + (c - 'a'); }

constexpr std::uint64_t kNagyok = (std::uint64_t{1} << 26) - 1;
constexpr std::uint64_t kKicsik = kNagyok << 26;

// The letters of a candidate: two or more ASCII letters of one case, either
// written together or each alone between blanks or semicolons. Returns the
// bit set of its letters, 0 when nev is not a candidate.
std::uint64_t jelolt(std::string_view nev, bool& nagy) {
  std::uint64_t betuk = 0;
  std::size_t db = 0;
  bool elvalasztott = false;
  bool elozo_betu = false;  // the character before was a letter
  bool ketto_egymas_utan = false;
  for (const char c : nev) {
    if (c == ' ' || c == ';') {
      if (!elozo_betu) return 0;  // two separators in a row, or one at the start
      elvalasztott = true;
      elozo_betu = false;
      continue;
    }
    if (!nagybetu(c) && !kisbetu(c)) return 0;
    if (db == 0) nagy = nagybetu(c);
    if (nagybetu(c) != nagy) return 0;
    ketto_egymas_utan = ketto_egymas_utan || elozo_betu;
    elozo_betu = true;
    betuk |= std::uint64_t{1} << bit(c);
    ++db;
  }
  if (db < 2 || !elozo_betu) return 0;
  if (elvalasztott && ketto_egymas_utan) return 0;  // "AB C": words, not letters
  return betuk;
}

}  // namespace

void egybeirt_nevek::felvesz(std::string_view nev) {
  if (nev.size() == 1 && (nagybetu(nev[0]) || kisbetu(nev[0]))) {
    egybetus_ |= std::uint64_t{1} << bit(nev[0]);
    return;
  }
  bool nagy = false;
  if (jelolt(nev, nagy) == 0) mas_ = true;
}

bool egybeirt_nevek::egybeirt(std::string_view nev, std::string* betuk) const {
  if (mas_ || egybetus_ == 0) return false;
  bool nagy = false;
  const std::uint64_t b = jelolt(nev, nagy);
  if (b == 0) return false;
  // A letter that is a name in both cases (neither told as the one meant)
  // does not say which of the two the split would write.
  const std::uint64_t ket_esetu = egybetus_ & (((egybetus_ & kNagyok) << 26) | ((egybetus_ & kKicsik) >> 26));
  const bool mind_nev = (b & ~egybetus_) == 0 && (b & ket_esetu) == 0;
  const bool olyan_esetu = (egybetus_ & (nagy ? kKicsik : kNagyok)) == 0;
  if (!mind_nev && !olyan_esetu) return false;
  if (betuk != nullptr) {
    for (const char c : nev) {
      if (c != ' ' && c != ';') betuk->push_back(c);
    }
  }
  return true;
}

}  // namespace megorzes
