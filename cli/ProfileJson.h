#pragma once
// `profile` and `profile --json`: what the main window would show for each typed number.

#include <cstdio>
#include <string_view>
#include <vector>

#include "core/Date.h"
#include "profile/NumberEntry.h"

namespace tavrix::cli {

// The number-entry flow over the environment's date settings (the Bulgarian ones where the
// environment names none).
profile::NumberEntry EntryOf(std::string_view field, const core::Date& today);

// The refusal's message as the command line writes it; the window says nothing for a number
// that is not yet ten digits, the command line says so.
inline constexpr std::string_view kIncompleteMessage = "the number needs ten digits";

// `profile --json NUMBER... [--today YYYY-MM-DD]`: one JSON object a line, as
// profile::AppendEntryJson writes it. Returns 0 when every profile stands, 1 when any number is
// refused, 2 for a usage error or output that cannot be written.
int RunProfileJson(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
