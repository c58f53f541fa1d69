#include "cli/CheckCommand.h"

#include <cstring>
#include <memory>
#include <string>

#include "cli/CheckJson.h"
#include "core/CivilNumber.h"

namespace tavrix::cli {
namespace {

using core::RefusalKind;

// The status field of a refused number with the tab before it and the line end; a valid number's
// is "\tvalid\t", its fields follow.
std::string_view StatusField(RefusalKind kind) {
    switch (kind) {
        case RefusalKind::BadCheckDigit:
            return "\tbad-check-digit\n";
        case RefusalKind::BadBirthDate:
        case RefusalKind::CommonYearFebruary29:
            return "\tbad-date\n";
        case RefusalKind::NoSuchDate:
            return "\tno-such-date\n";
        default:
            return "\tincomplete\n";
    }
}

// Collects output in one large block and hands it to stdio a block at a time: a line costs a
// few copies, not a library call.
class Writer {
  public:
    explicit Writer(std::FILE* out, bool json = false)
        : out_(out), buffer_(new char[kSize]), json_(json) {}
    bool json() const { return json_; }
    void Put(std::string_view text) {
        if (text.empty()) return;
        if (used_ + text.size() > kSize) Flush();
        if (text.size() > kSize) {
            Write(text.data(), text.size());
            return;
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    void Put(char c) {
        if (used_ == kSize) Flush();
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
        return ok_ && std::fflush(out_) == 0;
    }
    bool ok() const { return ok_; }

  private:
    static constexpr std::size_t kSize = 1 << 20;
    void Write(const char* data, std::size_t size) {
        if (size != 0 && ok_ && std::fwrite(data, 1, size, out_) != size) ok_ = false;
    }
    std::FILE* out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool ok_ = true;
    bool json_;
};

// Writes the line for one number; returns whether it is valid.
bool CheckOne(std::string_view given, Writer& w) {
    const auto result = core::CheckCivilNumber(given);
    if (w.json()) {
        PutCheckJson([&w](std::string_view piece) { w.Put(piece); }, given, result);
        return result.ok();
    }
    w.Put(given);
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
    w.Put(result->sex);
    w.Put('\t');
    w.Put(result->region);
    w.Put('\n');
    return true;
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

}  // namespace

int RunCheck(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
             std::FILE* err) {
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
        for (auto n : numbers) allValid = CheckOne(n, w) && allValid;
    } else {
        // Streams: only the unfinished last line of a block is carried over to the next.
        constexpr std::size_t kBlock = 1 << 20;
        std::unique_ptr<char[]> block(new char[kBlock]);
        std::string carry;
        for (;;) {
            const std::size_t got = std::fread(block.get(), 1, kBlock, in);
            if (got == 0) break;
            std::string_view data(block.get(), got);
            if (!carry.empty()) {
                const auto nl = data.find('\n');
                if (nl == std::string_view::npos) {
                    carry.append(data);
                    continue;
                }
                carry.append(data.substr(0, nl));
                allValid = CheckOne(WithoutCarriageReturn(carry), w) && allValid;
                carry.clear();
                data.remove_prefix(nl + 1);
            }
            for (;;) {
                std::size_t len = 10;  // most lines are one number: look there before searching
                if (data.size() <= len || data[len] != '\n') {
                    const void* nl = std::memchr(data.data(), '\n', data.size());
                    if (nl == nullptr) break;
                    len = static_cast<std::size_t>(static_cast<const char*>(nl) - data.data());
                }
                allValid = CheckOne(WithoutCarriageReturn(data.substr(0, len)), w) && allValid;
                data.remove_prefix(len + 1);
            }
            carry.append(data);
            if (!w.ok()) break;
        }
        if (std::ferror(in)) {
            w.Flush();
            std::fputs("tavrix-cli: cannot read standard input\n", err);
            return 2;
        }
        if (!carry.empty()) allValid = CheckOne(WithoutCarriageReturn(carry), w) && allValid;
    }
    if (!w.Flush()) {
        std::fputs("tavrix-cli: cannot write the output\n", err);
        return 2;
    }
    return allValid ? 0 : 1;
}

}  // namespace tavrix::cli
