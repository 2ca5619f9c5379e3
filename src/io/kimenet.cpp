#include "io/kimenet.h"

#include <cstdio>
#include <utility>

namespace megorzes {

kimenet::kimenet(platform::fajl f, std::size_t puffer_meret) : f_(std::move(f)), meret_(puffer_meret) {
  puffer_.reserve(meret_);
}

kimenet::kimenet(std::string& cel) : cel_(&cel), meret_(0) {}

void kimenet::urit() {
  if (!puffer_.empty() && !hiba_ &&
      std::fwrite(puffer_.data(), 1, puffer_.size(), f_.get()) != puffer_.size()) {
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
    urit();
    if (s.size() > meret_) {
      if (!hiba_ && std::fwrite(s.data(), 1, s.size(), f_.get()) != s.size()) hiba_ = true;
      return;
    }
  }
  puffer_.append(s.data(), s.size());
}

bool kimenet::lezar() {
  if (cel_ != nullptr) return !hiba_;
  urit();
  if (std::fflush(f_.get()) != 0) hiba_ = true;
  if (std::fclose(f_.release()) != 0) hiba_ = true;
  return !hiba_;
}

}  // namespace megorzes
