#pragma once
// The command line of `tavrix`. The program is used through its windows; these options serve
// scripts and the checks of an installed package.

#include <string>
#include <string_view>
#include <vector>

namespace tavrix::app {

// What `tavrix --help` prints.
extern const std::string_view kProgramUsage;

struct CommandLine {
    bool help = false;
    bool version = false;
    bool quitAfterStart = false;       // start, show the main window, end with status 0
    std::vector<std::string> unknown;  // arguments the program does not know, in their order
};

// Reads the arguments that follow the program's name.
CommandLine ReadCommandLine(const std::vector<std::string_view>& args);

}  // namespace tavrix::app
