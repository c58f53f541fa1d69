// The check command's records: one per input line, as a plain split on line feeds gives them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/LineReader.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "oracles/PlainRules.h"

namespace {

using tavrix::oracle::PlainLines;

// The lines as the reader gives them: at most kLongestLine bytes of each.
std::vector<std::string> KeptLines(const std::string& text) {
    auto lines = PlainLines(text);
    for (auto& line : lines) line.resize(std::min(line.size(), tavrix::cli::kLongestLine));
    return lines;
}

std::vector<std::uint64_t> LineLengths(const std::string& text) {
    std::vector<std::uint64_t> lengths;
    for (const auto& line : PlainLines(text)) lengths.push_back(line.size());
    return lengths;
}

std::string PlainCheck(const std::string& input) {
    std::string out;
    for (const auto& line : PlainLines(input))
        out += tavrix::oracle::PlainCheckRecord(line, tavrix::cli::kLongestLine);
    return out;
}

struct Checked {
    int status;
    std::string out;
    std::vector<std::string> lines;  // as the line reader gave them
    std::vector<std::uint64_t> lengths;
};

Checked CheckThrough(const std::string& input, std::size_t blockSize) {
    Checked result;
    std::FILE* in = fmemopen(const_cast<char*>(input.data()), input.size(), "r");
    if (input.empty()) in = std::tmpfile();
    tavrix::cli::ForEachLine(in, blockSize, [&](std::string_view line, std::uint64_t length) {
        result.lines.emplace_back(line);
        result.lengths.push_back(length);
        return true;
    });
    std::rewind(in);
    char* text = nullptr;
    std::size_t size = 0;
    std::FILE* out = open_memstream(&text, &size);
    std::FILE* err = std::tmpfile();
    result.status = tavrix::cli::RunCheck({}, in, out, err, blockSize);
    std::fclose(out);
    result.out.assign(text, size);
    std::free(text);
    std::fclose(in);
    std::fclose(err);
    return result;
}

}  // namespace

TEST(CheckLines, OneRecordPerLine) {
    struct Case {
        std::string input;
        std::string out;
    } cases[] = {
        {"1234\n12345\n", "1234\tincomplete\n12345\tincomplete\n"},
        {std::string(11, '\n') + "7501010004\n",
         [] {
             std::string out;
             for (int i = 0; i < 11; ++i) out += "\tincomplete\n";
             return out + "7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград\n";
         }()},
        // A line feed at the tenth place of a line that ended earlier.
        {"1\n23456789\n7501010004",
         "1\tincomplete\n23456789\tincomplete\n"
         "7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград\n"},
        {"750101000\n\n", "750101000\tincomplete\n\tincomplete\n"},
        {"7501010004\r\n", "7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград\n"},
        {"\n", "\tincomplete\n"},
        {"", ""},
    };
    for (const auto& c : cases) {
        for (std::size_t block :
             {std::size_t{1}, std::size_t{7}, std::size_t{11}, tavrix::cli::kLineBlockSize}) {
            EXPECT_EQ(CheckThrough(c.input, block).out, c.out)
                << testing::PrintToString(c.input) << " in blocks of " << block;
        }
    }
}

// Random inputs of numbers, short and long lines, empty lines and carriage returns, read in
// blocks of every small size: the lines are those of a plain split, and the output is the
// plain rules' record of each.
TEST(CheckLines, AgreeWithAPlainSplit) {
    const std::vector<std::string> pieces = {"7501010004",  "7501010005",
                                             "8002154530",  "9004316246",
                                             "7513010000",  "\n",
                                             "\n",          "\n",
                                             "\r\n",        "\r",
                                             " ",           "1",
                                             "12345",       "123456789",
                                             "12345678901", "\t",
                                             "\\",          "\x01",
                                             "\xc2\x85",    "\xc2\xa7",
                                             "Ж",           std::string(1500, '7')};
    std::mt19937 random(88);
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        const std::size_t count = random() % 40;
        for (std::size_t i = 0; i < count; ++i) input += pieces[random() % pieces.size()];
        const std::size_t block = round % 4 == 0 ? tavrix::cli::kLineBlockSize : 1 + random() % 24;
        const auto got = CheckThrough(input, block);
        ASSERT_EQ(got.lines, KeptLines(input)) << testing::PrintToString(input) << " / " << block;
        ASSERT_EQ(got.lengths, LineLengths(input))
            << testing::PrintToString(input) << " / " << block;
        ASSERT_EQ(got.out, PlainCheck(input)) << testing::PrintToString(input) << " / " << block;
    }
}

