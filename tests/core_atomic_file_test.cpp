#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <string>
#include <thread>

#include "FileTestSupport.h"
#include "core/AtomicFile.h"

using tavrix::core::CannotWriteRefusal;
using tavrix::core::FileWriteCalls;
using tavrix::core::WriteFileAtomically;
using tavrix::test::ModeOf;
using tavrix::test::Names;
using tavrix::test::ReadWhole;
using tavrix::test::ScratchFolder;
using tavrix::test::WriteWhole;

namespace {

// The system's error number behind a refused write; 0 when the file was written.
int ErrorOf(const tavrix::core::Result<std::size_t>& result) {
    return result ? 0 : result.refusal().code;
}

const std::string kOld = "the old report\r\n";

// A report's worth of bytes, every one different from its neighbours.
std::string NewBytes(std::size_t size = 20000) {
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>('a' + i * 7 % 26);
    return bytes;
}

}  // namespace

TEST(AtomicFile, WritesANewFileWithTheUsualMode) {
    ScratchFolder dir;
    const mode_t mask = ::umask(027);
    const auto result = WriteFileAtomically(dir / "r.htm", "<html>");
    ::umask(mask);
    ASSERT_TRUE(result.ok()) << (result ? "" : result.refusal().message);
    EXPECT_EQ(ReadWhole(dir / "r.htm"), "<html>");
    EXPECT_EQ(ModeOf(dir / "r.htm"), 0640u);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));
}

TEST(AtomicFile, ReplacesAFileAndKeepsItsPermissionBits) {
    for (mode_t mode : {0600u, 0640u, 0604u, 0755u}) {
        ScratchFolder dir;
        WriteWhole(dir / "r.txt", kOld, mode);
        const auto bytes = NewBytes();
        ASSERT_TRUE(WriteFileAtomically(dir / "r.txt", bytes).ok());
        EXPECT_EQ(ReadWhole(dir / "r.txt"), bytes);
        EXPECT_EQ(ModeOf(dir / "r.txt"), mode) << std::oct << mode;
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.txt"}));
    }
}

// A link is written through, as an editor saves through it: the link stays a link and the file
// at the end of the chain gets the bytes, keeping its mode.
TEST(AtomicFile, WritesThroughLinks) {
    ScratchFolder dir;
    std::filesystem::create_directory(dir / "real");
    WriteWhole(dir / "real/r.txt", kOld, 0600);
    std::filesystem::create_symlink("real/r.txt", dir / "near");        // relative
    std::filesystem::create_symlink(dir / "near", dir / "far");         // absolute, to a link
    std::filesystem::create_symlink("real/new.txt", dir / "dangling");  // to no file yet
    ASSERT_TRUE(WriteFileAtomically(dir / "far", "through two links").ok());
    EXPECT_EQ(ReadWhole(dir / "real/r.txt"), "through two links");
    EXPECT_EQ(ModeOf(dir / "real/r.txt"), 0600u);
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "far"));
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "near"));
    EXPECT_EQ(std::filesystem::read_symlink(dir / "near"), "real/r.txt");

    ASSERT_TRUE(WriteFileAtomically(dir / "dangling", "new").ok());
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling"));
    EXPECT_EQ(ReadWhole(dir / "real/new.txt"), "new");
    EXPECT_EQ(Names(dir / "real"), (std::set<std::string>{"r.txt", "new.txt"}));

    std::filesystem::create_symlink("loop2", dir / "loop1");
    std::filesystem::create_symlink("loop1", dir / "loop2");
    const auto loop = WriteFileAtomically(dir / "loop1", "x");
    EXPECT_EQ(ErrorOf(loop), ELOOP);
}

