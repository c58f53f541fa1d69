#include "cli/CheckCommand.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "cli/LineReader.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"

namespace tavrix::cli {
namespace {

using core::NumberStatus;

// The status field with the tab before it, and the line end for the statuses that end there.
std::string_view StatusField(NumberStatus status) {
    switch (status) {
        case NumberStatus::Valid:
            return "\tvalid\t";
        case NumberStatus::Incomplete:
            return "\tincomplete\n";
        case NumberStatus::BadCheckDigit:
            return "\tbad-check-digit\n";
        case NumberStatus::BadDate:
            return "\tbad-date\n";
        case NumberStatus::NoSuchDate:
            return "\tno-such-date\n";
    }
    return "\tincomplete\n";
}

// Collects output in one large block and hands it to stdio a block at a time: a line costs a
// few copies, not a library call.
class Writer {
  public:
    // `size` (at least 1) bytes are collected before they go out.
    Writer(std::FILE* out, std::size_t size) : out_(out), size_(size), buffer_(new char[size]) {}
    void Put(std::string_view text) {
        if (text.empty()) return;
        if (used_ + text.size() > size_) Flush();
        if (text.size() > size_) {
            Write(text.data(), text.size());
            return;
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void Put(char c) {
        if (used_ == size_) Flush();
        buffer_[used_++] = c;
    }
    void PutNumber(int value, int width) {
        char digits[12];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[i] = static_cast<char>('0' + value % 10);
        Put(std::string_view(digits, static_cast<std::size_t>(width)));
    }
    bool Flush() {
        Write(buffer_.get(), used_);
        used_ = 0;
        if (ok_) {
            errno = 0;
            if (std::fflush(out_) != 0) Fail(errno);
        }
        return ok_;
    }
    bool ok() const { return ok_; }
    // Why the output stopped, as the C library puts it.
    std::string Reason() const { return std::strerror(error_); }

  private:
    void Write(const char* data, std::size_t size) {
        if (size == 0 || !ok_) return;
        errno = 0;
        if (std::fwrite(data, 1, size, out_) != size) Fail(errno);
    }
    void Fail(int error) {
        ok_ = false;
        error_ = error != 0 ? error : EIO;
    }
    std::FILE* out_;
    std::size_t size_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool ok_ = true;
    int error_ = 0;
};

// Writes the line for one number, echoed as `shown`; returns whether it is valid.
bool CheckOne(std::string_view shown, const core::NumberCheck& result, Writer& w) {
    w.Put(shown);
    w.Put(StatusField(result.status));
    if (result.status == NumberStatus::Valid) {
        w.PutNumber(result.date.year, 4);
        w.Put('-');
        w.PutNumber(result.date.month, 2);
        w.Put('-');
        w.PutNumber(result.date.day, 2);
        w.Put('\t');
        w.Put(result.sex);
        w.Put('\t');
        w.Put(result.region);
        w.Put('\n');
    }
    return result.status == NumberStatus::Valid;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

// A number given as an argument may hold a line feed, which the echo shows as a blank: one
// argument, one output line.
std::string OnOneLine(std::string_view given) {
    std::string echo(given);
    for (char& c : echo)
        if (c == '\n') c = ' ';
    return echo;
}

}  // namespace

int RunCheck(const std::vector<std::string_view>& numbers, std::FILE* in, std::FILE* out,
             std::FILE* err, std::size_t blockSize) {
    Writer w(out, blockSize);  // output in blocks as large as the input's
    bool allValid = true;
    if (!numbers.empty()) {
        for (auto n : numbers)
            allValid = CheckOne(OnOneLine(n), core::CheckCivilNumber(n), w) && allValid;
    } else {
        const bool read = ForEachLine(in, blockSize, [&](std::string_view line) {
            const auto number = WithoutCarriageReturn(line);
            allValid = CheckOne(number, core::CheckCivilNumber(number), w) && allValid;
            return w.ok();
        });
        if (!read) {
            w.Flush();
            std::fputs("tavrix-cli: cannot read standard input\n", err);
            return 2;
        }
    }
    if (!w.Flush()) return CannotWriteOutput(err, w.Reason());
    return allValid ? 0 : 1;
}

}  // namespace tavrix::cli
