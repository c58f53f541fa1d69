// The installed face of the programs: the command line of `tavrix`, and the manual pages and the
// bash completion, which must cover every command and option the programs' help lists.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/CivilNumber.h"

namespace {

// A status of -1 means popen failed and no command ran.
struct Outcome {
    int status = -1;
    std::string out;  // standard output, and standard error where the command sends it there
};

// Runs the command through the shell and captures standard output only. Standard error appears in
// out only when the command line itself redirects it with 2>&1.
Outcome Shell(const std::string& command) {
    Outcome o;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        // Reads in 4096-byte chunks until fread returns 0 at end of stream.
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) o.out.append(buf, n);
        const int status = pclose(p);
        // WEXITSTATUS is meaningful only after a normal exit. A child ended by a signal is mapped
        // to 128, which none of the expected statuses use.
        o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    return o;
}

// An empty text usually means the file is missing. It is reported without stopping the test, and
// the empty string is still returned.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << path;
    return text.str();
}

// A manual page as its reader sees the words: roff's escaped hyphens made plain.
std::string ManualPage(const std::string& name) {
    // TAVRIX_SOURCE_DIR is a string macro joined to the literal at compile time. The pattern
    // matches a backslash followed by a hyphen, so "\-" becomes "-".
    return std::regex_replace(Read(TAVRIX_SOURCE_DIR "/data/man/" + name), std::regex(R"(\\-)"),
                              "-");
}

// The page describes the option in a tagged paragraph of its own.
bool Describes(const std::string& page, const std::string& option) {
    // Requires a .TP line followed by a .B, .BI or .BR line that holds the option. The trailing \b
    // keeps "--json" from matching "--jsonx". The option text goes into the pattern as it is, so
    // options are expected to contain only letters and hyphens, as LongOptions yields.
    return std::regex_search(page, std::regex(R"(\.TP\n\.B[IR]? [^\n]*)" + option + R"(\b)"));
}

// The page's examples hold a command line with these words.
bool HasExample(const std::string& page, const std::string& words) {
    // Only lines that start with "$ " count as example command lines.
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("$ ") && line.find(words) != std::string::npos) return true;
    return false;
}

std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> options;
    // Two hyphens must be followed by a lowercase letter, so a bare "--" or an uppercase word is
    // not taken. The set drops repeated options.
    const std::regex option(R"(--[a-z][a-z-]*)");
    for (auto i = std::sregex_iterator(text.begin(), text.end(), option);
         i != std::sregex_iterator(); ++i)
        options.insert(i->str());
    return options;
}

// The commands of `tavrix-cli --help`, each with the options its part of the help names.
std::map<std::string, std::set<std::string>> CliCommands() {
    const Outcome help = Shell(TAVRIX_CLI " --help");
    EXPECT_EQ(help.status, 0);
    std::map<std::string, std::set<std::string>> commands;
    std::string current;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        // Each indented "tavrix-cli WORD" line starts a new section, and the options named on the
        // following lines go to that command. Lines before the first such line are skipped because
        // current is still empty.
        if (std::regex_search(line, m, std::regex(R"(^\s+tavrix-cli (\S+))")))
            // Not a command's own: the general options, and the COMMAND of "COMMAND --help".
            current = m[1].str().starts_with("-") || m[1].str() == "COMMAND" ? "" : m[1].str();
        if (current.empty()) continue;
        // operator[] creates an entry even for a command that names no options, so every command
        // of the help appears in the map.
        auto& options = commands[current];
        for (const auto& option : LongOptions(line)) options.insert(option);
    }
    EXPECT_GE(commands.size(), 4u) << help.out;
    return commands;
}

// What the bash completion offers for the words typed so far (the last one being completed).
std::vector<std::string> Completions(const std::vector<std::string>& words) {
    std::string script = "source '" TAVRIX_SOURCE_DIR "/data/completion/tavrix-cli'; COMP_WORDS=(";
    for (const auto& w : words) script += "$'" + w + "' ";
    // The word being completed is the last one, so its index is the word count minus 1.
    script += "); COMP_CWORD=" + std::to_string(words.size() - 1) +
              "; _tavrix_cli '" TAVRIX_CLI
              "' \"${COMP_WORDS[COMP_CWORD]}\" "
              "\"${COMP_WORDS[COMP_CWORD-1]}\"; printf '%s\\n' \"${COMPREPLY[@]}\"";
    // One file per process: CTest runs the tests of this binary side by side.
    const std::string file = testing::TempDir() + "complete-" + std::to_string(getpid()) + ".sh";
    // The temporary stream is closed, and so flushed, at the end of this statement, before bash
    // reads the file.
    std::ofstream(file) << script;
    // Forces a UTF-8 locale so the Cyrillic words are matched the same way whatever the caller's
    // environment is.
    const Outcome o = Shell("LC_ALL=C.UTF-8 bash " + file);
    std::remove(file.c_str());
    EXPECT_EQ(o.status, 0) << o.out;
    std::vector<std::string> offered;
    std::istringstream lines(o.out);
    // printf with an empty COMPREPLY still prints one empty line. Dropping empty lines makes
    // "nothing offered" compare equal to {}.
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) offered.push_back(line);
    return offered;
}

}  // namespace

