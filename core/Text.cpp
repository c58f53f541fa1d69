#include "core/Text.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace tavrix::core {

std::string_view TrimBlanks(std::string_view text) noexcept {
    auto isBlank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!text.empty() && isBlank(text.front())) text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back())) text.remove_suffix(1);
    return text;
}

namespace {

// How many bytes of the word are continuation bytes (10xxxxxx). Multiplying gathers the flag
// bits into the top byte: no population-count instruction needed.
inline std::size_t ContinuationBytes(std::uint64_t word) {
    constexpr std::uint64_t kHigh = 0x8080808080808080ull;
    const std::uint64_t flags = (word & ~(word << 1) & kHigh) >> 7;
    return static_cast<std::size_t>((flags * 0x0101010101010101ull) >> 56);
}

// Code points of the bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F in order.
constexpr std::array<char16_t, 64> kHigh{
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0xFFFD, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98 (0x98 unused)
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

int ByteOf(char32_t cp) {
    if (cp < 0x80) return static_cast<int>(cp);
    if (cp >= 0x0410 && cp <= 0x044F) return static_cast<int>(cp - 0x0410 + 0xC0);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] == cp && cp != 0xFFFD) return static_cast<int>(0x80 + i);
    return -1;
}

// Decodes one UTF-8 sequence at text[i]; a malformed one yields U+FFFD and one byte. Malformed
// includes what a strict decoder refuses: a longer form than the code point needs (C0 80 for
// U+0000), a surrogate (U+D800..U+DFFF) and anything beyond U+10FFFF.
char32_t NextCodePoint(std::string_view text, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t len = lead < 0x80           ? 1
                      : (lead >> 5) == 0x6  ? 2
                      : (lead >> 4) == 0xE  ? 3
                      : (lead >> 3) == 0x1E ? 4
                                            : 0;
    if (len == 0 || i + len > text.size()) {
        ++i;
        return 0xFFFD;
    }
    char32_t cp = len == 1 ? lead : lead & (0x7F >> len);
    for (std::size_t k = 1; k < len; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if ((c & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    // The smallest code point each length may carry.
    constexpr char32_t kLeast[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (cp < kLeast[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) {
        ++i;
        return 0xFFFD;
    }
    i += len;
    return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::size_t Utf8Length(std::string_view text) noexcept {
    // Every byte but a continuation byte starts a character; eight bytes at a time.
    std::size_t continuations = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        continuations += ContinuationBytes(word);
    }
    for (; i < text.size(); ++i)
        continuations += (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80;
    return text.size() - continuations;
}

std::size_t Utf8Offset(std::string_view text, std::size_t count) noexcept {
    std::size_t seen = 0;
    std::size_t i = 0;
    // Whole words while they cannot hold the character sought (they start 8 minus their
    // continuation bytes characters), then byte by byte.
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + i, 8);
        const std::size_t starts = 8 - ContinuationBytes(word);
        if (seen + starts > count) break;
        seen += starts;
    }
    for (; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {
            if (seen == count) return i;
            ++seen;
        }
    }
    return text.size();
}

Result<std::string> EncodeWindows1251(std::string_view utf8) {
    std::string bytes;
    bytes.reserve(utf8.size());
    std::size_t characters = 0;
    for (std::size_t i = 0; i < utf8.size(); ++characters) {
        const std::size_t start = i;
        const char32_t cp = NextCodePoint(utf8, i);
        const int byte = ByteOf(cp);
        if (byte < 0 || (cp == 0xFFFD)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(cp));
            return Refusal{RefusalKind::CannotEncode,
                           "the character " + std::string(code) + " \"" +
                               std::string(utf8.substr(start, i - start)) + "\" at character " +
                               std::to_string(characters + 1) + " has no Windows-1251 byte"};
        }
        bytes += static_cast<char>(byte);
    }
    return bytes;
}

std::string DecodeWindows1251(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        const char32_t cp = b < 0x80    ? b
                            : b >= 0xC0 ? char32_t{0x0410} + (b - 0xC0)
                                        : kHigh[b - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

}  // namespace tavrix::core
