/*
 * Tests the check command in process and the built program through the shell. `Check` feeds a
 * string to `tavrix::cli::RunCheck` through temporary files and gives back the status and standard
 * output, throwing away standard error. `Shell` runs a command line with `popen` and decodes its
 * exit status. The check tests compare records line by line, and the rest compare the exit status
 * and key parts of the profile, report and generate output.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "cli/CheckCommand.h"

namespace {

// Everything left to read in the stream.
std::string ReadAll(std::FILE* f) {
    std::string text;
    char buf[4096];
    // Reads from the current position, so the caller must rewind first; `fread` returns 0 both at
    // the end and on an error, and either ends the loop.
    for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, f)) > 0;) text.append(buf, n);
    return text;
}

struct Run {
    int status;
    std::string out;
};

// Runs the check over `input` as standard input (or over `args`), through temporary files.
Run Check(const std::string& input, const std::vector<std::string_view>& args = {}) {
    std::FILE* in = std::tmpfile();
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    std::fwrite(input.data(), 1, input.size(), in);
    // `fwrite` leaves the position at the end, so without this rewind `RunCheck` would find the
    // input empty.
    std::rewind(in);
    const int status = tavrix::cli::RunCheck(args, in, out, err);
    // The output is read back from its start, after `RunCheck` has written all of it.
    std::rewind(out);
    const std::string text = ReadAll(out);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
    return {status, text};
}

// Runs the real program through the shell.
Run Shell(const std::string& command) {
    std::FILE* p = popen(command.c_str(), "r");
    const std::string text = ReadAll(p);
    const int raw = pclose(p);
    // `pclose` gives a raw wait status; a command ended by a signal gives -1 instead of an exit
    // code.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, text};
}

}  // namespace

TEST(CheckCommand, OneLinePerNumberWithItsStatus) {
    const auto run = Check(
        "7501010004\n"
        "  8003154534 \r\n"
        "7501010005\n"
        "75010100 4\n"
        "750101000\n"
        "7513010000\n"
        "9004310000\n"
        "0542150000\n"
        "8523059268\n");
    // Status 1 because at least one line is not valid. Surrounding blanks stay in the echo but the
    // CR of a CR LF line end does not. Month 23 in the last number reads as March 1885, and its
    // region column is empty.
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out,
              "7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград\n"
              "  8003154534 \tvalid\t1980-03-15\tЖена\tПловдив\n"
              "7501010005\tbad-check-digit\n"
              "75010100 4\tincomplete\n"
              "750101000\tincomplete\n"
              "7513010000\tbad-date\n"
              "9004310000\tno-such-date\n"
              "0542150000\tbad-check-digit\n"
              "8523059268\tvalid\t1885-03-05\tМъж\t\n");
}

TEST(CheckCommand, ExitStatusAndArguments) {
    // Status 0 only when every line is valid, and an empty input also counts as all valid.
    EXPECT_EQ(Check("7501010004\n7501010010").status, 0);  // the last line needs no line end
    EXPECT_EQ(Check("").status, 0);
    // With operands, standard input is not read; each operand gets its own record and one bad
    // operand makes the status 1.
    const auto args = Check("", {"7501010010", "x"});
    EXPECT_EQ(args.status, 1);
    EXPECT_EQ(args.out, "7501010010\tvalid\t1975-01-01\tЖена\tБлагоевград\nx\tincomplete\n");
}

TEST(CheckCommand, StreamsManyLinesAcrossBlocks) {
    // Lines cross the reader's block boundary many times over.
    std::string input;
    // Every third line is valid, so the 150000 lines give 50000 valid records.
    for (int i = 0; i < 150000; ++i) input += (i % 3 == 0) ? "7501010004\n" : "7501010005\n";
    // The 3 << 20 = 3145728 sevens come back as 16 digits, an ellipsis and the byte count, giving
    // the 150001st record.
    input.append(3 << 20, '7');  // one line larger than a block
    input += '\n';
    const auto run = Check(input);
    EXPECT_EQ(run.status, 1);
    std::size_t valid = 0, lines = 0;
    for (std::size_t p = 0; (p = run.out.find('\n', p)) != std::string::npos; ++p) ++lines;
    for (std::size_t p = 0; (p = run.out.find("\tvalid\t", p)) != std::string::npos; ++p) ++valid;
    EXPECT_EQ(lines, 150001u);
    EXPECT_EQ(valid, 50000u);
    EXPECT_NE(run.out.find("\n7777777777777777... (3145728 bytes)\tincomplete\n"),
              std::string::npos);
}

TEST(CheckCommand, TheProgramsUsageAndExitStatus) {
    const std::string cli = TAVRIX_CLI;
    // With no command or an unknown one, the status is 2. The usage text goes to standard error,
    // so `2>&1` is needed to see it.
    EXPECT_EQ(Shell(cli + " 2>/dev/null").status, 2);
    EXPECT_EQ(Shell(cli + " frobnicate 2>/dev/null").status, 2);
    EXPECT_NE(Shell(cli + " 2>&1").out.find("tavrix-cli check"), std::string::npos);
    const auto ok = Shell("printf '7501010004\\n' | " + cli + " check");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out, "7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград\n");
    EXPECT_EQ(Shell(cli + " check 7501010005").status, 1);
}

TEST(ProfileCommand, PrintsTheRowsOrTheRefusal) {
    const std::string cli = TAVRIX_CLI;
    // `--today` fixes the age. From 1980-02-15 to 2005-03-10 is 25 × 365 days, plus 7 leap days,
    // plus 23 days, which is 9155.
    const auto ok = Shell(cli + " profile 8002154530 --today 2005-03-10");
    EXPECT_EQ(ok.status, 0);
    EXPECT_EQ(ok.out.substr(0, ok.out.find("Зодия")),
              "Рожденна дата|15, Февруари, 1980 г.\n"
              "Ден на раждане|Петък\n"
              "Пол|Жена\n"
              "Възраст|25 г. (9155 дена)\n"
              "Област|Пловдив\n");
    EXPECT_NE(ok.out.find("\n|"), std::string::npos);  // continuation rows
    EXPECT_TRUE(ok.out.ends_with(" |Спомни ли си сега?\n"));

    // The refusal comes on standard output, since only one stream is captured with `2>&1`.
    const auto bad = Shell(cli + " profile 8002154531 2>&1");
    EXPECT_EQ(bad.status, 1);
    EXPECT_EQ(bad.out, "Грешен ЕГН !\n");

    // Only the birth-date row, then the conversion's refusal.
    const auto april31 = Shell("LC_ALL=C " + cli + " profile 9004316246 2>/dev/null");
    EXPECT_EQ(april31.status, 1);
    // The birth-date row is printed before the date is refused, so it alone appears.
    EXPECT_EQ(april31.out, "Рожденна дата|31, Април, 1990 г.\n");

    const auto bonus = Shell(cli + " profile 5184739260");
    EXPECT_EQ(bonus.status, 0);
    EXPECT_TRUE(bonus.out.starts_with("Зодия|[ОВЕН]\n"));

    // A bad `--today` date or a missing number is a usage error (2), but a short number is status
    // 1.
    EXPECT_EQ(Shell(cli + " profile 8002154530 --today 2005-02-30 2>/dev/null").status, 2);
    EXPECT_EQ(Shell(cli + " profile 2>/dev/null").status, 2);
    EXPECT_EQ(Shell(cli + " profile 80021 2>/dev/null").status, 1);
}

TEST(ReportCommand, WritesTheReportBytes) {
    const std::string cli = TAVRIX_CLI;
    const auto text = Shell(cli + " report 8002154530 --today 2005-03-10");
    EXPECT_EQ(text.status, 0);
    EXPECT_TRUE(text.out.starts_with("Tavrix 1.5\t\tPellaston\r\n")) << text.out.substr(0, 40);
    // The report uses CR LF line ends and a single-byte encoding for its Cyrillic labels.
    EXPECT_NE(text.out.find("\xC5\xC3\xCD:\t\t\t8002154530\r\n"), std::string::npos);  // ЕГН:
    const auto html = Shell(cli + " report 8002154530 --html");
    EXPECT_TRUE(html.out.starts_with("<html>\r\n"));
    EXPECT_TRUE(html.out.ends_with("</html>"));

    // The file is removed after it is read back, so repeated runs start clean.
    const std::string file = testing::TempDir() + "tavrix-report-test.htm";
    EXPECT_EQ(Shell(cli + " report 8002154530 --html --output " + file).status, 0);
    std::FILE* f = std::fopen(file.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    const std::string written = ReadAll(f);
    std::fclose(f);
    std::remove(file.c_str());
    EXPECT_EQ(written.substr(0, 8), "<html>\r\n");

    EXPECT_EQ(Shell(cli + " report 8002154531 2>/dev/null").status, 1);
    // An output path in a missing folder is status 1, not a usage error.
    EXPECT_EQ(Shell(cli + " report 8002154530 --output /nonexistent-folder/x 2>/dev/null").status,
              1);
    EXPECT_EQ(Shell(cli + " report 2>/dev/null").status, 2);
}

TEST(GenerateCommand, ListsTheNumbers) {
    const std::string cli = TAVRIX_CLI;
    const auto varna = Shell(cli + " generate 1 1 1990 Варна мъж");
    EXPECT_EQ(varna.status, 0);
    EXPECT_TRUE(varna.out.starts_with("9001010946\n"));
    EXPECT_TRUE(varna.out.ends_with("9001011388\n"));
    EXPECT_EQ(std::count(varna.out.begin(), varna.out.end(), '\n'), 23);
    // For 2004 the month becomes 2 + 40 = 42, so the first number starts `0442`.
    EXPECT_EQ(Shell(cli + " generate 29 2 2004 0 f").out.substr(0, 11), "0442290010\n");
    const auto refused = Shell(cli + " generate 31 4 1990 Варна m 2>&1");
    EXPECT_EQ(refused.status, 1);
    // An impossible date is status 1 with a message, but an unknown region or sex, or too few
    // arguments, is status 2.
    EXPECT_EQ(refused.out, "Няма такава дата!\n");
    EXPECT_EQ(Shell(cli + " generate 1 1 1990 Атлантида m 2>/dev/null").status, 2);
    EXPECT_EQ(Shell(cli + " generate 1 1 1990 Варна x 2>/dev/null").status, 2);
    EXPECT_EQ(Shell(cli + " generate 1 1 2>/dev/null").status, 2);
}
