#pragma once
// The number-entry flow's outcome as one JSON object, the same for tavrix-cli's profile --json
// and the web page. Its keys are stable and English; tavrix-cli(1) documents the schema.

#include <string>
#include <string_view>

#include "profile/NumberEntry.h"

namespace tavrix::profile {

// Appends the object for `given` (the text as it was typed) and what entering it led to, without
// a line end. `incompleteMessage` words the Incomplete refusal, which the window leaves silent.
void AppendEntryJson(std::string& out, std::string_view given, const NumberEntry& entry,
                     std::string_view incompleteMessage);

// The static tables a front end draws with: the signs (key and name), the sexes and the
// biorhythm cycles (key and period), as one JSON object.
std::string TablesJson();

}  // namespace tavrix::profile
