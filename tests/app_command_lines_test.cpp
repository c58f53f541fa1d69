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
#include "core/Product.h"

namespace {

// The result of one shell command: status stays -1 when popen itself fails, and out gets only what
// the command writes to standard output.
struct Outcome {
    int status = -1;
    std::string out;  // standard output, and standard error where the command sends it there
};

// Runs the command through popen and reads its output in 4096-byte blocks until fread returns 0.
// The exit code comes from WEXITSTATUS. A process that did not exit normally, such as one killed
// by a signal, reports 128. Standard error is not captured unless the command redirects it with
// 2>&1.
Outcome Shell(const std::string& command) {
    Outcome o;
    if (std::FILE* p = popen(command.c_str(), "r")) {
        char buf[4096];
        for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, p)) > 0;) o.out.append(buf, n);
        const int status = pclose(p);
        o.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
    }
    return o;
}

// A missing or empty file fails the test without stopping it, and the empty string is still
// returned.
std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_FALSE(text.str().empty()) << path;
    return text.str();
}

// A manual page as it is installed, as its reader sees the words: roff's escaped hyphens made
// plain.
std::string ManualPage(const std::string& name) {
    // Turns each \- into -, so "\-\-json" in the roff source is searched for as "--json".
    return std::regex_replace(Read(TAVRIX_CONFIGURED_DIR "/man/" + name), std::regex(R"(\\-)"),
                              "-");
}

// The page describes the option in a tagged paragraph of its own.
bool Describes(const std::string& page, const std::string& option) {
    // Matches a .TP line followed by a .B, .BI or .BR line that holds the option and then a word
    // boundary. Because of the boundary, "--js" does not match a page that only has "--json".
    return std::regex_search(page, std::regex(R"(\.TP\n\.B[IR]? [^\n]*)" + option + R"(\b)"));
}

// The page's examples hold a command line with these words.
bool HasExample(const std::string& page, const std::string& words) {
    // Only lines starting with "$ " count as examples, so a mention in running text is not enough.
    std::istringstream lines(page);
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("$ ") && line.find(words) != std::string::npos) return true;
    return false;
}

// Collects every lowercase long option, kept sorted and without duplicates. "--today YYYY-MM-DD"
// gives "--today", and a whole "--quit-after-start" is one option.
std::set<std::string> LongOptions(const std::string& text) {
    std::set<std::string> options;
    const std::regex option(R"(--[a-z][a-z-]*)");
    for (auto i = std::sregex_iterator(text.begin(), text.end(), option);
         i != std::sregex_iterator(); ++i)
        options.insert(i->str());
    return options;
}

// The commands of `tavrix-cli --help`, each with the options its part of the help names.
std::map<std::string, std::set<std::string>> CliCommands() {
    // Each indented "tavrix-cli WORD" line in the help starts a command's part. That line and the
    // lines below it give the command's options until the next such line.
    const Outcome help = Shell(TAVRIX_CLI " --help");
    EXPECT_EQ(help.status, 0);
    std::map<std::string, std::set<std::string>> commands;
    std::string current;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, std::regex(R"(^\s+tavrix-cli (\S+))")))
            // Not a command's own: the general options, and the COMMAND of "COMMAND --help".
            current = m[1].str().starts_with("-") || m[1].str() == "COMMAND" ? "" : m[1].str();
        if (current.empty()) continue;
        // The entry is created even for a line with no options, so a command that takes none, such
        // as signs, is still listed with an empty set.
        auto& options = commands[current];
        for (const auto& option : LongOptions(line)) options.insert(option);
    }
    // At least four commands, so a help that failed or changed its layout cannot pass with nothing
    // to check.
    EXPECT_GE(commands.size(), 4u) << help.out;
    return commands;
}

