/*
 * Checks PastLifeDetailsOf, which maps a birth date in 1901..1999 to a past-life reading. It also
 * checks PastLifeSentences and report::PastLifeLine, which turn those details into eight rows and
 * into one report line. The expected profile and lesson paragraphs are fetched from
 * data::kPastLifeProfiles and kPastLifeLessons by their row and column fields, so the tests hold
 * the lookup rule rather than fixed texts. Four worked examples pin every field, and sweeps over
 * every day of the range check the calendar letter, the sex rule, the value ranges, the 28-year
 * repeat, and that the day bands cover territories 1..74 once each. The last two tests check the
 * shape of the data tables.
 */
#include "pastlife/PastLife.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <map>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/Text.h"
#include "data/Texts.h"
#include "report/Report.h"

using tavrix::core::Date;
using tavrix::pastlife::PastLifeDetailsOf;
using tavrix::pastlife::PastLifeSentences;
namespace chr = std::chrono;

namespace {

// The reading's sentences, as the list shows them row by row; empty when there is none.
std::vector<std::string> Sentences(const Date& birth) {
    // A date outside the range or outside the calendar gives no details and so no sentences, which
    // lets two lists be compared even for dates without a reading.
    const auto details = PastLifeDetailsOf(birth);
    if (!details) return {};
    const auto sentences = PastLifeSentences(*details);
    return {sentences.begin(), sentences.end()};
}

// The reading as the report's one line.
std::string Line(const Date& birth) {
    // The details are dereferenced without a check, so only dates that get a reading may be passed
    // here.
    return tavrix::report::PastLifeLine(PastLifeSentences(*PastLifeDetailsOf(birth)));
}

constexpr std::string_view kMaleSentence = "В твоя предишен живот ти си бил мъж.";
constexpr std::string_view kFemaleSentence = "В твоя предишен живот ти си бил жена!";

// Turns a view into a string so it can be joined with + to literals and to other strings.
std::string Str(std::string_view s) {
    return std::string(s);
}

// Gives day, month and year without zero padding, e.g. 15.2.1980, for the failure traces.
std::string DateText(const Date& b) {
    return std::to_string(b.day) + "." + std::to_string(b.month) + "." + std::to_string(b.year);
}

// The paragraphs are looked up by their row and column fields, not by their place in the file.
std::string_view Profile(int row, bool odd) {
    // Column 0 holds the row number as text, column 1 holds "odd" or "even", and column 2 holds
    // the paragraph. For example, row 1 with territory 37 asks for the odd paragraph of row 1.
    for (const auto& r : tavrix::data::kPastLifeProfiles)
        if (r[0] == std::to_string(row) && r[1] == (odd ? "odd" : "even")) return r[2];
    // The failure is recorded, but an empty view is returned so that the calling test goes on and
    // reports its own mismatches too.
    ADD_FAILURE() << "no profile for row " << row;
    return {};
}

// Uses the same layout as the profiles (row, days column, text), with the days column given by
// DaysColumn.
std::string_view Lesson(int row, std::string_view days) {
    for (const auto& r : tavrix::data::kPastLifeLessons)
        if (r[0] == std::to_string(row) && r[1] == days) return r[2];
    ADD_FAILURE() << "no lesson for row " << row << " days " << days;
    return {};
}

// Sorts days into three bands: 1..11, 12..21 and 22..31. Day 15 falls in "12-21" and day 31 in
// "22-31", and any day above 21 lands in the last band.
std::string_view DaysColumn(int day) {
    return day < 12 ? "1-11" : day < 22 ? "12-21" : "22-31";
}

// substr clamps to the text's length, so a text shorter than the opening compares unequal instead
// of throwing.
bool StartsWith(std::string_view text, std::string_view opening) {
    return text.substr(0, opening.size()) == opening;
}

// One worked date with every field PastLifeDetailsOf must give for it. yearText keeps a width of
// four with a blank for a leading zero, and the two openings are checked as prefixes of the
// looked-up paragraphs.
struct Example {
    Date birth;
    bool male;
    char letter;
    int rowPosition;
    int territory;
    std::string_view territoryName;
    std::string_view professionCode;
    std::string_view profession;
    std::string_view yearText;
    std::string_view lessonDays;
    std::string_view profileOpening;
    std::string_view lessonOpening;
};

// The letter follows the year's calendar: 1980 is leap and begins on a Tuesday, giving R, and 1901
// is common and begins on a Tuesday, giving Y. The sex follows the month's parity against the
// year, so February 1980, an even month in a leap year, gives a man.
const Example kExamples[] = {
    {{1980, 2, 15},
     true,
     'R',
     1,
     37,
     "Полша",
     "D1",
     "дресъор, ловец на малки животни, птици, насекоми",
     "1375",
     "12-21",
     "Личност с огромна енергия",
     "Твоя урок - да учиш смирение"},
    {{1916, 1, 10},
     false,
     'N',
     7,
     70,
     "Южна Африка",
     "A7",
     "лекар, хирург, билкар",
     " 925",
     "1-11",
     "Безскрупулен характер",
     "Твоя урок - да изучаваш, да прилагаш"},
    {{1901, 1, 1},
     true,
     'Y',
     6,
     34,
     "Гърция",
     "C6",
     "монах, пчелар, самотен ловец",
     "1075",
     "1-11",
     "Като хората, които са винаги замесени в нещо ново,",
     "Светът е пълен с болни и самотни хора."},
    {{1999, 12, 31},
     false,
     'V',
     5,
     52,
     "Суматра",
     "A5",
     "моряк, готвач, дърводелец",
     "1200",
     "22-31",
     "С естествен талант на психолог,",
     "Боязливите, стеснителни и доверчиви хора"},
};

}  // namespace

