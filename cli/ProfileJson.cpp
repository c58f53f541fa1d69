#include "cli/ProfileJson.h"

#include <array>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "profile/ProfileJson.h"

namespace tavrix::cli {

profile::NumberEntry EntryOf(std::string_view field, const core::Date& today) {
    return profile::EnterNumber(field, today, core::FixedDateSettings(EnvironmentDateSettings()));
}

namespace {
constexpr std::array<KnownOption, 2> kJsonOptions{{{"--today", true}, {"--json"}}};
}  // namespace

int RunProfileJson(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    const auto parsed = ParseArguments(args, kJsonOptions);
    if (!parsed) return UsageError(err, parsed.refusal().message);
    const auto today = TodayOption(*parsed);
    if (!today) return UsageError(err, today.refusal().message);
    if (parsed->operands.empty()) return UsageError(err, "profile wants a NUMBER");
    const core::Date date = today->value_or(core::SystemClock().Today());

    Output output(out);
    bool allShown = true;
    std::string line;
    for (const auto number : parsed->operands) {
        const auto entry = EntryOf(number, date);
        allShown = allShown && entry.outcome != profile::NumberEntry::Outcome::Refused &&
                   entry.outcome != profile::NumberEntry::Outcome::Nothing;
        line.clear();
        profile::AppendEntryJson(line, number, entry, kIncompleteMessage);
        line += '\n';
        output.Write(line);
    }
    return output.Finish(err, allShown ? 0 : 1);
}

}  // namespace tavrix::cli
