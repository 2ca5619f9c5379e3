/*
 * Gathers short writes in puffer_ and passes them to the stream in blocks, or appends straight to
 * a string. The first short write sets hiba_ for good. Later output is then dropped, and lezar()
 * discards the file.
 */
#include "io/kimenet.h"

#include <cstdio>
#include <utility>

namespace megorzes {

kimenet::kimenet(kimeneti_fajl f, std::size_t puffer_meret) : f_(std::move(f)), meret_(puffer_meret) {
  puffer_.reserve(meret_);
}

kimenet::kimenet(std::string& cel) : f_(static_cast<std::FILE*>(nullptr)), cel_(&cel), meret_(0) {}

void kimenet::urit() {
  if (!puffer_.empty() && !hiba_ &&
      std::fwrite(puffer_.data(), 1, puffer_.size(), f_.folyam()) != puffer_.size()) {
    hiba_ = true;
  }
  puffer_.clear();
}

void kimenet::ir(std::string_view s) {
  if (cel_ != nullptr) {
    cel_->append(s.data(), s.size());
    return;
  }
  if (puffer_.size() + s.size() > meret_) {
    // Earlier bytes must leave first, or a long write would overtake them.
    urit();
    if (s.size() > meret_) {
      if (!hiba_ && std::fwrite(s.data(), 1, s.size(), f_.folyam()) != s.size()) hiba_ = true;
      return;
    }
  }
  puffer_.append(s.data(), s.size());
}

bool kimenet::lezar() {
  if (cel_ != nullptr) return !hiba_;
  urit();
  if (hiba_) {
    f_.elvet();
    return false;
  }
  return f_.lezar();
}

}  // namespace megorzes