TEST(PastLifeDetails, DocumentedExamples) {
    for (const auto& e : kExamples) {
        SCOPED_TRACE(DateText(e.birth));
        const auto d = PastLifeDetailsOf(e.birth);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->male, e.male);
        EXPECT_EQ(d->letter, e.letter);
        EXPECT_EQ(d->rowPosition, e.rowPosition);
        EXPECT_EQ(d->territory, e.territory);
        EXPECT_EQ(d->territoryName, e.territoryName);
        EXPECT_EQ(d->professionCode, e.professionCode);
        EXPECT_EQ(d->profession, e.profession);
        EXPECT_EQ(d->yearText, e.yearText);
        // The profile column follows the territory's parity: an odd territory such as 37 takes the
        // odd paragraph, and an even one such as 70 takes the even one.
        EXPECT_EQ(d->profile, Profile(e.rowPosition, e.territory % 2 == 1));
        EXPECT_TRUE(StartsWith(d->profile, e.profileOpening)) << d->profile;
        EXPECT_EQ(d->lesson, Lesson(e.rowPosition, e.lessonDays));
        EXPECT_TRUE(StartsWith(d->lesson, e.lessonOpening)) << d->lesson;
        EXPECT_EQ(d->sexSentence, e.male ? kMaleSentence : kFemaleSentence);
    }
}

TEST(PastLifeReading, SentencesOfTheExamples) {
    for (const auto& e : kExamples) {
        SCOPED_TRACE(DateText(e.birth));
        const auto r = Sentences(e.birth);
        // The eight rows are the sex sentence, the place and year, the profession, the profile
        // heading and paragraph, the lesson heading and paragraph, and the closing question. Each
        // heading ends in a blank and stands as a row of its own.
        const std::vector<std::string> expected{
            Str(e.male ? kMaleSentence : kFemaleSentence),
            "Ти си бил роден някъде в територията на съвремна " + Str(e.territoryName) +
                " приблизително около " + Str(e.yearText) + " година.",
            "Твоята професия е била " + Str(e.profession) + ".",
            "Твоя кратък психологичен профил в миналия живот: ",
            Str(Profile(e.rowPosition, e.territory % 2 == 1)),
            "Урока, които твоя минал живот носи: ",
            Str(Lesson(e.rowPosition, e.lessonDays)),
            "Спомни ли си сега?",
        };
        EXPECT_EQ(r, expected);
    }
}

