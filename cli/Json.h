#pragma once
// JSON strings for the commands' --json output.

#include <string>
#include <string_view>

namespace tavrix::cli {

// Appends `text` as a JSON string, quotes included. '"', '\' and the control characters are
// escaped; a byte that begins no well-formed UTF-8 sequence becomes \ufffd, so the result is
// valid UTF-8 JSON whatever the input. Everything else, Cyrillic included, stays as it is.
// Returns whether `text` was well-formed UTF-8, that is whether no byte was replaced and the
// string gives `text` back.
bool AppendJsonString(std::string& out, std::string_view text);

// Appends the bytes of `text` as lower-case hexadecimal digits, two a byte.
void AppendHex(std::string& out, std::string_view text);

}  // namespace tavrix::cli