// What the bash completion offers for the words typed so far (the last one being completed).
std::vector<std::string> Completions(const std::vector<std::string>& words) {
    std::string script = "source '" TAVRIX_SOURCE_DIR "/data/completion/tavrix-cli'; COMP_WORDS=(";
    for (const auto& w : words) script += "$'" + w + "' ";
    script += "); COMP_CWORD=" + std::to_string(words.size() - 1) +
              "; _tavrix_cli '" TAVRIX_CLI
              "' \"${COMP_WORDS[COMP_CWORD]}\" "
              "\"${COMP_WORDS[COMP_CWORD-1]}\"; printf '%s\\n' \"${COMPREPLY[@]}\"";
    // One file per process: CTest runs the tests of this binary side by side.
    const std::string file = testing::TempDir() + "complete-" + std::to_string(getpid()) + ".sh";
    // The temporary stream is destroyed at the end of this statement, so the script is flushed and
    // closed before bash reads it.
    std::ofstream(file) << script;
    // A UTF-8 locale, so bash treats the Cyrillic words as characters when matching prefixes.
    const Outcome o = Shell("LC_ALL=C.UTF-8 bash " + file);
    std::remove(file.c_str());
    EXPECT_EQ(o.status, 0) << o.out;
    std::vector<std::string> offered;
    std::istringstream lines(o.out);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty()) offered.push_back(line);
    return offered;
}

}  // namespace

TEST(Program, CommandLine) {
    // With no display and the xcb platform forced, any start of Qt would fail. --version and
    // --help pass only if they are answered before Qt starts.
    const std::string noDisplay = "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb ";
    const std::string offscreen = "env QT_QPA_PLATFORM=offscreen ";
    struct Case {
        std::string command;
        int status;
        std::string output;  // that the output holds
    };
    // timeout stops a start that hangs, and then reports 124, which no case expects. The unknown
    // argument is reported on standard error, hence 2>&1, and must end with status 2.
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
        const Outcome o = Shell(c.command);
        EXPECT_EQ(o.status, c.status) << c.command << "\n" << o.out;
        // An empty expected output is always found at position 0, so those cases check the status
        // alone.
        EXPECT_NE(o.out.find(c.output), std::string::npos) << c.command << "\n" << o.out;
    }
}

// Every long option that tavrix --help prints must have its own tagged paragraph and an example
// line with "tavrix " before it.
TEST(ManualPages, DocumentEveryOptionOfTavrix) {
    const Outcome help = Shell(TAVRIX_BIN " --help");
    const std::string page = ManualPage("tavrix.1");
    const auto options = LongOptions(help.out);
    // A floor of three options, so an empty or failed help cannot pass the loop below with nothing
    // checked.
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
        // Each command from the help must appear on a bold ".B tavrix-cli COMMAND" line and in an
        // example.
        EXPECT_NE(page.find(".B tavrix-cli " + command), std::string::npos) << command;
        EXPECT_TRUE(HasExample(page, "tavrix-cli " + command)) << command;
        for (const auto& option : options) {
            EXPECT_TRUE(Describes(page, option)) << command << " " << option;
            // The option only has to appear in some example line, not necessarily in one that uses
            // this command.
            EXPECT_TRUE(HasExample(page, option)) << command << " " << option;
        }
    }
    for (const char* section :
         {".SH SYNOPSIS", ".SH COMMANDS", ".SH OPTIONS", ".SH EXIT STATUS", ".SH EXAMPLES"})
        EXPECT_NE(page.find(section), std::string::npos) << section;
}

TEST(BashCompletion, OffersEveryCommandAndItsOptions) {
    // An empty word after the program name asks for the commands; "--" after a command asks for
    // that command's options.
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

// The expected lists are compared in order and whole, so extra or reordered offers fail. "Вел"
// must give the region with its blank escaped, a word already typed with an escaped blank must
// still match, and --from offers nothing.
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
    // The regions in table order, each blank escaped with a backslash as the completion prints it;
    // the whole list must match in order.
    for (const auto& region : tavrix::core::RegionTable)
        regions.push_back(std::regex_replace(std::string(region.name), std::regex(" "), "\\ "));
    EXPECT_EQ(Completions({"tavrix-cli", "generate", "--region", ""}), regions);
}

