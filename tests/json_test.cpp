#include "core/Json.h"

#include <gtest/gtest.h>

#include <string>

TEST(Json, StringsEscapedAndAlwaysUtf8) {
    struct Case {
        std::string text, json;
    } cases[] = {
        {"", R"("")"},
        {"7501010004", R"("7501010004")"},
        {"a\"b\\c/", R"("a\"b\\c/")"},
        {"\n\r\t\b\f", R"("\n\r\t\b\f")"},
        {std::string("\0\x01\x1f", 3), R"("\u0000\u0001\u001f")"},
        {"\x7f", "\"\x7f\""},  // DEL needs no escape
        {"Жена, Благоевград", R"("Жена, Благоевград")"},
        {"€ 😀", R"("€ 😀")"},
        {"\xff", R"("\ufffd")"},
        {"\xd0", R"("\ufffd")"},  // cut short at the end
        {"\xd0"
         "A",
         R"("\ufffdA")"},                             // not continued
        {"\xc0\x80", R"("\ufffd\ufffd")"},            // overlong
        {"\xed\xa0\x80", R"("\ufffd\ufffd\ufffd")"},  // a surrogate
        {"Ж\xffЖ", R"("Ж\ufffdЖ")"},
    };
    for (const auto& c : cases) {
        // The buffer starts as "x", which checks that the call appends rather than replaces.
        std::string out = "x";
        tavrix::core::AppendJsonString(out, c.text);
        EXPECT_EQ(out, "x" + c.json) << c.text;
    }
}