// Every refusal leaves the folder as it was: the old file byte for byte and nothing added.
TEST(AtomicFile, RefusalsLeaveEverythingAsItWas) {
    ScratchFolder dir;
    WriteWhole(dir / "old.txt", kOld);
    std::filesystem::create_directory(dir / "folder");
    std::filesystem::create_symlink("folder", dir / "link-to-folder");
    // A socket: neither a file to replace nor a stream to write into.
    const int socket = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string socketPath = dir / "socket";
    ASSERT_LT(socketPath.size(), sizeof address.sun_path);
    std::memcpy(address.sun_path, socketPath.c_str(), socketPath.size() + 1);
    ASSERT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    const auto before = Names(dir.path());

    struct Case {
        std::string path;
        int error;  // 0: not a regular file
    } cases[] = {
        {dir / "folder", EISDIR},
        {dir / "link-to-folder", EISDIR},
        {dir / "folder/", EISDIR},
        {dir / "socket", 0},
        {dir / "missing/r.txt", ENOENT},
        {dir / "missing/", ENOENT},  // a folder that is not there is no folder
        {dir / "old.txt/r.txt", ENOTDIR},
        {dir / "old.txt/", ENOTDIR},
        {"", ENOENT},
    };
    for (const auto& c : cases) {
        const auto result = WriteFileAtomically(c.path, NewBytes());
        ASSERT_TRUE(result.Refused(tavrix::core::RefusalKind::CannotWrite)) << c.path;
        EXPECT_EQ(result.refusal().code, c.error) << c.path;
    }
    EXPECT_EQ(Names(dir.path()), before);
    EXPECT_TRUE(Names(dir / "folder").empty());
    EXPECT_EQ(ReadWhole(dir / "old.txt"), kOld);
    ::close(socket);
}

// A pipe, a character device or a terminal, directly or through a link, takes the bytes straight:
// there is no file to replace and no temporary file beside it.
TEST(AtomicFile, PipesAndDevicesTakeTheBytesStraight) {
    ScratchFolder dir;
    ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
    std::filesystem::create_symlink("fifo", dir / "link-to-fifo");
    const auto bytes = NewBytes(200000);  // more than a pipe holds
    for (const std::string name : {"fifo", "link-to-fifo"}) {
        std::string got;
        std::thread reader([&] {
            std::FILE* in = std::fopen((dir / "fifo").c_str(), "rb");
            char buf[4096];
            for (std::size_t n; (n = std::fread(buf, 1, sizeof buf, in)) > 0;) got.append(buf, n);
            std::fclose(in);
        });
        const auto result = WriteFileAtomically(dir / name, bytes);
        if (!result.ok())
            ::close(::open((dir / "fifo").c_str(), O_WRONLY | O_NONBLOCK));  // free it
        reader.join();
        ASSERT_TRUE(result.ok()) << name << ": " << (result ? "" : result.refusal().message);
        EXPECT_EQ(*result, bytes.size()) << name;
        EXPECT_TRUE(got == bytes) << name << ": " << got.size() << " bytes";
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"fifo", "link-to-fifo"})) << name;
    }
    const auto null = WriteFileAtomically("/dev/null", bytes);
    ASSERT_TRUE(null.ok()) << null.refusal().message;
    EXPECT_EQ(*null, bytes.size());
    // The standard output of this process, a pipe, through /proc's link to "pipe:[N]".
    int ends[2];
    ASSERT_EQ(::pipe(ends), 0);
    const auto through = WriteFileAtomically("/proc/self/fd/" + std::to_string(ends[1]), "piped");
    ::close(ends[1]);
    ASSERT_TRUE(through.ok()) << through.refusal().message;
    char buf[16] = {};
    EXPECT_EQ(::read(ends[0], buf, sizeof buf), 5);
    EXPECT_EQ(std::string(buf), "piped");
    ::close(ends[0]);
}

// A path as long as the system allows: the temporary file's longer name is taken relative to the
// folder, so it never takes the path past the limit.
TEST(AtomicFile, APathNearTheSystemsLimit) {
    ScratchFolder dir;
    std::string path = dir.path();
    // Folders of 200 bytes, then one that leaves room for a name of 50.
    while (4090 - path.size() > 1 + 255 + 1 + 50) {
        path += "/" + std::string(200, 'd');
        ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path.size();
    }
    path += "/" + std::string(4090 - path.size() - 1 - 1 - 50, 'd');
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0) << path.size();
    path += "/" + std::string(50, 'r');
    ASSERT_EQ(path.size(), 4090u);
    const auto created = WriteFileAtomically(path, "new");
    ASSERT_TRUE(created.ok()) << created.refusal().message;
    EXPECT_EQ(ReadWhole(path), "new");
    const auto replaced = WriteFileAtomically(path, NewBytes());
    ASSERT_TRUE(replaced.ok()) << replaced.refusal().message;
    EXPECT_EQ(ReadWhole(path), NewBytes());
    const auto folder = path.substr(0, path.rfind('/'));
    EXPECT_EQ(Names(folder), (std::set<std::string>{path.substr(path.rfind('/') + 1)}));
}

