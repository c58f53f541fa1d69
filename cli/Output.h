#pragma once
// A command's output: every write checked, and a failure reported once at the end as
// "tavrix-cli: cannot write the output: REASON" with exit status 2.

#include <cstdio>
#include <string_view>

namespace tavrix::cli {

class Output {
  public:
    explicit Output(std::FILE* out) : out_(out) {}

    // Writes the bytes; after a failure nothing more is written.
    void Write(std::string_view bytes);
    // Writes the text and a line break.
    void Line(std::string_view text);
    bool ok() const { return error_ == 0; }

    // Flushes. Returns `status` when everything was written; otherwise reports the failure on
    // `err` and returns 2.
    int Finish(std::FILE* err, int status);

  private:
    std::FILE* out_;
    int error_ = 0;  // errno of the first failure
};

}  // namespace tavrix::cli
