// The rules of the civil number and the calendar, checked against facts worked out by hand and
// against plain versions written here, so that a fault in any one rule of the core fails a test
// of the core itself:
// - numbers whose weighted sums were added up by hand, with a nonzero digit under every weight;
// - the fast check of one number against the plain rules applied one after another, over a few
//   million generated texts and every month code and day of a few years;
// - the first and last code of every region, and the codes that belong to none;
// - a walk over every day of 1800..2199 that steps the date by our own month lengths and expects
//   each next day to be the next weekday, from one fixed fact.
//
// The core's result types appear only in the helpers at the top.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "TestNumbers.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/DateSettings.h"
#include "oracles/PlainRules.h"

namespace core = tavrix::core;

namespace {

struct Ymd {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Ymd&, const Ymd&) = default;
};

std::ostream& operator<<(std::ostream& os, const Ymd& d) {
    return os << d.year << '-' << d.month << '-' << d.day;
}

// What a check of one typed number finds, in the order the checks run.
enum class Kind { Valid, Incomplete, BadCheckDigit, BadDate, NoSuchDate };

struct Verdict {
    Kind kind = Kind::Incomplete;
    Ymd date;                 // for Valid only
    std::string_view sex;     // for Valid only
    std::string_view region;  // for Valid only
    friend bool operator==(const Verdict&, const Verdict&) = default;
};

std::ostream& operator<<(std::ostream& os, const Verdict& v) {
    constexpr const char* kNames[] = {"Valid", "Incomplete", "BadCheckDigit", "BadDate",
                                      "NoSuchDate"};
    return os << kNames[static_cast<int>(v.kind)] << ' ' << v.date << " '" << v.sex << "' '"
              << v.region << "'";
}

// The fast check, the one a bulk check runs for every line.
Verdict Fast(std::string_view text) {
    const auto c = core::CheckCivilNumber(text);
    if (c)
        return {Kind::Valid,
                {c->date.year, c->date.month, c->date.day},
                core::SexWord(c->sex),
                c->region};
    switch (c.refusal().kind) {
        case core::RefusalKind::Incomplete:
            return {Kind::Incomplete, {}, {}, {}};
        case core::RefusalKind::BadCheckDigit:
            return {Kind::BadCheckDigit, {}, {}, {}};
        case core::RefusalKind::BadBirthDate:
        case core::RefusalKind::CommonYearFebruary29:
            return {Kind::BadDate, {}, {}, {}};
        case core::RefusalKind::NoSuchDate:
            return {Kind::NoSuchDate, {}, {}, {}};
        default:
            return {Kind::Valid, {-1, -1, -1}, "an unexpected refusal", {}};
    }
}

// The same verdict by the plain rules, one after another, as the window applies them.
Verdict Plain(std::string_view text) {
    const auto v = tavrix::oracle::PlainCheck(text);
    if (!v.refusal)
        return {
            Kind::Valid, {v.date.year, v.date.month, v.date.day}, core::SexWord(v.sex), v.region};
    switch (*v.refusal) {
        case core::RefusalKind::Incomplete:
            return {Kind::Incomplete, {}, {}, {}};
        case core::RefusalKind::BadCheckDigit:
            return {Kind::BadCheckDigit, {}, {}, {}};
        case core::RefusalKind::NoSuchDate:
            return {Kind::NoSuchDate, {}, {}, {}};
        default:
            return {Kind::BadDate, {}, {}, {}};
    }
}

// The weekday 0 (Sunday) to 6 of a date, or -1 when the core refuses the date.
int WeekdayOf(const Ymd& d) {
    const core::Date date{d.year, d.month, d.day};
    return core::DateExists(date) ? static_cast<int>(core::WeekdayOf(date)) : -1;
}

// The first nine characters of a number and its tenth as a digit.
std::string_view FirstNine(std::string_view number) {
    return number.substr(0, 9);
}
int LastDigit(std::string_view number) {
    return number[9] - '0';
}

}  // namespace

