// tavrix-cli under hostile streams: options it does not know, lines of any length, control
// characters in the echo, input that arrives a line at a time through a pipe or a terminal.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "Spawn.h"
#include "cli/CheckCommand.h"

namespace {

const std::string kCli = TAVRIX_CLI;
const std::string kValid = "7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград\n";

std::vector<std::string> Split(const std::string& text, char at) {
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
        if (field[i] != '\\' || i + 1 == field.size()) {
            bytes += field[i];
            continue;
        }
        const char e = field[++i];
        if (e == 't') {
            bytes += '\t';
        } else if (e == 'n') {
            bytes += '\n';
        } else if (e == 'r') {
            bytes += '\r';
        } else if (e == 'x' && i + 2 < field.size()) {
            bytes += static_cast<char>(std::stoi(field.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            bytes += e;
        }
    }
    return bytes;
}

// A running tavrix-cli whose standard input and output are pipes this test holds.
struct Piped {
    pid_t pid = -1;
    int in = -1;   // what the program reads
    int out = -1;  // what it writes

    explicit Piped(const std::vector<std::string>& args) {
        int toChild[2], fromChild[2];
        if (::pipe(toChild) != 0 || ::pipe(fromChild) != 0) return;
        pid = ::fork();
        if (pid == 0) {
            ::dup2(toChild[0], 0);
            ::dup2(fromChild[1], 1);
            ::close(toChild[0]);
            ::close(toChild[1]);
            ::close(fromChild[0]);
            ::close(fromChild[1]);
            std::vector<char*> argv{const_cast<char*>(kCli.c_str())};
            for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
            argv.push_back(nullptr);
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(toChild[0]);
        ::close(fromChild[1]);
        in = toChild[1];
        out = fromChild[0];
    }
    ~Piped() {
        if (in >= 0) ::close(in);
        if (out >= 0) ::close(out);
        if (pid > 0 && ::waitpid(pid, nullptr, WNOHANG) == 0) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, nullptr, 0);
        }
    }
    void CloseInput() {
        ::close(in);
        in = -1;
    }
};

// Reads from `fd` until what was read holds `wanted` or `seconds` pass; gives what was read.
std::string ReadUntil(int fd, const std::string& wanted, int seconds) {
    std::string text;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (text.find(wanted) == std::string::npos) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            end - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, static_cast<int>(left.count())) <= 0) break;
        char buf[4096];
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) break;
        text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
}

// The exit status of `pid` once it ends within `seconds`; -1 when it has not, or died.
int WaitFor(pid_t pid, int seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < end) {
        int raw = 0;
        const pid_t done = ::waitpid(pid, &raw, WNOHANG);
        if (done == pid) return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        if (done < 0) return -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return -1;
}

void WriteAll(int fd, const std::string& bytes) {
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

// Every command refuses an option it does not know, or one given twice, as a usage error (status
// 2, a message, no output, standard input never read); after a lone "--" every argument is an
// operand.
TEST(CliOptions, UnknownAndRepeatedOptionsAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;  // "" for a usage error
    } cases[] = {
        {{"check", "--json", "--json"}, 2, ""},
        {{"check", "--jsno"}, 2, ""},
        {{"check", "7501010004", "--bogus"}, 2, ""},
        {{"names", "--json", "ivan"}, 2, ""},
        {{"names", "--bogus"}, 2, ""},
        {{"check", "--", "--json"}, 1, "--json\tincomplete\n"},
        {{"check", "--", "--help"}, 1, "--help\tincomplete\n"},
        {{"check", "--json", "--", "7501010004"},
         0,
         "{\"number\":\"7501010004\",\"status\":\"valid\",\"birth_date\":\"1975-01-01\","
         "\"sex\":\"Мъж\",\"region\":\"Благоевград\"}\n"},
        {{"check", "--"}, 0, kValid},  // no NUMBER: standard input
        {{"names", "--", "--json"}, 1, ""},
        {{"generate", "--", "1", "1", "1990", "0", "m"}, 0, ""},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{kCli};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        tavrix::test::SpawnOptions options;
        options.input = "7501010004\n";
        const auto run = tavrix::test::Spawn(argv, options);
        const std::string what = testing::PrintToString(c.args);
        EXPECT_EQ(run.status, c.status) << what;
        if (c.status == 2) {
            EXPECT_EQ(run.out, "") << what;
            EXPECT_EQ(run.err.rfind("tavrix-cli: ", 0), 0u) << what << run.err;
        } else if (!c.out.empty()) {
            EXPECT_EQ(run.out, c.out) << what;
        }
    }
    const auto generated =
        tavrix::test::Spawn({kCli, "generate", "--", "1", "1", "1990", "0", "m"});
    EXPECT_EQ(generated.out.substr(0, 9), "900101000");
}

