/*
 * Builds the JSON form of the profile command. ProfileOf turns each typed number into rows and an
 * optional refusal, and AppendProfileJson writes one object per number. RunProfileJson parses the
 * options, profiles every operand against one date and sets the status from whether any number was
 * refused.
 */
#include "cli/ProfileJson.h"

#include <array>
#include <optional>

#include "cli/Arguments.h"
#include "cli/Json.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "profile/ProfileRows.h"
#include "profile/ProfileValues.h"

namespace tavrix::cli {

ProfileOutput ProfileOf(std::string_view field, const core::Date& today) {
    ProfileOutput output;
    // The all-signs code, once complete and with blanks trimmed, goes straight to the all-signs
    // listing with no refusal.
    if (core::IsCompleteNumber(field) && core::TrimBlanks(field) == profile::kAllSignsCode) {
        output.rows = profile::AllSignsRows();
        return output;
    }
    const auto number = profile::NumberFromField(field, profile::FieldUse::Show);
    // A number that cannot be read gives its refusal and no rows.
    if (!number) {
        output.refusal = number.refusal();
        return output;
    }
    auto composed = profile::ComposeProfile(*number, today, EnvironmentDateSettings());
    output.rows = std::move(composed.rows);
    // Rows composed so far are kept even when the values are refused, so both reach the output.
    if (!composed.values) output.refusal = composed.values.refusal();
    return output;
}

std::string RefusalText(const core::Refusal& refusal) {
    // Incomplete refusals get the same fixed wording as kIncompleteMessage; every other kind keeps
    // its own message.
    if (refusal.kind == core::RefusalKind::Incomplete) return "the number needs ten digits";
    return refusal.message;
}

void AppendProfileJson(std::string& out, std::string_view number, const ProfileOutput& profile) {
    out += "{\"number\":";
    if (!AppendJsonString(out, number)) {
        // Bytes that are not UTF-8 read as U+FFFD: the bytes themselves follow, as check gives
        // them.
        out += ",\"number_valid_utf8\":false,\"number_hex\":\"";
        AppendHex(out, number);
        out += '"';
    }
    out += ",\"rows\":[";
    // first puts the comma only between row arrays, so two rows give [..],[..] with nothing before
    // the first.
    bool first = true;
    for (const auto& row : profile.rows) {
        out += first ? "[" : ",[";
        first = false;
        AppendJsonString(out, row.label);
        out += ',';
        AppendJsonString(out, row.value);
        out += ']';
    }
    out += ']';
    if (profile.refusal) {
        out += ",\"refusal\":";
        AppendJsonString(out, RefusalText(*profile.refusal));
    }
    out += "}\n";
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
        const auto profile = ProfileOf(number, date);
        // Once one number is refused the status stays 1, yet every remaining number is still
        // written.
        allShown = allShown && !profile.refusal;
        line.clear();
        AppendProfileJson(line, number, profile);
        output.Write(line);
    }
    return output.Finish(err, allShown ? 0 : 1);
}

}  // namespace tavrix::cli
