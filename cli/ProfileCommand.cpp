/*
 * Runs the plain-text profile command. A "--json" switch hands the whole argument list to
 * RunProfileJson; otherwise one number is parsed and its entry is built for the given or current
 * date. Its rows are printed one per line, then the entry's outcome picks the status and any
 * message on err.
 */
#include "cli/ProfileCommand.h"

#include <algorithm>
#include <array>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "cli/ProfileJson.h"
#include "core/Clock.h"
#include "profile/ResultRows.h"

namespace tavrix::cli {
namespace {

void PrintRows(Output& out, const profile::ResultRows& rows) {
    for (const auto& row : rows) out.Line(profile::RowText(row));
}

constexpr std::array<KnownOption, 1> kOptions{{{"--today", true}}};

}  // namespace

int RunProfile(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    const auto options = std::find(args.begin(), args.end(), "--");  // operands after it
    // Only a "--json" found before the first lone "--" counts as the switch.
    if (std::find(args.begin(), options, "--json") != options)
        return RunProfileJson(args, out, err);
    const auto given = ParseOneNumber(args, kOptions, "profile");
    if (!given) return UsageError(err, given.refusal().message);
    const core::Date date = given->today.value_or(core::SystemClock().Today());
    const auto entry = EntryOf(given->number, date);
    Output output(out);
    PrintRows(output, profile::RowsOf(entry.entries));
    // Rows are flushed before the outcome is looked at, so an incomplete or refused number still
    // shows whatever rows its entry holds before its message.
    if (!output.Flush()) return CannotWriteOutput(err, output.Reason());
    using Outcome = profile::NumberEntry::Outcome;
    if (entry.outcome == Outcome::Nothing) {
        PrintLine(err, "tavrix-cli: " + std::string(kIncompleteMessage));
        return 1;
    }
    if (entry.outcome == Outcome::Refused) {
        PrintLine(err, entry.refusal->message);
        return 1;
    }
    return 0;
}

}  // namespace tavrix::cli
