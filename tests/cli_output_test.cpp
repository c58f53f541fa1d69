// Every command's handling of an output that cannot be written, and of options given twice.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "Spawn.h"

using tavrix::test::Spawn;
using tavrix::test::SpawnOptions;

namespace {

const std::string kCli = TAVRIX_CLI;

}  // namespace

// Standard output on a full device, or a pipe nobody reads with SIGPIPE ignored: every command
// ends with status 2 and says why, whatever it printed before.
TEST(CommandOutput, AWriteErrorEndsWithStatus2AndTheReason) {
    std::string manyNumbers;
    for (int i = 0; i < 200000; ++i) manyNumbers += "7501010004\n";
    struct Case {
        std::vector<std::string> args;
        std::string input;
    } cases[] = {
        {{"check", "7501010004"}, ""},
        {{"check"}, "7501010004\n"},
        {{"check"}, manyNumbers},
        {{"profile", "8002154530", "--today", "2005-03-10"}, ""},
        {{"profile", "5184739260"}, ""},  // all twelve signs: 114 KiB
        {{"profile", "9004316246"}, ""},  // one row, then refused
        {{"report", "8002154530"}, ""},
        {{"report", "8002154530", "--html"}, ""},
        {{"generate", "1", "1", "1990", "Варна", "мъж"}, ""},
        {{"--help"}, ""},
    };
    const int full = ::open("/dev/full", O_WRONLY);
    ASSERT_GE(full, 0);
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]);  // nobody will ever read
    struct Sink {
        int fd;
        const char* reason;
    } sinks[] = {{full, "No space left on device"}, {pipeEnds[1], "Broken pipe"}};
    for (const auto& sink : sinks) {
        for (const auto& c : cases) {
            std::vector<std::string> argv{kCli};
            argv.insert(argv.end(), c.args.begin(), c.args.end());
            SpawnOptions options;
            options.input = c.input;
            options.outFd = sink.fd;
            options.ignoreSigpipe = true;
            options.environment = {"LC_ALL=C"};
            const auto run = Spawn(argv, options);
            EXPECT_EQ(run.status, 2) << c.args[0] << ' ' << sink.reason;
            EXPECT_EQ(run.err,
                      "tavrix-cli: cannot write the output: " + std::string(sink.reason) + "\n")
                << c.args[0] << ' ' << sink.reason;
        }
    }
    ::close(full);
    ::close(pipeEnds[1]);
}

TEST(CommandOutput, OptionsGivenTwiceAreUsageErrors) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{"profile", "8002154530", "--today", "2005-03-10", "--today", "2005-03-11"},
         "--today may be given only once"},
        {{"report", "8002154530", "--today", "2005-03-10", "--today", "2005-03-10"},
         "--today may be given only once"},
        {{"report", "8002154530", "--output", "/dev/null", "--output", "/dev/null"},
         "--output may be given only once"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> argv{kCli};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const auto run = Spawn(argv);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, "tavrix-cli: " + c.message + "\n");
        EXPECT_EQ(run.out, "");
    }
    // A --today before the birth stays allowed: a negative age, as the window shows.
    const auto early = Spawn({kCli, "profile", "8002154530", "--today", "1970-01-01"});
    EXPECT_EQ(early.status, 0);
    EXPECT_NE(early.out.find("\nВъзраст|-"), std::string::npos) << early.out;
}
