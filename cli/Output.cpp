#include "cli/Output.h"

#include <cerrno>
#include <cstring>

namespace tavrix::cli {

void Output::Failed(int error) {
    if (failed_) return;  // the first reason is the one that counts
    failed_ = true;
    error_ = error != 0 ? error : EIO;
}

void Output::Write(std::string_view bytes) {
    if (failed_ || bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), stream_) != bytes.size()) Failed(errno);
}

void Output::Line(std::string_view text) {
    Write(text);
    Write("\n");
}

bool Output::Flush() {
    errno = 0;
    if (!failed_ && std::fflush(stream_) != 0) Failed(errno);
    // An error the stream met while its buffer was written out between our calls.
    if (std::ferror(stream_)) Failed(EIO);
    return !failed_;
}

std::string Output::Reason() const {
    return failed_ ? std::strerror(error_) : std::string();
}

int Output::Finish(std::FILE* err, int status) {
    return Flush() ? status : CannotWriteOutput(err, Reason());
}

int CannotWriteOutput(std::FILE* err, std::string_view reason) {
    std::fputs("tavrix-cli: cannot write the output: ", err);
    std::fwrite(reason.data(), 1, reason.size(), err);
    std::fputc('\n', err);
    return 2;
}

int Finish(Output& out, std::FILE* err, int status) {
    return out.Finish(err, status);
}

}  // namespace tavrix::cli
