#pragma once
// Standard output that knows whether everything written reached it. A command's output that is
// cut short (a full disk, a closed pipe) never ends with a status that says it was written: the
// failure is reported once at the end as "tavrix-cli: cannot write the output: REASON", with
// exit status 2.

#include <cstdio>
#include <string>
#include <string_view>

namespace tavrix::cli {

class Output {
  public:
    explicit Output(std::FILE* stream) : stream_(stream) {}

    // Writes the bytes; after a failure nothing more is written.
    void Write(std::string_view bytes);
    void Put(std::string_view text) { Write(text); }
    // The text and a line break.
    void Line(std::string_view text);
    bool ok() const { return !failed_; }
    // Hands everything to the system; false when any byte written so far did not get there.
    bool Flush();
    // Why the first write that failed did (as the C library puts it); empty while none has.
    std::string Reason() const;
    // Remembers a failure met outside this object, with the errno it left.
    void Failed(int error);
    // Flushes. Returns `status` when everything was written; otherwise reports the failure on
    // `err` and returns 2.
    int Finish(std::FILE* err, int status);

  private:
    std::FILE* stream_;
    bool failed_ = false;
    int error_ = 0;
};

// "tavrix-cli: cannot write the output: REASON" on `err`; returns 2, the status it ends with.
int CannotWriteOutput(std::FILE* err, std::string_view reason);

// out.Finish(err, status).
int Finish(Output& out, std::FILE* err, int status);

}  // namespace tavrix::cli
