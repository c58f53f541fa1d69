#include "cli/CheckCommand.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string>

#include "cli/CheckJson.h"
#include "cli/LineReader.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"
#include "core/RefusalWords.h"

namespace tavrix::cli {
namespace {

using core::RefusalKind;

// The status field of a refused number with the tab before it and the line end, made once from
// the wording table; a valid number's is "\tvalid\t", its fields follow.
const auto kStatusFields = [] {
    std::array<std::string, core::kRefusalWordings.size()> made;
    for (std::size_t i = 0; i < made.size(); ++i)
        made[i] = "\t" + std::string(core::kRefusalWordings[i].word) + "\n";
    return made;
}();
std::string_view StatusField(RefusalKind kind) {
    return kStatusFields[static_cast<std::size_t>(kind)];
}

// Collects output in one large block and hands it to stdio a block at a time: a line costs a
// few copies, not a library call.
class Writer {
  public:
    explicit Writer(std::FILE* out, bool json = false)
        : out_(out), buffer_(new char[kSize]), json_(json) {}
    bool json() const { return json_; }
    void Put(std::string_view text) {
        if (used_ + text.size() > kSize) [[unlikely]] {
            Spill(text);
            return;
        }
        if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void Put(char c) {
        if (used_ == kSize) [[unlikely]]
            Flush();
        buffer_[used_++] = c;
    }
    void PutNumber(int value, int width) {
        char digits[12];
        for (int i = width - 1; i >= 0; --i, value /= 10)
            digits[i] = static_cast<char>('0' + value % 10);
        Put(std::string_view(digits, static_cast<std::size_t>(width)));
    }
    // Hands everything to the system; false once any write has failed.
    bool Flush();
    bool ok() const { return ok_; }
    // Why the output stopped, as the C library puts it.
    std::string Reason() const { return std::strerror(error_); }

  private:
    static constexpr std::size_t kSize = 1 << 20;
    // The rare paths, kept out of the per-line code.
    void Spill(std::string_view text);
    void Write(const char* data, std::size_t size);
    void Fail(int error) {
        ok_ = false;
        error_ = error != 0 ? error : EIO;
    }
    std::FILE* out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool ok_ = true;
    bool json_;
    int error_ = 0;
};

// The block is full: it goes out, then the text is collected, or written straight through when
// it is larger than a whole block.
void Writer::Spill(std::string_view text) {
    Flush();
    if (text.size() > kSize) {
        Write(text.data(), text.size());
        return;
    }
    std::memcpy(buffer_.get(), text.data(), text.size());
    used_ = text.size();
}

bool Writer::Flush() {
    Write(buffer_.get(), used_);
    used_ = 0;
    if (ok_) {
        errno = 0;
        if (std::fflush(out_) != 0) Fail(errno);
    }
    return ok_;
}

void Writer::Write(const char* data, std::size_t size) {
    if (size == 0 || !ok_) return;
    errno = 0;
    if (std::fwrite(data, 1, size, out_) != size) Fail(errno);
}

// Writes the line for the number `given`, echoed as `shown`; returns whether it is valid.
bool CheckOne(std::string_view given, std::string_view shown, Writer& w) {
    const auto result = core::CheckCivilNumber(given);
    if (w.json()) {
        PutCheckJson([&w](std::string_view piece) { w.Put(piece); }, given, result);
        return result.ok();
    }
    w.Put(shown);
    if (!result) {
        w.Put(StatusField(result.refusal().kind));
        return false;
    }
    w.Put("\tvalid\t");
    w.PutNumber(result->date.year, 4);
    w.Put('-');
    w.PutNumber(result->date.month, 2);
    w.Put('-');
    w.PutNumber(result->date.day, 2);
    w.Put('\t');
    w.Put(core::SexWord(result->sex));
    w.Put('\t');
    w.Put(result->region);
    w.Put('\n');
    return true;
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

int RunCheck(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
             std::FILE* err, std::size_t blockSize) {
    std::vector<std::string_view> numbers;
    bool json = false;
    for (auto a : args) {
        if (a == "--json") {
            json = true;
        } else {
            numbers.push_back(a);
        }
    }
    Writer w(out, json);
    bool allValid = true;
    if (!numbers.empty()) {
        for (auto n : numbers) allValid = CheckOne(n, OnOneLine(n), w) && allValid;
    } else {
        const bool read = ForEachLine(in, blockSize, [&](std::string_view line) {
            const auto number = WithoutCarriageReturn(line);
            allValid = CheckOne(number, number, w) && allValid;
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
