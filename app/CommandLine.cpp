/*
 * Holds the help text and sorts the arguments after the program's name into three flags and a list
 * of unknown ones. Each argument is matched whole and on its own, so the order and repetition of
 * known options change nothing.
 */
#include "app/CommandLine.h"

namespace tavrix::app {

const std::string_view kProgramUsage =
    "Usage: tavrix [--quit-after-start] [QT-OPTION...]\n"
    "       tavrix --help | --version\n"
    "Checks a Bulgarian civil number (ЕГН), decodes it and lists the person's profile.\n"
    "  --quit-after-start  start, show the main window and end at once with status 0\n"
    "  --help              print this help and end\n"
    "  --version           print the version and end\n"
    "Qt's own options, such as -platform offscreen, are accepted as well.\n"
    "Exit status: 0, 1 after an error shown at start-up, 2 for an unknown argument.\n";

CommandLine ReadCommandLine(const std::vector<std::string_view>& args) {
    CommandLine line;
    for (const auto arg : args) {
        // "-h" counts as help too, though the usage text names only "--help". Any other argument
        // is copied into `unknown` in its order, including Qt's options when this runs before
        // QApplication has taken them out of argv.
        if (arg == "--help" || arg == "-h")
            line.help = true;
        else if (arg == "--version")
            line.version = true;
        else if (arg == "--quit-after-start")
            line.quitAfterStart = true;
        else
            line.unknown.emplace_back(arg);
    }
    return line;
}

}  // namespace tavrix::app
