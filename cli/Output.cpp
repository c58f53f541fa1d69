#include "cli/Output.h"

#include <cerrno>
#include <cstring>

namespace tavrix::cli {
namespace {

int ErrorNumber() {
    return errno != 0 ? errno : EIO;
}

}  // namespace

void Output::Write(std::string_view bytes) {
    if (error_ != 0 || bytes.empty()) return;
    errno = 0;
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size()) error_ = ErrorNumber();
}

void Output::Line(std::string_view text) {
    Write(text);
    Write("\n");
}

int Output::Finish(std::FILE* err, int status) {
    errno = 0;
    if (error_ == 0 && (std::fflush(out_) != 0 || std::ferror(out_))) error_ = ErrorNumber();
    if (error_ == 0) return status;
    std::fprintf(err, "tavrix-cli: cannot write the output: %s\n", std::strerror(error_));
    return 2;
}

}  // namespace tavrix::cli