TEST(PastLifeReading, FifteenthOfFebruary1980InFull) {
    const Date birth{1980, 2, 15};
    const auto list = Sentences(birth);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[0], "В твоя предишен живот ти си бил мъж.");
    EXPECT_EQ(list[1],
              "Ти си бил роден някъде в територията на съвремна Полша приблизително около 1375 "
              "година.");
    EXPECT_EQ(list[2], "Твоята професия е била дресъор, ловец на малки животни, птици, насекоми.");
    EXPECT_EQ(list[7], "Спомни ли си сега?");

    // The report line joins the rows with one blank. After a heading, whose row already ends in a
    // blank, no second blank is added.
    const std::string expected =
        "В твоя предишен живот ти си бил мъж. Ти си бил роден някъде в територията на съвремна "
        "Полша приблизително около 1375 година. Твоята професия е била дресъор, ловец на малки "
        "животни, птици, насекоми. Твоя кратък психологичен профил в миналия живот: " +
        Str(Profile(1, true)) + " Урока, които твоя минал живот носи: " + Str(Lesson(1, "12-21")) +
        " Спомни ли си сега?";
    EXPECT_EQ(Line(birth), expected);
}

TEST(PastLifeReading, ReportLineOfTheExamples) {
    for (const auto& e : kExamples) {
        SCOPED_TRACE(DateText(e.birth));
        const auto line = Line(e.birth);
        const std::string expected =
            Str(e.male ? kMaleSentence : kFemaleSentence) +
            " Ти си бил роден някъде в територията на съвремна " + Str(e.territoryName) +
            " приблизително около " + Str(e.yearText) + " година." + " Твоята професия е била " +
            Str(e.profession) + "." + " Твоя кратък психологичен профил в миналия живот: " +
            Str(Profile(e.rowPosition, e.territory % 2 == 1)) +
            " Урока, които твоя минал живот носи: " + Str(Lesson(e.rowPosition, e.lessonDays)) +
            " Спомни ли си сега?";
        EXPECT_EQ(line, expected);
        // The report must stay a single line, so no paragraph may bring in a line feed.
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

TEST(PastLifeReading, LeadingZeroOfTheYearShowsAsABlank) {
    // 0925 becomes " 925": two blanks stand between "около" and the digits, in both forms.
    const Date birth{1916, 1, 10};
    const auto list = Sentences(birth);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list[1],
              "Ти си бил роден някъде в територията на съвремна Южна Африка приблизително около  "
              "925 година.");
    // The report line keeps the padded year as well, so the double blank survives the joining.
    EXPECT_NE(Line(birth).find(" около  925 година. "), std::string::npos);
}

TEST(PastLifeReading, OnlyYears1901To1999) {
    struct Case {
        Date birth;
        bool inRange;
    } cases[] = {
        {{1900, 12, 31}, false}, {{1900, 1, 1}, false},  {{1901, 1, 1}, true},
        {{1901, 6, 15}, true},   {{1999, 12, 31}, true}, {{2000, 1, 1}, false},
        {{2000, 2, 29}, false},  {{1850, 5, 5}, false},  {{2150, 5, 5}, false},
    };
    // The range is decided by the year alone, as the edges show: 31.12.1900 and 1.1.2000 fall out,
    // while 1.1.1901 and 31.12.1999 stay in.
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.birth));
        EXPECT_EQ(PastLifeDetailsOf(c.birth).has_value(), c.inRange);
    }
}

TEST(PastLifeReading, NoReadingForAMonthOrDayOutsideTheCalendar) {
    // Month 0 or 13, and day 0 or 32, get no reading even in a year inside the range.
    const Date cases[] = {{1950, 0, 10}, {1950, 13, 10}, {1950, 5, 0}, {1950, 5, 32}};
    for (const auto& birth : cases) {
        SCOPED_TRACE(DateText(birth));
        EXPECT_FALSE(PastLifeDetailsOf(birth).has_value());
    }
}

TEST(PastLifeReading, DayBeyondTheMonthsEndStillGetsAReading) {
    // The civil number lets 31 April stand, so the reading reads day 31 of any month.
    const auto d = PastLifeDetailsOf({1985, 4, 31});
    ASSERT_TRUE(d.has_value());
    // Day 31 falls in the "22-31" lesson column whatever the month.
    EXPECT_EQ(d->lesson, Lesson(d->rowPosition, "22-31"));
}

