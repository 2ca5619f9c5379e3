// A buffered writer into an output file (or onto the end of a string) that
// remembers whether any write failed; lezar() flushes and closes and says
// whether all went well. After a failed write the file is discarded, never
// made the target's content (see kimeneti_fajl). Costs one copy of the bytes
// into a buffer of puffer_meret bytes; longer writes go straight through.
#ifndef MEGORZES_IO_KIMENET_H_
#define MEGORZES_IO_KIMENET_H_

#include <string>
#include <string_view>

#include "io/kimeneti_fajl.h"

namespace megorzes {

class kimenet {
 public:
  explicit kimenet(kimeneti_fajl f, std::size_t puffer_meret = 1 << 16);
  // Appends everything written to cel, which must outlive the writer.
  explicit kimenet(std::string& cel);

  void ir(std::string_view s);
  // Flushes and closes the file; true when every write, the flush, the close
  // and the replacing of the target succeeded.
  bool lezar();

 private:
  void urit();

  kimeneti_fajl f_;
  std::string* cel_ = nullptr;
  std::string puffer_;
  std::size_t meret_;
  bool hiba_ = false;
};

}  // namespace megorzes

#endif  // MEGORZES_IO_KIMENET_H_
