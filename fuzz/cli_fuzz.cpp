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
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "cli/CheckCommand.h"
#include "cli/GenerateCommand.h"
#include "cli/NamesCommand.h"
#include "cli/ProfileCommand.h"
#include "cli/ReportCommand.h"
#include "cli/SignsCommand.h"
#include "core/Utf8.h"

namespace {

// Memory-backed streams for standard output and standard error.
struct Captured {
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* stream = open_memstream(&text, &size);
    // The buffer and size are complete only once the stream is closed. The buffer is then copied
    // and freed, so each Captured is closed exactly once.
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
        // mkdtemp writes the generated name into the string's own buffer, which data() exposes as
        // writable.
        FUZZ_CHECK(mkdtemp(path->data()) != nullptr, "no scratch folder");
        // The handler calls ScratchFolder again; by then the static already holds the folder, so
        // no second folder is made.
        std::atexit([] { std::filesystem::remove_all(ScratchFolder()); });
        return path;
    }();
    return *folder;
}

// A plain file name the input chose, or "out".
std::string SafeName(std::string_view name) {
    // Only letters, digits, '.', '_' and '-' pass, so no slash can appear and the name stays one
    // entry of the scratch folder; "../x" becomes "out".
    if (name.empty() || name.size() > 32 || name == "." || name == "..") return "out";
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.' && c != '_' && c != '-')
            return "out";
    return std::string(name);
}

// The arguments of check as the command reads them: "--json" once before a lone "--", any other
// option there a usage error; every other argument a number.
struct CheckArguments {
    bool usage = false;
    bool json = false;
    std::vector<std::string_view> numbers;
};
// Words are options until the first "--"; after it, even "--json" is a number. {"--json", "--",
// "--json"} gives json with one number, "--json". A second "--json", or any other "--" word before
// the separator, marks a usage error.
CheckArguments PlainCheckArguments(const std::vector<std::string_view>& args) {
    CheckArguments parsed;
    bool options = true;
    for (const auto a : args) {
        if (options && a == "--") {
            options = false;
        } else if (options && a.starts_with("--")) {
            if (a != "--json" || parsed.json) parsed.usage = true;
            parsed.json = true;
        } else {
            parsed.numbers.push_back(a);
        }
    }
    return parsed;
}

// Whether names takes the arguments: it knows no option.
bool NamesUsageError(const std::vector<std::string_view>& args) {
    for (const auto a : args) {
        if (a == "--") return false;
        if (a.starts_with("--")) return true;
    }
    return false;
}

// n separators give n + 1 parts, and empty text gives one empty part. "a\n" gives {"a", ""}, and
// callers depend on that trailing empty part.
std::vector<std::string> SplitAt(const std::string& text, char at) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t p; (p = text.find(at, start)) != std::string::npos; start = p + 1)
        parts.push_back(text.substr(start, p - start));
    parts.push_back(text.substr(start));
    return parts;
}

// The bytes an echoed field stands for: \t \n \r \\ and \xHH read back.
std::string Unescape(const std::string& field) {
    std::string bytes;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            bytes += field[i];
            continue;
        }
        // A backslash must be followed by at least one more character.
        FUZZ_CHECK(i + 1 < field.size(), "check: an echo ends in half an escape");
        const char e = field[++i];
        if (e == 'x') {
            // i is at the 'x', so both hex digits must exist after it.
            FUZZ_CHECK(i + 2 < field.size(), "check: a cut \\x escape");
            bytes += static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            FUZZ_CHECK(e == 't' || e == 'n' || e == 'r' || e == '\\', "check: an unknown escape");
            bytes += e == 't' ? '\t' : e == 'n' ? '\n' : e == 'r' ? '\r' : '\\';
        }
    }
    return bytes;
}

// The five status words a check record may carry.
bool IsStatus(std::string_view word) {
    return word == "valid" || word == "incomplete" || word == "bad-check-digit" ||
           word == "bad-date" || word == "no-such-date";
}

// One JSON object of strings, null, true and false, read strictly; its members in order, each
// value as its text (a string unescaped, the others as they are written).
class JsonObject {
  public:
    // Parses in the constructor, and any deviation aborts through FUZZ_CHECK. No whitespace is
    // accepted anywhere, "{}" gives no members, and duplicate keys are all kept in order.
    explicit JsonObject(std::string_view text) : text_(text) {
        Expect('{');
        if (Peek() == '}') {
            ++at_;
        } else {
            for (;;) {
                std::string key = String();
                Expect(':');
                members.emplace_back(std::move(key), Value());
                if (Peek() == ',') {
                    ++at_;
                    continue;
                }
                Expect('}');
                break;
            }
        }
        // The record is the whole text: nothing may follow the closing brace.
        FUZZ_CHECK(at_ == text_.size(), "json: text after the object");
    }
    // With a repeated key, the first member wins.
    const std::string* Find(std::string_view key) const {
        for (const auto& [k, v] : members)
            if (k == key) return &v;
        return nullptr;
    }
    std::vector<std::pair<std::string, std::string>> members;

