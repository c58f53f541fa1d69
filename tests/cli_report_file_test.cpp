// `tavrix-cli report --output FILE`: the file is replaced whole or not at all.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "FileTestSupport.h"
#include "Spawn.h"
#include "cli/ReportCommand.h"

using tavrix::test::ModeOf;
using tavrix::test::Names;
using tavrix::test::ReadWhole;
using tavrix::test::ScratchFolder;
using tavrix::test::Spawn;
using tavrix::test::SpawnOptions;
using tavrix::test::WriteWhole;

namespace {

const std::string kCli = TAVRIX_CLI;
const std::string kOld = "the old report\r\n";

tavrix::test::Spawned Report(const std::string& output, SpawnOptions options = {},
                             bool html = false) {
    std::vector<std::string> argv{kCli,         "report",   "8002154530", "--today",
                                  "2005-03-10", "--output", output};
    if (html) argv.push_back("--html");
    options.environment.push_back("LC_ALL=C");
    return Spawn(argv, options);
}

// A report without its date-and-time line, which differs from run to run.
std::string Timeless(std::string report) {
    const auto saved = report.find("<!-- Saved on ");
    if (saved != std::string::npos) return report.erase(saved, report.find('\n', saved) - saved);
    return report.substr(0, report.rfind("\r\n\r\n"));
}

}  // namespace

TEST(ReportFile, ReplacesTheFileKeepingItsMode) {
    ScratchFolder dir;
    WriteWhole(dir / "r.txt", kOld, 0600);  // it holds a civil number: for its owner only
    const auto run = Report(dir / "r.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(ReadWhole(dir / "r.txt")->starts_with("Tavrix 1.5\t\tPellaston\r\n"));
    EXPECT_EQ(ModeOf(dir / "r.txt"), 0600u);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.txt"}));
}

// A link named by the user is written through; a link planted under the old fixed temporary
// name leads nowhere, as no fixed name is used.
TEST(ReportFile, LinksAreWrittenThroughAndPlantedOnesIgnored) {
    ScratchFolder dir;
    WriteWhole(dir / "victim", "not yours\n", 0644);
    std::filesystem::create_symlink(dir / "victim", dir / "r.txt.tavrix-part");
    WriteWhole(dir / "real.txt", kOld, 0640);
    std::filesystem::create_symlink("real.txt", dir / "r.txt");
    const auto run = Report(dir / "r.txt");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(ReadWhole(dir / "victim"), "not yours\n");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "r.txt"));
    EXPECT_TRUE(ReadWhole(dir / "real.txt")->starts_with("Tavrix 1.5"));
    EXPECT_EQ(ModeOf(dir / "real.txt"), 0640u);
    EXPECT_EQ(Names(dir.path()),
              (std::set<std::string>{"victim", "r.txt.tavrix-part", "real.txt", "r.txt"}));
}

// What cannot be written is refused with the reason, and nothing is left behind.
TEST(ReportFile, RefusedTargetsLeaveNoTrace) {
    ScratchFolder dir;
    std::filesystem::create_directory(dir / "folder");
    WriteWhole(dir / "old.txt", kOld);
    const auto before = Names(dir.path());
    struct Case {
        std::string path;
        std::string reason;
    } cases[] = {
        {dir / "folder", "Is a directory"},
        {dir / "folder/", "Is a directory"},
        {dir / "missing/r.txt", "No such file or directory"},
        {dir / "missing/", "No such file or directory"},
        {dir / "old.txt/r.txt", "Not a directory"},
        {dir / "old.txt/", "Not a directory"},
    };
    for (const auto& c : cases) {
        const auto run = Report(c.path);
        EXPECT_EQ(run.status, 1) << c.path;
        EXPECT_EQ(run.err, "tavrix-cli: cannot write " + c.path + ": " + c.reason + "\n");
    }
    EXPECT_EQ(Names(dir.path()), before);
    EXPECT_TRUE(Names(dir / "folder").empty());
    EXPECT_EQ(ReadWhole(dir / "old.txt"), kOld);
}

// A write cut short: a file-size limit makes write() fail past 4 KiB, as a nearly full disk.
TEST(ReportFile, ACutWriteLeavesTheOldFile) {
    ScratchFolder dir;
    WriteWhole(dir / "r.htm", kOld, 0600);
    SpawnOptions options;
    options.inChild = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    };
    const auto run = Report(dir / "r.htm", options, true);
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "tavrix-cli: cannot write " + dir / "r.htm" + ": File too large\n");
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));
}

// A real full disk and a read-only file system: an 8 KiB tmpfs, which needs root.
TEST(ReportFile, FullAndReadOnlyFileSystems) {
    ScratchFolder dir;
    const std::string why = tavrix::test::MountTmpfs(dir.path(), "size=8k,mode=0755");
    if (!why.empty()) GTEST_SKIP() << "no tmpfs: " << why;
    WriteWhole(dir / "r.htm", kOld, 0600);
    const auto full = Report(dir / "r.htm", {}, true);
    EXPECT_EQ(full.status, 1);
    EXPECT_EQ(full.err,
              "tavrix-cli: cannot write " + dir / "r.htm" + ": No space left on device\n");
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));

    ASSERT_TRUE(tavrix::test::RemountReadOnly(dir.path()));
    const auto readOnly = Report(dir / "r.htm");
    EXPECT_EQ(readOnly.status, 1);
    EXPECT_EQ(readOnly.err,
              "tavrix-cli: cannot write " + dir / "r.htm" + ": Read-only file system\n");
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
}

