#pragma once
// The two ways the program reads an integer out of a text. They differ on purpose: fields of a
// civil number are read leniently, as a C text-to-integer conversion reads them, while the
// generator's fields must hold a whole number and nothing else.

#include <optional>
#include <string_view>

namespace tavrix::core {

// Leading blanks (spaces and tabs) skipped, then the digits up to the first non-digit; no sign.
// Nothing read gives 0, and a value beyond the range of int gives INT_MAX.
int ReadNumber(std::string_view field) noexcept;

// The whole text as one integer: blanks (spaces) around it and one sign allowed, nothing else.
// Nothing when the text is anything else or its value does not fit in an int (so -2147483648,
// whose magnitude does not fit, is refused too).
std::optional<int> ReadWholeInteger(std::string_view text) noexcept;

}  // namespace tavrix::core
