#include "cli/CheckCommand.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <string>

#include "cli/Arguments.h"
#include "cli/CheckJson.h"
#include "cli/LineReader.h"
#include "cli/Output.h"
#include "core/CivilNumber.h"
#include "core/RefusalWords.h"

namespace tavrix::cli {
namespace {

using core::RefusalKind;

// The status field of a refused number with the tab before it and the line end; a valid number's
// is "\tvalid\t", its fields follow.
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
        : out_(out), buffer_(new char[kSize]), json_(json), terminal_(IsTerminal(out)) {}
    bool json() const { return json_; }
    // Whether each record is handed out at once: a person reads it as it comes.
    bool terminal() const { return terminal_; }
    // Inlined: a line's few short pieces cost a copy each, not a call.
    [[gnu::always_inline]] void Put(std::string_view text) {
        if (used_ + text.size() > kSize) [[unlikely]] {
            Spill(text);
            return;
        }
        if (!text.empty()) std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }
    [[gnu::always_inline]] void Put(char c) {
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
    static bool IsTerminal(std::FILE* out) {
        const int fd = out != nullptr ? ::fileno(out) : -1;
        return fd >= 0 && ::isatty(fd) == 1;
    }
    std::FILE* out_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
    bool ok_ = true;
    bool json_;
    bool terminal_;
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

// Whether a byte of an echoed number is written escaped: a control character (C0, DEL, and the
// first byte of a C1 one), or the backslash that begins an escape.
bool MayNeedEscape(unsigned char c) {
    return c < 0x20 || c == 0x7F || c == '\\' || c == 0xC2;
}

// The echoed number, with every control character written as an escape, so that a record
// always splits into its columns at its tabs: \t, \n, \r, \\ for the backslash, \xHH for
// the bytes of any other control character (C0, DEL, C1 as UTF-8). Reading the escapes back
// gives the bytes that came.
[[gnu::noinline]] void PutEscaped(std::string_view shown, Writer& w) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::size_t plain = 0;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto c = static_cast<unsigned char>(shown[i]);
        if (!MayNeedEscape(c)) [[likely]]
            continue;
        const bool c1 = c == 0xC2 && i + 1 < shown.size() &&
                        static_cast<unsigned char>(shown[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(shown[i + 1]) <= 0x9F;
        if (c == 0xC2 && !c1) continue;  // a letter of U+00A0..U+00BF, written as it is
        w.Put(shown.substr(plain, i - plain));
        if (c == '\\') {
            w.Put("\\\\");
        } else if (c == '\t') {
            w.Put("\\t");
        } else if (c == '\n') {
            w.Put("\\n");
        } else if (c == '\r') {
            w.Put("\\r");
        } else {
            for (std::size_t b = i; b <= i + (c1 ? 1 : 0); ++b) {
                const auto byte = static_cast<unsigned char>(shown[b]);
                const char escape[4] = {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
                w.Put(std::string_view(escape, 4));
            }
            if (c1) ++i;
        }
        plain = i + 1;
    }
    w.Put(shown.substr(plain));
}

// Writes the line of a number whose check is `result`, the number echoed as `shown`; returns
// whether it is valid.
[[gnu::always_inline]] inline bool PutRecord(std::string_view shown, const CheckResult& result,
                                             Writer& w) {
    if (w.json()) {
        PutCheckJson([&w](std::string_view piece) { w.Put(piece); }, shown, result);
    } else {
        // A line of ten characters that is a number, valid or not, is ten digits: nothing to
        // escape in the most common line, and no need to look.
        const bool digits =
            shown.size() == 10 && (result.ok() || result.refusal().kind != RefusalKind::Incomplete);
        if (digits) [[likely]] {
            w.Put(shown);
        } else {
            PutEscaped(shown, w);
        }
        if (!result) {
            w.Put(StatusField(result.refusal().kind));
        } else {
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
        }
    }
    if (w.terminal()) [[unlikely]]
        w.Flush();
    return result.ok();
}

bool CheckOne(std::string_view given, std::string_view shown, Writer& w) {
    return PutRecord(shown, core::CheckCivilNumber(given), w);
}

// How much of a line too long to be read whole its record echoes.
constexpr std::size_t kEchoedOfLongLine = 16;

// The record of a line longer than kLongestLine: incomplete, whatever it holds, echoing its
// first bytes (never half a character) and "... (N bytes)", N its whole length.
[[gnu::noinline]] bool CheckLongLine(std::string_view start, std::uint64_t length, Writer& w) {
    std::size_t cut = std::min(start.size(), kEchoedOfLongLine);
    // The cut falls inside a character: back to its first byte (a character has at most three
    // continuation bytes).
    for (int back = 0; back < 3 && cut > 0 && cut < start.size() &&
                       (static_cast<unsigned char>(start[cut]) & 0xC0) == 0x80;
         ++back)
        --cut;
    std::string shown(start.substr(0, cut));
    shown += "... (" + std::to_string(length) + " bytes)";
    return PutRecord(shown, core::Refusal{RefusalKind::Incomplete, "longer than any number"}, w);
}

std::string_view WithoutCarriageReturn(std::string_view line) {
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    return line;
}

constexpr std::array<KnownOption, 1> kOptions{{{"--json"}}};

int Check(const ParsedArguments& parsed, std::FILE* in, Writer& w, std::FILE* err,
          std::size_t blockSize) {
    bool allValid = true;
    if (!parsed.operands.empty()) {
        for (auto n : parsed.operands) allValid = CheckOne(n, n, w) && allValid;
    } else {
        const bool read = ForEachLine(
            in, blockSize,
            [&](std::string_view line, std::uint64_t length) {
                if (length > line.size()) [[unlikely]] {
                    allValid = CheckLongLine(line, length, w) && allValid;
                } else {
                    const auto number = WithoutCarriageReturn(line);
                    allValid = CheckOne(number, number, w) && allValid;
                }
                return w.ok();
            },
            [&w] { w.Flush(); });
        if (!read) {
            const int error = errno;
            w.Flush();
            std::fprintf(err, "tavrix-cli: cannot read standard input: %s\n",
                         std::strerror(error != 0 ? error : EIO));
            return 2;
        }
    }
    if (!w.Flush()) return CannotWriteOutput(err, w.Reason());
    return allValid ? 0 : 1;
}

}  // namespace

int RunCheck(const std::vector<std::string_view>& args, std::FILE* in, std::FILE* out,
             std::FILE* err, std::size_t blockSize) {
    const auto parsed = ParseArguments(args, kOptions);
    if (!parsed) return UsageError(err, parsed.refusal().message);
    Writer w(out, parsed->Has("--json"));
    try {
        return Check(*parsed, in, w, err, blockSize);
    } catch (const std::exception& e) {
        // Memory stays bounded whatever the input, yet should it run out, the records made so
        // far still go out, and the failure is said.
        w.Flush();
        std::fprintf(
            err, "tavrix-cli: %s\n",
            dynamic_cast<const std::bad_alloc*>(&e) != nullptr ? "out of memory" : e.what());
        return 2;
    }
}

}  // namespace tavrix::cli
