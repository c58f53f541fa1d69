#include "cli/Output.h"

#include <cerrno>
#include <cstring>

namespace tavrix::cli {

void Output::Failed(int error) {
    if (failed_) return;  // the first reason is the one that counts
    failed_ = true;
    error_ = error != 0 ? error : EIO;
}

void Output::Put(std::string_view text) {
    if (text.empty()) return;
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stream_) != text.size()) Failed(errno);
}

void Output::Line(std::string_view text) {
    Put(text);
    errno = 0;
    if (std::fputc('\n', stream_) == EOF) Failed(errno);
}

bool Output::Flush() {
    errno = 0;
    if (std::fflush(stream_) != 0) Failed(errno);
    // An error the stream met while its buffer was written out between our calls.
    if (std::ferror(stream_)) Failed(EIO);
    return !failed_;
}

std::string Output::Reason() const {
    return failed_ ? std::strerror(error_) : std::string();
}

int CannotWriteOutput(std::FILE* err, std::string_view reason) {
    std::fputs("tavrix-cli: cannot write the output: ", err);
    std::fwrite(reason.data(), 1, reason.size(), err);
    std::fputc('\n', err);
    return 2;
}

int Finish(Output& out, std::FILE* err, int status) {
    return out.Flush() ? status : CannotWriteOutput(err, out.Reason());
}

}  // namespace tavrix::cli
