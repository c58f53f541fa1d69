// The check command's line reader and its records against a plain split on line feeds, read in
// blocks of a size the input chooses, so that lines cross the block edge everywhere; lines
// longer than the reader keeps, and control characters in the echo, included.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzCheck.h"
#include "cli/CheckCommand.h"
#include "cli/LineReader.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"

namespace {

std::vector<std::string> PlainLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

// The echo of a line as the records show it, byte by byte: the control characters (C0, DEL
// and C1 as UTF-8) and the backslash escaped.
std::string PlainEcho(const std::string& line) {
    std::string echo;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool c1 = c == 0xC2 && i + 1 < line.size() &&
                        (static_cast<unsigned char>(line[i + 1]) & 0xE0) == 0x80;
        char hex[16];
        if (c == '\\') {
            echo += "\\\\";
        } else if (c == '\t') {
            echo += "\\t";
        } else if (c == '\n') {
            echo += "\\n";
        } else if (c == '\r') {
            echo += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            echo += hex;
        } else if (c1) {
            std::snprintf(hex, sizeof hex, "\\x%02x\\x%02x", c,
                          static_cast<unsigned char>(line[++i]));
            echo += hex;
        } else {
            echo += line[i];
        }
    }
    return echo;
}

// The record of a line; `valid` tells whether its number is.
std::string PlainRecord(std::string line, bool& valid) {
    using namespace tavrix::core;
    valid = false;
    if (line.size() > tavrix::cli::kLongestLine) {
        // Its first 16 bytes, less the start of a character cut there.
        std::size_t cut = 16;
        while (cut > 13 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        return PlainEcho(line.substr(0, cut)) + "... (" + std::to_string(line.size()) +
               " bytes)\tincomplete\n";
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view number = TrimBlanks(line);
    const std::string echo = PlainEcho(line);
    if (!IsCompleteNumber(line)) return echo + "\tincomplete\n";
    if (!IsValidCivilNumber(number)) return echo + "\tbad-check-digit\n";
    const auto decoded = DecodeBirthDate(number);
    if (!decoded.ok()) return echo + "\tbad-date\n";
    const auto& d = *decoded;
    if (!DateExists(d)) return echo + "\tno-such-date\n";
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
    valid = true;
    return echo + "\tvalid\t" + date + "\t" + std::string(SexOf(number)) + "\t" +
           std::string(RegionOf(number)) + "\n";
}

// The input as a stream; fmemopen refuses an empty buffer.
std::FILE* Stream(std::string& input) {
    return input.empty() ? std::tmpfile() : fmemopen(input.data(), input.size(), "r");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    // The first byte picks the block size: 1 to 255 bytes, or 0 for the real one.
    const std::size_t block = data[0] == 0 ? tavrix::cli::kLineBlockSize : data[0];
    std::string input(reinterpret_cast<const char*>(data) + 1, size - 1);
    const auto expected = PlainLines(input);

    std::FILE* in = Stream(input);
    std::vector<std::string> lines;
    std::vector<std::uint64_t> lengths;
    const bool read =
        tavrix::cli::ForEachLine(in, block, [&](std::string_view line, std::uint64_t length) {
            FUZZ_CHECK(line.find('\n') == std::string_view::npos, "a line holds a line feed");
            lines.emplace_back(line);
            lengths.push_back(length);
            return true;
        });
    std::fclose(in);
    FUZZ_CHECK(read, "the input could not be read");
    // At most the longest line's bytes of each line, and its whole length.
    std::vector<std::string> kept;
    std::vector<std::uint64_t> expectedLengths;
    for (const auto& line : expected) {
        kept.push_back(line.substr(0, tavrix::cli::kLongestLine));
        expectedLengths.push_back(line.size());
    }
    FUZZ_CHECK(lines == kept, "the lines differ from a plain split");
    FUZZ_CHECK(lengths == expectedLengths, "the lengths differ from a plain split");

    std::string plain;
    bool allValid = true;
    for (const auto& line : expected) {
        bool valid = false;
        plain += PlainRecord(line, valid);
        allValid = allValid && valid;
    }
    in = Stream(input);
    char* text = nullptr;
    std::size_t length = 0;
    std::FILE* out = open_memstream(&text, &length);
    static std::FILE* err = std::fopen("/dev/null", "w");
    const int status = tavrix::cli::RunCheck({}, in, out, err, block);
    std::fclose(out);
    const std::string got(text, length);
    std::free(text);
    std::fclose(in);
    FUZZ_CHECK(got == plain, "the records differ from the plain rules' records");
    FUZZ_CHECK(status == (allValid ? 0 : 1), "the exit status");
    return 0;
}