TEST(Program, CommandLine) {
    // Unsets every display and forces xcb, so starting Qt would fail. Any case run this way must
    // be answered before Qt starts.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";
    const std::string offscreen = "env QT_QPA_PLATFORM=offscreen ";
    struct Case {
        std::string command;
        int status;
        std::string output;  // that the output holds
    };
    for (const Case& c : {
             // Answered before Qt starts: no display needed.
             Case{noDisplay + TAVRIX_BIN " --version", 0, "Tavrix 1.5\n"},
             Case{noDisplay + TAVRIX_BIN " --help", 0, "--quit-after-start"},
             Case{offscreen + "timeout 60 " TAVRIX_BIN " --quit-after-start", 0, ""},
             // Qt's own options are Qt's.
             Case{"env -u QT_QPA_PLATFORM timeout 60 " TAVRIX_BIN
                  " -platform offscreen --quit-after-start",
                  0, ""},
             Case{offscreen + "timeout 60 " TAVRIX_BIN " --quit-after-start --frobnicate 2>&1", 2,
                  "tavrix: unknown argument '--frobnicate'"},
         }) {
        // timeout ends a hung program after 60 seconds. Its exit status, 124, then fails the
        // status check.
        const Outcome o = Shell(c.command);
        EXPECT_EQ(o.status, c.status) << c.command << "\n" << o.out;
        // Output is only checked for containment, so an empty expected string always matches.
        EXPECT_NE(o.out.find(c.output), std::string::npos) << c.command << "\n" << o.out;
    }
}

// Each long option listed by the program's help must have its own tagged paragraph and an example
// line containing "tavrix --option".
TEST(ManualPages, DocumentEveryOptionOfTavrix) {
    const Outcome help = Shell(TAVRIX_BIN " --help");
    const std::string page = ManualPage("tavrix.1");
    const auto options = LongOptions(help.out);
    EXPECT_GE(options.size(), 3u);
    for (const auto& option : options) {
        EXPECT_TRUE(Describes(page, option)) << option;
        EXPECT_TRUE(HasExample(page, "tavrix " + option)) << option;
    }
    for (const char* section : {".SH SYNOPSIS", ".SH OPTIONS", ".SH EXIT STATUS", ".SH EXAMPLES"})
        EXPECT_NE(page.find(section), std::string::npos) << section;
}

TEST(ManualPages, DocumentEveryCommandAndOptionOfTavrixCli) {
    const std::string page = ManualPage("tavrix-cli.1");
    for (const auto& [command, options] : CliCommands()) {
        // Each command needs a bolded synopsis line of its own and an example line that starts
        // with the command.
        EXPECT_NE(page.find(".B tavrix-cli " + command), std::string::npos) << command;
        EXPECT_TRUE(HasExample(page, "tavrix-cli " + command)) << command;
        for (const auto& option : options) {
            EXPECT_TRUE(Describes(page, option)) << command << " " << option;
            // The option's example is searched without the command name, so an example from any
            // command that uses the option is enough.
            EXPECT_TRUE(HasExample(page, option)) << command << " " << option;
        }
    }
    for (const char* section :
         {".SH SYNOPSIS", ".SH COMMANDS", ".SH OPTIONS", ".SH EXIT STATUS", ".SH EXAMPLES"})
        EXPECT_NE(page.find(section), std::string::npos) << section;
}

// Completing the empty word after the program name must offer every command. Completing "--" after
// a command must offer that command's options. Extra offers do not fail the test.
TEST(BashCompletion, OffersEveryCommandAndItsOptions) {
    const auto commands = Completions({"tavrix-cli", ""});
    const std::set<std::string> offered(commands.begin(), commands.end());
    for (const auto& [command, options] : CliCommands()) {
        EXPECT_TRUE(offered.contains(command)) << command;
        const auto forCommand = Completions({"tavrix-cli", command, "--"});
        const std::set<std::string> offeredOptions(forCommand.begin(), forCommand.end());
        for (const auto& option : options)
            EXPECT_TRUE(offeredOptions.contains(option)) << command << " " << option;
    }
}

TEST(BashCompletion, OffersTheValuesOfArguments) {
    struct Case {
        std::vector<std::string> words;
        std::vector<std::string> offered;
    };
    for (const Case& c : {
             Case{{"tavrix-cli", "pr"}, {"profile"}},
             Case{{"tavrix-cli", "generate", "--sex", ""}, {"m", "f"}},
             Case{{"tavrix-cli", "generate", "--region", "Вел"}, {"Велико\\ Търново"}},
             Case{{"tavrix-cli", "generate", "--region", "Велико\\\\ Т"}, {"Велико\\ Търново"}},
             Case{{"tavrix-cli", "generate", "--region", "Со"}, {"София-град", "София-окръг"}},
             Case{{"tavrix-cli", "generate", "1", "1", "1990", "Ва"}, {"Варна"}},
             Case{{"tavrix-cli", "generate", "1", "1", "1990", "Варна", "ж"}, {"жена"}},
             Case{{"tavrix-cli", "generate", "--from", ""}, {}},
             Case{{"tavrix-cli", "check", "--j"}, {"--json"}},
         }) {
        EXPECT_EQ(Completions(c.words), c.offered) << c.words.back();
    }
}

TEST(BashCompletion, OffersTheRegionsOfTheCivilNumber) {
    std::vector<std::string> regions;
    for (const auto& region : tavrix::core::RegionTable)
        regions.push_back(std::regex_replace(std::string(region.name), std::regex(" "), "\\ "));
    // The regions must be offered in RegionTable's order, not sorted.
    EXPECT_EQ(Completions({"tavrix-cli", "generate", "--region", ""}), regions);
}
