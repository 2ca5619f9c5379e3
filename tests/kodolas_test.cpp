// UTF-8 validation by cases, and the Windows-1250 table against the C
// library's own converter (iconv), byte by byte.
#include "io/kodolas.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#if defined(__GLIBC__)
#include <iconv.h>
#endif

namespace megorzes {
namespace {

TEST(Kodolas, Utf8Validation) {
  struct eset {
    std::string s;
    bool jo;
  };
  const eset esetek[] = {
      {"", true},
      {"ABC", true},
      {std::string("\0", 1), true},
      {"\xC5\x91\xC5\xB1", true},       // ő ű
      {"\xE2\x82\xAC", true},           // €
      {"\xF0\x9F\x98\x80", true},       // U+1F600
      {"\xF4\x8F\xBF\xBF", true},       // U+10FFFF
      {"\xED\x9F\xBF", true},           // U+D7FF
      {"\xF5", false},                  // ő in Windows-1250
      {"\x80", false},                  // a lone continuation byte
      {"\xC5", false},                  // cut short
      {"\xE2\x82", false},              // cut short
      {"\xC0\xAF", false},              // overlong
      {"\xC1\xBF", false},              // overlong
      {"\xE0\x9F\xBF", false},          // overlong
      {"\xF0\x8F\xBF\xBF", false},      // overlong
      {"\xED\xA0\x80", false},          // a surrogate
      {"\xF4\x90\x80\x80", false},      // above U+10FFFF
      {"\xF8\x88\x80\x80\x80", false},  // five bytes
      {"\xC5\x41", false},              // continuation missing
      {"A\xE2\x82\xAC\xC5", false},     // valid, then cut short
  };
  for (const eset& e : esetek) EXPECT_EQ(ervenyes_utf8(e.s), e.jo) << e.s;
}

TEST(Kodolas, HungarianLettersFromWindows1250) {
  EXPECT_EQ(cp1250_utf8("\xF5\xFB\xD5\xDB\xE1\xE9\xED\xF3\xF6\xFA\xFC"), "őűŐŰáéíóöúü");
  EXPECT_EQ(cp1250_utf8("plain ASCII"), "plain ASCII");
  EXPECT_EQ(cp1250_utf8(std::string("\0", 1)), std::string("\0", 1));
}

TEST(Kodolas, EveryByteConvertsToValidUtf8AndDistinctBytesStayDistinct) {
  std::set<std::string> lattuk;
  for (int c = 0; c < 256; ++c) {
    const std::string u = cp1250_utf8(std::string(1, static_cast<char>(c)));
    EXPECT_TRUE(ervenyes_utf8(u)) << c;
    EXPECT_TRUE(lattuk.insert(u).second) << c;
  }
}

#if defined(__GLIBC__)
TEST(Kodolas, Windows1250TableAgreesWithIconv) {
  iconv_t cd = iconv_open("UTF-8", "CP1250");
  // iconv_open's failure value is (iconv_t)-1.
  const iconv_t nincs = reinterpret_cast<iconv_t>(-1);  // NOLINT(performance-no-int-to-ptr)
  if (cd == nincs) GTEST_SKIP() << "this C library has no CP1250 converter";
  int osszevetve = 0;
  for (int c = 0x80; c < 0x100; ++c) {
    char be = static_cast<char>(c);
    char ki[8];
    char* bep = &be;
    char* kip = ki;
    std::size_t bel = 1;
    std::size_t kil = sizeof ki;
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    if (iconv(cd, &bep, &bel, &kip, &kil) == static_cast<std::size_t>(-1)) continue;  // unassigned in iconv
    EXPECT_EQ(cp1250_utf8(std::string(1, be)), std::string(ki, kip)) << std::hex << c;
    ++osszevetve;
  }
  iconv_close(cd);
  EXPECT_GE(osszevetve, 123);
}
#endif

}  // namespace
}  // namespace megorzes
