#pragma once
// Text helpers. Texts are UTF-8 inside the program; Windows-1251 exists only in report files.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace tavrix::core {

// Number of characters (code points) of a UTF-8 text; a stray byte counts as one.
std::size_t Utf8Length(std::string_view text) noexcept;

// The byte offset of the character number `count` (or the text's size when it has fewer).
std::size_t Utf8Offset(std::string_view text, std::size_t count) noexcept;

// Leading and trailing blanks and control characters removed.
std::string_view TrimBlanks(std::string_view text) noexcept;

// UTF-8 to Windows-1251. A character the code page cannot hold is never a '?': the result is
// refused with CannotEncode, naming the first such character and its place.
Result<std::string> EncodeWindows1251(std::string_view utf8);

// Windows-1251 to UTF-8 (every byte but 0x98 has a character; 0x98 becomes U+FFFD).
std::string DecodeWindows1251(std::string_view bytes);

}  // namespace tavrix::core
