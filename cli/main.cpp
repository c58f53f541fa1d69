// tavrix-cli: the command-line companion of Tavrix, over the same code as the windows.

#include <cstdio>
#include <string_view>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/Output.h"
#include "cli/ProfileCommand.h"
#include "cli/ReportCommand.h"

namespace {

constexpr std::string_view kUsage =
    "Usage:\n"
    "  tavrix-cli check [NUMBER...]\n"
    "      Check civil numbers (ЕГН); with no NUMBER, one number per line of standard input.\n"
    "      Prints one line per NUMBER or input line: NUMBER<TAB>STATUS, and for a valid\n"
    "      number also <TAB>YYYY-MM-DD<TAB>SEX<TAB>REGION.\n"
    "      STATUS: valid, incomplete, bad-check-digit, bad-date, no-such-date.\n"
    "      Exit status: 0 all valid, 1 any not valid, 2 usage or input/output error.\n"
    "  tavrix-cli profile NUMBER [--today YYYY-MM-DD]\n"
    "      Print the profile rows the main window lists for NUMBER, one per line as\n"
    "      LABEL|VALUE; a row that continues the value above begins with \"|\".\n"
    "      Exit status: 0 shown, 1 refused (the message on standard error), 2 usage or\n"
    "      output error.\n"
    "  tavrix-cli report NUMBER [--html] [--today YYYY-MM-DD] [--output FILE]\n"
    "      Write the text report (or with --html the HTML page) of NUMBER, Windows-1251\n"
    "      with CR LF line ends, to FILE or to standard output. FILE is replaced whole or\n"
    "      not at all, keeping its permissions; a link is written through to its file.\n"
    "      Exit status: 0 written, 1 refused or FILE not written (the reason on standard\n"
    "      error), 2 usage or output error.\n"
    "  tavrix-cli generate DAY MONTH YEAR REGION SEX\n"
    "      Every valid number for the birth date (years 1901..2099), the region (its name,\n"
    "      or its place 0..27 in the list) and the sex (мъж or m, жена or f), one a line.\n"
    "      Exit status: 0 listed, 1 refused (the message on standard error), 2 usage or\n"
    "      output error.\n"
    "  tavrix-cli --help\n"
    "\n"
    "--today may be given once. When standard output cannot take everything (a full disk, a\n"
    "closed pipe), every command says \"tavrix-cli: cannot write the output: REASON\" on\n"
    "standard error and ends with status 2.\n";

int Usage(std::FILE* to, int status) {
    std::fwrite(kUsage.data(), 1, kUsage.size(), to);
    return status;
}

// The usage asked for is the command's output, and is checked as any other.
int Help() {
    tavrix::cli::Output out(stdout);
    out.Put(kUsage);
    return tavrix::cli::Finish(out, stderr, 0);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    if (args.empty()) return Usage(stderr, 2);
    const auto command = args.front();
    args.erase(args.begin());
    if (command == "--help" || command == "-h" || command == "help") return Help();
    if (command == "check") return tavrix::cli::RunCheck(args, stdin, stdout, stderr);
    if (command == "profile") return tavrix::cli::RunProfile(args, stdout, stderr);
    if (command == "report") return tavrix::cli::RunReport(args, stdout, stderr);
    if (command == "generate") return tavrix::cli::RunGenerate(args, stdout, stderr);
    std::fprintf(stderr, "tavrix-cli: unknown command '%.*s'\n", static_cast<int>(command.size()),
                 command.data());
    return Usage(stderr, 2);
}
