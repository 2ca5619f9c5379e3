/*
 * Hashes the names of one operand and walks the other, so a resulting list follows the order of
 * the walked one; unio sorts instead. The hash keys are views into the operand's own bytes, so the
 * operand must stay alive and unchanged while they are in use.
 */
#include "model/set_ops.h"

#include <cstdio>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace megorzes {

namespace {

std::unordered_set<std::string_view> halmaza(const attr_lista& l) {
  std::unordered_set<std::string_view> h;
  h.reserve(l.size());
  for (std::string_view n : l) h.insert(n);
  return h;
}

}  // namespace

bool resze(const attr_lista& a, const attr_lista& b) {
  const auto hb = halmaza(b);
  for (std::string_view n : a) {
    // Not reached when a is empty, so the empty list is a subset of every list.
    if (hb.count(n) == 0) return false;
  }
  return true;
}

attr_lista metszet(const attr_lista& a, const attr_lista& b) {
  std::unordered_map<std::string_view, std::size_t> darab;
  darab.reserve(b.size());
  for (std::string_view n : b) ++darab[n];
  attr_lista eredmeny;
  for (std::string_view n : a) {
    const auto it = darab.find(n);
    if (it == darab.end()) continue;
    // With a = X, Y, X and b = X, X the count of X is 2, so each X of a is written twice: four X
    // and no Y.
    for (std::size_t k = 0; k < it->second; ++k) eredmeny.push_back(n);
  }
  return eredmeny;
}

attr_lista unio(const attr_lista& a, const attr_lista& b) {
  attr_lista eredmeny = a;
  for (std::string_view n : b) eredmeny.push_back(n);
  eredmeny.sort();
  // Drops only equal neighbours, so it relies on the sort just before it.
  eredmeny.unique();
  return eredmeny;
}

attr_lista kulonbseg(const attr_lista& a, const attr_lista& b) {
  const auto hb = halmaza(b);
  attr_lista eredmeny;
  for (std::string_view n : a) {
    if (hb.count(n) == 0) eredmeny.push_back(n);
  }
  return eredmeny;
}

void string_ki(const attr_lista& a) {
  for (std::string_view n : a) std::fwrite(n.data(), 1, n.size(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace megorzes
