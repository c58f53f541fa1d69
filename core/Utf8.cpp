/*
 * Reads the character at the start of a UTF-8 text, turning every malformed start into U+FFFD one
 * byte long, and writes a character back as one to four bytes. Since length is set to 1 before any
 * refusal, a caller stepping by it always moves forward.
 */
#include "core/Utf8.h"

namespace tavrix::core {

char32_t DecodeUtf8(std::string_view text, std::size_t& length) noexcept {
    const auto b0 = static_cast<unsigned char>(text[0]);
    length = 1;
    if (b0 < 0x80) return b0;
    const std::size_t n = b0 >= 0xF8 ? 0 : b0 >= 0xF0 ? 4 : b0 >= 0xE0 ? 3 : b0 >= 0xC0 ? 2 : 0;
    if (n == 0 || n > text.size()) return kReplacementCharacter;
    // The mask keeps only the lead byte's payload bits: for n = 3 it is 0x0F, so the lead byte E2
    // contributes 2.
    char32_t c = b0 & (0x7Fu >> n);
    for (std::size_t i = 1; i < n; ++i) {
        const auto b = static_cast<unsigned char>(text[i]);
        if ((b & 0xC0) != 0x80) return kReplacementCharacter;
        c = (c << 6) | (b & 0x3Fu);
    }
    constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < kLeast[n] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return kReplacementCharacter;
    length = n;
    return c;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
        return;
    }
    char bytes[4];
    std::size_t n = 0;
    if (c < 0x800) {
        bytes[n++] = static_cast<char>(0xC0 | (c >> 6));
    } else if (c < 0x10000) {
        bytes[n++] = static_cast<char>(0xE0 | (c >> 12));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    } else {
        bytes[n++] = static_cast<char>(0xF0 | (c >> 18));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        bytes[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    }
    // Every form ends with the lowest six bits: U+00E9 gives C3, then A9.
    bytes[n++] = static_cast<char>(0x80 | (c & 0x3F));
    out.append(bytes, n);
}

}  // namespace tavrix::core
