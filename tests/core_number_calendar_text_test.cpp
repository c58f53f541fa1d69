/*
 * Checks the civil-number core against fixed examples: the check digit, the birth date carried by
 * the month code, sex from the ninth digit, and region from the seventh to ninth. It then covers
 * the calendar helpers, reading the date order and separator from locale patterns, the combined
 * check with its order of refusals, UTF-8 counting, and the Windows-1251 encoder. Date cases build
 * their numbers with WithCheckDigit so that only the date digits decide the outcome. The encoder
 * is compared with iconv over the whole Basic Multilingual Plane.
 */
#include <gtest/gtest.h>
#include <iconv.h>

#include <chrono>
#include <string>

#include "TestNumbers.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "core/RefusalWords.h"
#include "core/Text.h"

using namespace tavrix::core;
namespace chr = std::chrono;

using tavrix::test::NumberFor;
using tavrix::test::WithCheckDigit;

// IsValidCivilNumber needs exactly ten characters and a month code and day other than 00. A blank
// is taken as the digit 0 here, yet ParseCivilNumber and CheckCivilNumber refuse the same text as
// Incomplete.
TEST(CheckDigit, DocumentedExamples) {
    struct Case {
        const char* number;
        bool valid;
    } cases[] = {
        {"7501010004", true},
        {"7501010010", true},  // the sum leaves 10, which stands as 0
        {"7501010005", false},
        {"7500010000", false},  // the weighted sum matches, but the month code is 00
        {"7501000008", false},  // day 00
        {"750101000", false},   // nine characters
        {"75010100 4", true},   // a blank counts as the digit 0
        {"", false},
    };
    for (const auto& c : cases) EXPECT_EQ(IsValidCivilNumber(c.number), c.valid) << c.number;
}

// The month code carries the century. The plain month gives the 1900s, month plus 20 the 1800s (22
// is February 1899), plus 40 the 2000s (42 is February 2005), and plus 60 the 2100s (72 is
// December 2199). So 13, 20 and 73 are refused, and so is day 32. February 29 in a common year is
// refused only under code 02; other impossible dates decode and are left to DateExists.
TEST(DecodeBirthDate, CenturyCodingAndRefusals) {
    struct Case {
        std::string number;
        Date date;
        std::optional<RefusalKind> refusal;
    } cases[] = {
        {"7501010004", {1975, 1, 1}, {}},
        {WithCheckDigit("054215000"), {2005, 2, 15}, {}},
        {WithCheckDigit("992210000"), {1899, 2, 10}, {}},
        {WithCheckDigit("997231000"), {2199, 12, 31}, {}},
        {WithCheckDigit("751301000"), {}, RefusalKind::BadBirthDate},
        {WithCheckDigit("752001000"), {}, RefusalKind::BadBirthDate},
        {WithCheckDigit("757301000"), {}, RefusalKind::BadBirthDate},
        {WithCheckDigit("750132000"), {}, RefusalKind::BadBirthDate},
        {WithCheckDigit("000229000"), {}, RefusalKind::CommonYearFebruary29},  // 29.2.1900
        {WithCheckDigit("754229000"), {2075, 2, 29}, {}},  // not code 02: left to the calendar
        {WithCheckDigit("004229000"), {2000, 2, 29}, {}},
        {WithCheckDigit("006229000"), {2100, 2, 29}, {}},  // passes here, no such date
        {WithCheckDigit("900431000"), {1990, 4, 31}, {}},
    };
    for (const auto& c : cases) {
        const auto got = DecodeBirthDate(c.number);
        // A successful result converts to true. The expression therefore yields nullopt for a
        // decoded date and the refusal kind otherwise, which matches the optional column.
        EXPECT_EQ(got ? std::nullopt : std::optional(got.refusal().kind), c.refusal) << c.number;
        if (!c.refusal && got) {
            EXPECT_EQ(*got, c.date) << c.number;
        }
    }
    EXPECT_FALSE(DateExists({2100, 2, 29}));
    EXPECT_TRUE(DateExists({2000, 2, 29}));
}

