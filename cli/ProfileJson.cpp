#include "cli/ProfileJson.h"

#include <optional>

#include "cli/Arguments.h"
#include "cli/Json.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "mainwindow/ProfileComposer.h"

namespace tavrix::cli {
namespace {

// The settings of the environment, as the window reads the system's.
class EnvironmentSettingsSource final : public core::DateSettingsSource {
  public:
    std::optional<core::DateSettings> Read() const override { return EnvironmentDateSettings(); }
};

}  // namespace

ProfileOutput ProfileOf(std::string_view number, const core::Clock& clock) {
    ProfileOutput output;
    if (!core::IsCompleteNumber(number)) {
        output.refusal = "the number needs ten digits";
        return output;
    }
    const auto trimmed = core::TrimBlanks(number);
    if (trimmed == mainwindow::kAllSignsCode) {
        output.rows = mainwindow::AllSignsRows();
        return output;
    }
    if (!core::IsValidCivilNumber(trimmed)) {
        output.refusal = core::kBadCheckDigitMessage;
        return output;
    }
    auto profile = mainwindow::ComposeProfile(trimmed, clock, EnvironmentSettingsSource());
    output.rows = std::move(profile.rows);
    if (profile.outcome != mainwindow::ProfileOutcome::Decoded)
        output.refusal = std::move(profile.message);
    return output;
}

void AppendProfileJson(std::string& out, std::string_view number, const ProfileOutput& profile) {
    out += "{\"number\":";
    AppendJsonString(out, number);
    out += ",\"rows\":[";
    bool first = true;
    for (const auto row : profile.rows) {
        const auto split = mainwindow::SplitResultRow(row);
        out += first ? "[" : ",[";
        first = false;
        AppendJsonString(out, split.label);
        out += ',';
        AppendJsonString(out, split.value);
        out += ']';
    }
    out += ']';
    if (!profile.refusal.empty()) {
        out += ",\"refusal\":";
        AppendJsonString(out, profile.refusal);
    }
    out += "}\n";
}

int RunProfileJson(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    std::vector<std::string_view> numbers;
    std::optional<core::BirthDate> today;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--json") continue;
        if (args[i] == "--today" && i + 1 < args.size()) {
            today = ParseIsoDate(args[++i]);
            if (!today) return UsageError(err, "--today wants an existing date as YYYY-MM-DD");
        } else if (!args[i].starts_with("--")) {
            numbers.push_back(args[i]);
        } else {
            return UsageError(err, "unexpected argument '" + std::string(args[i]) + "'");
        }
    }
    if (numbers.empty()) return UsageError(err, "profile wants a NUMBER");

    const core::SystemClock system;
    const std::optional<core::FixedClock> fixed =
        today ? std::optional<core::FixedClock>(*today) : std::nullopt;
    const core::Clock& clock = fixed ? static_cast<const core::Clock&>(*fixed) : system;
    Output output(out);
    bool allShown = true;
    std::string line;
    for (const auto number : numbers) {
        const auto profile = ProfileOf(number, clock);
        allShown = allShown && profile.refusal.empty();
        line.clear();
        AppendProfileJson(line, number, profile);
        output.Write(line);
    }
    return output.Finish(err, allShown ? 0 : 1);
}

}  // namespace tavrix::cli
