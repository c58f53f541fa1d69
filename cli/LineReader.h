#pragma once
// The lines of a stream, read a block at a time: the hot loop of `check`, kept apart so that it
// can be tested and fuzzed against a plain split on line feeds.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

namespace tavrix::cli {

inline constexpr std::size_t kLineBlockSize = 1 << 20;

namespace detail {

// Whether the first ten bytes hold a line feed: two overlapping words, each tested for a zero
// byte after the line feeds are turned into zeros (exact, as only the existence is asked).
inline bool LineFeedInFirstTen(const char* p) {
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    std::uint64_t a, b;
    std::memcpy(&a, p, 8);
    std::memcpy(&b, p + 2, 8);
    a ^= kOnes * '\n';
    b ^= kOnes * '\n';
    return (((a - kOnes) & ~a) | ((b - kOnes) & ~b)) & kHigh;
}

}  // namespace detail

// Calls `line(text)` once for each line of `in`, in order, with the line's text without its
// line feed (the text never holds one). A last line without a line feed counts too; an empty
// stream has no line. `line` returns false to stop reading. Returns false when `in` could not
// be read. `blockSize` (at least 1) is how much is read at a time.
template <class LineFunction>
bool ForEachLine(std::FILE* in, std::size_t blockSize, LineFunction&& line) {
    std::unique_ptr<char[]> block(new char[blockSize]);
    std::string carry;  // a line begun in an earlier block; only the unfinished one is kept
    for (;;) {
        const std::size_t got = std::fread(block.get(), 1, blockSize, in);
        if (got == 0) break;
        std::string_view data(block.get(), got);
        if (!carry.empty()) {
            const void* nl = std::memchr(data.data(), '\n', data.size());
            if (nl == nullptr) {
                carry.append(data);
                continue;
            }
            const auto len = static_cast<std::size_t>(static_cast<const char*>(nl) - data.data());
            carry.append(data.substr(0, len));
            if (!line(std::string_view(carry))) return true;
            carry.clear();
            data.remove_prefix(len + 1);
        }
        for (;;) {
            // Most lines are one number: ten characters, then the line feed. Look there first,
            // and take it only when no line feed comes earlier.
            std::size_t len = 10;
            if (data.size() <= len || data[len] != '\n' ||
                detail::LineFeedInFirstTen(data.data())) {
                const void* nl = std::memchr(data.data(), '\n', data.size());
                if (nl == nullptr) break;
                len = static_cast<std::size_t>(static_cast<const char*>(nl) - data.data());
            }
            if (!line(data.substr(0, len))) return true;
            data.remove_prefix(len + 1);
        }
        carry.append(data);
    }
    if (std::ferror(in)) return false;
    if (!carry.empty()) line(std::string_view(carry));
    return true;
}

}  // namespace tavrix::cli
