#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// UTF-8 text as code points. Malformed input never fails: a stray or truncated sequence, an
// overlong form, a surrogate or a value above U+10FFFF each read as one U+FFFD, so indices
// computed on decoded text always agree with CodePointCount.
std::u32string DecodeUtf8(std::string_view utf8);
std::string EncodeUtf8(std::u32string_view codePoints);
// Appends one code point; a value that is not a Unicode scalar value is written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
size_t CodePointCount(std::string_view utf8);

}  // namespace engine
