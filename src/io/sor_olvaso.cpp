/*
 * Splits a stream or a byte string into lines without their LF or CR LF. A line lying whole in the
 * buffer is returned as a view into it; one that crosses a refill is joined in hosszu_. Either
 * storage may be reused by the next call, so a caller must copy what it keeps.
 */
#include "io/sor_olvaso.h"

#include <cstring>

namespace megorzes {

namespace {

std::string_view cr_nelkul(std::string_view sor) {
  if (!sor.empty() && sor.back() == '\r') sor.remove_suffix(1);
  return sor;
}

}  // namespace

sor_olvaso::sor_olvaso(std::FILE* f, std::size_t puffer_meret)
    : f_(f), puffer_(new char[puffer_meret]), adat_(puffer_.get()), puffer_meret_(puffer_meret) {}

sor_olvaso::sor_olvaso(std::string_view bajtok)
    : f_(nullptr), adat_(bajtok.data()), puffer_meret_(0), hossz_(bajtok.size()), vege_(true) {}

bool sor_olvaso::tolt() {
  if (vege_ || hiba_) return false;
  const std::size_t n = std::fread(puffer_.get(), 1, puffer_meret_, f_);
  if (std::ferror(f_)) {
    hiba_ = true;
    return false;
  }
  if (n == 0) {
    vege_ = true;
    return false;
  }
  fej_ = 0;
  hossz_ = n;
  return true;
}

bool sor_olvaso::kovetkezo(std::string_view& sor) {
  hosszu_.clear();
  bool darabolt = false;
  for (;;) {
    if (fej_ == hossz_ && !tolt()) {
      // A last line without LF still counts, but a read error drops the part gathered so far.
      if (hiba_ || !darabolt) return false;
      sor = cr_nelkul(hosszu_);
      return true;
    }
    const char* eleje = adat_ + fej_;
    const std::size_t maradek = hossz_ - fej_;
    const void* lf = std::memchr(eleje, '\n', maradek);
    if (lf == nullptr) {
      hosszu_.append(eleje, maradek);
      darabolt = true;
      fej_ = hossz_;
      continue;
    }
    const auto hossz = static_cast<std::size_t>(static_cast<const char*>(lf) - eleje);
    fej_ += hossz + 1;
    if (darabolt) {
      hosszu_.append(eleje, hossz);
      // The CR is cut after joining, since CR and LF may fall in different refills.
      sor = cr_nelkul(hosszu_);
    } else {
      sor = cr_nelkul(std::string_view(eleje, hossz));
    }
    return true;
  }
}

}  // namespace megorzes
