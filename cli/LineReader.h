#pragma once
// The lines of a stream, read a block at a time: the hot loop of `check`, kept apart so that it
// can be tested and fuzzed against a plain split on line feeds.

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tavrix::cli {

inline constexpr std::size_t kLineBlockSize = 1 << 20;

namespace detail {

// Whether the line at `p` is ten characters long: the first line feed among its first eleven
// bytes is the eleventh. `p` has at least 16 bytes. Two ways, the second where SSE2 is there.
inline bool TenCharacterLineByWords(const char* p) {
    // Two overlapping words of the first ten bytes, each tested for a zero byte once line feeds
    // are turned into zeros (exact, as only the existence is asked).
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 2, 8);
    a ^= kOnes * '\n';
    b ^= kOnes * '\n';
    return p[10] == '\n' && ((((a - kOnes) & ~a) | ((b - kOnes) & ~b)) & kHigh) == 0;
}

#if defined(__SSE2__)
inline bool TenCharacterLineBySse2(const char* p) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
    const int feeds = _mm_movemask_epi8(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n')));
    return (feeds & 0x7FF) == 0x400;
}
#endif

inline bool TenCharacterLine(const char* p) {
#if defined(__SSE2__)
    return TenCharacterLineBySse2(p);
#else
    return TenCharacterLineByWords(p);
#endif
}

// Where the bytes of a stream come from: its descriptor when it has one, so that a read gives
// what has arrived instead of waiting for a whole block (a line typed at a terminal, a line
// written into a pipe that stays open); stdio otherwise (a memory stream). Precondition: nothing
// of the stream was read through stdio yet, as at the start of the program.
class BlockSource {
  public:
    explicit BlockSource(std::FILE* in) : in_(in), fd_(in != nullptr ? ::fileno(in) : -1) {}

    // Whether a read now would wait for more input to arrive.
    bool WouldWait() const {
        if (fd_ < 0) return false;
        pollfd p{fd_, POLLIN, 0};
        return ::poll(&p, 1, 0) == 0;
    }

    // Reads up to `size` bytes: what is there, at least one byte unless the stream ended (0).
    // -1 when it cannot be read. `idle` is called first whenever the read would wait.
    template <class Idle>
    std::ptrdiff_t Read(char* to, std::size_t size, Idle&& idle) {
        if (fd_ < 0) {
            const std::size_t got = std::fread(to, 1, size, in_);
            return got == 0 && std::ferror(in_) ? -1 : static_cast<std::ptrdiff_t>(got);
        }
        if (WouldWait()) idle();
        for (;;) {
            const ssize_t got = ::read(fd_, to, size);
            if (got >= 0) return got;
            if (errno == EINTR) continue;
            if (errno != EAGAIN && errno != EWOULDBLOCK) return -1;
            pollfd p{fd_, POLLIN, 0};  // a descriptor left non-blocking: wait as a blocking one
            ::poll(&p, 1, -1);
        }
    }

  private:
    std::FILE* in_;
    int fd_;
};

}  // namespace detail

// The longest line read whole: longer than any number with blanks around it. Of a longer line
// only this many bytes are kept, so that memory stays bounded whatever the input.
inline constexpr std::size_t kLongestLine = 4096;

// Calls `line(text, length)` once for each line of `in`, in order: `text` is the line without
// its line feed (it never holds one) and `length` its length in bytes. A line longer than
// kLongestLine gives only its first kLongestLine bytes as `text`; `length` is still the whole
// line's. A last line without a line feed counts too; an empty stream has no line. `line`
// returns false to stop reading. `idle()` is called whenever reading on would wait for input to
// arrive (the time to hand out what was made of the lines so far). Returns false when `in`
// could not be read. `blockSize` (at least 1) is how much is read at a time at most.
template <class LineFunction, class IdleFunction>
bool ForEachLine(std::FILE* in, std::size_t blockSize, LineFunction&& line, IdleFunction&& idle) {
    std::unique_ptr<char[]> block(new char[blockSize]);
    detail::BlockSource source(in);
    std::string carry;         // a line begun in an earlier block, at most kLongestLine bytes
    std::uint64_t length = 0;  // the whole length of that line
    bool begun = false;        // whether a line is carried
    auto take = [&](std::string_view piece) {  // more of the carried line
        begun = true;
        length += piece.size();
        if (carry.size() < kLongestLine) carry.append(piece.substr(0, kLongestLine - carry.size()));
    };
    auto finish = [&] {  // the carried line is whole
        const bool more = line(std::string_view(carry), length);
        carry.clear();
        length = 0;
        begun = false;
        return more;
    };
    for (;;) {
        const std::ptrdiff_t got = source.Read(block.get(), blockSize, idle);
        if (got < 0) return false;
        if (got == 0) break;
        std::string_view data(block.get(), static_cast<std::size_t>(got));
        if (begun) {
            const void* nl = std::memchr(data.data(), '\n', data.size());
            if (nl == nullptr) {
                take(data);
                continue;
            }
            const auto len = static_cast<std::size_t>(static_cast<const char*>(nl) - data.data());
            take(data.substr(0, len));
            if (!finish()) return true;
            data.remove_prefix(len + 1);
        }
        for (;;) {
            // Most lines are one number: ten characters, then the line feed. Look for that first.
            std::size_t len = 10;
            if (data.size() < 16 || !detail::TenCharacterLine(data.data())) {
                const void* nl = std::memchr(data.data(), '\n', data.size());
                if (nl == nullptr) break;
                len = static_cast<std::size_t>(static_cast<const char*>(nl) - data.data());
            }
            if (!line(data.substr(0, std::min(len, kLongestLine)), std::uint64_t{len})) return true;
            data.remove_prefix(len + 1);
        }
        if (!data.empty()) take(data);
    }
    if (begun) finish();
    return true;
}

template <class LineFunction>
bool ForEachLine(std::FILE* in, std::size_t blockSize, LineFunction&& line) {
    return ForEachLine(in, blockSize, std::forward<LineFunction>(line), [] {});
}

}  // namespace tavrix::cli
