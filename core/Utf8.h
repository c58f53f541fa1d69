#pragma once
// Reading and writing UTF-8 one character at a time.

#include <cstddef>
#include <string>
#include <string_view>

namespace tavrix::core {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// The character at the start of `text` (not empty) and its length in bytes. A byte that begins
// no well-formed sequence (a stray continuation byte, a sequence cut short, an overlong form, a
// surrogate, anything beyond U+10FFFF) reads as U+FFFD, one byte long.
char32_t DecodeUtf8(std::string_view text, std::size_t& length) noexcept;

// Appends the UTF-8 bytes of a character up to U+10FFFF.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace tavrix::core
