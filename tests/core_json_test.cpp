#include "core/Json.h"

#include <gtest/gtest.h>

#include <string>

TEST(Json, StringsEscapedAndAlwaysUtf8) {
    struct Case {
        std::string text, json;
        bool wellFormed = true;
    } cases[] = {
        {"", R"("")"},
        {"7501010004", R"("7501010004")"},
        {"a\"b\\c/", R"("a\"b\\c/")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},  // DEL needs no escape
        {"Жена, Благоевград", R"("Жена, Благоевград")"},
        {"€ 😀", R"("€ 😀")"},
        {"\xff", R"("\ufffd")", false},
        {"\xd0", R"("\ufffd")", false},  // cut short at the end
        {"\xd0"
         "A",
         R"("\ufffdA")", false},                             // not continued
        {"\xc0\x80", R"("\ufffd\ufffd")", false},            // overlong
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")", false},  // a surrogate
        {"Ж\xffЖ", R"("Ж\ufffdЖ")", false},
        // A broken sequence right after a letter of two, three and four bytes: the letter is
        // copied, the broken byte replaced, and what follows escaped as ever.
        {"\xd0\x96\xd0\"", R"("Ж\ufffd\"")", false},
        {"Ж\xd0", R"("Ж\ufffd")", false},  // at the end of the text
        {"Ж\xd0\\", R"("Ж\ufffd\\")", false},
        {"Ж\xd0\n", R"("Ж\ufffd\n")", false},
        {"Ж\xd0Ж", R"("Ж\ufffdЖ")", false},
        {"Ж\xd0\xd0", R"("Ж\ufffd\ufffd")", false},
        {"Ж\xe2\x82\"", R"("Ж\ufffd\ufffd\"")", false},
        {"€\xd0\"", R"("€\ufffd\"")", false},
        {"😀\xd0\"", R"("😀\ufffd\"")", false},
        {"\x96\xd0\"", R"("\ufffd\ufffd\"")", false},
        {"ЖЖ", R"("ЖЖ")"},
    };
    for (const auto& c : cases) {
        std::string out = "x";
        const bool wellFormed = tavrix::core::AppendJsonString(out, c.text);
        EXPECT_EQ(out, "x" + c.json) << testing::PrintToString(c.text);
        EXPECT_EQ(wellFormed, c.wellFormed) << testing::PrintToString(c.text);
    }
}
