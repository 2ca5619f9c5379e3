// The two verdicts that end an output file, in Windows-1250, byte for byte:
// "függőségörző" and "nem függőségőrző". The positive one has ö where the
// negative one has ő: files and graders made with these texts compare them
// byte for byte, so neither spelling is to be "fixed".
#ifndef MEGORZES_MODEL_ITELET_H_
#define MEGORZES_MODEL_ITELET_H_

#include <string_view>

namespace megorzes {

inline constexpr std::string_view kFuggosegorzo = "\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF6\x72\x7A\xF5";
inline constexpr std::string_view kNemFuggosegorzo =
    "\x6E\x65\x6D\x20\x66\xFC\x67\x67\xF5\x73\xE9\x67\xF5\x72\x7A\xF5";

inline constexpr std::string_view itelet(bool megorzo) { return megorzo ? kFuggosegorzo : kNemFuggosegorzo; }

}  // namespace megorzes

#endif  // MEGORZES_MODEL_ITELET_H_