// The weights are 2, 4, 8, 5, 10, 9, 7, 3, 6 and the check digit is the sum mod 11, with 10
// written as 0. In the first five numbers every digit is nonzero and the sum leaves 1..9, so a
// change of any one weight moves the remainder to another value that cannot fall back on the
// same check digit: each of these numbers then fails. Two weights swapped fail the numbers whose
// two digits differ, and every pair of places differs in one of them. The sums are added up by
// hand in the comments.
struct KnownNumber {
    std::string_view number;
    int sum;  // of the first nine digits times their weights
    Ymd date;
    std::string_view sex;
    std::string_view region;
};

constexpr KnownNumber kKnownNumbers[] = {
    // 2·8 + 4·5 + 8·1 + 5·2 + 10·2 + 9·8 + 7·6 + 3·3 + 6·9
    //  = 16 + 20 + 8 + 10 + 20 + 72 + 42 + 9 + 54 = 251 = 22·11 + 9
    {"8512286399", 251, {1985, 12, 28}, "Жена", "София-град"},
    // 2·7 + 4·3 + 8·2 + 5·7 + 10·1 + 9·9 + 7·4 + 3·5 + 6·8
    //  = 14 + 12 + 16 + 35 + 10 + 81 + 28 + 15 + 48 = 259 = 23·11 + 6; month code 27: July 1873
    {"7327194586", 259, {1873, 7, 19}, "Мъж", "Пловдив"},
    // 2·1 + 4·3 + 8·4 + 5·9 + 10·2 + 9·1 + 7·8 + 3·6 + 6·4
    //  = 2 + 12 + 32 + 45 + 20 + 9 + 56 + 18 + 24 = 218 = 19·11 + 9; code 49: September 2013
    {"1349218649", 218, {2013, 9, 21}, "Мъж", "Хасково"},
    // 2·5 + 4·6 + 8·6 + 5·3 + 10·1 + 9·4 + 7·7 + 3·7 + 6·2
    //  = 10 + 24 + 48 + 15 + 10 + 36 + 49 + 21 + 12 = 225 = 20·11 + 5; code 63: March 2156
    {"5663147725", 225, {2156, 3, 14}, "Мъж", "Стара Загора"},
    // 2·9 + 4·4 + 8·1 + 5·1 + 10·1 + 9·7 + 7·2 + 3·9 + 6·3
    //  = 18 + 16 + 8 + 5 + 10 + 63 + 14 + 27 + 18 = 179 = 16·11 + 3
    {"9411172933", 179, {1994, 11, 17}, "Жена", "Кюстендил"},
    // The worked examples: 2·7 + 4·5 + 5·1 + 9·1 = 48 = 4·11 + 4 ...
    {"7501010004", 48, {1975, 1, 1}, "Мъж", "Благоевград"},
    // ... and 48 + 6·1 = 54 = 4·11 + 10, which is written as 0.
    {"7501010010", 54, {1975, 1, 1}, "Жена", "Благоевград"},
    // A sum that leaves 0: 259 - 6 = 253 = 23·11.
    {"7327194570", 253, {1873, 7, 19}, "Жена", "Пловдив"},
    // 2·8 + 5·2 + 10·1 + 9·5 + 7·4 + 3·5 + 6·3 = 16 + 10 + 10 + 45 + 28 + 15 + 18 = 142
    //  = 12·11 + 10, written as 0.
    {"8002154530", 142, {1980, 2, 15}, "Жена", "Пловдив"},
};

