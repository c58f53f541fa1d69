/*
 * Tests DecodeUtf8 and AppendUtf8. DecodeUtf8 reads the first character of a byte string and
 * reports, through its second argument, how many bytes it used. AppendUtf8 writes one code point's
 * bytes onto a string. Malformed input decodes to U+FFFD and uses a single byte, while a real
 * U+FFFD uses its three. Encoding then decoding returns each sampled code point across every
 * length boundary.
 */
#include "core/Utf8.h"

#include <gtest/gtest.h>

#include <string>

using tavrix::core::AppendUtf8;
using tavrix::core::DecodeUtf8;

TEST(Utf8, DecodesOneCharacterOrReplacesOneByte) {
    struct Case {
        std::string bytes;
        char32_t character;
        std::size_t length;
    } cases[] = {
        {"A", 'A', 1},
        {"\xD0\x96", 0x416, 2},            // Ж
        {"\xE2\x82\xAC", 0x20AC, 3},       // €
        {"\xF0\x9F\x98\x80", 0x1F600, 4},  // an emoji
        {"\xD0\x96\xD0\x96", 0x416, 2},    // only the first character
        {"\x80", 0xFFFD, 1},               // a stray continuation byte
        {"\xD0", 0xFFFD, 1},               // cut short
        {"\xD0"
         "A",
         0xFFFD, 1},                          // not continued
        {"\xC0\xAF", 0xFFFD, 1},              // overlong '/'
        {"\xE0\x80\xAF", 0xFFFD, 1},          // overlong '/'
        {"\xED\xA0\x80", 0xFFFD, 1},          // a surrogate
        {"\xF4\x90\x80\x80", 0xFFFD, 1},      // beyond U+10FFFF
        {"\xF8\x88\x80\x80\x80", 0xFFFD, 1},  // five-byte forms do not exist
        {"\xEF\xBF\xBD", 0xFFFD, 3},          // U+FFFD itself
    };
    for (const auto& c : cases) {
        std::size_t length = 0;
        // Each case expects both the character and the number of bytes used, so a decoder that
        // skips a whole bad sequence fails the length check.
        EXPECT_EQ(DecodeUtf8(c.bytes, length), c.character) << c.bytes;
        EXPECT_EQ(length, c.length) << c.bytes;
    }
}

TEST(Utf8, EncodingDecodesBack) {
    // The samples sit on each side of the one-, two-, three- and four-byte boundaries (0x7F/0x80,
    // 0x7FF/0x800, 0xFFFF/0x10000), plus U+10FFFF, the highest code point the decoder accepts.
    for (char32_t c : {char32_t{0}, char32_t{'z'}, char32_t{0x7F}, char32_t{0x80}, char32_t{0x416},
                       char32_t{0x7FF}, char32_t{0x800}, char32_t{0xFFFD}, char32_t{0xFFFF},
                       char32_t{0x10000}, char32_t{0x10FFFF}}) {
        std::string bytes;
        AppendUtf8(bytes, c);
        std::size_t length = 0;
        EXPECT_EQ(DecodeUtf8(bytes, length), c);
        // The decoder must use every byte AppendUtf8 wrote, so the output holds exactly one
        // character and nothing more.
        EXPECT_EQ(length, bytes.size());
    }
    std::string zhe;
    AppendUtf8(zhe, 0x416);
    EXPECT_EQ(zhe, "Ж");
}
