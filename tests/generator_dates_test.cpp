/*
 * Tests GenerateNumbers, the generator behind the window. From day, month and year text, a region
 * index, a male flag and date settings, it returns that date's numbers for the region and sex, or
 * a refusal message. The cases pin the documented lists, each region's code bounds by sex, the
 * refusal messages and which inputs reach each one, and that every number checks back to its
 * inputs.
 */
#include <gtest/gtest.h>

#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "generator/Generation.h"

using namespace tavrix::generator;
using tavrix::core::BulgarianDateSettings;

namespace {

// Passes the Bulgarian date settings, as the window does.
tavrix::core::Result<GeneratedNumbers> Generate(std::string day, std::string month,
                                                std::string year, int region, bool male) {
    return GenerateNumbers({std::move(day), std::move(month), std::move(year), region, male},
                           BulgarianDateSettings());
}

}  // namespace

TEST(Generator, DocumentedLists) {
    const auto varna = Generate("1", "1", "1990", 2, true);
    ASSERT_TRUE(varna.ok());
    ASSERT_EQ(varna->numbers.size(), 23u);
    EXPECT_EQ(varna->numbers.front(), "9001010946");
    EXPECT_EQ(varna->numbers.back(), "9001011388");
    // The day and month come back padded to two digits.
    EXPECT_EQ(varna->dayText, "01");
    EXPECT_EQ(varna->monthText, "01");

    const auto leap = Generate("29", "2", "2004", 0, false);
    ASSERT_TRUE(leap.ok());
    ASSERT_EQ(leap->numbers.size(), 22u);
    EXPECT_EQ(leap->numbers.front(), "0442290010");
    EXPECT_EQ(leap->numbers.back(), "0442290432");
    EXPECT_EQ(leap->monthText, "02");

    const auto yambol = Generate("5", "3", "1990", 27, true);
    ASSERT_GE(yambol->numbers.size(), 2u);
    // For Yambol the codes start at 904, and the next male code is 906.
    EXPECT_EQ(yambol->numbers[0], "9003059040");
    EXPECT_EQ(yambol->numbers[1], "9003059061");
}

TEST(Generator, RegionBoundsAndSexes) {
    struct Case {
        int region;
        bool male;
        std::size_t count;
        const char* firstCode;
        const char* lastCode;
    } cases[] = {
        {4, true, 8, "170", "184"},    {4, false, 7, "171", "183"},  {5, false, 17, "185", "217"},
        {5, true, 16, "186", "216"},   {20, true, 49, "624", "720"}, {20, false, 49, "625", "721"},
        {27, false, 11, "905", "925"},
    };
    for (const auto& c : cases) {
        const auto r = Generate("10", "6", "1985", c.region, c.male);
        ASSERT_EQ(r->numbers.size(), c.count) << c.region;
        EXPECT_EQ(r->numbers.front().substr(6, 3), c.firstCode);
        EXPECT_EQ(r->numbers.back().substr(6, 3), c.lastCode);
    }
    // Region -1 gives an empty list, not a refusal.
    EXPECT_TRUE(Generate("10", "6", "1985", -1, true)->numbers.empty());  // no region chosen
}

TEST(Generator, Refusals) {
    struct Case {
        const char *day, *month, *year;
        const char* refusal;
    } cases[] = {
        {"abc", "1", "1990", "Невалидни стойности!"},
        {"1", "", "1990", "Невалидни стойности!"},
        {"1", "1", "19x0", "Невалидни стойности!"},
        {"29", "2", "1990", "Няма такава дата!"},
        {"31", "4", "1990", "Няма такава дата!"},
        {"1", "13", "1990", "Няма такава дата!"},
        {"1", "1", "1900", "Невалидна дата!\nден = 1..31, месец = 1..12, година = 1901...2099"},
        {"1", "1", "2100", "Невалидна дата!\nден = 1..31, месец = 1..12, година = 1901...2099"},
        {"29", "2", "2000", ""},
        {"1", "1", "1901", ""},
        {"31", "12", "2099", ""},
        {" 7 ", "+3", "1990", ""},
    };
    for (const auto& c : cases) {
        const auto r = Generate(c.day, c.month, c.year, 2, true);
        EXPECT_EQ(r ? "" : r.refusal().message, c.refusal)
            << c.day << '.' << c.month << '.' << c.year;
        if (r) {
            EXPECT_FALSE(r->numbers.empty());
        }
    }
    // Settings that cannot be read refuse the date.
    const tavrix::core::Refusal noSettings{tavrix::core::RefusalKind::NoDateSettings, {}};
    EXPECT_EQ(GenerateNumbers({"1", "1", "1990", 2, true}, noSettings).refusal().message,
              "Няма такава дата!");
}

// Every number of every region and sex, for dates of both centuries, decodes to its date,
// region and sex.
TEST(Generator, EveryNumberDecodesToItsInputs) {
    // Both centuries are covered, with leap days in 1996 and 2000 and the ends of the accepted
    // range.
    const int dates[][3] = {{1, 1, 1901},  {29, 2, 1996}, {31, 12, 1999},
                            {29, 2, 2000}, {15, 7, 2024}, {31, 12, 2099}};
    for (const auto& date : dates) {
        for (int region = 0; region < 28; ++region) {
            for (bool male : {true, false}) {
                const auto r = Generate(std::to_string(date[0]), std::to_string(date[1]),
                                        std::to_string(date[2]), region, male);
                ASSERT_TRUE(r.ok());
                for (const auto& n : r->numbers) {
                    const auto check = tavrix::core::CheckCivilNumber(n);
                    ASSERT_TRUE(check.ok()) << n;
                    EXPECT_EQ(check->date, (tavrix::core::Date{date[2], date[1], date[0]}));
                    EXPECT_EQ(check->sex,
                              male ? tavrix::core::Sex::Male : tavrix::core::Sex::Female);
                    EXPECT_EQ(check->region,
                              tavrix::core::RegionTable[static_cast<std::size_t>(region)].name);
                }
            }
        }
    }
}
