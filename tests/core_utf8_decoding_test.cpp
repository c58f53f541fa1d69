#include <gtest/gtest.h>
#include <iconv.h>

#include <array>
#include <optional>
#include <string>

#include "core/Text.h"

using tavrix::core::EncodeWindows1251;

namespace {

// The C library's converter from UTF-8, the reference for what is valid UTF-8.
class Iconv {
  public:
    Iconv() : cd_(iconv_open("WINDOWS-1251", "UTF-8")) {}
    ~Iconv() { iconv_close(cd_); }
    bool ok() const { return cd_ != reinterpret_cast<iconv_t>(-1); }
    // The bytes, or nothing when the text is not valid UTF-8 or holds a character the code page
    // cannot.
    std::optional<std::string> Encode(std::string_view utf8) {
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        std::string in(utf8);
        char out[64];
        char* inp = in.data();
        char* outp = out;
        std::size_t inLeft = in.size(), outLeft = sizeof out;
        if (iconv(cd_, &inp, &inLeft, &outp, &outLeft) == static_cast<std::size_t>(-1) ||
            inLeft != 0)
            return std::nullopt;
        return std::string(out, static_cast<std::size_t>(outp - out));
    }

  private:
    iconv_t cd_;
};

struct Tally {
    int compared = 0;
    int accepted = 0;
};

// glibc's converter drops the Unicode tag characters U+E0000..U+E007F (F3 A0 80..81 xx) without
// a word; we refuse them as any other character the code page lacks.
bool HoldsTagCharacter(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    for (std::size_t i = 0; i + 3 < text.size(); ++i)
        if (byte(i) == 0xF3 && byte(i + 1) == 0xA0 && (byte(i + 2) & 0xFE) == 0x80) return true;
    return false;
}

void Compare(Iconv& iconv, const std::string& text, Tally& tally) {
    const auto ours = EncodeWindows1251(text);
    auto theirs = iconv.Encode(text);
    if (theirs && HoldsTagCharacter(text)) theirs.reset();
    ++tally.compared;
    ASSERT_EQ(ours.ok(), theirs.has_value()) << testing::PrintToString(text);
    if (theirs) {
        ASSERT_EQ(*ours, *theirs) << testing::PrintToString(text);
        ++tally.accepted;
    }
}

}  // namespace

// Every sequence of one or two bytes, every three-byte one whose lead byte starts a three-byte
// form, and the four-byte ones whose lead starts a four-byte form with continuation bytes and
// their neighbours: our decoder accepts exactly
// what iconv accepts. Overlong forms (C0 80 for U+0000, E0 90 90 for U+0410), surrogates and
// code points past U+10FFFF are refused by both.
TEST(Utf8, AcceptsExactlyWhatIconvAccepts) {
    Iconv iconv;
    ASSERT_TRUE(iconv.ok());
    Tally tally;
    std::string text;
    for (int a = 0; a < 256; ++a) {
        text.assign(1, static_cast<char>(a));
        Compare(iconv, text, tally);
        for (int b = 0; b < 256; ++b) {
            text.assign({static_cast<char>(a), static_cast<char>(b)});
            Compare(iconv, text, tally);
            if (a < 0xE0 || a > 0xEF) continue;  // other leads of three bytes are shorter forms
            for (int c = 0; c < 256; ++c) {
                text.assign({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c)});
                Compare(iconv, text, tally);
            }
            if (HasFatalFailure()) return;
        }
    }
    std::array<int, 68> tails{};
    for (int i = 0; i < 64; ++i) tails[static_cast<std::size_t>(i)] = 0x80 + i;
    tails[64] = 0x00, tails[65] = 0x7F, tails[66] = 0xC0, tails[67] = 0xFF;
    for (int a = 0xF0; a <= 0xF7; ++a)
        for (int b : tails)
            for (int c : tails) {
                for (int d : tails) {
                    text.assign({static_cast<char>(a), static_cast<char>(b), static_cast<char>(c),
                                 static_cast<char>(d)});
                    Compare(iconv, text, tally);
                }
                if (HasFatalFailure()) return;
            }
    // What is accepted: the 128 one-byte characters alone and in pairs, and the 127 other
    // characters of the code page each in its one shortest form (none needs four bytes).
    EXPECT_EQ(tally.accepted, 128 + 128 * 128 + 127);
}

TEST(Utf8, OverlongFormsAreRefused) {
    for (const char* text : {"\xC0\x80", "\xC1\xBF", "\xE0\x90\x90", "\xE0\x80\xC1",
                             "\xF0\x80\x90\x90", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        const auto encoded = EncodeWindows1251(text);
        EXPECT_FALSE(encoded.ok()) << testing::PrintToString(std::string(text));
        ASSERT_FALSE(encoded.ok());
        const auto& message = encoded.refusal().message;
        EXPECT_NE(message.find("U+FFFD"), std::string::npos) << message;
    }
    EXPECT_EQ(*EncodeWindows1251("\xD0\x90"), "\xC0");  // the shortest form of U+0410
}