// A signal that ends the program while the file is written (here, from inside the write) takes
// the temporary file with it, and the old file stays; a program that ignores the signal goes on
// and writes the file.
TEST(AtomicFile, ASignalDuringTheWriteLeavesNoTemporaryFile) {
    struct Case {
        int signal;
        bool ignored;
    } cases[] = {{SIGINT, false}, {SIGTERM, false}, {SIGHUP, false}, {SIGTERM, true}};
    for (const auto& c : cases) {
        ScratchFolder dir;
        WriteWhole(dir / "r.txt", kOld, 0640);
        const pid_t child = ::fork();
        if (child == 0) {
            static int signal = 0;
            signal = c.signal;
            std::signal(signal, c.ignored ? SIG_IGN : SIG_DFL);
            const FileWriteCalls interrupted{
                [](int fd, const void* data, std::size_t size) -> ssize_t {
                    ::kill(::getpid(), signal);
                    return ::write(fd, data, size);
                },
                ::fsync};
            const auto result = WriteFileAtomically(dir / "r.txt", NewBytes(), interrupted);
            ::_exit(result.ok() ? 0 : 1);
        }
        ASSERT_GT(child, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        const std::string what = ::strsignal(c.signal) + std::string(c.ignored ? ", ignored" : "");
        if (c.ignored) {
            ASSERT_TRUE(WIFEXITED(status)) << what;
            EXPECT_EQ(WEXITSTATUS(status), 0) << what;
            EXPECT_EQ(ReadWhole(dir / "r.txt"), NewBytes()) << what;
        } else {
            ASSERT_TRUE(WIFSIGNALED(status)) << what;
            EXPECT_EQ(WTERMSIG(status), c.signal) << what;
            EXPECT_EQ(ReadWhole(dir / "r.txt"), kOld) << what;
        }
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.txt"})) << what;
        EXPECT_EQ(ModeOf(dir / "r.txt"), 0640u) << what;
    }
}

// The set-user-ID and set-group-ID bits of a file an ordinary user replaces stay, although the
// kernel clears them on every write such a user makes.
TEST(AtomicFile, AnOrdinaryUserKeepsTheSetIdBits) {
    for (const mode_t mode : {04755u, 02750u, 06755u, 02770u, 0644u}) {
        ScratchFolder dir;
        ::chmod(dir.path().c_str(), 0777);
        WriteWhole(dir / "tool", kOld, mode);
        if (::geteuid() == 0) ::chown((dir / "tool").c_str(), 65534, 65534);
        ::chmod((dir / "tool").c_str(), mode);  // chown cleared the bits
        const std::string path = dir / "tool";
        const int error = tavrix::test::AsUnprivileged([&] {
            if (::geteuid() == 0) return 254;
            return ErrorOf(WriteFileAtomically(path, NewBytes()));
        });
        if (error == 254 || error == -1) GTEST_SKIP() << "no ordinary user to run as";
        EXPECT_EQ(error, 0) << std::oct << mode;
        EXPECT_EQ(ReadWhole(path), NewBytes()) << std::oct << mode;
        EXPECT_EQ(ModeOf(path), mode) << std::oct << mode;
    }
}

// A folder the user may not write, and a file the user may not write in a folder the user may:
// root ignores permission bits, so the attempt runs as an unprivileged user then.
TEST(AtomicFile, PermissionDenied) {
    ScratchFolder dir;
    std::filesystem::create_directory(dir / "closed");
    WriteWhole(dir / "closed/r.txt", kOld, 0666);
    ::chmod((dir / "closed").c_str(), 0555);
    std::filesystem::create_directory(dir / "open");
    ::chmod((dir / "open").c_str(), 0777);
    WriteWhole(dir / "open/r.txt", kOld, 0444);
    if (::geteuid() == 0) ::chown((dir / "open/r.txt").c_str(), 65534, 65534);

    for (const std::string folder : {"closed", "open"}) {
        const std::string path = dir / (folder + "/r.txt");
        const int error = tavrix::test::AsUnprivileged(
            [&] { return ErrorOf(WriteFileAtomically(path, NewBytes())); });
        EXPECT_EQ(error, EACCES) << path;
        EXPECT_EQ(ReadWhole(path), kOld) << path;
        EXPECT_EQ(Names(dir / folder), (std::set<std::string>{"r.txt"})) << path;
    }
}

// The disk fails at each step the writer takes, through the seam: half a write then no space,
// a write that makes no progress, and a sync that reports the lost blocks.
TEST(AtomicFile, FailingWritesLeaveTheOldFile) {
    struct Case {
        const char* what;
        FileWriteCalls calls;
        int error;
    } cases[] = {
        {"no space halfway",
         {[](int fd, const void* data, std::size_t size) -> ssize_t {
              static bool second = false;
              second = !second;
              if (second) return ::write(fd, data, size / 2);
              errno = ENOSPC;
              return -1;
          },
          ::fsync},
         ENOSPC},
        {"no progress", {[](int, const void*, std::size_t) -> ssize_t { return 0; }, ::fsync}, EIO},
        {"sync fails",
         {::write,
          [](int) {
              errno = EIO;
              return -1;
          }},
         EIO},
    };
    for (const auto& c : cases) {
        ScratchFolder dir;
        WriteWhole(dir / "r.htm", kOld, 0600);
        const auto result = WriteFileAtomically(dir / "r.htm", NewBytes(), c.calls);
        EXPECT_EQ(ErrorOf(result), c.error) << c.what;
        EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld) << c.what;
        EXPECT_EQ(ModeOf(dir / "r.htm"), 0600u) << c.what;
        EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"})) << c.what;
    }
}

