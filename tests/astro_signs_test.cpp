/*
 * Checks the date-based calculators against hand-picked boundary dates and against whole-year
 * sweeps: zodiac signs, the Chinese animal, the Indian, tree, Egyptian and Scandinavian signs, the
 * personal year, and the critical days as text and as numbers. Each call builds a Date
 * brace-initialised as year, month, day. The case tables list the day before the month, so each
 * loop swaps them when it builds the Date. Most sign calculators use the year 2000, a leap year,
 * so 29 February is a valid input. The critical-days checks compare the formatted text with the
 * numeric lists, which the biorhythm chart also reads.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <set>
#include <string>
#include <vector>

#include "astro/Horoscopes.h"
#include "astro/Numbers.h"
#include "astro/SignTable.h"
#include "astro/Zodiac.h"
#include "core/Calendar.h"

using namespace tavrix::astro;

// Each pair of cases straddles a boundary, for example 21 and 22 January giving indices 9 and 10.
// Index 0 is the sign that starts on 21 March.
TEST(Zodiac, BoundaryDays) {
    struct Case {
        int month, day, index;
    } cases[] = {
        {1, 21, 9},  {1, 22, 10}, {2, 19, 10}, {2, 20, 11}, {2, 29, 11}, {3, 20, 11}, {3, 21, 0},
        {4, 20, 0},  {4, 21, 1},  {5, 20, 1},  {5, 21, 2},  {6, 20, 2},  {6, 21, 3},  {7, 21, 3},
        {7, 22, 4},  {8, 22, 4},  {8, 23, 5},  {9, 23, 5},  {9, 24, 6},  {10, 22, 6}, {10, 23, 7},
        {11, 22, 7}, {11, 23, 8}, {12, 21, 8}, {12, 22, 9}, {12, 31, 9}, {1, 1, 9},   {4, 0, 0},
    };
    for (const auto& c : cases) {
        // The returned name must equal SignNames at the returned index, so the name table and the
        // sign order have to stay aligned.
        const auto got = ZodiacSign({2000, c.month, c.day});
        ASSERT_TRUE(got.sign.has_value());
        EXPECT_EQ(static_cast<int>(*got.sign), c.index) << c.day << '.' << c.month;
        EXPECT_EQ(got.name, SignNames[static_cast<std::size_t>(c.index)]);
    }
    EXPECT_EQ(ZodiacSign({2000, 2, 15}).name, "Водолей");
    EXPECT_EQ(ZodiacSign({2000, 12, 22}).name, "Козирог");
}

// The zodiac's error name is lower-case with no exclamation mark, unlike the "Грешка!" the other
// calculators return.
TEST(Zodiac, AMonthOutsideTheYearHasNoSign) {
    for (int month : {0, 13}) {
        const auto r = ZodiacSign({2000, month, 5});
        EXPECT_FALSE(r.sign.has_value()) << month;
        EXPECT_EQ(r.name, "грешка") << month;
    }
}

// January still belongs to the previous Chinese year: 1950 gives one animal in January and the
// next in February. The cases span 1800 to 2199, so the twelve-year cycle must hold across
// centuries; 1984 and 2008, 24 years apart, both give the same animal.
TEST(Horoscopes, ChineseYearBeginsOnTheFirstOfFebruary) {
    struct Case {
        int year, month;
        std::string_view animal;
    } cases[] = {
        {1950, 1, "Бивол"},   {1950, 2, "Тигър"},  {1900, 1, "Глиган"}, {1900, 2, "Плъх"},
        {1800, 6, "Маймуна"}, {1984, 5, "Плъх"},   {2008, 12, "Плъх"},  {2199, 7, "Глиган"},
        {1911, 3, "Глиган"},  {1899, 3, "Глиган"}, {1800, 1, "Коза"},
    };
    // Only the year and month matter here, so the day is fixed at 1.
    for (const auto& c : cases) EXPECT_EQ(ChineseSign({c.year, c.month, 1}), c.animal) << c.year;
}

TEST(Horoscopes, CalendarBoundaries) {
    struct Case {
        // The pointer type includes noexcept, so every calculator placed in the table must have
        // exactly this signature.
        std::string_view (*sign)(const tavrix::core::Date&) noexcept;
        int day, month;
        std::string_view expected;  // the whole text, or its opening for the gods
    } cases[] = {
        {IndianSign, 19, 1, "Дива гъска"},
        {IndianSign, 20, 1, "Видра"},
        {IndianSign, 18, 2, "Видра"},
        {IndianSign, 19, 2, "Пума"},
        {IndianSign, 21, 6, "Елен"},
        {IndianSign, 22, 6, "Кълвач"},
        {IndianSign, 21, 12, "Северен елен"},
        {IndianSign, 22, 12, "Дива гъска"},
        {IndianSign, 1, 1, "Дива гъска"},
        {TreeSign, 29, 1, "Бор"},
        {TreeSign, 30, 1, "Люляк"},
        {TreeSign, 8, 2, "Люляк"},
        {TreeSign, 29, 2, "Палма"},
        {TreeSign, 31, 3, "Дъб"},
        {TreeSign, 1, 7, "Липа"},
        {TreeSign, 2, 7, "Кестен"},
        {TreeSign, 1, 12, "Върба"},
        {TreeSign, 31, 12, "Лиственица"},
        {TreeSign, 1, 1, "Орех"},
        {EgyptianSign, 1, 1, "Бог КХЕПРИ."},
        {EgyptianSign, 2, 1, "Бог КХНУМ."},
        {EgyptianSign, 30, 5, "Бог ХОНСУ."},
        {EgyptianSign, 31, 5, "Бог БЕНУ."},
        {EgyptianSign, 30, 11, "Бог СЕКХМЕТ."},
        {EgyptianSign, 1, 12, "Бог МАФДЕТ."},
        {EgyptianSign, 20, 12, "Бог МАФДЕТ."},
        {EgyptianSign, 21, 12, "Бог КХЕПРИ."},
        {EgyptianSign, 23, 10, "Бог КХОР (Хор)."},
        {EgyptianSign, 3, 4, "Бог ИХИ."},
        {ScandinavianSign, 19, 2, "ПАРИЧКА - скръб"},
        {ScandinavianSign, 20, 2, "МИМОЗА - срамежливост"},
        {ScandinavianSign, 10, 1, "ПЕРУНИКА - нежност"},
        {ScandinavianSign, 11, 1, "АМАРИЛИС - благодарност"},
        {ScandinavianSign, 20, 3, "ЛИЛИЯ - младост"},
        {ScandinavianSign, 31, 10, "ФРЕЗИЯ – безсрашие, настойчивост"},
        {ScandinavianSign, 1, 5, "МОМИНА СЪЛЗА – завърнало се щастие"},
    };
    for (const auto& c : cases) {
        // The case holds day then month, while the Date takes year, month, day.
        const auto got = c.sign({2000, c.month, c.day});
        // Only a prefix of the result is compared. A result shorter than the expected text comes
        // back whole from substr, so it still fails the comparison.
        EXPECT_EQ(got.substr(0, c.expected.size()), c.expected) << c.day << '.' << c.month;
    }
    // The en dash is the character U+2013, which the reports write as the byte 0x96.
    EXPECT_EQ(ScandinavianSign({2000, 6, 25}), "ЛАЛЕ \u2013 обяснение в любов");
    EXPECT_EQ(ScandinavianSign({2000, 6, 5}), "АЗАЛИЯ - консервативност");
}

// The Успес text names its own days; they must be the days that give it.
TEST(Horoscopes, UspesTextNamesItsDays) {
    // uspes keeps the text from the last matching day. Each day is stored as month * 100 + day, so
    // 3 March becomes 303.
    std::string_view uspes;
    std::set<int> days;
    // Days such as 31 April are also tried; they return the error word, which never starts with
    // the prefix.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= 31; ++day)
            if (const auto text = EgyptianSign({2000, month, day});
                text.starts_with("Бог УСПЕС.")) {
                uspes = text;
                days.insert(month * 100 + day);
            }
    std::set<int> march3to19;
    for (int day = 3; day <= 19; ++day) march3to19.insert(300 + day);
    EXPECT_EQ(days, march3to19);
    // The text must name the same range that the loop found, 3 to 19 March.
    EXPECT_NE(uspes.find("родените от 3 до 19 март"), std::string_view::npos) << uspes;
}

// All four calculators reject a month outside 1 to 12 and a day of 0 or 32 with the same word.
TEST(Horoscopes, OutOfDomainGivesTheErrorWord) {
    for (auto sign : {IndianSign, TreeSign, EgyptianSign, ScandinavianSign}) {
        EXPECT_EQ(sign({2000, 0, 1}), "Грешка!");
        EXPECT_EQ(sign({2000, 13, 1}), "Грешка!");
        EXPECT_EQ(sign({2000, 5, 0}), "Грешка!");
        EXPECT_EQ(sign({2000, 5, 32}), "Грешка!");
    }
}

TEST(PersonalYear, DocumentedSums) {
    struct Case {
        int day, month, year;
    } cases[] = {{15, 2, 3},  {1, 1, 6},   {10, 10, 6}, {29, 9, 6},
                 {27, 6, 10}, {31, 12, 2}, {1, 10, 6},  {9, 9, 4}};
    for (const auto& c : cases)
        EXPECT_EQ(PersonalYear({2000, c.month, c.day}), c.year) << c.day << '.' << c.month;
}

// 10 comes out exactly for the dates whose digits add up to 15.
TEST(PersonalYear, TenOnlyForTheseDates) {
    const std::set<std::pair<int, int>> tens{{29, 4}, {19, 5}, {28, 5}, {9, 6},  {18, 6},
                                             {27, 6}, {8, 7},  {17, 7}, {26, 7}, {7, 8},
                                             {16, 8}, {25, 8}, {6, 9},  {15, 9}, {24, 9}};
    // Month lengths come from 2024, a leap year, so 29 February is included.
    for (int month = 1; month <= 12; ++month)
        for (int day = 1; day <= tavrix::core::DaysInMonth(2024, month); ++day) {
            const int year = PersonalYear({2000, month, day});
            EXPECT_GE(year, 1);
            // Comparing the two booleans checks both directions: every date in the set gives 10,
            // and no other date does.
            EXPECT_EQ(year == 10, tens.count({day, month}) == 1) << day << '.' << month;
        }
}

// by, bm and bd are the birth date; y and m are the month being described, always taken from its
// first day.
TEST(CriticalDays, DocumentedMonths) {
    struct Case {
        int by, bm, bd, y, m;
        std::string text;
    } cases[] = {
        {1980, 2, 15, 2005, 3,
         "За - физическо: 9, 20,    емоционално: 11, 25,    интелектуално: 13, 29"},
        {1980, 2, 20, 2005, 3,
         "За - физическо: 3, 14, 25,    емоционално: 2, 16, 30,    интелектуално: 1, 18"},
        {2005, 3, 1, 2005, 3,
         "За - физическо: 1, 13, 24,    емоционално: 1, 15, 29,    интелектуално: 1, 18"},
        // Born later than the first of the month: N is the day of the year of the first (60).
        {2005, 3, 15, 2005, 3,
         "За - физическо: 10, 21,    емоционално: 11, 25,    интелектуално: 7, 23"},
        // Born in a later year: N is 0.
        {2006, 1, 1, 2005, 3,
         "За - физическо: 1, 13, 24,    емоционално: 1, 15, 29,    интелектуално: 1, 18"},
    };
    for (const auto& c : cases) EXPECT_EQ(CriticalDays({c.by, c.bm, c.bd}, {c.y, c.m, 1}), c.text);
}

// The list never names a day the month does not have, such as 31 April.
TEST(CriticalDays, StayWithinTheMonth) {
    // N = 0 for a birth on 1 April: the emotional list would reach 29 and the physical 24;
    // in February of a common year the emotional 29 is dropped.
    EXPECT_EQ(CriticalDays({2023, 2, 1}, {2023, 2, 1}),
              "За - физическо: 1, 13, 24,    емоционално: 1, 15,    интелектуално: 1, 18");
    // April 2026 has 30 days, so no birth day in January 1990 may produce " 31" in the list.
    for (int birth = 1; birth <= 31; ++birth) {
        const auto text = CriticalDays({1990, 1, birth}, {2026, 4, 1});
        EXPECT_EQ(text.find(" 31"), std::string::npos) << text;
    }
}

// The days as numbers, which the biorhythm chart marks: the same days the text lists.
TEST(CriticalDays, AsNumbers) {
    // daysBefore counts the days from the birth to the first of the month. A birth five days
    // later, 20 instead of 15 February 1980, gives five fewer: 9141 against 9146.
    struct Case {
        tavrix::core::Date birth, month;
        int daysBefore;
        std::array<std::vector<int>, 3> days;
    } cases[] = {
        {{1980, 2, 15}, {2005, 3, 1}, 9146, {{{9, 20}, {11, 25}, {13, 29}}}},
        {{1980, 2, 20}, {2005, 3, 1}, 9141, {{{3, 14, 25}, {2, 16, 30}, {1, 18}}}},
        {{2023, 2, 1}, {2023, 2, 1}, 0, {{{1, 13, 24}, {1, 15}, {1, 18}}}},
    };
    for (const auto& c : cases) {
        const auto got = CriticalDaysOfMonth(c.birth, c.month);
        EXPECT_EQ(got.daysBefore, c.daysBefore);
        EXPECT_EQ(got.days, c.days);
    }
}

// Against the cycles themselves: a day is listed only where its cycle starts afresh or is half
// a period from a fresh start, and every fresh start of the month is listed.
TEST(CriticalDays, NumbersFollowTheCycles) {
    // This covers every birth day in January 1990 against every month of 2025. The day of today is
    // 17, but the lists still cover the whole month.
    for (int birthDay = 1; birthDay <= 31; ++birthDay)
        for (int month = 1; month <= 12; ++month) {
            const tavrix::core::Date today{2025, month, 17};
            const auto got = CriticalDaysOfMonth({1990, 1, birthDay}, today);
            const int lastDay = tavrix::core::DaysInMonth(2025, month);
            for (std::size_t c = 0; c < 3; ++c) {
                // Each cycle supplies its period and the half-period offset at which it is listed
                // again.
                const auto [period, half] = kBiorhythmCycles[c];
                const std::vector<int>& days = got.days[c];
                ASSERT_FALSE(days.empty());
                EXPECT_TRUE(std::is_sorted(days.begin(), days.end()));
                for (int day = 1; day <= lastDay; ++day) {
                    // A day's phase is the number of days lived before it, taken modulo the
                    // period. Example: 9146 % 23 = 15, so day 9 gives (15 + 8) % 23 = 0, a fresh
                    // start. Day 20 gives 34 % 23 = 11.
                    const int phase = (got.daysBefore + day - 1) % period;
                    const bool listed = std::find(days.begin(), days.end(), day) != days.end();
                    if (phase == 0) {
                        EXPECT_TRUE(listed) << birthDay << ' ' << month << ' ' << day;
                    }
                    if (listed) {
                        // Both half and period − half are accepted, so the check passes however an
                        // odd period's midpoint falls.
                        EXPECT_TRUE(phase == 0 || phase == half || phase == period - half);
                    }
                }
                // The lists are sorted, so checking the last entry keeps every listed day within
                // the month.
                EXPECT_LE(days.back(), lastDay);
            }
        }
}

// Every day of a leap year, against every current month of that year and the next: no
// calculator gives an error word, and every critical-days list holds at least one day.
TEST(Exhaustive, EveryDayOfALeapYear) {
    using namespace std::chrono;
    // This steps through all 366 days of 2024 using std::chrono calendar types.
    for (sys_days d = sys_days{2024y / 1 / 1}; d <= sys_days{2024y / 12 / 31}; d += days{1}) {
        const year_month_day ymd{d};
        const int day = static_cast<int>(unsigned(ymd.day()));
        const int month = static_cast<int>(unsigned(ymd.month()));
        // The sign calculators receive the year 2000. The Chinese sign receives 2024 with day 1,
        // because it depends only on the year and month.
        ASSERT_TRUE(ZodiacSign({2000, month, day}).sign.has_value());
        for (auto text : {IndianSign({2000, month, day}), TreeSign({2000, month, day}),
                          EgyptianSign({2000, month, day}), ScandinavianSign({2000, month, day}),
                          ChineseSign({2024, month, 1})})
            ASSERT_NE(text, "Грешка!") << day << '.' << month;
        EXPECT_TRUE(EgyptianSign({2000, month, day}).starts_with("Бог "));
        for (int y : {2024, 2025})
            for (int m = 1; m <= 12; ++m) {
                const auto text = CriticalDays({2024, month, day}, {y, m, 1});
                // A label followed directly by the separator, or text ending in a colon, would
                // mean one cycle's list came out empty.
                ASSERT_EQ(text.find(":    "), std::string::npos) << text;
                ASSERT_FALSE(text.ends_with(":")) << text;
            }
    }
}
