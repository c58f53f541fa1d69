#pragma once
// The usage of every command, and the help of each.

#include <optional>
#include <string>
#include <string_view>

namespace tavrix::cli {

// Every command's synopsis and summary: what `tavrix-cli --help` prints.
std::string GeneralUsage();

// What `tavrix-cli COMMAND --help` prints: the command's summary, options and examples;
// nothing for a command that does not exist.
std::optional<std::string> CommandHelp(std::string_view command);

}  // namespace tavrix::cli
