/*
 * Parses the command lines of tavrix-cli commands. ParseArguments sorts arguments into operands
 * and options from a table of known ones, and ParseOneNumber builds on it and TodayOption for
 * commands that take a single NUMBER. ParseIsoDate accepts only strict YYYY-MM-DD dates that
 * exist. Every refusal is BadArgument with the text a usage error prints, and UsageError prints
 * it.
 */
#include "cli/Arguments.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Integers.h"

namespace tavrix::cli {

bool ParsedArguments::Has(std::string_view name) const {
    return std::any_of(options.begin(), options.end(),
                       [&](const auto& option) { return option.first == name; });
}

// Returns the first match, so for a repeated option it gives the earliest value; Values gives them
// all in order.
std::optional<std::string_view> ParsedArguments::Value(std::string_view name) const {
    for (const auto& [n, value] : options)
        if (n == name) return value;
    return std::nullopt;
}

std::vector<std::string_view> ParsedArguments::Values(std::string_view name) const {
    std::vector<std::string_view> values;
    for (const auto& [n, value] : options)
        if (n == name) values.push_back(value);
    return values;
}

core::Result<ParsedArguments> ParseArguments(const std::vector<std::string_view>& args,
                                             std::span<const KnownOption> known) {
    auto refuse = [](std::string message) {
        return core::Refusal{core::RefusalKind::BadArgument, std::move(message)};
    };
    ParsedArguments parsed;
    bool options = true;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto arg = args[i];
        // Only the first lone "--" ends the options; any later "--" is kept as an operand.
        if (options && arg == "--") {
            options = false;  // a lone "--" ends the options: an operand may begin with "--"
            continue;
        }
        // Anything not starting with two dashes, such as "-5", is an operand.
        if (!options || !arg.starts_with("--")) {
            parsed.operands.push_back(arg);
            continue;
        }
        const auto option = std::find_if(known.begin(), known.end(),
                                         [&](const KnownOption& k) { return k.name == arg; });
        if (option == known.end()) return refuse("unexpected argument '" + std::string(arg) + "'");
        // The names stored are the table's, and `arg` equals the one found, so Has finds an
        // earlier use.
        if (!option->repeatable && parsed.Has(arg))
            return refuse(std::string(arg) + " may be given only once");
        std::string_view value;
        if (option->takesValue) {
            if (i + 1 >= args.size()) return refuse(std::string(arg) + " wants a value");
            // The next argument is taken whatever it is: "--today --json" gives --today the value
            // "--json".
            value = args[++i];
        }
        // The stored views point at the same characters as `args` and `known`, so those must
        // outlive the result.
        parsed.options.emplace_back(option->name, value);
    }
    return parsed;
}

std::optional<core::Date> ParseIsoDate(std::string_view text) {
    // Only the shape is checked here: "2024-02-30" passes it and the digits, then DateExists
    // refuses it.
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const core::Date d{core::ReadNumber(text.substr(0, 4)), core::ReadNumber(text.substr(5, 2)),
                       core::ReadNumber(text.substr(8, 2))};
    if (!core::DateExists(d)) return std::nullopt;
    return d;
}

core::Result<std::optional<core::Date>> TodayOption(const ParsedArguments& parsed) {
    const auto text = parsed.Value("--today");
    // A missing --today is success with an empty date, not a refusal.
    if (!text) return std::optional<core::Date>{};
    const auto date = ParseIsoDate(*text);
    if (!date)
        return core::Refusal{core::RefusalKind::BadArgument,
                             "--today wants an existing date as YYYY-MM-DD"};
    return std::optional<core::Date>{date};
}

core::Result<OneNumberArguments> ParseOneNumber(const std::vector<std::string_view>& args,
                                                std::span<const KnownOption> known,
                                                std::string_view command) {
    auto parsed = ParseArguments(args, known);
    if (!parsed) return parsed.refusal();
    const auto today = TodayOption(*parsed);
    if (!today) return today.refusal();
    const auto& operands = parsed->operands;
    auto refuse = [](std::string message) {
        return core::Refusal{core::RefusalKind::BadArgument, std::move(message)};
    };
    // Checked in order: parse errors, then --today, then an extra operand (naming the second),
    // then a missing one.
    if (operands.size() > 1)
        return refuse("unexpected argument '" + std::string(operands[1]) + "'");
    if (operands.empty()) return refuse(std::string(command) + " wants a NUMBER");
    const auto number = operands[0];
    return OneNumberArguments{*std::move(parsed), number, *today};
}

void PrintLine(std::FILE* to, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), to);
    std::fputc('\n', to);
}

int UsageError(std::FILE* err, std::string_view message) {
    std::fputs("tavrix-cli: ", err);
    PrintLine(err, message);
    return 2;
}

core::DateSettings EnvironmentDateSettings() {
    const auto settings = core::SystemDateSettings().Read();
    // Bulgarian settings are used whenever the system's cannot be read.
    return settings ? *settings : core::BulgarianDateSettings();
}

}  // namespace tavrix::cli