TEST(SexAndRegion, NinthDigitAndRegionBounds) {
    // A ninth digit of 0 gives Male and 9 gives Female.
    EXPECT_EQ(ParseCivilNumber(WithCheckDigit("750101000"))->sex, Sex::Male);
    EXPECT_EQ(ParseCivilNumber(WithCheckDigit("750101009"))->sex, Sex::Female);
    EXPECT_EQ(SexWord(Sex::Male), "Мъж");
    EXPECT_EQ(SexWord(Sex::Female), "Жена");
    // The blank that IsValidCivilNumber took as 0 is refused here.
    EXPECT_TRUE(ParseCivilNumber("75010100 4").Refused(RefusalKind::Incomplete));

    struct Case {
        int code;
        std::string_view region;
    } cases[] = {
        {0, "Благоевград"},    {43, "Благоевград"}, {44, "Бургас"}, {184, "Видин"}, {185, "Враца"},
        {789, "Стара Загора"}, {790, "Добрич"},     {925, "Ямбол"}, {926, ""},      {999, ""}};
    // Each code is written as three digits with leading zeros into a four-byte buffer (three
    // digits and the terminator). CheckDigitOf then supplies the tenth digit, so every number
    // parses, and codes from 926 on get an empty region.
    for (const auto& c : cases) {
        char region[4];
        std::snprintf(region, sizeof region, "%03d", c.code);
        const auto number = std::string("750101") + region;
        const auto parsed = ParseCivilNumber(number + std::to_string(CheckDigitOf(number)));
        ASSERT_TRUE(parsed) << c.code;
        EXPECT_EQ(parsed->code, c.code);
        EXPECT_EQ(parsed->region, c.region) << c.code;
    }
    // Every code of 000..925 has a region, and the ranges follow each other without a gap.
    for (int code = 0; code <= 925; ++code) EXPECT_FALSE(RegionOfCode(code).empty()) << code;
    // Neighbouring rows must abut: a row ending at 43 is followed by one starting at 44.
    for (std::size_t i = 1; i < RegionTable.size(); ++i)
        EXPECT_EQ(RegionTable[i].first, RegionTable[i - 1].last + 1);
}

TEST(Calendar, LeapYearsAndMonthLengths) {
    for (int y : {1896, 2000, 2024}) EXPECT_TRUE(IsLeapYear(y)) << y;
    // Years divisible by 100 but not by 400 are common years; 2000 is leap.
    for (int y : {1800, 1900, 2100, 2101}) EXPECT_FALSE(IsLeapYear(y)) << y;
    EXPECT_EQ(DaysInMonth(1900, 2), 28);
    EXPECT_EQ(DaysInMonth(2000, 2), 29);
    EXPECT_EQ(DaysInMonth(2001, 4), 30);
    EXPECT_EQ(DaysInMonth(2001, 12), 31);
    // A month outside 1..12 gives a length of 1 rather than failing.
    EXPECT_EQ(DaysInMonth(2001, 13), 1);
    EXPECT_EQ(DaysInMonth(2001, 0), 1);
}

// When the birth falls on or before the date, the result is the plain count, 9146 days from
// 15.2.1980 to 1.3.2005. When the birth falls later in the same year, the result is the date's day
// of the year: 31 + 28 + 1 = 60 for 1 March 2005.
TEST(Calendar, DaysBetweenInAllThreeCases) {
    struct Case {
        int by, bm, bd, y, m, d, days;
    } cases[] = {
        {1980, 2, 15, 2005, 3, 1, 9146}, {1900, 2, 28, 1900, 3, 1, 1}, {2005, 3, 1, 2005, 3, 1, 0},
        {2005, 3, 15, 2005, 3, 1, 60},  // born later the same year: day of the year
        {2005, 12, 31, 2005, 1, 1, 1},   {2006, 1, 1, 2005, 3, 1, 0},  // born in a later year
    };
    for (const auto& c : cases)
        EXPECT_EQ(DaysBetween({c.by, c.bm, c.bd}, {c.y, c.m, c.d}), c.days)
            << c.by << '-' << c.bm << '-' << c.bd << " to " << c.y << '-' << c.m << '-' << c.d;
}

