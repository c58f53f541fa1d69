#pragma once
// The lines of a stream, read a block at a time: the hot loop of `check`, kept apart so that it
// can be tested and fuzzed against a plain split on line feeds.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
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
            // Most lines are one number: ten characters, then the line feed. Look for that first.
            std::size_t len = 10;
            if (data.size() < 16 || !detail::TenCharacterLine(data.data())) {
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
