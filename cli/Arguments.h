#pragma once
// What the commands share: one option parser, dates on the command line, messages, the
// environment's date order.

#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Date.h"
#include "core/DateSettings.h"
#include "core/Result.h"

namespace tavrix::cli {

// An option a command takes: "--today" with a value, "--html" without one.
struct KnownOption {
    std::string_view name;
    bool takesValue = false;
    bool repeatable = false;
};

struct ParsedArguments {
    std::vector<std::string_view> operands;                              // in order
    std::vector<std::pair<std::string_view, std::string_view>> options;  // name, value

    bool Has(std::string_view name) const;
    // The value of an option given once; nothing when it is not given.
    std::optional<std::string_view> Value(std::string_view name) const;
    std::vector<std::string_view> Values(std::string_view name) const;
};

// Splits the arguments into options of `known` and operands; after a lone "--" every argument
// is an operand. Refused with BadArgument for an unknown option, a missing value, or an option
// given twice that may be given once; the message is the usage error's text.
core::Result<ParsedArguments> ParseArguments(const std::vector<std::string_view>& args,
                                             std::span<const KnownOption> known);

// YYYY-MM-DD of an existing date.
std::optional<core::Date> ParseIsoDate(std::string_view text);

// The date of --today, nothing when it is not given; refused with BadArgument when it is not an
// existing date.
core::Result<std::optional<core::Date>> TodayOption(const ParsedArguments& parsed);

// The arguments of a command that takes one NUMBER, the options of `known` and, among them,
// --today. Refused with BadArgument and the usage error's text.
struct OneNumberArguments {
    ParsedArguments parsed;
    std::string_view number;
    std::optional<core::Date> today;
};
core::Result<OneNumberArguments> ParseOneNumber(const std::vector<std::string_view>& args,
                                                std::span<const KnownOption> known,
                                                std::string_view command);

// Writes the text and a line break.
void PrintLine(std::FILE* to, std::string_view text);

// "tavrix-cli: MESSAGE" on `err`; returns 2, the status of a usage error.
int UsageError(std::FILE* err, std::string_view message);

// The environment's short-date order and separator, or the Bulgarian ones where it does not tell.
core::DateSettings EnvironmentDateSettings();

}  // namespace tavrix::cli
