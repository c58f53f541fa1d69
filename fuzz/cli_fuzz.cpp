// The argument parsing of every tavrix-cli command: the commands are called as main calls them,
// with arguments made of the input (split at NUL bytes, as a command line is), and their
// output kept in memory. A file named after --output is always put in a scratch folder.

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "cli/CheckCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/NamesCommand.h"
#include "cli/ProfileCommand.h"
#include "cli/ReportCommand.h"
#include "cli/SignsCommand.h"

namespace {

// Memory-backed streams for standard output and standard error.
struct Captured {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    std::string Close() {
        std::fclose(stream);
        std::string result(text, size);
        std::free(text);
        return result;
    }
};

// Made once and removed at exit; never destroyed, so that the exit handler can still read it.
const std::string& ScratchFolder() {
    static const std::string* folder = [] {
        const char* shm = "/dev/shm";  // memory: syncing a written report costs nothing there
        auto* path = new std::string(std::string(access(shm, W_OK) == 0 ? shm : "/tmp") +
                                     "/tavrix-cli-fuzz-XXXXXX");
        FUZZ_CHECK(mkdtemp(path->data()) != nullptr, "no scratch folder");
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return path;
    }();
    return *folder;
}

// A plain file name the input chose, or "out".
std::string SafeName(std::string_view name) {
    if (name.empty() || name.size() > 32 || name == "." || name == "..") return "out";
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return "out";
    return std::string(name);
}

std::size_t Lines(const std::string& text) {
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int command = data[0] % 6;
    const bool fromInput = (data[0] & 0x10) != 0;  // check: numbers on standard input
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string> words;
    if (!(command == 0 && fromInput) && !rest.empty()) {
        std::size_t start = 0;
        for (std::size_t nul; (nul = rest.find('\0', start)) != std::string::npos; start = nul + 1)
            words.push_back(rest.substr(start, nul - start));
        words.push_back(rest.substr(start));
    }
    std::string output;
    for (std::size_t i = 0; i + 1 < words.size(); ++i)
        if (words[i] == "--output")
            words[i + 1] = output = ScratchFolder() + "/" + SafeName(words[i + 1]);
    const std::vector<std::string_view> args(words.begin(), words.end());
    // A range listing can hold a hundred million numbers: only its count is asked for here.
    if (command == 3) {
        bool range = false, count = false;
        for (const auto& w : words) range |= w.starts_with("--"), count |= w == "--count";
        if (range && !count) return 0;
    }

    std::string input = command == 0 && fromInput ? rest : std::string();
    std::FILE* in = input.empty() ? std::tmpfile() : fmemopen(input.data(), input.size(), "r");
    Captured out, err;
    int status = -1;
    switch (command) {
        case 0:
            status = tavrix::cli::RunCheck(args, in, out.stream, err.stream);
            break;
        case 1:
            status = tavrix::cli::RunProfile(args, out.stream, err.stream);
            break;
        case 2:
            status = tavrix::cli::RunReport(args, out.stream, err.stream);
            break;
        case 3:
            status = tavrix::cli::RunGenerate(args, out.stream, err.stream);
            break;
        case 4:
            status = tavrix::cli::RunNames(args, out.stream, err.stream);
            break;
        default:
            status = tavrix::cli::RunSigns(args, out.stream, err.stream);
            break;
    }
    std::fclose(in);
    const std::string printed = out.Close();
    const std::string said = err.Close();

    FUZZ_CHECK(status >= 0 && status <= 2, "an exit status outside 0..2");
    FUZZ_CHECK(status != 0 || said.empty(), "a message on standard error with status 0");
    if (command == 0) {
        // One record per argument or input line, whatever they hold.
        std::size_t lines = 0;
        if (fromInput) {
            for (std::size_t p = 0; p < input.size(); ++p) lines += input[p] == '\n';
            lines += !input.empty() && input.back() != '\n';
        } else {
            // "--json" is the one option of check: every other argument is a number.
            for (const auto a : args) lines += a != "--json";
        }
        FUZZ_CHECK(Lines(printed) == lines, "check: not one record per line");
        FUZZ_CHECK(printed.empty() || printed.back() == '\n', "check: an unfinished record");
    } else {
        // profile --json gives its refusals in the objects it prints, not on standard error.
        const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
        const bool refusalPrinted = json && printed.find("\"refusal\":") != std::string::npos;
        FUZZ_CHECK(status == 0 || !said.empty() || refusalPrinted, "a failure without a message");
        FUZZ_CHECK(status != 2 || printed.empty(), "a usage error with output");
    }
    if (!output.empty()) std::filesystem::remove(output);
    return 0;
}
