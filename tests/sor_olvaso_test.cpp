/*
 * Checks how sor_olvaso cuts a stream into lines and how it reports the end of input as opposed to
 * a failed read. sorai puts the bytes into a temporary file and collects the lines read back
 * through a buffer of the given size.
 */
#include "io/sor_olvaso.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace megorzes {
namespace {

std::vector<std::string> sorai(const std::string& tartalom, std::size_t puffer) {
  std::FILE* f = std::tmpfile();
  EXPECT_NE(f, nullptr);
  std::fwrite(tartalom.data(), 1, tartalom.size(), f);
  // Reading must start at the first byte, not where the write ended.
  std::rewind(f);
  sor_olvaso olvaso(f, puffer);
  std::vector<std::string> sorok;
  // Each view is copied into sorok, because the lines outlive the reader.
  std::string_view sor;
  while (olvaso.kovetkezo(sor)) sorok.emplace_back(sor);
  EXPECT_FALSE(olvaso.hiba());
  EXPECT_FALSE(olvaso.kovetkezo(sor)) << "the end of the input must stay the end";
  std::fclose(f);
  return sorok;
}

TEST(SorOlvaso, LinesWithEveryBufferSize) {
  struct Eset {
    std::string tartalom;
    std::vector<std::string> sorok;
  };
  const std::string hosszu(5000, 'x');
  // One CR goes, and only right before LF or the end: "A\r\r\n" leaves "A\r". A final LF opens no
  // further line.
  const Eset esetek[] = {
      {"", {}},
      {"A", {"A"}},
      {"A\n", {"A"}},
      {"A\nB", {"A", "B"}},
      {"\n", {""}},
      {"\n\n", {"", ""}},
      {"A\r\nB\r\n", {"A", "B"}},
      {"A\r", {"A"}},
      {"\r\n", {""}},
      {"\r", {""}},
      {"A\r\r\n", {"A\r"}},
      {"A\rB\n", {"A\rB"}},
      {" \n", {" "}},
      {std::string("A\0B\n\xFF", 5), {std::string("A\0B", 3), "\xFF"}},
      {hosszu + "\r\n" + hosszu, {hosszu, hosszu}},
  };
  for (const Eset& e : esetek) {
    // Tiny buffers force CR LF pairs and lines to straddle refills; the largest holds each input
    // whole.
    for (std::size_t puffer : {1u, 2u, 3u, 7u, 1u << 20}) {
      EXPECT_EQ(sorai(e.tartalom, puffer), e.sorok)
          << "buffer " << puffer << " input size " << e.tartalom.size();
    }
  }
}

#ifndef _WIN32
TEST(SorOlvaso, ReadErrorIsNotEndOfInput) {
  // Reading a directory fails on POSIX systems (EISDIR) after a successful open.
  std::FILE* f = std::fopen(".", "rb");
  if (f == nullptr) GTEST_SKIP() << "this platform does not open directories";
  sor_olvaso olvaso(f);
  std::string_view sor;
  // A false return alone is ambiguous; hiba() tells the failure from the end.
  EXPECT_FALSE(olvaso.kovetkezo(sor));
  EXPECT_TRUE(olvaso.hiba());
  std::fclose(f);
}
#endif

}  // namespace
}  // namespace megorzes