  private:
    // Past the end it returns '\0', so Expect fails there instead of reading out of range.
    char Peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
    void Expect(char c) {
        FUZZ_CHECK(Peek() == c, "json: not an object of the expected form");
        ++at_;
    }
    // Only strings and the words null, true and false are accepted; numbers, arrays and nested
    // objects abort.
    std::string Value() {
        if (Peek() == '"') return String();
        for (const std::string_view word : {"null", "true", "false"})
            if (text_.substr(at_).starts_with(word)) {
                at_ += word.size();
                return std::string(word);
            }
        FUZZ_CHECK(false, "json: an unexpected value");
        return {};
    }
    std::string String() {
        Expect('"');
        std::string out;
        for (;;) {
            FUZZ_CHECK(at_ < text_.size(), "json: an unfinished string");
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') break;
            FUZZ_CHECK(c >= 0x20, "json: a raw control character");
            // A byte of 0x80 or above is decoded as a whole UTF-8 character starting one byte
            // back. A one-byte U+FFFD means malformed input, while an encoded U+FFFD (EF BF BD) is
            // three bytes long and passes.
            if (c >= 0x80) {
                std::size_t length = 0;
                const char32_t point = tavrix::core::DecodeUtf8(text_.substr(at_ - 1), length);
                FUZZ_CHECK(length > 1 || point != tavrix::core::kReplacementCharacter,
                           "json: not UTF-8");
                out.append(text_.substr(at_ - 1, length));
                // at_ already moved past the lead byte, so only the remaining bytes are skipped.
                at_ += length - 1;
                continue;
            }
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            const char e = Peek();
            ++at_;
            switch (e) {
                case '"':
                case '\\':
                case '/':
                    out += e;
                    break;
                case 'b':
                    out += '\b';
                    break;
                case 'f':
                    out += '\f';
                    break;
                case 'n':
                    out += '\n';
                    break;
                case 'r':
                    out += '\r';
                    break;
                case 't':
                    out += '\t';
                    break;
                case 'u': {
                    FUZZ_CHECK(at_ + 4 <= text_.size(), "json: a cut \\u escape");
                    const auto point = std::stoul(std::string(text_.substr(at_, 4)), nullptr, 16);
                    at_ += 4;
                    FUZZ_CHECK(point < 0xD800 || point > 0xDFFF, "json: a surrogate");
                    tavrix::core::AppendUtf8(out, static_cast<char32_t>(point));
                    break;
                }
                default:
                    FUZZ_CHECK(false, "json: an unknown escape");
            }
        }
        return out;
    }
    std::string_view text_;
    std::size_t at_ = 0;
};