// Against 13.12.2026, a birth on 13.12.2000 already counts 26 while one on 14.12.2000 counts 25. A
// birth after the date gives a negative age.
TEST(Calendar, AgeCountsTheBirthdayItself) {
    struct Case {
        Date birth;
        int age;
    } cases[] = {{{2000, 12, 13}, 26},
                 {{2000, 12, 14}, 25},
                 {{2000, 11, 30}, 26},
                 {{2026, 1, 1}, 0},
                 {{2038, 6, 1}, -12}};
    for (const auto& c : cases)
        EXPECT_EQ(AgeInYears(c.birth, {2026, 12, 13}), c.age) << c.birth.year;
}

TEST(Calendar, WeekdayAndTheConversionsRefusal) {
    const auto bg = BulgarianDateSettings();
    EXPECT_EQ(WeekdayOf({1900, 1, 1}), Weekday::Monday);
    EXPECT_EQ(WeekdayOf({2000, 1, 1}), Weekday::Saturday);
    EXPECT_EQ(WeekdayName(Weekday::Saturday), "Събота");
    // ISO numbering runs from Monday as 1 to Sunday as 7.
    EXPECT_EQ(IsoWeekdayNumber(Weekday::Sunday), 7);
    EXPECT_EQ(IsoWeekdayNumber(Weekday::Monday), 1);
    // Day, month and year are written without leading zeros.
    EXPECT_EQ(ShortDateText({1985, 3, 5}, bg), "5.3.1985");

    struct Case {
        Date date;
        DateSettings settings;
        std::string error;
    } cases[] = {
        {{1990, 4, 31}, bg, "'31.4.1990' is not a valid date"},
        {{2100, 2, 29}, bg, "'29.2.2100' is not a valid date"},
        {{1990, 4, 31}, {DateOrder::MonthDayYear, "/"}, "'4/31/1990' is not a valid date"},
        {{1990, 4, 31}, {DateOrder::YearMonthDay, "-"}, "'1990-4-31' is not a valid date"},
    };
    // NoSuchDateMessage writes the impossible date in the settings' order and with their
    // separator, then quotes it.
    for (const auto& c : cases) {
        EXPECT_FALSE(DateExists(c.date));
        EXPECT_EQ(NoSuchDateMessage(c.date, c.settings), c.error);
    }
}

// Both Qt-style and strftime-style patterns are read. The separator is the first text between the
// first two fields, and a quoted suffix is ignored. A pattern with no separator between fields, or
// an empty one, fails.
TEST(DateSettings, ReadOffPatterns) {
    struct Case {
        std::string pattern;
        std::optional<DateOrder> order;
        std::string separator;
    } cases[] = {
        {"d.M.yyyy", DateOrder::DayMonthYear, "."},
        {"dd.MM.yy 'г.'", DateOrder::DayMonthYear, "."},
        {"%e.%m.%Y", DateOrder::DayMonthYear, "."},
        {"%m/%d/%y", DateOrder::MonthDayYear, "/"},
        {"yyyy-MM-dd", DateOrder::YearMonthDay, "-"},
        {"%Y年%m月%d日", DateOrder::YearMonthDay, "年"},
        {"d MMM yyyy", DateOrder::DayMonthYear, " "},  // Qt's C locale
        {"d.MM.yy 'г'.", DateOrder::DayMonthYear, "."},
        {"dMy", std::nullopt, ""},
        {"", std::nullopt, ""},
    };
    for (const auto& c : cases) {
        const auto got = DateSettingsFromPattern(c.pattern);
        // Asserting here means *c.order is read only when a case expects an order.
        ASSERT_EQ(got.ok(), c.order.has_value()) << c.pattern;
        if (got) {
            EXPECT_EQ(got->order, *c.order) << c.pattern;
            EXPECT_EQ(got->separator, c.separator) << c.pattern;
        }
    }
}