// The real block size, with its edge falling on every place of a few lines that end early.
TEST(CheckLines, AcrossTheReadBlockEdge) {
    const std::size_t block = tavrix::cli::kLineBlockSize;
    const std::string tail = "1\n23456789\n\n\n7501010004\n750101000\n7501010004\r\n7501010005";
    for (std::size_t before = 0; before <= 24; ++before) {
        // Lines of eleven bytes up to `before` bytes ahead of the edge.
        const std::size_t lead = block - before;
        std::string input(lead % 11, 'x');
        if (!input.empty()) input.back() = '\n';
        while (input.size() < lead) input += "8002154530\n";
        input += tail;
        const auto got = CheckThrough(input, block);
        ASSERT_EQ(got.lines, KeptLines(input)) << before;
        ASSERT_EQ(got.out, PlainCheck(input)) << before;
    }
}

// A line longer than any number is kept only in part, whatever its length: it gets the record of
// an incomplete number that echoes its start and its whole length, and the lines after it are
// read as ever. Lines up to the limit are read whole.
TEST(CheckLines, LongLinesAreCutAndCounted) {
    const std::size_t limit = tavrix::cli::kLongestLine;
    const std::string good = "7501010004\n";
    const std::string cyrillic = "ЖЖЖЖЖЖЖЖ" + std::string(5000, '1');  // 16 bytes of letters
    const std::string split = "7ЖЖЖЖЖЖЖЖ" + std::string(5000, '1');    // the 16th byte inside Ж
    struct Case {
        std::string line;
        std::string record;  // by hand
    } cases[] = {
        {std::string(limit - 1, '7'), std::string(limit - 1, '7') + "\tincomplete\n"},
        {std::string(limit, '7'), std::string(limit, '7') + "\tincomplete\n"},
        {std::string(limit + 1, '7'), "7777777777777777... (4097 bytes)\tincomplete\n"},
        // Blanks around a number do not make so long a line a number.
        {std::string(limit, ' ') + "7501010004", "                ... (4106 bytes)\tincomplete\n"},
        {"7501010004\t" + std::string(limit, 'x'),
         "7501010004\\txxxxx... (4107 bytes)\tincomplete\n"},
        {cyrillic, "ЖЖЖЖЖЖЖЖ... (5016 bytes)\tincomplete\n"},
        {split, "7ЖЖЖЖЖЖЖ... (5017 bytes)\tincomplete\n"},
        // Lines that end in a carriage return only are one line.
        {[] {
             std::string cr;
             for (int i = 0; i < 500; ++i) cr += "7501010004\r";
             return cr;
         }(),
         "7501010004\\r75010... (5500 bytes)\tincomplete\n"},
        {std::string(3 << 20, '7'), "7777777777777777... (3145728 bytes)\tincomplete\n"},
    };
    const std::string valid = "7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград\n";
    for (const auto& c : cases) {
        for (std::size_t block : {std::size_t{7}, std::size_t{4096}, tavrix::cli::kLineBlockSize}) {
            for (const bool lastFed : {true, false}) {
                const std::string input = good + c.line + (lastFed ? "\n" + good : "");
                const auto got = CheckThrough(input, block);
                const std::string what = c.line.substr(0, 20) + " / " + std::to_string(block);
                EXPECT_EQ(got.out, valid + c.record + (lastFed ? valid : "")) << what;
                EXPECT_EQ(got.status, 1) << what;
                ASSERT_EQ(got.lengths.size(), lastFed ? 3u : 2u) << what;
                EXPECT_EQ(got.lengths[1], c.line.size()) << what;
                EXPECT_EQ(got.lines[1], c.line.substr(0, limit)) << what;
            }
        }
    }
}

TEST(CheckLines, AnArgumentIsOneRecord) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(tavrix::cli::RunCheck({"7501010004\n", "75\n01"}, nullptr, out, err), 1);
    std::rewind(out);
    std::string text(256, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), out));
    EXPECT_EQ(text, "7501010004\\n\tvalid\t1975-01-01\tМъж\tБлагоевград\n75\\n01\tincomplete\n");
    std::fclose(out);
    std::fclose(err);
}

// Both ways of spotting a ten-character line against the plain rule, on every pattern of line
// feeds among the first eleven bytes of a 16-byte window.
TEST(CheckLines, TenCharacterLineTests) {
    for (unsigned pattern = 0; pattern < (1u << 11); ++pattern) {
        char window[16];
        for (int i = 0; i < 16; ++i) window[i] = i < 11 && (pattern >> i & 1) ? '\n' : '7';
        const bool plain = std::string_view(window, 16).find('\n') == 10;
        EXPECT_EQ(tavrix::cli::detail::TenCharacterLineByWords(window), plain) << pattern;
#if defined(__SSE2__)
        EXPECT_EQ(tavrix::cli::detail::TenCharacterLineBySse2(window), plain) << pattern;
#endif
    }
}
