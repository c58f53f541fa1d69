// tavrix-cli: the command-line companion of Tavrix, over the same code as the windows.

#include <algorithm>
#include <cstdio>
#include <exception>
#include <new>
#include <string_view>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/Help.h"
#include "cli/NamesCommand.h"
#include "cli/Output.h"
#include "cli/ProfileCommand.h"
#include "cli/ReportCommand.h"
#include "cli/SignsCommand.h"

namespace {

// Writes text through Output and lets its Finish, which reports on stderr, give the returned
// status.
int Print(std::FILE* to, std::string_view text, int status) {
    tavrix::cli::Output output(to);
    output.Write(text);
    return output.Finish(stderr, status);
}

int Run(int argc, char** argv) {
    using namespace tavrix::cli;
    // argv[0], the program name, is left out; the views point into argv, which outlives them.
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return Print(stderr, GeneralUsage(), 2);
    const auto command = args.front();
    args.erase(args.begin());
    // Asking for help succeeds with status 0: "help CMD" shows that command's help where there is
    // one, and anything else shows the general usage.
    if (command == "--help" || command == "-h" || command == "help") {
        if (!args.empty())
            if (const auto help = CommandHelp(args.front())) return Print(stdout, *help, 0);
        return Print(stdout, GeneralUsage(), 0);
    }
    const auto help = CommandHelp(command);
    // After a lone "--" every argument is an operand, "--help" too.
    const auto options = std::find(args.begin(), args.end(), "--");
    // A command with help text shows it for --help or -h anywhere before a lone "--", and the
    // command itself does not run.
    if (help && (std::find(args.begin(), options, "--help") != options ||
                 std::find(args.begin(), options, "-h") != options))
        return Print(stdout, *help, 0);
    // Each command gets only the arguments after its name.
    if (command == "check") return RunCheck(args, stdin, stdout, stderr);
    if (command == "profile") return RunProfile(args, stdout, stderr);
    if (command == "report") return RunReport(args, stdout, stderr);
    if (command == "generate") return RunGenerate(args, stdout, stderr);
    if (command == "names") return RunNames(args, stdout, stderr);
    if (command == "signs") return RunSigns(args, stdout, stderr);
    // The precision bounds the print to the view's length, since a string_view need not end in a
    // NUL.
    std::fprintf(stderr, "tavrix-cli: unknown command '%.*s'\n", static_cast<int>(command.size()),
                 command.data());
    return Print(stderr, GeneralUsage(), 2);
}

}  // namespace

int main(int argc, char** argv) {
    // Whatever goes wrong ends with a message and status 2, never with an abort.
    try {
        return Run(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs("tavrix-cli: out of memory\n", stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tavrix-cli: %s\n", e.what());
    }
    // Reached only after a caught exception.
    return 2;
}