// Blanks and a carriage return around the number are trimmed first. Wrong length, inner blanks and
// letters are Incomplete. A month code of 00 is reported as BadCheckDigit even when the sum
// matches. Impossible dates that decoding let through come last, as NoSuchDate.
TEST(CheckCivilNumber, StatusesInOrder) {
    struct Case {
        std::string text;
        std::optional<RefusalKind> refusal;  // nothing for a valid number
    } cases[] = {
        {"7501010004", std::nullopt},
        {"  7501010004\r", std::nullopt},
        {"750101000", RefusalKind::Incomplete},
        {"75010100 4", RefusalKind::Incomplete},  // a blank inside
        {"75010100040", RefusalKind::Incomplete},
        {"abcdefghij", RefusalKind::Incomplete},
        {"", RefusalKind::Incomplete},
        {"7501010005", RefusalKind::BadCheckDigit},
        {"7500010000", RefusalKind::BadCheckDigit},
        {WithCheckDigit("751301000"), RefusalKind::BadBirthDate},
        {WithCheckDigit("000229000"), RefusalKind::CommonYearFebruary29},
        {WithCheckDigit("900431000"), RefusalKind::NoSuchDate},
        {WithCheckDigit("006229000"), RefusalKind::NoSuchDate},
    };
    for (const auto& c : cases) {
        const auto got = CheckCivilNumber(c.text);
        EXPECT_EQ(got ? std::nullopt : std::optional(got.refusal().kind), c.refusal) << c.text;
    }
    // Code 926 has no region, yet the number is valid, and Digits gives back the ten digits that
    // were checked.
    const auto valid = CheckCivilNumber(WithCheckDigit("852305926"));
    ASSERT_TRUE(valid.ok());
    EXPECT_EQ(valid->date, (Date{1885, 3, 5}));
    EXPECT_EQ(valid->sex, Sex::Male);
    EXPECT_EQ(valid->code, 926);
    EXPECT_EQ(valid->Digits(), WithCheckDigit("852305926"));
    EXPECT_EQ(valid->region, "");
}

// The word-at-a-time counting against a plain count, over texts of one- to four-byte letters.
TEST(Text, CountingAgreesWithAPlainCount) {
    // The letters take one, two, three and four bytes in UTF-8.
    const char* letters[] = {"a", " ", "ж", "Ъ", "–", "€", "𝄞"};
    unsigned seed = 7;
    for (int round = 0; round < 300; ++round) {
        std::string text;
        std::vector<std::size_t> starts;
        // Lengths run from 0 to 89 letters.
        const int length = round % 90;
        for (int i = 0; i < length; ++i) {
            // A linear congruential step with a fixed seed. The letter is chosen from bits 16
            // upward, and starts records the byte offset where each letter begins.
            seed = seed * 1103515245u + 12345u;
            starts.push_back(text.size());
            text += letters[(seed >> 16) % 7];
        }
        ASSERT_EQ(Utf8Length(text), starts.size()) << text;
        // Offsets are checked two past the last letter, where Utf8Offset must clamp to the byte
        // length.
        for (std::size_t k = 0; k <= starts.size() + 2; ++k)
            ASSERT_EQ(Utf8Offset(text, k), k < starts.size() ? starts[k] : text.size())
                << text << k;
    }
}