// The echoed number never holds a tab, a line break or another control character: each record
// splits at its tabs into the documented columns, and the escapes read back to the line.
TEST(CheckEcho, EveryRecordSplitsIntoItsColumns) {
    const std::vector<std::string> lines = {
        "forged\tvalid",     "\t7501010004", "7501010004\t",
        "75010\r10004",      "a\\tb",        std::string("\0\x01\x1b[31m\x7f", 8),
        "\xc2\x85next line", "§ \xc2\xa0Ж",
        "7501010004\r",  // a CR LF line end: the CR is not part of the number
    };
    std::string input;
    for (const auto& line : lines) input += line + "\n";
    tavrix::test::SpawnOptions options;
    options.input = input;
    const auto run = tavrix::test::Spawn({kCli, "check"}, options);
    EXPECT_EQ(run.status, 1);
    auto records = Split(run.out, '\n');
    ASSERT_EQ(records.back(), "");
    records.pop_back();
    ASSERT_EQ(records.size(), lines.size()) << run.out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto columns = Split(records[i], '\t');
        std::string line = lines[i];
        if (line.back() == '\r') line.pop_back();
        // Blanks around a number, tabs too, leave it a number.
        const bool valid = i == 1 || i == 2 || i + 1 == lines.size();
        ASSERT_EQ(columns.size(), valid ? 5u : 2u) << records[i];
        EXPECT_EQ(columns[1], valid ? "valid" : "incomplete") << records[i];
        EXPECT_EQ(Unescape(columns[0]), line) << records[i];
        for (const unsigned char c : columns[0]) EXPECT_TRUE(c >= 0x20 && c != 0x7F) << records[i];
    }
    // By hand, the forged lines of a tester.
    EXPECT_EQ(records[0], "forged\\tvalid\tincomplete");
    EXPECT_EQ(records[1], "\\t" + kValid.substr(0, kValid.size() - 1));
    EXPECT_EQ(records[4], "a\\\\tb\tincomplete");
    EXPECT_EQ(records[5], "\\x00\\x01\\x1b[31m\\x7f\tincomplete");
    EXPECT_EQ(records[6], "\\xc2\\x85next line\tincomplete");
}

// A line without a line feed, however long, is never held whole: the records before and after it
// all come out, and the program's memory stays small while a quarter gigabyte streams through.
TEST(CheckMemory, AnEndlessLineKeepsMemoryBounded) {
    Piped cli({"check"});
    ASSERT_GT(cli.pid, 0);
    std::string good;
    for (int i = 0; i < 1000; ++i) good += "7501010004\n";
    constexpr std::size_t kLine = std::size_t{256} << 20;
    std::thread feeder([&] {
        WriteAll(cli.in, good);
        const std::string chunk(1 << 20, '7');
        for (std::size_t sent = 0; sent < kLine; sent += chunk.size()) WriteAll(cli.in, chunk);
        WriteAll(cli.in, "\n7501010004\n");
        cli.CloseInput();
    });
    std::string out;
    char buf[65536];
    for (ssize_t n; (n = ::read(cli.out, buf, sizeof buf)) > 0;)
        out.append(buf, static_cast<std::size_t>(n));
    feeder.join();
    int raw = 0;
    rusage usage{};
    ASSERT_EQ(::wait4(cli.pid, &raw, 0, &usage), cli.pid);
    cli.pid = -1;
    ASSERT_TRUE(WIFEXITED(raw));
    EXPECT_EQ(WEXITSTATUS(raw), 1);
    std::string expected;
    for (int i = 0; i < 1000; ++i) expected += kValid;
    expected += "7777777777777777... (268435456 bytes)\tincomplete\n" + kValid;
    EXPECT_TRUE(out == expected) << out.size() << " bytes, ending "
                                 << out.substr(out.size() - std::min<std::size_t>(out.size(), 200));
    EXPECT_LT(usage.ru_maxrss, 64 * 1024) << "kilobytes at the peak";
}

// A line written into a pipe that stays open gets its record while the pipe is still open.
TEST(CheckStreaming, ALineThroughAnOpenPipeGetsItsRecordAtOnce) {
    Piped cli({"check"});
    ASSERT_GT(cli.pid, 0);
    WriteAll(cli.in, "7501010004\n");
    EXPECT_EQ(ReadUntil(cli.out, "\n", 20), kValid);
    WriteAll(cli.in, "75010");  // half a line waits for its end
    WriteAll(cli.in, "10005\n");
    EXPECT_EQ(ReadUntil(cli.out, "\n", 20), "7501010005\tbad-check-digit\n");
    cli.CloseInput();
    EXPECT_EQ(ReadUntil(cli.out, "never", 20), "");
    EXPECT_EQ(WaitFor(cli.pid, 20), 1);
}

// At a terminal each record shows as its line is typed, and one Ctrl-D at the start of a line
// ends the input.
TEST(CheckStreaming, AtATerminal) {
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || ::grantpt(master) != 0 || ::unlockpt(master) != 0)
        GTEST_SKIP() << "no pseudo-terminal here";
    const std::string slave = ::ptsname(master);
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::setsid();
        const int fd = ::open(slave.c_str(), O_RDWR);
        if (fd < 0) ::_exit(127);
        ::dup2(fd, 0);
        ::dup2(fd, 1);
        ::execl(kCli.c_str(), kCli.c_str(), "check", static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ASSERT_GT(pid, 0);
    WriteAll(master, "7501010004\n");
    const auto shown = ReadUntil(master, "Благоевград", 20);
    EXPECT_NE(shown.find("7501010004\tvalid\t1975-01-01\tМъж\tБлагоевград"), std::string::npos)
        << shown;
    WriteAll(master, "\x04");  // Ctrl-D, once
    const int status = WaitFor(pid, 20);
    if (status == -1) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
    }
    EXPECT_EQ(status, 0);
    ::close(master);
}

// Input that cannot be read ends with status 2 and says why.
TEST(CheckStreaming, InputThatCannotBeReadIsStatus2) {
    std::FILE* in = std::fopen("/", "r");  // a folder opens, but read() refuses it
    ASSERT_NE(in, nullptr);
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    EXPECT_EQ(tavrix::cli::RunCheck({}, in, out, err), 2);
    std::rewind(err);
    EXPECT_EQ(tavrix::test::ReadFd(fileno(err)),
              "tavrix-cli: cannot read standard input: Is a directory\n");
    EXPECT_EQ(std::ftell(out), 0L);
    std::fclose(in);
    std::fclose(out);
    std::fclose(err);
}
