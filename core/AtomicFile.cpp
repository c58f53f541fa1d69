#include "core/AtomicFile.h"

#include <fcntl.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <optional>
#include <random>

namespace tavrix::core {
namespace {

// The kernel's own limit on a chain of links (MAXSYMLINKS).
constexpr int kMaxLinks = 40;

Refusal Failed(int error) {
    return CannotWriteRefusal(error != 0 ? error : EIO);
}

std::string FolderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string NameOf(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Follows `path` through its links to the file they end at (which need not exist yet); `st`
// gets that file's status and `exists` whether there is one.
bool Resolve(std::string& path, struct stat& st, bool& exists, int& error) {
    for (int links = 0;; ++links) {
        if (::lstat(path.c_str(), &st) != 0) {
            exists = false;
            if (errno == ENOENT) return true;
            error = errno;
            return false;
        }
        exists = true;
        if (!S_ISLNK(st.st_mode)) return true;
        if (links == kMaxLinks) {
            error = ELOOP;
            return false;
        }
        char target[PATH_MAX];
        const ssize_t n = ::readlink(path.c_str(), target, sizeof target);
        if (n < 0) {
            error = errno;
            return false;
        }
        if (static_cast<std::size_t>(n) == sizeof target) {
            error = ENAMETOOLONG;
            return false;
        }
        const std::string link(target, static_cast<std::size_t>(n));
        path = link.starts_with('/') ? link : FolderOf(path) + "/" + link;
    }
}

// Twelve letters and digits; 62^12 names leave a guess no chance.
std::string RandomSuffix() {
    static constexpr char kAlphabet[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    std::random_device random;
    std::uniform_int_distribution<std::size_t> pick(0, sizeof kAlphabet - 2);
    std::string suffix(12, ' ');
    for (char& c : suffix) c = kAlphabet[pick(random)];
    return suffix;
}

// Opens a new, empty file in `folder` (a descriptor), beside the target: hidden, named after it,
// never one that exists. Its name goes into `temporary`, relative to the folder, so that a path
// near the system's limit still has room for it. `mode` is its permissions while it is written.
int CreateTemporary(int folder, std::string name, mode_t mode, std::string& temporary) {
    name.resize(std::min<std::size_t>(name.size(), 200));  // room for the suffix under NAME_MAX
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = "." + name + "." + RandomSuffix() + ".tmp";
        const int fd = ::openat(folder, temporary.c_str(),
                                O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The temporary file being written, for a signal that ends the program: SIGINT, SIGTERM and SIGHUP
// remove it before the program ends as the signal says. Only where the signal would end the
// program anyway (its action is the default one): a program that handles it goes on, and so does
// the write. One write at a time is guarded; another one at the same time goes unguarded.
class SignalGuard {
  public:
    SignalGuard() : owner_(!busy_.test_and_set()) {
        if (!owner_) return;
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            struct sigaction previous {};
            installed_[i] = ::sigaction(kSignals[i], nullptr, &previous) == 0 &&
                            previous.sa_handler == SIG_DFL && (previous.sa_flags & SA_SIGINFO) == 0;
            if (!installed_[i]) continue;
            struct sigaction action {};
            action.sa_handler = &SignalGuard::Handle;
            sigemptyset(&action.sa_mask);
            for (const int other : kSignals) sigaddset(&action.sa_mask, other);
            installed_[i] = ::sigaction(kSignals[i], &action, nullptr) == 0;
        }
    }
    ~SignalGuard() {
        if (!owner_) return;
        pending_ = 0;
        for (std::size_t i = 0; i < kSignals.size(); ++i) {
            if (!installed_[i]) continue;
            struct sigaction action {};
            action.sa_handler = SIG_DFL;
            sigemptyset(&action.sa_mask);
            ::sigaction(kSignals[i], &action, nullptr);
        }
        busy_.clear();
    }
    SignalGuard(const SignalGuard&) = delete;
    SignalGuard& operator=(const SignalGuard&) = delete;

    // Runs `create` (which makes the temporary file) with the signals held back, so that the
    // file is never left between its creation and the handler's knowing it.
    template <class MakeFile>
    int Create(int folder, MakeFile&& create, std::string& temporary) {
        sigset_t held, previous;
        sigemptyset(&held);
        for (const int signal : kSignals) sigaddset(&held, signal);
        ::pthread_sigmask(SIG_BLOCK, &held, &previous);
        const int fd = create();
        if (fd >= 0 && owner_ && temporary.size() < sizeof name_) {
            std::memcpy(name_, temporary.c_str(), temporary.size() + 1);
            folder_ = folder;
            pending_ = 1;
        }
        ::pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        return fd;
    }
    // The temporary file is gone: renamed over the target, or removed.
    void Done() { pending_ = 0; }

  private:
    static constexpr std::array<int, 3> kSignals{SIGINT, SIGTERM, SIGHUP};

    // Async-signal-safe only: unlinkat, sigaction, raise.
    static void Handle(int signal) {
        if (pending_ != 0) ::unlinkat(folder_, name_, 0);
        pending_ = 0;
        struct sigaction action {};
        action.sa_handler = SIG_DFL;
        sigemptyset(&action.sa_mask);
        ::sigaction(signal, &action, nullptr);
        ::raise(signal);  // delivered on return, with the default action: the program ends
    }

    static inline std::atomic_flag busy_ = ATOMIC_FLAG_INIT;
    static inline volatile std::sig_atomic_t pending_ = 0;
    static inline int folder_ = -1;
    static inline char name_[256] = {};
    bool owner_;
    std::array<bool, 3> installed_{};
};

// Writes every byte to `fd`; 0, or the errno of the failure.
int WriteAll(int fd, std::string_view bytes, const FileWriteCalls& calls) {
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = calls.write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno != 0 ? errno : EIO;
        if (n == 0) return EIO;  // no progress and no reason: never loop for ever
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    return 0;
}

// A pipe, a character device or a terminal takes the bytes as they come: there is no file to
// replace. Nothing when `path` turns out to be something else once opened.
std::optional<Result<std::size_t>> WriteStraight(const std::string& path, std::string_view bytes,
                                                 const FileWriteCalls& calls) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Result<std::size_t>(Failed(errno));
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !(S_ISFIFO(st.st_mode) || S_ISCHR(st.st_mode))) {
        ::close(fd);  // replaced by a file meanwhile: written as a file is, below
        return std::nullopt;
    }
    const int error = WriteAll(fd, bytes, calls);
    const int closed = ::close(fd);
    if (error != 0) return Result<std::size_t>(Failed(error));
    if (closed != 0 && errno != EINTR) return Result<std::size_t>(Failed(errno));
    return Result<std::size_t>(bytes.size());
}

ssize_t SystemWrite(int fd, const void* data, std::size_t size) {
    return ::write(fd, data, size);
}

int SystemSync(int fd) {
    return ::fsync(fd);
}

}  // namespace

FileWriteCalls SystemFileWriteCalls() {
    return {SystemWrite, SystemSync};
}

Refusal CannotWriteRefusal(int error) {
    return {RefusalKind::CannotWrite, error == 0 ? "not a regular file" : std::strerror(error),
            error};
}

Result<std::size_t> WriteFileAtomically(const std::string& path, std::string_view bytes) {
    return WriteFileAtomically(path, bytes, SystemFileWriteCalls());
}

Result<std::size_t> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                        const FileWriteCalls& calls) {
    if (path.empty()) return Failed(ENOENT);
    // Where the path ends, through any links (/dev/stdout and /proc/self/fd/1 among them).
    struct stat end {};
    if (::stat(path.c_str(), &end) == 0 && (S_ISFIFO(end.st_mode) || S_ISCHR(end.st_mode)))
        if (auto written = WriteStraight(path, bytes, calls)) return *std::move(written);

    std::string target = path;
    struct stat st {};
    bool exists = false;
    int error = 0;
    if (!Resolve(target, st, exists, error)) return Failed(error);
    // A name that ends in a slash names a folder: one that is there, or none.
    if (NameOf(target).empty()) return Failed(exists ? EISDIR : ENOENT);
    if (exists && S_ISDIR(st.st_mode)) return Failed(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) return CannotWriteRefusal(0);

    // Everything from here is relative to the folder, so that the temporary file's longer name
    // never takes a path past the system's limit.
    const std::string name = NameOf(target);
    const int folder = ::open(FolderOf(target).c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) return Failed(errno);
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closeFolder{folder};

    // A file the user may not write is not replaced behind its back, although the folder allows
    // the rename.
    if (exists && ::faccessat(folder, name.c_str(), W_OK, AT_EACCESS) != 0) return Failed(errno);

    SignalGuard guard;
    std::string temporary;
    // While it is written the file is no more open than the old one was, and never set-user-ID.
    const mode_t writingMode = exists ? (st.st_mode & 0777) : 0666;
    int fd = guard.Create(
        folder, [&] { return CreateTemporary(folder, name, writingMode, temporary); }, temporary);
    if (fd < 0) return Failed(errno);
    auto fail = [&](int why) {
        if (fd >= 0) ::close(fd);
        ::unlinkat(folder, temporary.c_str(), 0);
        guard.Done();
        return Failed(why);
    };

    if (const int failed = WriteAll(fd, bytes, calls)) return fail(failed);
    if (exists) {
        // After the last write, which clears the set-user-ID and set-group-ID bits of a file an
        // ordinary user writes. The owner first: changing it clears those bits too. Only a
        // privileged process may give the file away, so a refusal there is no failure.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        }
        if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    }
    // A full disk may show only now, when the file system allocates the delayed blocks.
    if (calls.fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::renameat(folder, temporary.c_str(), folder, name.c_str()) != 0) return fail(errno);
    guard.Done();

    // The rename itself on disk; a folder that cannot be synced still holds the new file.
    const int sync = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sync >= 0) {
        ::fsync(sync);
        ::close(sync);
    }
    return bytes.size();
}

std::string FileWriteReasonInBulgarian(const Refusal& refusal) {
    switch (refusal.code) {
        case 0:
            return "това не е обикновен файл";
        case ENOSPC:
            return "няма свободно място на диска";
        case EDQUOT:
            return "квотата на диска е изчерпана";
        case EACCES:
        case EPERM:
            return "достъпът е отказан";
        case EROFS:
            return "файловата система е само за четене";
        case ENOENT:
            return "няма такава папка";
        case EISDIR:
            return "това е папка";
        case ENOTDIR:
            return "част от пътя не е папка";
        case EFBIG:
            return "файлът е твърде голям";
        case ENAMETOOLONG:
            return "името е твърде дълго";
        case ELOOP:
            return "твърде много символни връзки една след друга";
        case EIO:
            return "грешка при четене или запис на диска";
        case EMFILE:
        case ENFILE:
            return "твърде много отворени файлове";
        case EBUSY:
        case ETXTBSY:
            return "файлът се използва от друга програма";
        case ENOMEM:
            return "няма достатъчно памет";
        default:
            break;
    }
    // The system's own words are English: the number alone keeps the message Bulgarian.
    return "системна грешка " + std::to_string(refusal.code);
}

}  // namespace tavrix::core
