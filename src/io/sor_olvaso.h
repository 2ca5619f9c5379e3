// Reads a file, or bytes already in memory, line by line through a large
// buffer. A line is the bytes up to the next line feed (not included); one
// carriage return that ends a line is dropped too, so CR LF files read like LF
// files. A last line without a line feed is a line. A read error ends the
// input and is kept in hiba().
#ifndef MEGORZES_IO_SOR_OLVASO_H_
#define MEGORZES_IO_SOR_OLVASO_H_

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace megorzes {

class sor_olvaso {
 public:
  explicit sor_olvaso(std::FILE* f, std::size_t puffer_meret = 1 << 16);
  // Reads the bytes themselves, which must outlive the reader; nothing is
  // copied but a last line that no line feed ends.
  explicit sor_olvaso(std::string_view bajtok);

  // The next line, valid until the next call; false at the end of the input
  // or at a read error.
  bool kovetkezo(std::string_view& sor);
  bool hiba() const { return hiba_; }

 private:
  bool tolt();

  std::FILE* f_;
  // Left uninitialised: only the bytes fread stores are ever read, so a small
  // file touches only the first pages.
  std::unique_ptr<char[]> puffer_;
  const char* adat_;  // the buffer, or the bytes given in memory
  std::size_t puffer_meret_;
  std::size_t fej_ = 0;
  std::size_t hossz_ = 0;
  bool vege_ = false;
  bool hiba_ = false;
  std::string hosszu_;  // a line that spans buffer refills
};

}  // namespace megorzes

#endif  // MEGORZES_IO_SOR_OLVASO_H_
