#pragma once
// `profile --json`: the profile rows of each number as one JSON object per line.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Date.h"
#include "core/Result.h"
#include "profile/ResultRows.h"

namespace tavrix::cli {

// What the main window would show for a typed number: its rows, and the refusal that stopped
// them. The all-signs code gives the all-signs rows. Shared by `profile` and `profile --json`.
struct ProfileOutput {
    profile::ResultRows rows;
    std::optional<core::Refusal> refusal;
};
ProfileOutput ProfileOf(std::string_view field, const core::Date& today);

// The refusal's message as the command line writes it.
std::string RefusalText(const core::Refusal& refusal);

// Appends {"number":...,"rows":[[LABEL,VALUE],...]} and, for a refused number, "refusal", then
// a line break. A row that continues the value above has the label "".
void AppendProfileJson(std::string& out, std::string_view number, const ProfileOutput& profile);

// `profile --json NUMBER... [--today YYYY-MM-DD]`. Returns 0 when every profile stands, 1 when
// any number is refused, 2 for a usage error or output that cannot be written.
int RunProfileJson(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