// The real write path failing, without privileges: a file-size limit makes write() refuse
// past 4 KiB, as a nearly full disk does.
TEST(AtomicFile, FileSizeLimitFailsTheWrite) {
    ScratchFolder dir;
    WriteWhole(dir / "r.htm", kOld);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    const auto result = WriteFileAtomically(dir / "r.htm", NewBytes());
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(ErrorOf(result), EFBIG);
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));
}

// A real full disk and a real read-only file system: an 8 KiB tmpfs, which needs root.
TEST(AtomicFile, FullAndReadOnlyFileSystems) {
    ScratchFolder dir;
    const std::string why = tavrix::test::MountTmpfs(dir.path(), "size=8k,mode=0755");
    if (!why.empty()) GTEST_SKIP() << "no tmpfs: " << why;
    WriteWhole(dir / "r.htm", kOld, 0640);
    const auto full = WriteFileAtomically(dir / "r.htm", NewBytes());
    EXPECT_EQ(ErrorOf(full), ENOSPC);
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));

    ASSERT_TRUE(tavrix::test::RemountReadOnly(dir.path()));
    const auto readOnly = WriteFileAtomically(dir / "r.htm", "small");
    EXPECT_EQ(ErrorOf(readOnly), EROFS);
    EXPECT_EQ(ReadWhole(dir / "r.htm"), kOld);
    EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"r.htm"}));
}

// Whatever the system says, the reason a user reads holds no English word.
TEST(AtomicFile, EveryReasonIsInBulgarianOnly) {
    for (int error = 0; error < 134; ++error) {
        const std::string reason =
            tavrix::core::FileWriteReasonInBulgarian(CannotWriteRefusal(error));
        EXPECT_FALSE(reason.empty()) << error;
        EXPECT_EQ(reason.find_first_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz()"),
                  std::string::npos)
            << error << ": " << reason;
    }
}

TEST(AtomicFile, ReasonsInEnglishAndBulgarian) {
    struct Case {
        int error;
        const char* english;
        const char* bulgarian;
    } cases[] = {
        {ENOSPC, "No space left on device", "няма свободно място на диска"},
        {EACCES, "Permission denied", "достъпът е отказан"},
        {EPERM, "Operation not permitted", "достъпът е отказан"},
        {EROFS, "Read-only file system", "файловата система е само за четене"},
        {ENOENT, "No such file or directory", "няма такава папка"},
        {EISDIR, "Is a directory", "това е папка"},
        {EFBIG, "File too large", "файлът е твърде голям"},
        {0, "not a regular file", "това не е обикновен файл"},
        {EMFILE, "Too many open files", "твърде много отворени файлове"},
        {ENFILE, "Too many open files in system", "твърде много отворени файлове"},
        {ETXTBSY, "Text file busy", "файлът се използва от друга програма"},
        {EXDEV, "Invalid cross-device link", "системна грешка 18"},
    };
    for (const auto& c : cases) {
        const auto refusal = CannotWriteRefusal(c.error);
        EXPECT_EQ(refusal.kind, tavrix::core::RefusalKind::CannotWrite);
        EXPECT_EQ(refusal.message, c.english);
        EXPECT_EQ(tavrix::core::FileWriteReasonInBulgarian(refusal), c.bulgarian);
    }
}
