// A buffered writer into an open output file (or onto the end of a string)
// that remembers whether any write failed; lezar() flushes and closes and
// says whether all went well.
#ifndef MEGORZES_IO_KIMENET_H_
#define MEGORZES_IO_KIMENET_H_

#include <string>
#include <string_view>

#include "io/platform.h"

namespace megorzes {

class kimenet {
 public:
  explicit kimenet(platform::fajl f, std::size_t puffer_meret = 1 << 16);
  // Appends everything written to cel, which must outlive the writer.
  explicit kimenet(std::string& cel);

  void ir(std::string_view s);
  // Flushes and closes the file; true when every write, the flush and the
  // close succeeded.
  bool lezar();

 private:
  void urit();

  platform::fajl f_;
  std::string* cel_ = nullptr;
  std::string puffer_;
  std::size_t meret_;
  bool hiba_ = false;
};

}  // namespace megorzes

#endif  // MEGORZES_IO_KIMENET_H_
