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
#include "oracles/PlainRules.h"

namespace {

using tavrix::oracle::PlainLines;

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
        plain += tavrix::oracle::PlainCheckRecord(line, tavrix::cli::kLongestLine, &valid);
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
