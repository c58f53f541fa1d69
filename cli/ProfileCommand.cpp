#include "cli/ProfileCommand.h"

#include <array>
#include <string>

#include "cli/Arguments.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "profile/ProfileRows.h"

namespace tavrix::cli {
namespace {

void PrintRows(std::FILE* out, const profile::ResultRows& rows) {
    for (const auto& row : rows) PrintLine(out, profile::RowText(row));
}

constexpr std::array<OptionSpec, 1> kOptions{{{"--today", true}}};

}  // namespace

int RunProfile(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    const auto parsed = ParseArguments(args, kOptions);
    if (!parsed) return UsageError(err, parsed.refusal().message);
    const auto today = TodayOption(*parsed);
    if (!today) return UsageError(err, today.refusal().message);
    if (parsed->operands.size() > 1)
        return UsageError(err, "unexpected argument '" + std::string(parsed->operands[1]) + "'");
    if (parsed->operands.empty()) return UsageError(err, "profile wants a NUMBER");

    const auto field = parsed->operands[0];
    if (core::IsCompleteNumber(field) && core::TrimBlanks(field) == profile::kAllSignsCode) {
        PrintRows(out, profile::AllSignsRows());
        return std::fflush(out) == 0 ? 0 : 2;
    }
    const auto number = profile::NumberFromField(field, profile::FieldUse::Show);
    if (!number) {
        PrintLine(err, number.Refused(core::RefusalKind::Incomplete)
                           ? "tavrix-cli: the number needs ten digits"
                           : number.refusal().message);
        return 1;
    }
    const core::Date date = today->value_or(core::SystemClock().Today());
    const auto profile = profile::ComposeProfile(*number, date, EnvironmentDateSettings());
    PrintRows(out, profile.rows);
    if (!profile.values) {
        PrintLine(err, profile.values.refusal().message);
        return 1;
    }
    return std::fflush(out) == 0 ? 0 : 2;
}

}  // namespace tavrix::cli
