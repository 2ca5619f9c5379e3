/*
 * Owns the way an output ends: lezar() completes it, while destruction or being assigned over
 * discards it. folyam_ marks an output still open; cel_.f is set just for a named file, which
 * tells it from a caller's stream.
 */
#include "io/kimeneti_fajl.h"

#include <utility>

namespace megorzes {

namespace {

// A file size limit is a failed write like a full disk.
platform::irasi_cel megnyit(const char* utvonal) {
  platform::meretkorlat_hibakent();
  return platform::megnyit_cserere(utvonal);
}

}  // namespace

kimeneti_fajl::kimeneti_fajl(const char* utvonal) : cel_(megnyit(utvonal)), folyam_(cel_.f.get()) {}

kimeneti_fajl::kimeneti_fajl(std::FILE* folyam) : folyam_(folyam) {
  if (folyam_ != nullptr) platform::meretkorlat_hibakent();
}

kimeneti_fajl::kimeneti_fajl(kimeneti_fajl&& masik) noexcept
    : cel_(std::move(masik.cel_)), folyam_(std::exchange(masik.folyam_, nullptr)) {}

kimeneti_fajl& kimeneti_fajl::operator=(kimeneti_fajl&& masik) noexcept {
  if (this != &masik) {
    elvet();
    cel_ = std::move(masik.cel_);
    folyam_ = std::exchange(masik.folyam_, nullptr);
  }
  return *this;
}

kimeneti_fajl::~kimeneti_fajl() { elvet(); }

void kimeneti_fajl::elvet() {
  folyam_ = nullptr;
  if (cel_.f) platform::elvet(cel_);
}

bool kimeneti_fajl::lezar() {
  if (folyam_ == nullptr) return false;
  // Cleared first, so a second lezar() returns false instead of closing twice.
  std::FILE* f = std::exchange(folyam_, nullptr);
  if (cel_.f) return platform::cserel(cel_);
  return std::fflush(f) == 0;
}

}  // namespace megorzes
