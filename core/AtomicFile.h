#pragma once
// Writing a whole file so that it is either replaced completely or left as it was: the bytes
// go to a new file beside the target, which is renamed over the target only once every byte is
// written and on disk. A reader sees the old file or the new one, never a part.

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace tavrix::core {

// The refusal of a file that could not be written: CannotWrite with the C library's reason
// ("No space left on device") and the errno as its code; the code 0 stands for a target that is
// not a regular file (a FIFO, a device, a socket).
Refusal CannotWriteRefusal(int error);

// The system calls that put the bytes on disk; a test replaces them to play a failing disk.
struct FileWriteCalls {
    ssize_t (*write)(int fd, const void* data, std::size_t size);
    int (*fsync)(int fd);
};
FileWriteCalls SystemFileWriteCalls();

// Replaces the file at `path` with `bytes`.
// - The temporary file is created exclusively in the target's folder under an unpredictable
//   name, so a planted file or link there is never followed, and two writers never share it.
// - A target that is a symbolic link is not replaced by a file: the file it points at (through
//   any chain of links) is the one replaced, the way an editor saves through a link.
// - An existing target keeps its permission bits, set-user-ID and set-group-ID included (and its
//   owner where the process may keep it): they are set after the last write, which clears them
//   for an ordinary user. A new one gets 0666 less the umask, as any newly created file.
// - The temporary file is named relative to its folder, so a target path up to the system's
//   limit can be written.
// - A pipe, a terminal or another character device (also through links: /dev/stdout) is written
//   into as it is, with no temporary file. A directory (EISDIR, also "name/") or anything else
//   that is not a regular file (a socket, a block device) is refused untouched; "name/" of no
//   folder at all is ENOENT.
// - On any failure the temporary file is removed and the target is as it was; so also when
//   SIGINT, SIGTERM or SIGHUP ends the program during the write (where the program leaves them
//   their default action).
// Gives the number of bytes written, or the refusal.
Result<std::size_t> WriteFileAtomically(const std::string& path, std::string_view bytes);
Result<std::size_t> WriteFileAtomically(const std::string& path, std::string_view bytes,
                                        const FileWriteCalls& calls);

// Why, in Bulgarian, for the window: the common reasons in words ("няма свободно място на
// диска"), any other one with its code.
std::string FileWriteReasonInBulgarian(const Refusal& refusal);

}  // namespace tavrix::core