// A folder the user may not write in (root ignores that, so an unprivileged child tries).
TEST(ReportFile, AFolderWithoutWritePermission) {
    ScratchFolder dir;
    std::filesystem::create_directory(dir / "closed");
    WriteWhole(dir / "closed/r.txt", kOld, 0666);
    ::chmod((dir / "closed").c_str(), 0555);
    const std::string path = dir / "closed/r.txt";
    int message[2];
    ASSERT_EQ(::pipe(message), 0);
    const int status = tavrix::test::AsUnprivileged([&] {
        std::FILE* err = ::fdopen(message[1], "w");
        const int result = tavrix::cli::RunReport({"8002154530", "--output", path}, err, err);
        std::fclose(err);
        return result;
    });
    ::close(message[1]);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(tavrix::test::ReadFd(message[0]),
              "tavrix-cli: cannot write " + path + ": Permission denied\n");
    ::close(message[0]);
    EXPECT_EQ(ReadWhole(path), kOld);
    EXPECT_EQ(Names(dir / "closed"), (std::set<std::string>{"r.txt"}));
}

// Runs racing for one file: each ends with status 0 and the file is one whole report.
TEST(ReportFile, ConcurrentRunsNeverMix) {
    ScratchFolder dir;
    const std::string text =
        Timeless(Spawn({kCli, "report", "8002154530", "--today", "2005-03-10"}).out);
    const std::string html =
        Timeless(Spawn({kCli, "report", "8002154530", "--today", "2005-03-10", "--html"}).out);
    ASSERT_FALSE(text.empty());
    for (int round = 0; round < 5; ++round) {
        std::vector<pid_t> children;
        for (int i = 0; i < 6; ++i) {
            const pid_t child = ::fork();
            if (child == 0) {
                const auto run = Report(dir / "r", {}, i % 2 == 1);
                ::_exit(run.status);
            }
            children.push_back(child);
        }
        for (pid_t child : children) {
            int status = 0;
            ASSERT_EQ(::waitpid(child, &status, 0), child);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        }
        const std::string written = Timeless(*ReadWhole(dir / "r"));
        EXPECT_TRUE(written == text || written == html) << written.size();
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r"}));
    }
}

// A pipe is written into as it is: /dev/stdout into a pipe gives the report on the pipe, as the
// report without --output does; so does a named pipe.
TEST(ReportFile, StandardOutputAndNamedPipes) {
    const auto plain = Spawn({kCli, "report", "8002154530", "--today", "2005-03-10"});
    ASSERT_EQ(plain.status, 0) << plain.err;
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    std::string piped;
    std::thread reader([&] { piped = tavrix::test::ReadFd(ends[0]); });
    SpawnOptions options;
    options.outFd = ends[1];
    const auto run = Report("/dev/stdout", options);
    ::close(ends[1]);
    reader.join();
    ::close(ends[0]);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Timeless(piped), Timeless(plain.out));

    ScratchFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    std::string fromFifo;
    std::thread fifoReader([&] {
        const int fd = ::open((dir / "fifo").c_str(), O_RDONLY);
        fromFifo = tavrix::test::ReadFd(fd);
        ::close(fd);
    });
    const auto intoFifo = Report(dir / "fifo");
    if (intoFifo.status != 0) ::close(::open((dir / "fifo").c_str(), O_WRONLY | O_NONBLOCK));
    fifoReader.join();
    EXPECT_EQ(intoFifo.status, 0) << intoFifo.err;
    EXPECT_EQ(Timeless(fromFifo), Timeless(plain.out));
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"fifo"}));
}

// An ordinary user who replaces a set-user-ID or set-group-ID file keeps its bits: the kernel
// clears them on such a user's writes, so the mode is set after the last one. Root keeps them
// anyway, so the program runs as the user "nobody" (setpriv).
TEST(ReportFile, AnOrdinaryUserKeepsTheSetIdBits) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root, to run the program as another user";
    if (::access("/usr/bin/setpriv", X_OK) != 0) GTEST_SKIP() << "no /usr/bin/setpriv";
    for (const mode_t mode : {04755u, 02750u, 06755u, 02770u, 04700u, 0640u}) {
        ScratchFolder dir;
        ::chmod(dir.path().c_str(), 0777);
        const std::string path = dir / "r.txt";
        WriteWhole(path, kOld, mode);
        ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(path.c_str(), mode), 0);  // chown cleared the bits
        const auto run =
            Spawn({"/usr/bin/setpriv", "--reuid=65534", "--regid=65534", "--clear-groups", kCli,
                   "report", "8002154530", "--today", "2005-03-10", "--output", path});
        EXPECT_EQ(run.status, 0) << std::oct << mode << ": " << run.err;
        EXPECT_TRUE(ReadWhole(path)->starts_with("Tavrix 1.5")) << std::oct << mode;
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.txt"})) << std::oct << mode;
    }
}
