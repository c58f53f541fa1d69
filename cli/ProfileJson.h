#pragma once
// `profile --json`: the profile rows of each number as one JSON object per line.

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "mainwindow/ResultRows.h"

namespace tavrix::core {
class Clock;
}

namespace tavrix::cli {

// What the main window would show for a typed number: its rows, and the refusal that stopped
// them (empty when the profile stands). The all-signs code gives the all-signs rows.
struct ProfileOutput {
    mainwindow::ResultRows rows;
    std::string refusal;
};
ProfileOutput ProfileOf(std::string_view number, const core::Clock& clock);

// Appends {"number":...,"rows":[[LABEL,VALUE],...]} and, for a refused number, "refusal", then
// a line break. A row that continues the value above has the label "".
void AppendProfileJson(std::string& out, std::string_view number, const ProfileOutput& profile);

// `profile --json NUMBER... [--today YYYY-MM-DD]`. Returns 0 when every profile stands, 1 when
// any number is refused, 2 for a usage error or output that cannot be written.
int RunProfileJson(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err);

}  // namespace tavrix::cli