namespace {

// The lines of a manual page's section, from its .SH line to the next.
std::string Section(const std::string& page, const std::string& name) {
    // Takes the text from the ".SH NAME" line, which is included, up to the next ".SH" line, or to
    // the end when the section is last. A missing section gives an empty string.
    const auto start = page.find(".SH " + name + "\n");
    if (start == std::string::npos) return {};
    const auto end = page.find("\n.SH ", start + 1);
    return page.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// A SYNOPSIS as its reader sees it: the macros' words joined as roff joins them, one form a line.
std::vector<std::string> SynopsisForms(const std::string& page) {
    // Starts with one empty form, and each .br starts another. Only the font macros add words, so
    // any other request line is skipped.
    std::vector<std::string> forms(1);
    std::istringstream lines(Section(page, "SYNOPSIS"));
    std::string line;
    std::getline(lines, line);  // .SH SYNOPSIS
    while (std::getline(lines, line)) {
        if (line == ".br") {
            forms.emplace_back();
            continue;
        }
        std::smatch m;
        if (!std::regex_match(line, m, std::regex(R"(\.(B|I|RB|IR|BR|RI) (.*))"))) continue;
        // The words: quoted ones kept whole; .B and .I join them with blanks, the alternating
        // macros without.
        std::vector<std::string> words;
        // A word is either a quoted run, kept whole without its quotes, or a run of non-blanks.
        const std::regex word(R"re("([^"]*)"|(\S+))re");
        const std::string rest = m[2].str();
        for (auto i = std::sregex_iterator(rest.begin(), rest.end(), word);
             i != std::sregex_iterator(); ++i)
            words.push_back((*i)[1].matched ? (*i)[1].str() : (*i)[2].str());
        // The two-letter macros RB, IR, BR and RI join their words without blanks. After the
        // hyphens are unescaped, ".RB [ --json ]" gives "[--json]", while ".B tavrix-cli check"
        // gives "tavrix-cli check". Each macro's text is added to the current form after one
        // blank, giving "tavrix-cli check [--json]".
        const bool alternating = m[1].length() == 2;
        std::string text;
        for (const auto& w : words) text += (alternating || text.empty() ? "" : " ") + w;
        // Removes roff's zero-width escape \&, which the reader never sees.
        text = std::regex_replace(text, std::regex(R"(\\&)"), "");
        if (!forms.back().empty()) forms.back() += ' ';
        forms.back() += text;
    }
    return forms;
}

// Reads the single digits on the help's "Exit status:" line. The word boundaries keep a number
// such as 10 from counting as 1 and 0, so "0, 1 or 2" gives {0, 1, 2}.
std::set<int> StatusesOfHelp(const std::string& help) {
    std::smatch m;
    EXPECT_TRUE(std::regex_search(help, m, std::regex(R"(Exit status: ([^\n]*))"))) << help;
    std::set<int> statuses;
    const std::string line = m[1].str();
    const std::regex status(R"(\b\d\b)");
    for (auto i = std::sregex_iterator(line.begin(), line.end(), status);
         i != std::sregex_iterator(); ++i)
        statuses.insert(std::stoi(i->str()));
    return statuses;
}

// A status counts only when its number stands alone on a .B line right after .TP inside the EXIT
// STATUS section.
std::set<int> StatusesOfPage(const std::string& page) {
    std::set<int> statuses;
    const std::string section = Section(page, "EXIT STATUS");
    const std::regex status(R"(\.TP\n\.B (\d+)\n)");
    for (auto i = std::sregex_iterator(section.begin(), section.end(), status);
         i != std::sregex_iterator(); ++i)
        statuses.insert(std::stoi((*i)[1].str()));
    return statuses;
}

}  // namespace

// 1 is what the program ends with after the error that stops its start; the help and the page
// both say so, beside 0 and 2.
TEST(ManualPages, TheExitStatusesOfTavrixAreTheHelpsAndThePages) {
    const Outcome help = Shell(TAVRIX_BIN " --help");
    // The help and both manual pages must list exactly 0, 1 and 2, with no status missing or
    // added.
    EXPECT_EQ(StatusesOfHelp(help.out), (std::set<int>{0, 1, 2})) << help.out;
    EXPECT_EQ(StatusesOfPage(ManualPage("tavrix.1")), (std::set<int>{0, 1, 2}));
    EXPECT_EQ(StatusesOfPage(ManualPage("tavrix-cli.1")), (std::set<int>{0, 1, 2}));
}

// The forms of the page's SYNOPSIS are the help's usage lines: only `profile --json` takes
// several numbers.
TEST(ManualPages, TheSynopsisOfTavrixCliIsTheUsageOfItsHelp) {
    const auto forms = SynopsisForms(ManualPage("tavrix-cli.1"));
    const std::set<std::string> synopsis(forms.begin(), forms.end());
    for (const char* form : {
             "tavrix-cli check [--json] [NUMBER...]",
             "tavrix-cli profile NUMBER [--today YYYY-MM-DD]",
             "tavrix-cli profile --json NUMBER... [--today YYYY-MM-DD]",
             "tavrix-cli report NUMBER [--html] [--today YYYY-MM-DD] [--output FILE]",
             "tavrix-cli generate DAY MONTH YEAR REGION SEX",
             "tavrix-cli names [NAME...]",
             "tavrix-cli signs",
         }) {
        // Each usage form must be a SYNOPSIS form and also a help line indented by two spaces and
        // ending at the newline. The help is run again for every form.
        EXPECT_TRUE(synopsis.contains(form)) << form;
        EXPECT_NE(Shell(TAVRIX_CLI " --help").out.find("  " + std::string(form) + "\n"),
                  std::string::npos)
            << form;
    }
    for (const auto& form : forms) {
        // The form with several numbers starts "profile --json", so any form that starts "profile
        // NUMBER" must not offer --json.
        if (form.starts_with("tavrix-cli profile NUMBER")) {
            EXPECT_EQ(form.find("--json"), std::string::npos) << form;
        }
    }
}

namespace {

// An installed text as it is built from its .in file.
std::string Configured(const std::string& name) {
    return Read(TAVRIX_CONFIGURED_DIR "/" + name);
}

}  // namespace

// What an English reader, a Bulgarian reader and a search for ЕГН find in the installed texts.
TEST(InstalledTexts, SayWhatTheProgramShows) {
    // The desktop entry is read from the source tree, while the AppStream data and manual pages
    // are read as configured from their .in files.
    const std::string desktop =
        Read(TAVRIX_SOURCE_DIR "/data/desktop/example.tavrix.Tavrix.desktop");
    const std::string metainfo = Configured("desktop/example.tavrix.Tavrix.metainfo.xml");
    const std::string manual = ManualPage("tavrix.1");
    const std::string cliManual = ManualPage("tavrix-cli.1");
    const std::string cpack = Read(TAVRIX_CPACK_CONFIG);
    struct Case {
        const char* where;
        const std::string& text;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Each text must hold every present part and none of the absent ones. An "@TAVRIX" left over
    // means a placeholder was not substituted at configure time.
    for (const Case& c : {
             Case{"desktop entry",
                  desktop,
                  {"Comment=Check a Bulgarian civil number, EGN (ЕГН), and"},
                  {}},
             Case{"AppStream data",
                  metainfo,
                  {"<summary>Check a Bulgarian civil number, EGN (ЕГН), and",
                   "(Chinese, Native American, tree, Egyptian and Scandinavian)",
                   "(китайски, индиански,", "специфични числа",
                   "<content_attribute id=\"sex-themes\">mild</content_attribute>"},
                  {"Indian,", "индийски", "специални числа", "@TAVRIX"}},
             Case{"tavrix.1",
                  manual,
                  {"tavrix - check a Bulgarian civil number, EGN (ЕГН), and",
                   "(Chinese, Native American, tree,", ".B Копирай профила", "Ctrl+C in the\nlist",
                   ".B Биоритъм ...", "\"Критични дни\""},
                  {"Indian", "@TAVRIX"}},
             Case{"tavrix-cli.1",
                  cliManual,
                  {"Bulgarian civil numbers, EGN (ЕГН), and print"},
                  {"@TAVRIX"}},
             Case{"package",
                  cpack,
                  {"\"Bulgarian civil number, EGN (ЕГН), checker",
                   "Tavrix checks a Bulgarian unified civil number, EGN (ЕГН),"},
                  {}},
         }) {
        for (const auto& part : c.present)
            EXPECT_NE(c.text.find(part), std::string::npos) << c.where << ": " << part;
        for (const auto& part : c.absent)
            EXPECT_EQ(c.text.find(part), std::string::npos) << c.where << ": " << part;
    }
    // Every language's keywords find the program by ЕГН.
    std::istringstream lines(desktop);
    // Exactly two Keywords lines are expected, and on each ЕГН must follow "=" or ";" and end with
    // ";", so it is a whole keyword rather than part of one.
    int keywords = 0;
    for (std::string line; std::getline(lines, line);)
        if (line.starts_with("Keywords")) {
            ++keywords;
            EXPECT_TRUE(std::regex_search(line, std::regex("[=;]ЕГН;"))) << line;
        }
    EXPECT_EQ(keywords, 2);
}

// The version and the home page come from one place: every installed text names the same ones.
TEST(InstalledTexts, NameOneVersionAndOneHomePage) {
    // The version and home page come from build definitions, and the program's own constants must
    // equal them.
    const std::string version = TAVRIX_VERSION, home = TAVRIX_HOMEPAGE;
    EXPECT_EQ(tavrix::core::VersionText, version);
    EXPECT_EQ(tavrix::core::kMakerHomePage, home);
    // Also keeps the subtraction below from going negative, since home is at least as long as the
    // site's name.
    ASSERT_TRUE(home.ends_with("www.tavrix.example/"));
    struct Case {
        const char* where;
        std::string text;
        std::vector<std::string> present;
    };
    for (const Case& c : {
             Case{"tavrix.1",
                  ManualPage("tavrix.1"),
                  {"\"Tavrix " + version + "\" \"User Commands\"", "\n" + home + "\n",
                   "\nTavrix " + version + "\n"}},
             Case{"tavrix-cli.1",
                  ManualPage("tavrix-cli.1"),
                  {"\"Tavrix " + version + "\" \"User Commands\"", "\n" + home + "\n"}},
             Case{"AppStream data",
                  Configured("desktop/example.tavrix.Tavrix.metainfo.xml"),
                  {"<release version=\"" + version + "\"",
                   "<url type=\"homepage\">" + home + "</url>", ">" + home + "screenshots/"}},
             Case{"copyright", Configured("package/copyright"), {"\nSource: " + home + "\n"}},
             Case{"package",
                  Read(TAVRIX_CPACK_CONFIG),
                  {"set(CPACK_PACKAGE_VERSION \"" + version + "\")",
                   "set(CPACK_PACKAGE_HOMEPAGE_URL \"" + home + "\")"}},
         }) {
        for (const auto& part : c.present)
            EXPECT_NE(c.text.find(part), std::string::npos) << c.where << ": " << part;
        // No other spelling of the address: each mention of the site is the home page.
        const std::size_t scheme = home.size() - std::string_view("www.tavrix.example/").size();
        for (std::size_t at = c.text.find("www.tavrix.example"); at != std::string::npos;
             at = c.text.find("www.tavrix.example", at + 1)) {
            EXPECT_GE(at, scheme) << c.where;
            // Guards the substr call: a mention nearer the start than scheme has already failed
            // above.
            if (at >= scheme) {
                EXPECT_EQ(c.text.substr(at - scheme, home.size()), home) << c.where << " at " << at;
            }
        }
    }
}

// Debian shows a package's description in lines of at most 80 characters.
TEST(InstalledTexts, ThePackageDescriptionFitsDebiansLines) {
    const std::string config = Read(TAVRIX_CPACK_CONFIG);
    std::smatch m;
    ASSERT_TRUE(std::regex_search(config, m,
                                  std::regex(R"re(set\(CPACK_PACKAGE_DESCRIPTION "([^"]*)"\))re")));
    std::istringstream lines(m[1].str());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        std::size_t characters = 0;
        // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx), so "ЕГН", six bytes,
        // counts as three.
        for (const char c : line) characters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        EXPECT_LE(characters, 80u) << line;
    }
    // At least five lines, so a description that is missing or cut short cannot pass.
    EXPECT_GE(count, 5);
}

TEST(InstalledTexts, PassTheDesktopsValidators) {
    // The test is skipped when the validator check fails, rather than failing.
    if (Shell("command -v appstreamcli desktop-file-validate >/dev/null").status != 0)
        GTEST_SKIP() << "appstreamcli or desktop-file-validate is not installed";
    const Outcome appstream =
        Shell("appstreamcli validate --no-net --pedantic '" TAVRIX_CONFIGURED_DIR
              "/desktop/example.tavrix.Tavrix.metainfo.xml' 2>&1");
    EXPECT_EQ(appstream.status, 0) << appstream.out;
    const Outcome desktop = Shell("desktop-file-validate '" TAVRIX_SOURCE_DIR
                                  "/data/desktop/example.tavrix.Tavrix.desktop' 2>&1");
    EXPECT_EQ(desktop.status, 0) << desktop.out;
    // Besides the status, any output at all, warnings included, fails the desktop entry.
    EXPECT_EQ(desktop.out, "");
}

namespace {

// The About text of an edition, made as the build makes it, with `version` put in.
std::string AboutText(const std::string& edition, const std::string& version) {
    // Runs the AboutText.cmake script in CMake's script mode with the edition and version given,
    // writing to a per-process file. The file is removed after reading, and every run of
    // whitespace becomes one blank so phrases wrapped in the source still match.
    const std::string out =
        testing::TempDir() + "about-" + edition + "-" + std::to_string(getpid()) + ".txt";
    const Outcome made = Shell(
        "'" TAVRIX_CMAKE "' -DTAVRIX_ROOT='" TAVRIX_SOURCE_DIR "' -DTAVRIX_VERSION=" + version +
        " -DEDITION=" + edition + " -DOUTPUT='" + out +
        "' -P '" TAVRIX_SOURCE_DIR "/cmake/AboutText.cmake' 2>&1");
    EXPECT_EQ(made.status, 0) << made.out;
    std::string text = Read(out);
    std::remove(out.c_str());
    // Words as a reader sees them: a line break and its indent are one blank.
    return std::regex_replace(text, std::regex(R"(\s+)"), " ");
}

}  // namespace

// Each edition's About text tells what is true of it; the news keep the version they describe,
// while the title and the credits name the program's own.
TEST(AboutText, EachEditionTellsItsOwnWay) {
    struct Case {
        std::string edition;
        std::vector<std::string> present;
        std::vector<std::string> absent;
    };
    // Both editions carry the passed version 9.9 in the title and credits, while the news keep
    // "Версия 1.5"; "НОВОСТИ Версия 9.9" must appear in neither.
    const std::vector<std::string> both{
        "Версия 9.9", "НОВОСТИ Версия 1.5 - сведения", "Tavrix 9.9 - програма: Pellaston",
        "индианският, дървесният", "индиански и дървесен хороскоп", "по китайския, индианския",
        "възрастта и областта на раждане", "за избрана дата, област и пол",
        "изберете датата, областта и пола",
        // The century coding: the official offsets, and the program's own for 2100-2199.
        "Официалните правила определят три случая: за родените от 1800 до 1899 г. към месеца се "
        "прибавя 20",
        "а за родените от 2000 до 2099 г. се прибавя 40.",
        "За родените от 2100 до 2199 г. Tavrix прибавя 60 (месеци от 61 до 72) – това е "
        "разширение на самата програма, а не официално правило.",
        "показва на графика", "Клавишът Esc затваря прозорците."};
    const std::vector<std::string> neither{"@TAVRIX", "@ABOUT", "индийск", "регион",
                                           "НОВОСТИ Версия 9.9"};
    // The desktop edition speaks of Qt 6, double clicks and the right-click menu. The web edition
    // speaks of a browser and tapping, and must not mention the desktop's keys and mouse.
    for (const Case& c : {
             Case{"desktop",
                  {"операционна система, на която работи Qt 6", "поне 800 x 600",
                   "При двойно щракване върху генериран номер той се анализира",
                   "Щракване с десния бутон на мишката върху списъка с резултатите отваря меню",
                   "\"Копирай профила\" (или Ctrl+C) копира целия профил",
                   "\"Биоритъм ...\" показва графика на трите цикъла",
                   "двойно щракване върху реда \"Критични дни\""},
                  {"браузър", "Докосване"}},
             Case{"web",
                  {"съвременен уеб браузър", "не е нужна инсталация",
                   "Докосване или щракване върху генериран номер го анализира",
                   "Докосване или щракване върху реда \"Критични дни\" показва графика"},
                  {"Qt 6", "800 x 600", "двойно щракване", "Ctrl+C", "десния бутон"}},
         }) {
        const std::string text = AboutText(c.edition, "9.9");
        for (const auto& part : both)
            EXPECT_NE(text.find(part), std::string::npos) << c.edition << ": " << part;
        for (const auto& part : c.present)
            EXPECT_NE(text.find(part), std::string::npos) << c.edition << ": " << part;
        for (const auto& part : neither)
            EXPECT_EQ(text.find(part), std::string::npos) << c.edition << ": " << part;
        for (const auto& part : c.absent)
            EXPECT_EQ(text.find(part), std::string::npos) << c.edition << ": " << part;
    }
}

// The clean root of the package check comes from the Debian 12 source apt is set up with, and
// from nowhere else: with none, the script says so and fails.
TEST(PackageScripts, TheDebianMirrorIsAptsOwnOrNone) {
    // A fake apt-get earlier on PATH prints the listed sources and exits with aptStatus. The first
    // bookworm address must be chosen, and anything else must give the "none" message with status
    // 1. This includes no bookworm line, no output, and apt failing with 100.
    struct Case {
        const char* listed;  // what apt-get indextargets prints
        int aptStatus;
        int status;
        std::string out;
    };
    const std::string none = "debian-mirror: apt has no package source for Debian 12 (bookworm)";
    for (const Case& c : {
             Case{"bookworm http://mirror.example/debian/\\n", 0, 0,
                  "http://mirror.example/debian/\n"},
             Case{"trixie http://other.example/debian/\\nbookworm http://mirror.example/debian/\\n"
                  "bookworm http://second.example/debian/\\n",
                  0, 0, "http://mirror.example/debian/\n"},
             Case{"trixie http://other.example/debian/\\n", 0, 1, none},
             Case{"", 0, 1, none},
             Case{"", 100, 1, none},
         }) {
        const std::string bin = testing::TempDir() + "fake-apt-" + std::to_string(getpid());
        Shell("mkdir -p '" + bin + "'");
        // The "\\n" in the cases reaches the shell script as \n, which printf turns into a
        // newline. The stream is closed at the end of the statement, before chmod.
        std::ofstream(bin + "/apt-get")
            << "#!/bin/sh\nprintf '" << c.listed << "'\nexit " << c.aptStatus << "\n";
        Shell("chmod +x '" + bin + "/apt-get'");
        // The temporary directory comes first on PATH, so the script runs the fake apt-get.
        const Outcome o = Shell(
            "PATH='" + bin + "':$PATH bash '" TAVRIX_SOURCE_DIR "/scripts/debian-mirror.sh' 2>&1");
        Shell("rm -rf '" + bin + "'");
        EXPECT_EQ(o.status, c.status) << c.listed << "\n" << o.out;
        EXPECT_TRUE(o.out.starts_with(c.out)) << c.listed << "\n" << o.out;
        // No case may fall back to deb.debian.org.
        EXPECT_EQ(o.out.find("deb.debian.org"), std::string::npos) << o.out;
    }
    // The package check script must get its mirror through debian-mirror.sh and must not name
    // deb.debian.org itself.
    const std::string check = Read(TAVRIX_SOURCE_DIR "/scripts/package-check.sh");
    EXPECT_EQ(check.find("deb.debian.org"), std::string::npos);
    EXPECT_NE(check.find("scripts/debian-mirror.sh"), std::string::npos);
}