TEST(CheckDigit, NumbersWorkedOutByHand) {
    // The table itself: a nonzero digit under every weight, in a number whose sum leaves 1..9.
    for (std::size_t position = 0; position < 9; ++position) {
        bool covered = false;
        for (const auto& k : kKnownNumbers)
            covered |= k.number[position] != '0' && k.sum % 11 != 0 && k.sum % 11 != 10;
        EXPECT_TRUE(covered) << "no number tests the weight of digit " << position + 1;
    }

    for (const auto& k : kKnownNumbers) {
        SCOPED_TRACE(std::string(k.number));
        EXPECT_EQ(LastDigit(k.number), k.sum % 11 % 10);  // the table agrees with itself
        EXPECT_EQ(core::CheckDigitOf(FirstNine(k.number)), LastDigit(k.number));
        EXPECT_TRUE(core::IsValidCivilNumber(k.number));
        EXPECT_EQ(Fast(k.number), (Verdict{Kind::Valid, k.date, k.sex, k.region}));
        EXPECT_EQ(Plain(k.number), (Verdict{Kind::Valid, k.date, k.sex, k.region}));

        // Every other last digit is wrong.
        for (char last = '0'; last <= '9'; ++last) {
            if (last == k.number[9]) continue;
            const std::string wrong = std::string(FirstNine(k.number)) + last;
            EXPECT_FALSE(core::IsValidCivilNumber(wrong)) << wrong;
            EXPECT_EQ(Fast(wrong).kind, Kind::BadCheckDigit) << wrong;
        }
    }
}

TEST(CheckDigit, MonthCodeOrDayZeroFailsWhateverTheSum) {
    // Each last digit matches the weighted sum, so only the zeros refuse these numbers.
    struct Case {
        std::string_view number;
        int sum;
    } cases[] = {
        {"7500010000", 43},   // 14 + 20 + 9 = 43 = 3·11 + 10: month code 00, the worked example
        {"8500286392", 233},  // 16 + 20 + 20 + 72 + 42 + 9 + 54 = 233 = 21·11 + 2: month code 00
        {"7501000006", 39},   // 14 + 20 + 5 = 39 = 3·11 + 6: day 00
        {"8512006395", 159},  // 16 + 20 + 8 + 10 + 42 + 9 + 54 = 159 = 14·11 + 5: day 00
        {"0000000000", 0},    // both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.number));
        EXPECT_EQ(LastDigit(c.number), c.sum % 11 % 10);
        EXPECT_EQ(core::CheckDigitOf(FirstNine(c.number)), LastDigit(c.number));
        EXPECT_FALSE(core::IsValidCivilNumber(c.number));
        EXPECT_EQ(Fast(c.number).kind, Kind::BadCheckDigit);
    }
}

namespace {

// A fixed-seed generator whose numbers are the same on every platform (splitmix64).
class SplitMix {
  public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }

  private:
    std::uint64_t state_;
};

std::string Digits(int value, int width) {
    std::string s(static_cast<std::size_t>(width), '0');
    for (int i = width - 1; i >= 0; --i, value /= 10)
        s[static_cast<std::size_t>(i)] = static_cast<char>('0' + value % 10);
    return s;
}

// Bytes that are not digits, among them the two next to the digits ('/' and ':') and bytes of
// the upper half.
constexpr std::string_view kNotDigits("/: a\0\t\x7f\x80\xd0\xff", 10);

// One text as a bulk check may meet it: mostly ten digits whose month code and day are often
// real, sometimes "00" and sometimes anything, with the right check digit more often than not;
// now and then a byte that is not a digit, blanks around the number, or a wrong length.
std::string GeneratedText(SplitMix& rng) {
    const int monthPick = rng.Below(10);
    const int code = monthPick == 0   ? 0
                     : monthPick <= 3 ? rng.Below(100)
                                      : 1 + rng.Below(12) + 20 * rng.Below(4);
    const int dayPick = rng.Below(10);
    const int day = dayPick == 0 ? 0 : dayPick <= 3 ? rng.Below(100) : 1 + rng.Below(31);
    const std::string nine =
        Digits(rng.Below(100), 2) + Digits(code, 2) + Digits(day, 2) + Digits(rng.Below(1000), 3);
    const int check = rng.Below(10) < 6 ? core::CheckDigitOf(nine) : rng.Below(10);
    std::string text = nine + static_cast<char>('0' + check);

    const int change = rng.Below(100);
    if (change < 6) {
        text[static_cast<std::size_t>(rng.Below(10))] =
            kNotDigits[static_cast<std::size_t>(rng.Below(static_cast<int>(kNotDigits.size())))];
    } else if (change < 8) {
        constexpr std::string_view kAround[] = {" ", "\r\n", "\t", "  "};
        text = std::string(kAround[rng.Below(4)]) + text + std::string(kAround[rng.Below(4)]);
    } else if (change < 9) {
        text.erase(static_cast<std::size_t>(rng.Below(10)), 1);
    } else if (change < 10) {
        text.insert(static_cast<std::size_t>(rng.Below(11)), 1,
                    static_cast<char>('0' + rng.Below(10)));
    }
    return text;
}