TEST(PastLifeReading, YearsTwentyEightApartReadTheSame) {
    // Years 28 apart share both leap status and the weekday of 1 January. So 1921, 1949 and 1977,
    // all common years that begin on a Saturday, get the same letter U.
    for (int year : {1921, 1949, 1977}) {
        const auto d = PastLifeDetailsOf({year, 3, 3});
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->letter, 'U') << year;
    }
    // Every pair inside the range is compared for days 1 to 31 in every month, so dates such as 31
    // February are compared too. Because 28 is a multiple of 4, the year's parity rule repeats as
    // well.
    for (int year = 1901; year + 28 <= 1999; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                const Date a{year, month, day}, b{year + 28, month, day};
                ASSERT_EQ(Sentences(a), Sentences(b)) << DateText(a) << " and " << DateText(b);
            }
}

TEST(PastLifeDetails, SharedTerritoryNameButProfileByParity) {
    // 59 and 70 are both "Южна Африка"; the profile follows the number's parity within the row.
    struct Case {
        Date birth;
        int rowPosition;
        int territory;
        std::string_view name;
    } cases[] = {
        {{1904, 1, 20}, 1, 59, "Южна Африка"},
        {{1904, 1, 1}, 1, 22, "Северна Европа"},
        {{1916, 1, 10}, 7, 70, "Южна Африка"},
        {{1916, 1, 2}, 7, 55, "Нова Гвинея"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.birth));
        const auto d = PastLifeDetailsOf(c.birth);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->rowPosition, c.rowPosition);
        EXPECT_EQ(d->territory, c.territory);
        EXPECT_EQ(d->territoryName, c.name);
        EXPECT_EQ(d->profile, Profile(c.rowPosition, c.territory % 2 == 1));
    }
    // The two dates share a territory name but read different rows and parities, so their profiles
    // open differently.
    const auto a = PastLifeDetailsOf({1904, 1, 20}), b = PastLifeDetailsOf({1916, 1, 10});
    ASSERT_TRUE(a && b);
    EXPECT_EQ(a->territoryName, b->territoryName);
    EXPECT_TRUE(StartsWith(a->profile, "Личност с огромна енергия"));
    EXPECT_TRUE(StartsWith(b->profile, "Безскрупулен характер"));
}

TEST(PastLifeDetails, SingleDayBands) {
    // Day 31 is a band of its own in row position 1, day 1 in row position 7.
    struct Case {
        Date birth;
        bool male;
        int rowPosition;
        int territory;
        std::string_view name;
    } cases[] = {
        {{1909, 1, 31}, true, 1, 6, "Лабрадор"},
        {{1909, 1, 30}, true, 1, 65, "Южна Индия"},
        {{1904, 1, 31}, false, 1, 9, "Северозападна Америка"},
        {{1904, 1, 30}, false, 1, 51, "Южна Япония"},
        {{1910, 1, 1}, true, 7, 73, "северната част на Латинска Америка"},
        {{1910, 1, 2}, true, 7, 63, "Северна Индия"},
        {{1916, 1, 1}, false, 7, 8, "Гренландия"},
        {{1916, 1, 2}, false, 7, 55, "Нова Гвинея"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.birth));
        const auto d = PastLifeDetailsOf(c.birth);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->male, c.male);
        EXPECT_EQ(d->rowPosition, c.rowPosition);
        EXPECT_EQ(d->territory, c.territory);
        EXPECT_EQ(d->territoryName, c.name);
    }
}

