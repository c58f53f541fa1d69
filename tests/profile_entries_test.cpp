/*
 * Tests how a civil number becomes a profile. EnterNumber takes the number, today's date and a
 * date-settings source, and returns either values or a refusal, together with entries. RowsOf
 * flattens those entries into label/value rows. AddResultRow splits long values into continuation
 * rows whose labels are empty. The local helpers print rows as "label|value" strings and join
 * continuation rows back together, so a test can look up a label's whole value. The tests cover
 * the wrap width, the fixed order of labels, age, the 1901–1999 limit for past-life rows,
 * refusals, and the listing of all signs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "TestNumbers.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "core/Text.h"
#include "profile/NumberEntry.h"
#include "profile/ProfileEntries.h"
#include "profile/ResultRows.h"

using namespace tavrix::profile;
using tavrix::core::Date;
using tavrix::core::FixedClock;
using tavrix::core::FixedDateSettings;
using tavrix::core::Utf8Length;
using tavrix::test::NumberFor;

namespace {

// Builds values of an exact character count. "ж" takes two bytes in UTF-8, so Repeat("ж", 66) is
// 66 characters but 132 bytes, and the wrap tests depend on that difference.
std::string Repeat(std::string_view piece, std::size_t times) {
    std::string s;
    for (std::size_t i = 0; i < times; ++i) s += piece;
    return s;
}

// The rows as the command line prints them: "label|value".
using Rows = std::vector<std::string>;
// Comparing printed strings lets a test assert whole rows, label and value together, in one
// expectation.
Rows Texts(const ResultRows& rows) {
    Rows texts;
    for (const auto& row : rows) texts.push_back(RowText(row));
    return texts;
}

struct SplitRow {
    std::string_view label, value;
};
// Splits at the first bar only, so a bar inside the value stays in the value. With no bar, find
// gives npos: the label is the whole row, and npos + 1 wraps to 0, so the value is the whole row
// as well.
SplitRow SplitResultRow(std::string_view row) {
    const auto bar = row.find('|');
    return {row.substr(0, bar), row.substr(bar + 1)};
}

// The value a run of rows shows, continuation rows joined back on.
std::string JoinedValue(const ResultRows& rows) {
    // Joins the pieces with no separator. The wrap test expects the exact original text back, so
    // blanks left at the end of a piece must belong to that piece.
    std::string value;
    for (const auto& row : rows) value += row.value;
    return value;
}

// Holds the values or the refusal, next to the rows that were built either way. A refused entry
// can still carry rows, as in the 31 April case.
struct Composed {
    tavrix::core::Result<ProfileValues> values;
    Rows rows;
};
// The default today and the Bulgarian settings are what the expected ages and day counts are
// worked out against. Passing a refusal as settings exercises the NoDateSettings path.
Composed Compose(const std::string& number, Date today = {2005, 3, 10},
                 const tavrix::core::Result<tavrix::core::DateSettings>& settings =
                     tavrix::core::BulgarianDateSettings()) {
    auto entry = EnterNumber(number, today, FixedDateSettings(settings));
    // The refusal is dereferenced whenever values is empty, so this helper relies on EnterNumber
    // setting one of the two.
    tavrix::core::Result<ProfileValues> values =
        entry.values ? tavrix::core::Result<ProfileValues>(std::move(*entry.values))
                     : tavrix::core::Result<ProfileValues>(*entry.refusal);
    // Rows come from entry.entries in both branches, so the rows of a refused entry can still be
    // checked.
    return {std::move(values), Texts(RowsOf(entry.entries))};
}

std::string ValueOf(const Composed& p, std::string_view label) {
    for (std::size_t i = 0; i < p.rows.size(); ++i) {
        if (SplitResultRow(p.rows[i]).label != label) continue;
        // SplitResultRow returns views into the row, so the value is copied into its own string
        // before continuation pieces are appended.
        std::string value(SplitResultRow(p.rows[i]).value);
        for (std::size_t k = i + 1; k < p.rows.size() && SplitResultRow(p.rows[k]).label.empty();
             ++k)
            value += std::string(SplitResultRow(p.rows[k]).value);
        return value;
    }
    return "<none>";
}

}  // namespace

// The width limit counts UTF-8 characters, not bytes. Every case must keep the label on the first
// row only and rebuild the value exactly.
TEST(AddResultRow, WrapsAtSixtySevenCharacters) {
    // Worked example: "дума " repeated 40 times is 200 characters. Fourteen words would be 70
    // characters, more than 67, so each piece ends after the 13th blank at 65 characters. That
    // gives 65 + 65 + 65 + 5, which is 4 rows. Without any blank, 67 characters fit whole and 68
    // leave one character for a second row.
    struct Case {
        std::string value;
        std::size_t rows;
    } cases[] = {
        {"", 1},
        {"Мъж", 1},
        {Repeat("ж", 66), 1},                          // 66 characters, 132 bytes: one row
        {Repeat("ж", 30) + " " + Repeat("ж", 35), 1},  // 66 with a blank: still one row
        {Repeat("ж", 30) + " " + Repeat("ж", 36), 2},  // 67 with a blank
        {Repeat("ж", 67), 1},                          // no blank: cut at 67, nothing left
        {Repeat("ж", 68), 2},
        {Repeat("дума ", 40), 4},  // 200 characters
    };
    for (const auto& c : cases) {
        ResultRows rows;
        AddResultRow(rows, "Етикет", c.value);
        ASSERT_EQ(rows.size(), c.rows) << c.value;
        EXPECT_EQ(rows[0].label, "Етикет");
        for (std::size_t i = 1; i < rows.size(); ++i) EXPECT_TRUE(rows[i].label.empty());
        // Utf8Length counts characters, so 67 Cyrillic letters pass here even though they take 134
        // bytes.
        for (const auto& row : rows) EXPECT_LE(Utf8Length(row.value), 67u) << row.value;
        EXPECT_EQ(JoinedValue(rows), c.value);
    }
    // Each piece ends just after the last blank among its 67 characters.
    ResultRows rows;
    // 30 "а" plus a blank is 31 characters, and the next 36 "б" plus a blank would bring the piece
    // to 68. So the first cut falls after the first blank, and the second piece holds the
    // remaining 38 characters.
    const std::string value = Repeat("а", 30) + " " + Repeat("б", 36) + " в";
    AddResultRow(rows, "Л", value);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(RowText(rows[0]), "Л|" + Repeat("а", 30) + " ");
    EXPECT_EQ(RowText(rows[1]), "|" + Repeat("б", 36) + " в");
}

// With today at 10 March 2005, a birth on 15 February 1980 is 25 whole years, which is 9125 days
// plus 7 leap days (1980 through 2004), plus 23 days from 15 February to 10 March: 9155.
TEST(ComposeProfile, PersonalFactsThenTheSignProfile) {
    const auto p = Compose("8002154530");
    ASSERT_TRUE(p.values.ok());
    // At least 8 rows are required before rows[0] through rows[7] are indexed below.
    ASSERT_GE(p.rows.size(), 8u);
    EXPECT_EQ(p.rows[0], "Рожденна дата|15, Февруари, 1980 г.");
    EXPECT_EQ(p.rows[1], "Ден на раждане|Петък");
    EXPECT_EQ(p.rows[2], "Пол|Жена");
    EXPECT_EQ(p.rows[3], "Възраст|25 г. (9155 дена)");
    EXPECT_EQ(p.rows[4], "Област|Пловдив");
    EXPECT_EQ(p.rows[5], "Зодия|Водолей");
    EXPECT_EQ(p.values->sign, tavrix::astro::Sign::Aquarius);
    EXPECT_EQ(p.values->number.sex, tavrix::core::Sex::Female);

    // The labels, in their order, each once.
    std::vector<std::string_view> labels;
    // Keeps only the labelled rows. Continuation rows (empty label) and blank rows (label " ", as
    // in the closing past-life row) are skipped.
    for (const auto& row : p.rows)
        if (auto l = SplitResultRow(row).label; !l.empty() && l != " ") labels.push_back(l);
    const std::vector<std::string_view> expected{"Рожденна дата",
                                                 "Ден на раждане",
                                                 "Пол",
                                                 "Възраст",
                                                 "Област",
                                                 "Зодия",
                                                 "Хороскопи",
                                                 "Девиз",
                                                 "Ключова дума",
                                                 "Елемент",
                                                 "Планета",
                                                 "Специфични числа",
                                                 "Съдбоносни год.",
                                                 "Критични дни",
                                                 "Ден от седмицата",
                                                 "Цвят",
                                                 "Камък",
                                                 "Брак",
                                                 "Секс",
                                                 "Растения",
                                                 "Храна",
                                                 "Аромат",
                                                 "Метал",
                                                 "Темперамент",
                                                 "Специфични органи",
                                                 "Положителни черти",
                                                 "Отрицателни черти",
                                                 "Професии",
                                                 "Известни личности",
                                                 "Обща информация",
                                                 "Инф. за рожд. дата",
                                                 "Предишен живот"};
    // The past-life label is in the list because 1980 falls inside the 1901–1999 range that allows
    // it.
    EXPECT_EQ(labels, expected);

    EXPECT_EQ(ValueOf(p, "Специфични числа"),
              "Планетно - 4.  Зодиакално - 9.  Щастливо - 4, 8, 9, 10, 11.  Лична год.- 3");
    EXPECT_EQ(ValueOf(p, "Критични дни"),
              "За - физическо: 9, 20,    емоционално: 11, 25,    интелектуално: 13, 29");
    EXPECT_EQ(ValueOf(p, "Ден от седмицата"), "Събота");  // the sign's day, not the birth's
    EXPECT_TRUE(ValueOf(p, "Инф. за рожд. дата")
                    .starts_with("Родените на 15-о число притежават естествен чар и топлина"));
    // substr counts bytes, so a cut at 70 can fall inside a two-byte letter. Both sides are cut at
    // the same place, so they still compare equal.
    EXPECT_EQ(
        ValueOf(p, "Хороскопи").substr(0, 70),
        std::string("Китайски: Маймуна,   Индиански: Видра,   Дървесен: Маслина,   Египетски: ")
            .substr(0, 70));
}

// The horoscopes row's fixed parts alone take 72 characters, so it always wraps.
TEST(ComposeProfile, TheHoroscopesRowAlwaysWraps) {
    using namespace std::chrono;
    // Every day of 2024 is tried, and 2024 is a leap year, so 29 February is included. The
    // horoscopes row must always be row 6, and its first piece must end with the blank where the
    // cut fell.
    for (sys_days d = sys_days{2024y / 1 / 1}; d <= sys_days{2024y / 12 / 31}; d += days{1}) {
        const year_month_day ymd{d};
        // chrono months and days are unsigned types, so they are converted to int for NumberFor.
        const auto p = Compose(NumberFor(2024, static_cast<int>(unsigned(ymd.month())),
                                         static_cast<int>(unsigned(ymd.day()))));
        ASSERT_TRUE(p.values.ok());
        ASSERT_TRUE(p.rows[6].starts_with("Хороскопи|"));
        ASSERT_TRUE(p.rows[7].starts_with("|")) << p.rows[6];
        ASSERT_TRUE(p.rows[6].ends_with(" ")) << p.rows[6];
    }
}

// The years 1900 and 2000 are the excluded edges. Today is set to 13 December 2026, so every birth
// tested lies in the past.
TEST(ComposeProfile, PastLifeOnlyForBirthsOf1901To1999) {
    struct Case {
        int year;
        bool pastLife;
    } cases[] = {{1899, false}, {1900, false}, {1901, true},
                 {1985, true},  {1999, true},  {2000, false}};
    for (const auto& c : cases) {
        const auto p = Compose(NumberFor(c.year, 6, 10), {2026, 12, 13});
        ASSERT_TRUE(p.values.ok());
        const bool hasPastLife = ValueOf(p, "Предишен живот") != "<none>";
        EXPECT_EQ(hasPastLife, c.pastLife) << c.year;
        if (!c.pastLife) {
            // With no past-life row, the profile ends either on the birth-day info row or on one
            // of its continuation rows.
            EXPECT_EQ(SplitResultRow(p.rows.back()).label.empty() ||
                          SplitResultRow(p.rows.back()).label == "Инф. за рожд. дата",
                      true);
        } else {
            EXPECT_EQ(p.rows.back(), " |Спомни ли си сега?");
        }
    }
}

// The day count is shown only from one whole year on. Worked example: 13 December 2003 to 14
// December 2004 spans 29 February 2004, so it is 366 + 1 = 367 days. A future birth gives negative
// years with no day count.
TEST(ComposeProfile, AgeAroundTheFirstBirthday) {
    struct Case {
        Date birth;
        Date today;
        std::string age;
    } cases[] = {
        {{2005, 1, 14}, {2005, 12, 14}, "0 г."},              // eleven months
        {{2004, 12, 13}, {2005, 12, 14}, "1 г. (366 дена)"},  // a year and a day
        {{2003, 12, 13}, {2004, 12, 14}, "1 г. (367 дена)"},  // 29 February between
        {{2004, 12, 14}, {2005, 12, 14}, "1 г. (365 дена)"},  // the birthday itself
        {{2004, 12, 15}, {2005, 12, 14}, "0 г."},             // the day before it
        {{2017, 1, 1}, {2005, 3, 10}, "-12 г."},              // a future birth
    };
    for (const auto& c : cases) {
        const auto p = Compose(NumberFor(c.birth.year, c.birth.month, c.birth.day), c.today);
        EXPECT_EQ(ValueOf(p, "Възраст"), c.age) << c.birth.year << '-' << c.birth.month;
    }
}

// A refused date can still leave rows. The 31 April case keeps a birth-date row built from the raw
// fields, while 29 February in a common year and missing settings leave no rows at all.
TEST(ComposeProfile, RefusalsStopIt) {
    using tavrix::core::RefusalKind;
    const auto april31 = Compose(NumberFor(1990, 4, 31));
    ASSERT_TRUE(april31.values.Refused(RefusalKind::NoSuchDate));
    EXPECT_EQ(april31.values.refusal().message, "'31.4.1990' is not a valid date");
    EXPECT_EQ(april31.rows, Rows{"Рожденна дата|31, Април, 1990 г."});

    const auto leap = Compose(NumberFor(1985, 2, 29));
    ASSERT_TRUE(leap.values.Refused(RefusalKind::CommonYearFebruary29));
    EXPECT_EQ(leap.values.refusal().message,
              "Грешка в рожденната дата!\n(високосна година - февруари > 28 дена!!!)");
    EXPECT_TRUE(leap.rows.empty());

    const auto code13 = Compose(tavrix::test::WithCheckDigit("851305624"));
    ASSERT_TRUE(code13.values.Refused(RefusalKind::BadBirthDate));
    EXPECT_EQ(code13.values.refusal().message, "Грешка в рожденната дата!");

    const auto noSettings = Compose("8002154530", {2005, 3, 10},
                                    tavrix::core::Refusal{RefusalKind::NoDateSettings, {}});
    EXPECT_TRUE(noSettings.values.Refused(RefusalKind::NoDateSettings));
    EXPECT_TRUE(noSettings.rows.empty());
}

TEST(AllSignsRows, EverySignThenEveryDay) {
    // The listing has twelve blocks, one per sign, each opened by a "Зодия|[NAME]" row, followed
    // by rows for the days.
    const auto rows = Texts(RowsOf(AllSignsEntries()));
    EXPECT_EQ(rows[0], "Зодия|[ОВЕН]");
    EXPECT_EQ(rows[1], " | ");
    // Labelled rows are the calls of AddResultRow: 28 a sign, one heading and 62 for the days.
    std::size_t calls = 0;
    // Counts only rows with a non-empty label, including blank " " labels. Wrapping never adds a
    // labelled row, so this count equals the number of AddResultRow calls: 336 + 1 + 62.
    for (const auto& row : rows) calls += !SplitResultRow(row).label.empty();
    EXPECT_EQ(calls, 12u * 28 + 1 + 62);

    // Collects the rows from a sign's heading up to, but not including, the next sign heading. An
    // unknown caption is reported, and the loop then yields nothing.
    auto blockOf = [&](std::string_view caption) {
        const auto start = std::find(rows.begin(), rows.end(), "Зодия|" + std::string(caption));
        EXPECT_NE(start, rows.end()) << caption;
        Rows block;
        for (auto it = start; it != rows.end() && (it == start || !(*it).starts_with("Зодия|"));
             ++it)
            block.push_back(*it);
        return block;
    };
    const auto aries = blockOf("[ОВЕН]");
    // Indexes 6 and 7 within a block count continuation rows too, so these checks hold only while
    // the earlier values each fit on one row.
    EXPECT_EQ(aries[6], "Специфични числа|Планетно - 9,   Щастливо - 5, 9,   Зодиакално - 13");
    EXPECT_EQ(aries[7], "Съдбоносни год.|4, 11, 18, 25, 32 и т.н. през 7 години");
    const auto scorpio = blockOf("[СКОРПИОН]");
    EXPECT_EQ(scorpio[6], "Специфични числа|Планетно - 0,10,   Щастливо - 5, 13,   Зодиакално - 4");
    const auto capricorn = blockOf("[КОЗИРОГ]");
    EXPECT_EQ(capricorn[7], "Съдбоносни год.|37, 44, 51, 58, 65 и т.н. през 7 години");
    // The second block begins with Taurus, right after the four blank rows closing Aries.
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Зодия|[ТЕЛЕЦ]")[-1], " | ");

    // The last labelled row is day 31, with the last day text.
    auto last = rows.rbegin();
    while (SplitResultRow(*last).label.empty()) ++last;
    // The reverse walk above skips trailing continuation rows, so this checks the last labelled
    // row.
    EXPECT_TRUE((*last).starts_with("Ден 31|"));
    // The heading row of the birth-day texts is immediately followed by a spacer row.
    EXPECT_EQ(std::find(rows.begin(), rows.end(), "Инф. за рожд. дата|  ")[1], "  |  ");
}