// Ten digits whose last one matches the weighted sum while the month code or the day is "00":
// only the zero clauses refuse them.
bool RefusedByAZeroAlone(std::string_view text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    const bool zero = text.substr(2, 2) == "00" || text.substr(4, 2) == "00";
    return zero && core::CheckDigitOf(FirstNine(text)) == LastDigit(text);
}

}  // namespace

// The fast check against the plain rules, text by text.
TEST(CheckCivilNumber, AgreesWithThePlainRulesOnGeneratedTexts) {
    SplitMix rng(20260509);
    std::map<Kind, int> kinds;
    int zeroAlone = 0;
    for (int i = 0; i < 3'000'000; ++i) {
        const std::string text = GeneratedText(rng);
        const Verdict plain = Plain(text);
        ASSERT_EQ(Fast(text), plain) << '"' << text << '"';
        ++kinds[plain.kind];
        zeroAlone += RefusedByAZeroAlone(text);
    }
    // The set holds plenty of every outcome, and of the numbers only a zero refuses.
    for (Kind k :
         {Kind::Valid, Kind::Incomplete, Kind::BadCheckDigit, Kind::BadDate, Kind::NoSuchDate})
        EXPECT_GE(kinds[k], 1000) << Verdict{k, {}, {}, {}};
    EXPECT_GE(zeroAlone, 10000);
}

// Every month code and every day 00..39 of years that matter (1900 is a common year under code
// 02, 2000 and 2004 leap years), with the right check digit and with a wrong one; then each byte
// that is not a digit at each place of a valid number.
TEST(CheckCivilNumber, AgreesWithThePlainRulesOnEveryMonthCodeAndDay) {
    for (int yy : {0, 4, 29, 99})
        for (int code = 0; code <= 99; ++code)
            for (int day = 0; day <= 39; ++day)
                for (std::string_view region : {"624", "925", "927"}) {
                    const std::string nine =
                        Digits(yy, 2) + Digits(code, 2) + Digits(day, 2) + std::string(region);
                    const int check = core::CheckDigitOf(nine);
                    for (int last : {check, (check + 1) % 10}) {
                        const std::string text = nine + static_cast<char>('0' + last);
                        ASSERT_EQ(Fast(text), Plain(text)) << text;
                    }
                }
    for (std::size_t place = 0; place < 10; ++place)
        for (char c : kNotDigits) {
            std::string text = "8512286399";
            text[place] = c;
            EXPECT_EQ(Fast(text), (Verdict{Kind::Incomplete, {}, {}, {}}))
                << place << ' ' << int(c);
            EXPECT_EQ(Plain(text), (Verdict{Kind::Incomplete, {}, {}, {}})) << place;
        }
}