TEST(Text, CountsCharactersNotBytes) {
    EXPECT_EQ(Utf8Length(""), 0u);
    EXPECT_EQ(Utf8Length("abc"), 3u);
    EXPECT_EQ(Utf8Length("Жена"), 4u);
    EXPECT_EQ(Utf8Length("ЕГН – №1"), 8u);
    EXPECT_EQ(Utf8Offset("Жена", 2), 4u);
    // Nine characters past a four-letter text clamps to its 8 bytes.
    EXPECT_EQ(Utf8Offset("Жена", 9), 8u);
}

// Our table against the C library's converter, for every character of the Basic Multilingual
// Plane.
TEST(Text, Windows1251AgreesWithIconv) {
    // Converts from UTF-32 little-endian to Windows-1251; iconv_open returns (iconv_t)-1 on
    // failure.
    iconv_t cd = iconv_open("WINDOWS-1251", "UTF-32LE");
    ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1));
    int encodable = 0;
    // Starting at 1 leaves NUL out of the count checked at the end.
    for (char32_t cp = 1; cp < 0x10000; ++cp) {
        // Surrogate code points are skipped because they have no scalar value to encode.
        if (cp >= 0xD800 && cp <= 0xDFFF) continue;
        // Four little-endian bytes; the upper two are always zero because every code point here is
        // below 0x10000.
        char in[4] = {static_cast<char>(cp & 0xFF), static_cast<char>((cp >> 8) & 0xFF), 0, 0};
        char out[8];
        char* inp = in;
        char* outp = out;
        std::size_t inLeft = 4, outLeft = sizeof out;
        // A call with null buffers resets the conversion state, so a failure on one character
        // cannot affect the next.
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        // iconv returns (size_t)-1 when it cannot convert the character.
        const bool iconvOk =
            iconv(cd, &inp, &inLeft, &outp, &outLeft) != static_cast<std::size_t>(-1);

        std::string utf8;
        // Builds the UTF-8 form by hand in one, two or three bytes, matching the ranges below
        // 0x80, below 0x800 and the rest of the plane.
        if (cp < 0x80) {
            utf8 += static_cast<char>(cp);
        } else if (cp < 0x800) {
            utf8 += static_cast<char>(0xC0 | (cp >> 6));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            utf8 += static_cast<char>(0xE0 | (cp >> 12));
            utf8 += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            utf8 += static_cast<char>(0x80 | (cp & 0x3F));
        }
        // The encoder must refuse exactly what iconv refuses, give the same bytes otherwise, and
        // decode those bytes back to the original UTF-8.
        const auto ours = EncodeWindows1251(utf8);
        ASSERT_EQ(ours.ok(), iconvOk) << std::hex << static_cast<unsigned>(cp);
        if (iconvOk) {
            ASSERT_EQ(*ours, std::string(out, static_cast<std::size_t>(outp - out)))
                << std::hex << static_cast<unsigned>(cp);
            ASSERT_EQ(DecodeWindows1251(*ours), utf8);
            ++encodable;
        }
    }
    iconv_close(cd);
    EXPECT_EQ(encodable, 254);  // 127 ASCII and 127 high bytes (0x98 has no character)
}

TEST(Text, Windows1251RefusesWhatItCannotHold) {
    EXPECT_EQ(*EncodeWindows1251("ЕГН – Жена"), "\xC5\xC3\xCD \x96 \xC6\xE5\xED\xE0");
    // The message must name the code point and count its position in characters, not bytes. The
    // refused letter is character 6, although it starts at byte 10 after four two-byte letters and
    // a space.
    const auto bad = EncodeWindows1251("Жена ѝ");
    ASSERT_TRUE(bad.Refused(RefusalKind::CannotEncode));
    const auto& message = bad.refusal().message;
    EXPECT_NE(message.find("U+045D"), std::string::npos) << message;
    EXPECT_NE(message.find("character 6"), std::string::npos) << message;
    // Bytes that are not valid UTF-8 are refused as well.
    EXPECT_FALSE(EncodeWindows1251("\xFF").ok());  // not UTF-8
}