TEST(PastLifeDetails, TerritoryNamesAsWritten) {
    // The odd spellings and the lower-case initials are shown as they stand.
    struct Case {
        Date birth;
        int territory;
        std::string_view name;
        std::string_view professionCode;
        std::string_view profession;
        std::string_view yearText;
    } cases[] = {
        {{1908, 1, 1}, 42, "Изрел", "A5", "моряк, готвач, дърводелец", "1000"},
        {{1980, 1, 20}, 45, "Тайлад", "A6", "бижутер, часовникар", " 975"},
        {{1903, 1, 5}, 53, "Бурнео", "C3", "библиотекар, свещеник, пазител на реликви", " 575"},
        {{1912, 1, 21}, 39, "бивша Югославия", "A4", "аптекар, алхимик, правещ отрови", "1225"},
        {{1906, 1, 1},
         74,
         "южната част на Латинска Америка",
         "C4",
         "артист, музикант, поет, танцъор",
         " 975"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(DateText(c.birth));
        const auto d = PastLifeDetailsOf(c.birth);
        ASSERT_TRUE(d.has_value());
        EXPECT_EQ(d->territory, c.territory);
        EXPECT_EQ(d->territoryName, c.name);
        EXPECT_EQ(d->professionCode, c.professionCode);
        EXPECT_EQ(d->profession, c.profession);
        EXPECT_EQ(d->yearText, c.yearText);
    }
}

TEST(PastLifeDetails, EveryDayOfTheRange) {
    std::map<std::pair<int, bool>, char> monthLetters;            // (month, sex) -> A..D
    std::map<std::tuple<int, bool, char>, int> positionOfLetter;  // (month, sex, letter) -> P
    std::map<std::tuple<int, bool, int>, char> letterAtPosition;  // (month, sex, P) -> letter
    int days = 0;
    // Walks only real calendar days by std::chrono. That is 99 years of 365 days plus 24 leap days
    // (1904 to 1996), which gives the 36159 counted at the end.
    for (chr::sys_days day = chr::year{1901} / 1 / 1; day <= chr::year{1999} / 12 / 31;
         day += chr::days{1}) {
        const chr::year_month_day ymd{day};
        const Date birth{int(ymd.year()), int(unsigned(ymd.month())), int(unsigned(ymd.day()))};
        const auto d = PastLifeDetailsOf(birth);
        ASSERT_TRUE(d.has_value()) << DateText(birth);
        ++days;

        // The letter names the calendar of the year: leap or common, and 1 January's weekday
        // (M and T Sunday, then backwards through the week: N and U Saturday ... S and Z Monday).
        const bool leap = tavrix::core::IsLeapYear(birth.year);
        // Leap years use the seven letters M..S, and common years use T..Z.
        ASSERT_TRUE(d->letter >= (leap ? 'M' : 'T') && d->letter <= (leap ? 'S' : 'Z'))
            << DateText(birth) << " " << d->letter;
        const unsigned firstWeekday = chr::weekday{chr::sys_days{ymd.year() / 1 / 1}}.c_encoding();
        // c_encoding counts Sunday as 0, and the offset from M or T runs the week backwards.
        // Offset 0 gives (7-0)%7 = 0, Sunday; offset 1 gives 6, Saturday; offset 6 gives 1,
        // Monday.
        EXPECT_EQ((7 - (d->letter - (leap ? 'M' : 'T'))) % 7, int(firstWeekday)) << birth.year;

        // Past-life sex: an even month with a leap year, or an odd month with a common one,
        // gives a man.
        EXPECT_EQ(d->male, (birth.month % 2 == 0) == (birth.year % 100 % 4 == 0))
            << DateText(birth);
        EXPECT_EQ(d->sexSentence, d->male ? kMaleSentence : kFemaleSentence);

        ASSERT_GE(d->rowPosition, 1);
        ASSERT_LE(d->rowPosition, 7);
        ASSERT_GE(d->territory, 1);
        ASSERT_LE(d->territory, 74);
        EXPECT_FALSE(d->territoryName.empty());
        ASSERT_EQ(d->professionCode.size(), 2u);
        EXPECT_GE(d->professionCode[0], 'A');
        EXPECT_LE(d->professionCode[0], 'D');
        // The profession code is the month letter followed by the row position's digit, e.g. D1
        // for row position 1.
        EXPECT_EQ(d->professionCode[1], char('0' + d->rowPosition));
        EXPECT_FALSE(d->profession.empty()) << d->professionCode;

        // The past year is four characters with a blank in place of a leading zero and never a
        // leading "0". Putting the zero back lets stoi read it, e.g. " 925" reads as 925.
        ASSERT_EQ(d->yearText.size(), 4u) << DateText(birth);
        EXPECT_NE(d->yearText[0], '0');
        std::string digits = d->yearText;
        if (digits[0] == ' ') digits[0] = '0';
        ASSERT_TRUE(std::all_of(digits.begin(), digits.end(), [](char c) {
            return c >= '0' && c <= '9';
        })) << d->yearText;
        const int pastYear = std::stoi(digits);
        // The past year must be a multiple of 25 from 375 to 1875.
        EXPECT_TRUE(pastYear % 25 == 0 && pastYear >= 375 && pastYear <= 1875) << pastYear;

        EXPECT_EQ(d->profile, Profile(d->rowPosition, d->territory % 2 == 1)) << DateText(birth);
        EXPECT_EQ(d->lesson, Lesson(d->rowPosition, DaysColumn(birth.day))) << DateText(birth);

        // One month letter per month and sex, and the row is a permutation of seven letters.
        const auto [ml, mlNew] =
            monthLetters.try_emplace({birth.month, d->male}, d->professionCode[0]);
        EXPECT_EQ(ml->second, d->professionCode[0]) << DateText(birth);
        const auto [pos, posNew] =
            positionOfLetter.try_emplace({birth.month, d->male, d->letter}, d->rowPosition);
        EXPECT_EQ(pos->second, d->rowPosition) << DateText(birth);
        const auto [let, letNew] =
            letterAtPosition.try_emplace({birth.month, d->male, d->rowPosition}, d->letter);
        EXPECT_EQ(let->second, d->letter) << DateText(birth);
    }
    EXPECT_EQ(days, 36159);
    // Both sexes occur in every month, each with its seven letters.
    EXPECT_EQ(monthLetters.size(), 24u);
    EXPECT_EQ(positionOfLetter.size(), 24u * 7u);
}

TEST(PastLifeDetails, EachTerritoryIsChosenByExactlyOneBand) {
    // Every (sex, row position) read over days 1..31; a band is a run of days with one
    // territory. Across all of them the bands' territories are 1..74, each once.
    std::map<std::pair<bool, int>, std::array<int, 32>> cells;
    for (int year = 1901; year <= 1999; ++year)
        for (int month = 1; month <= 12; ++month)
            for (int day = 1; day <= 31; ++day) {
                const auto d = PastLifeDetailsOf({year, month, day});
                ASSERT_TRUE(d.has_value());
                auto& cell = cells[{d->male, d->rowPosition}];
                if (cell[std::size_t(day)] == 0) cell[std::size_t(day)] = d->territory;
                ASSERT_EQ(cell[std::size_t(day)], d->territory)
                    << "the same sex, row position and day gave two territories";
            }
    // There are two sexes times seven row positions.
    ASSERT_EQ(cells.size(), 14u);

    std::vector<int> bandTerritories;
    for (const auto& [key, cell] : cells) {
        SCOPED_TRACE(std::string(key.first ? "male" : "female") + " row position " +
                     std::to_string(key.second));
        for (int day = 1; day <= 31; ++day) {
            ASSERT_NE(cell[std::size_t(day)], 0) << "day " << day << " never read";
            // A band starts at day 1 and wherever the territory differs from the day before, and
            // each band adds its territory once.
            if (day == 1 || cell[std::size_t(day)] != cell[std::size_t(day - 1)])
                bandTerritories.push_back(cell[std::size_t(day)]);
        }
        // Only row position 1 has day 31 apart from day 30, and only row position 7 has day 1
        // apart from day 2.
        const bool single31 = cell[31] != cell[30];
        const bool single1 = cell[1] != cell[2];
        EXPECT_EQ(single31, key.second == 1) << "day 31 alone";
        EXPECT_EQ(single1, key.second == 7) << "day 1 alone";
    }
    std::sort(bandTerritories.begin(), bandTerritories.end());
    std::vector<int> all(74);
    std::iota(all.begin(), all.end(), 1);
    // When the sorted band territories equal 1..74, there are exactly 74 bands, no territory
    // repeats across bands or cells, and none is left out.
    EXPECT_EQ(bandTerritories, all);
}

TEST(PastLifeData, Profiles) {
    struct Opening {
        int row;
        std::string_view odd;
        std::string_view even;
    } openings[] = {
        {1, "Личност с огромна енергия, добър в планирането", "Тип революционер."},
        {2, "Артистична личност, винаги превръщаш грозното в красиво,",
         "Свенлива, притеснителна и спокойна личност."},
        {3, "Търсач на истина и знание.", "Винаги обичаш да пътуваш, да изследваш,"},
        {4, "Ти си бил разумна и практична личност,", "Ти винаги обичаш да пътуваш, да изследваш,"},
        {5, "Бохемска личност, тайнствена, високо надарена,", "С естествен талант на психолог,"},
        {6, "Любознателен, изобретателен, обичащ да рови надълбоко",
         "Като хората, които са винаги замесени в нещо ново,"},
        {7, "Ти имаш ум на учен, винаги търсещ ново тълкуване.",
         "Безскрупулен характер, внимателно притеглящ решението"},
    };
    // There are seven rows times two parities.
    EXPECT_EQ(tavrix::data::kPastLifeProfiles.size(), 14u);
    for (const auto& o : openings) {
        for (bool odd : {true, false}) {
            const std::string_view text = Profile(o.row, odd);
            SCOPED_TRACE(text);
            EXPECT_TRUE(StartsWith(text, odd ? o.odd : o.even));
            // The length counts UTF-8 characters, not bytes. Each paragraph must also encode to
            // Windows-1251 and hold none of <, >, &, tab, CR or LF.
            const auto length = tavrix::core::Utf8Length(text);
            EXPECT_GE(length, 76u);
            EXPECT_LE(length, 164u);
            EXPECT_TRUE(tavrix::core::EncodeWindows1251(text).ok());
            EXPECT_EQ(text.find_first_of("<>&\t\r\n"), std::string_view::npos);
        }
    }
}

TEST(PastLifeData, Lessons) {
    struct Opening {
        int row;
        std::array<std::string_view, 3> byDays;
    } openings[] = {
        {1,
         {"Твое задължение е да се занимаваш", "Твоя урок - да учиш смирение",
          "Ти си задължен да се научиш да разбираш другите хора"}},
        {2,
         {"Винаги изглежда, че твоето разбиране за света",
          "Твоята основна задача - да правиш света по-красив.", "Твоя основен урок от миналото"}},
        {3,
         {"Твоя урок - да развиваш отношението си към хората", "Твоя урок - разширяване и развитие",
          "Трябва да задоволиш жаждата за учение"}},
        {4,
         {"Трябва да развиваш дарбата за обич", "Ще развиваш себелюбието",
          "Твоя урок - да победиш зависта"}},
        {5,
         {"Твоя проблем - да се научиш да обичаш", "Твоя проблем - да установиш постоянство.",
          "Боязливите, стеснителни и доверчиви хора"}},
        {6,
         {"Светът е пълен с болни и самотни хора.",
          "Има невидима връзка между материалния и духовен свят.",
          "Твоя урок - да се учиш на разум и логика"}},
        {7,
         {"Твоя урок - да изучаваш, да прилагаш", "Твоят урок - да се бориш с насилието",
          "Всичко около теб е вълшебно"}},
    };
    constexpr std::array<std::string_view, 3> kDays{"1-11", "12-21", "22-31"};
    // There are seven rows times three day columns, each looked up by the same labels DaysColumn
    // gives.
    EXPECT_EQ(tavrix::data::kPastLifeLessons.size(), 21u);
    for (const auto& o : openings) {
        for (std::size_t i = 0; i < kDays.size(); ++i) {
            const std::string_view text = Lesson(o.row, kDays[i]);
            SCOPED_TRACE(text);
            EXPECT_TRUE(StartsWith(text, o.byDays[i]));
            const auto length = tavrix::core::Utf8Length(text);
            EXPECT_GE(length, 87u);
            EXPECT_LE(length, 227u);
            EXPECT_TRUE(tavrix::core::EncodeWindows1251(text).ok());
            EXPECT_EQ(text.find_first_of("<>&\t\r\n"), std::string_view::npos);
        }
    }
}