// Each row's first and last code, written out here from the table of regions; every code
// between them; and the codes that belong to no region.
TEST(Regions, EveryCodeFromTheFirstToTheLastOfItsRegion) {
    struct Row {
        int first, last;
        std::string_view name;
    } rows[] = {
        {0, 43, "Благоевград"},       {44, 93, "Бургас"},         {94, 139, "Варна"},
        {140, 169, "Велико Търново"}, {170, 184, "Видин"},        {185, 217, "Враца"},
        {218, 233, "Габрово"},        {234, 281, "Кърджали"},     {282, 301, "Кюстендил"},
        {302, 319, "Ловеч"},          {320, 341, "Монтана"},      {342, 377, "Пазарджик"},
        {378, 395, "Перник"},         {396, 435, "Плевен"},       {436, 501, "Пловдив"},
        {502, 527, "Разград"},        {528, 555, "Русе"},         {556, 575, "Силистра"},
        {576, 601, "Сливен"},         {602, 623, "Смолян"},       {624, 721, "София-град"},
        {722, 751, "София-окръг"},    {752, 789, "Стара Загора"}, {790, 821, "Добрич"},
        {822, 843, "Търговище"},      {844, 871, "Хасково"},      {872, 903, "Шумен"},
        {904, 925, "Ямбол"},
    };
    int next = 0;
    for (const auto& r : rows) {
        SCOPED_TRACE(std::string(r.name));
        EXPECT_EQ(r.first, next);  // the rows above follow each other without a gap
        next = r.last + 1;
        EXPECT_EQ(core::RegionOfCode(r.first), r.name) << r.first;
        EXPECT_EQ(core::RegionOfCode(r.last), r.name) << r.last;
        // The same through the number's positions 7-9.
        for (int code : {r.first, r.last}) {
            const auto nine = "750101" + Digits(code, 3);
            const auto parsed =
                core::ParseCivilNumber(nine + std::to_string(core::CheckDigitOf(nine)));
            ASSERT_TRUE(parsed) << code;
            EXPECT_EQ(parsed->region, r.name) << code;
        }
        for (int code = r.first; code <= r.last; ++code)
            EXPECT_EQ(core::RegionOfCode(code), r.name) << code;
    }
    for (int code = 926; code <= 999; ++code) EXPECT_EQ(core::RegionOfCode(code), "") << code;
    for (const auto* nine : {"750101926", "750101999"}) {
        const auto parsed = core::ParseCivilNumber(nine + std::to_string(core::CheckDigitOf(nine)));
        ASSERT_TRUE(parsed) << nine;
        EXPECT_EQ(parsed->region, "") << nine;
    }
}

// Steps through every day of 1800..2199 by our own month lengths and expects each next day to
// be the next weekday, the count of days to match the core's, the day after each month's end
// not to exist, and the number made for each day to pass and decode to it. One fact anchors the
// walk: 1 January 1900 was a Monday.
TEST(Calendar, WeekdayWalkOverEveryDayOf1800To2199) {
    auto daysIn = [](int year, int month) {
        constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        const bool leap = year % 400 == 0 || (year % 4 == 0 && year % 100 != 0);
        return month == 2 && leap ? 29 : kLengths[month - 1];
    };
    ASSERT_EQ(WeekdayOf({1900, 1, 1}), 1);

    Ymd day{1800, 1, 1};
    int weekday = WeekdayOf(day);
    int count = 0;  // days after 1 January 1800
    while (true) {
        Ymd next = day;
        if (++next.day > daysIn(next.year, next.month)) {
            ASSERT_FALSE(core::DateExists({next.year, next.month, next.day})) << next;
            ASSERT_EQ(WeekdayOf(next), -1) << next;
            ASSERT_EQ(core::DaysInMonth(day.year, day.month), day.day) << day;
            next.day = 1;
            if (++next.month > 12) next.month = 1, ++next.year;
        }
        if (next.year == 2200) break;
        ++count;
        ASSERT_TRUE(core::DateExists({next.year, next.month, next.day})) << next;
        const int nextWeekday = WeekdayOf(next);
        ASSERT_EQ(nextWeekday, (weekday + 1) % 7) << next;
        ASSERT_EQ(core::DaysBetween({1800, 1, 1}, {next.year, next.month, next.day}), count)
            << next;
        const auto number = tavrix::test::NumberFor(next.year, next.month, next.day, "624");
        const auto checked = core::CheckCivilNumber(number);
        ASSERT_TRUE(checked.ok()) << number;
        ASSERT_EQ(checked->date, (core::Date{next.year, next.month, next.day})) << number;
        ASSERT_EQ(core::DecodeBirthDate(number).value(), checked->date) << number;
        day = next;
        weekday = nextWeekday;
    }
    EXPECT_EQ(day, (Ymd{2199, 12, 31}));
    EXPECT_EQ(count + 1, 146097);  // four hundred Gregorian years
    EXPECT_EQ(WeekdayOf({2000, 1, 1}), 6);
}