// Two hex digits per byte: "4142" gives "AB".
std::string FromHex(const std::string& hex) {
    FUZZ_CHECK(hex.size() % 2 == 0, "json: number_hex of an odd length");
    std::string bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// Each record of check against the number it stands for: the columns of a text line, the
// members of a JSON object, the echo read back to the bytes that came.
void CheckRecord(const std::string& record, std::string_view source, bool json) {
    std::string number(source);
    // Past 4096 bytes, the status and shape of a record are checked but its echo is not compared.
    const bool cut = number.size() > 4096;
    if (json) {
        const JsonObject object(record);
        const auto* status = object.Find("status");
        const auto* echoed = object.Find("number");
        FUZZ_CHECK(status && echoed && IsStatus(*status), "json: no number or status");
        // A valid record has exactly five members; any other status has a different count.
        FUZZ_CHECK((*status == "valid") == (object.members.size() == 5), "json: the members");
        const auto* hex = object.Find("number_hex");
        const auto* valid = object.Find("number_valid_utf8");
        // number_hex and number_valid_utf8 come together. When present, the raw bytes are read
        // from the hex and the flag must be "false".
        FUZZ_CHECK((hex == nullptr) == (valid == nullptr), "json: half the mark of bad UTF-8");
        if (cut) return;
        if (hex) {
            FUZZ_CHECK(*valid == "false" && FromHex(*hex) == number, "json: number_hex");
        } else {
            FUZZ_CHECK(*echoed == number, "json: the number read back");
        }
        return;
    }
    const auto columns = SplitAt(record, '\t');
    // Two columns, or five when the status is valid.
    FUZZ_CHECK(columns.size() == 2 || columns.size() == 5, "check: not 2 or 5 columns");
    FUZZ_CHECK(IsStatus(columns[1]) && (columns[1] == "valid") == (columns.size() == 5),
               "check: the status column");
    // The echo column may hold bytes of 0x80 and above but no raw control character.
    for (const char c : columns[0])
        FUZZ_CHECK(static_cast<unsigned char>(c) >= 0x20 && c != 0x7F, "check: a raw control");
    if (!cut) FUZZ_CHECK(Unescape(columns[0]) == number, "check: the echo read back");
}

// Counts line feeds plus an unfinished last line: "a\nb" gives 2, "a\n" gives 1 and "" gives 0.
std::size_t Lines(const std::string& text) {
    std::size_t lines = 0;
    for (char c : text) lines += c == '\n';
    return lines + (!text.empty() && text.back() != '\n');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // Byte 0 picks the command by its remainder; its 0x10 bit matters only to check.
    const int command = data[0] % 6;
    const bool fromInput = (data[0] & 0x10) != 0;  // check: numbers on standard input
    const std::string rest(reinterpret_cast<const char*>(data) + 1, size - 1);

    std::vector<std::string> words;
    // When check reads standard input, the rest of the input is that input, not arguments.
    // Otherwise n NUL bytes give n + 1 words, and an empty rest gives none.
    if (!(command == 0 && fromInput) && !rest.empty()) {
        std::size_t start = 0;
        for (std::size_t nul; (nul = rest.find('\0', start)) != std::string::npos; start = nul + 1)
            words.push_back(rest.substr(start, nul - start));
        words.push_back(rest.substr(start));
    }
    std::string output;
    // Each word after "--output" is replaced with a scratch path, so "--output", "../r" becomes
    // "<folder>/out". output keeps the last one for removal.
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
    // An empty temporary file serves as empty input.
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
    // The streams are closed before their text is read, so the captured buffers are complete.
    std::fclose(in);
    const std::string printed = out.Close();
    const std::string said = err.Close();

    FUZZ_CHECK(status >= 0 && status <= 2, "an exit status outside 0..2");
    FUZZ_CHECK(status != 0 || said.empty(), "a message on standard error with status 0");
    if (command == 0) {
        // One record per argument or input line, whatever they hold, each standing for it.
        const auto parsed = PlainCheckArguments(args);
        // A usage error means status 2, nothing printed and a "tavrix-cli: " message. The report
        // file is removed before this early return too.
        if (parsed.usage) {
            FUZZ_CHECK(status == 2 && printed.empty() && said.starts_with("tavrix-cli: "),
                       "check: an option it does not know taken");
            if (!output.empty()) std::filesystem::remove(output);
            return 0;
        }
        std::vector<std::string_view> sources = parsed.numbers;
        std::vector<std::string> lines;
        // Without number arguments, the sources are the input lines: a trailing CR is dropped only
        // from lines of at most 4096 bytes, and the empty part after a final line feed is dropped.
        // "1\r\n2" gives {"1", "2"}, and empty input gives none.
        if (sources.empty()) {
            for (auto& line : SplitAt(input, '\n')) {
                if (!line.empty() && line.back() == '\r' && line.size() <= 4096) line.pop_back();
                lines.push_back(line);
            }
            if (!input.empty() && input.back() == '\n') lines.pop_back();
            if (input.empty()) lines.clear();
            sources.assign(lines.begin(), lines.end());
        }
        FUZZ_CHECK(Lines(printed) == sources.size(), "check: not one record per line");
        FUZZ_CHECK(printed.empty() || printed.back() == '\n', "check: an unfinished record");
        // Splitting leaves an empty part after the last line feed, so the loop is bounded by both
        // counts.
        const auto records = SplitAt(printed, '\n');
        for (std::size_t i = 0; i < sources.size() && i < records.size(); ++i)
            CheckRecord(records[i], sources[i], parsed.json);
    } else {
        // An option before any "--" must end in status 2 with nothing printed.
        if (command == 4 && NamesUsageError(args))
            FUZZ_CHECK(status == 2 && printed.empty(), "names: an option taken");
        // profile --json gives its refusals in the objects it prints, not on standard error.
        const bool json = std::find(args.begin(), args.end(), "--json") != args.end();
        const bool refusalPrinted = json && printed.find("\"refusal\":") != std::string::npos;
        // A nonzero status needs a message on standard error, unless --json was given and a
        // refusal object was printed.
        FUZZ_CHECK(status == 0 || !said.empty() || refusalPrinted, "a failure without a message");
        FUZZ_CHECK(status != 2 || printed.empty(), "a usage error with output");
    }
    // The report file is removed after every input so that the scratch folder does not fill up
    // over a run.
    if (!output.empty()) std::filesystem::remove(output);
    return 0;
}
