#include "cli/ProfileCommand.h"

#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "mainwindow/ProfileComposer.h"

namespace tavrix::cli {
namespace {

void PrintRows(Output& out, const mainwindow::ResultRows& rows) {
    for (const auto row : rows) out.Line(row);
}

// The settings of the environment, as the window reads the system's.
class CliDateSettings final : public core::DateSettingsSource {
  public:
    std::optional<core::DateSettings> Read() const override { return EnvironmentDateSettings(); }
};

}  // namespace

int RunProfile(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    std::optional<std::string_view> number;
    std::optional<core::BirthDate> today;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--today" && i + 1 < args.size()) {
            if (today) return UsageError(err, "--today given twice");
            today = ParseIsoDate(args[++i]);
            if (!today) return UsageError(err, "--today wants an existing date as YYYY-MM-DD");
        } else if (!number && !args[i].starts_with("--")) {
            number = args[i];
        } else {
            return UsageError(err, "unexpected argument '" + std::string(args[i]) + "'");
        }
    }
    if (!number) return UsageError(err, "profile wants a NUMBER");

    if (!core::IsCompleteNumber(*number)) {
        PrintLine(err, "tavrix-cli: the number needs ten digits");
        return 1;
    }
    Output output(out);
    const auto trimmed = core::TrimBlanks(*number);
    if (trimmed == mainwindow::kAllSignsCode) {
        PrintRows(output, mainwindow::AllSignsRows());
        return Finish(output, err, 0);
    }
    if (!core::IsValidCivilNumber(trimmed)) {
        PrintLine(err, core::kBadCheckDigitMessage);
        return 1;
    }
    const core::SystemClock system;
    const std::optional<core::FixedClock> fixed =
        today ? std::optional<core::FixedClock>(*today) : std::nullopt;
    const core::Clock& clock = fixed ? static_cast<const core::Clock&>(*fixed) : system;
    const auto profile = mainwindow::ComposeProfile(trimmed, clock, CliDateSettings());
    PrintRows(output, profile.rows);
    if (!output.Flush()) return CannotWriteOutput(err, output.Reason());
    if (profile.outcome != mainwindow::ProfileOutcome::Decoded) {
        PrintLine(err, profile.message);
        return 1;
    }
    return 0;
}

}  // namespace tavrix::cli
