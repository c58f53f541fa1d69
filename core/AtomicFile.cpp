#include "core/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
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

// Opens a new, empty file beside the target: hidden, named after it, never one that exists.
int CreateTemporary(const std::string& folder, std::string name, std::string& temporary) {
    name.resize(std::min<std::size_t>(name.size(), 200));  // room for the suffix under NAME_MAX
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = folder + "/." + name + "." + RandomSuffix() + ".tmp";
        const int fd =
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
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
    std::string target = path;
    struct stat st {};
    bool exists = false;
    int error = 0;
    if (!Resolve(target, st, exists, error)) return Failed(error);
    if (NameOf(target).empty() || (exists && S_ISDIR(st.st_mode))) return Failed(EISDIR);
    if (exists && !S_ISREG(st.st_mode)) return CannotWriteRefusal(0);
    // A file the user may not write is not replaced behind its back, although the folder allows
    // the rename.
    if (exists && ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0)
        return Failed(errno);

    std::string temporary;
    int fd = CreateTemporary(FolderOf(target), NameOf(target), temporary);
    if (fd < 0) return Failed(errno);
    auto fail = [&](int why) {
        if (fd >= 0) ::close(fd);
        ::unlink(temporary.c_str());
        return Failed(why);
    };

    if (exists) {
        // The owner first: changing it may clear the set-user-ID bits that the mode then restores.
        // Only a privileged process may give the file away, so a refusal here is no failure.
        if (::fchown(fd, st.st_uid, st.st_gid) != 0) {
        }
        if (::fchmod(fd, st.st_mode & 07777) != 0) return fail(errno);
    }
    const char* data = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = calls.write(fd, data, left);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return fail(errno);
        if (n == 0) return fail(EIO);  // no progress and no reason: never loop for ever
        data += n;
        left -= static_cast<std::size_t>(n);
    }
    // A full disk may show only now, when the file system allocates the delayed blocks.
    if (calls.fsync(fd) != 0) return fail(errno);
    const int closed = ::close(fd);
    fd = -1;
    if (closed != 0) return fail(errno);
    if (::rename(temporary.c_str(), target.c_str()) != 0) return fail(errno);

    // The rename itself on disk; a folder that cannot be synced still holds the new file.
    const int folder = ::open(FolderOf(target).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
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
