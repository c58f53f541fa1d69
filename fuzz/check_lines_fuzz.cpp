// The check command's line reader and its records against a plain split on line feeds, read in
// blocks of a size the input chooses, so that lines cross the block edge everywhere.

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

// The record of a line; `valid` tells whether its number is.
std::string PlainRecord(std::string line, bool& valid) {
    using namespace tavrix::core;
    valid = false;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view number = TrimBlanks(line);
    if (!IsCompleteNumber(line)) return line + "\tincomplete\n";
    if (!IsValidCivilNumber(number)) return line + "\tbad-check-digit\n";
    const auto decoded = DecodeBirthDate(number);
    if (!decoded.ok()) return line + "\tbad-date\n";
    const auto& d = *decoded;
    if (!DateExists(d)) return line + "\tno-such-date\n";
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", d.year, d.month, d.day);
    valid = true;
    return line + "\tvalid\t" + date + "\t" + std::string(SexOf(number)) + "\t" +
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
    const bool read =
        tavrix::cli::ForEachLine(in, block, [&](std::string_view line, std::uint64_t) {
            FUZZ_CHECK(line.find('\n') == std::string_view::npos, "a line holds a line feed");
            lines.emplace_back(line);
            return true;
        });
    std::fclose(in);
    FUZZ_CHECK(read, "the input could not be read");
    FUZZ_CHECK(lines == expected, "the lines differ from a plain split");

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
