/*
 * Tests the bulk listing of civil numbers over date ranges. BulkNumbers::Make builds the set from
 * a closed date range and a region and sex filter, and BulkWriter fills caller buffers with
 * fixed-width lines. The helpers here check every line independently: they walk the calendar by
 * hand and run each number through the core civil-number functions. The file also checks counts
 * against closed forms, refusals by kind, region and sex words, and NumberAt against the listing.
 * It verifies SeededRandom against SplitMix64's known outputs, and that DistinctSample draws are
 * distinct, ascending, reproducible and even.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/Integers.h"
#include "generator/BulkGeneration.h"
#include "generator/Generation.h"

using namespace tavrix::generator;
using tavrix::core::Date;

namespace {

// Builds the set for a closed range. A refusal shows up as a test failure, so callers here pass
// only ranges and filters meant to be accepted.
BulkNumbers Numbers(Date from, Date to, BulkFilter filter = {}) {
    auto numbers = BulkNumbers::Make(from, to, filter);
    EXPECT_TRUE(numbers.ok());
    return *std::move(numbers);
}

// The whole listing, through buffers of `capacity` bytes.
std::string Listing(const BulkNumbers& numbers, std::size_t capacity = 1 << 20) {
    // Fill is called until it returns 0. Each call must return whole lines, which is checked even
    // when the capacity is not a multiple of the line length, and done() must hold after the empty
    // fill.
    BulkWriter writer(numbers);
    std::string text;
    std::vector<char> buffer(capacity);
    for (std::size_t n; (n = writer.Fill(buffer.data(), buffer.size())) > 0;) {
        EXPECT_EQ(n % kBulkLineBytes, 0u);
        text.append(buffer.data(), n);
    }
    EXPECT_TRUE(writer.done());
    return text;
}

// The calendar walked by hand, independently of the generator's date arithmetic.
Date NextDay(Date d) {
    // Rolls the day over using DaysInMonth, then the month over into the next year. For example,
    // {1904, 2, 29} gives {1904, 3, 1} and {1999, 12, 31} gives {2000, 1, 1}.
    if (++d.day > tavrix::core::DaysInMonth(d.year, d.month)) {
        d.day = 1;
        if (++d.month > 12) d.month = 1, ++d.year;
    }
    return d;
}

// Checks every line against the plain civil-number functions: it passes the check, decodes to
// the date the walk is at, and its code is the next of `codes` for that date. Returns the
// number of dates seen.
int CheckListing(std::string_view text, Date first, const std::vector<int>& codes) {
    // Each line is 10 digits followed by a line end, so the text must be a whole number of lines.
    EXPECT_EQ(text.size() % kBulkLineBytes, 0u);
    Date date = first;
    std::size_t next = 0;
    int dates = 0;
    for (std::size_t at = 0; at < text.size(); at += kBulkLineBytes) {
        const auto number = text.substr(at, 10);
        if (text[at + 10] != '\n') {
            ADD_FAILURE() << "no line end after " << number;
            return dates;
        }
        // Once every code of a date is used, the walk wraps to the first code and moves to the
        // next day. The listing is therefore expected date by date, with the codes in the order
        // given within each date. A date is counted when its first code is seen.
        if (next == codes.size()) next = 0, date = NextDay(date);
        if (next == 0) ++dates;
        const int code = codes[next++];
        const auto decoded = tavrix::core::DecodeBirthDate(number);
        // The checks are: complete and passing the check digit; decoding to the walked date, which
        // must exist; digits 7 to 9 equal to the code; the ninth digit's parity matching the
        // code's (the sex); and a known region for the code.
        const bool ok =
            tavrix::core::IsCompleteNumber(number) && tavrix::core::IsValidCivilNumber(number) &&
            decoded.ok() && *decoded == date && tavrix::core::DateExists(date) &&
            tavrix::core::ReadNumber(number.substr(6, 3)) == code &&
            (number[8] - '0') % 2 == code % 2 && !tavrix::core::RegionOfCode(code).empty();
        // The check stops at the first bad line, so one error does not flood the output.
        if (!ok) {
            ADD_FAILURE() << number << " for " << date.year << '-' << date.month << '-' << date.day
                          << " code " << code;
            return dates;
        }
    }
    return dates;
}

// Codes 0 to 925, the 926 numbers of a day with no filter.
std::vector<int> AllCodes() {
    std::vector<int> codes;
    for (int c = 0; c <= 925; ++c) codes.push_back(c);
    return codes;
}

}  // namespace

// The years include 1900 and 2100, which are not leap, and 2000, which is. Each is a single year,
// so the expected size is 926 × 365 = 337990 or 926 × 366 = 338916.
TEST(BulkGeneration, WholeYearsAtTheCenturyEdgesAndLeapYears) {
    // 926 numbers a day, every one valid and decoding to its date, region and sex.
    for (int year : {1800, 1804, 1899, 1900, 1904, 1999, 2000, 2004, 2099, 2100, 2104, 2199}) {
        const auto numbers = Numbers({year, 1, 1}, {year, 12, 31});
        const int days = tavrix::core::IsLeapYear(year) ? 366 : 365;
        EXPECT_EQ(numbers.size(), 926u * static_cast<unsigned>(days)) << year;
        // An odd buffer size cuts dates in the middle now and then.
        const auto text = Listing(numbers, 4099 * kBulkLineBytes + 5);
        EXPECT_EQ(text.size(), numbers.size() * kBulkLineBytes);
        EXPECT_EQ(CheckListing(text, {year, 1, 1}, AllCodes()), days) << year;
    }
}

// Region place 4, sex 1. From 1800 to 2199 is 400 Gregorian years, exactly 146097 days, with 7
// codes on each.
TEST(BulkGeneration, EveryDateOfTheWholeSpan) {
    // Female "Видин": odd codes 171..183, on every date from 1800 to 2199.
    const auto numbers = Numbers(kBulkFirstDate, kBulkLastDate, {{4}, 1});
    EXPECT_EQ(numbers.codes(), (std::vector<int>{171, 173, 175, 177, 179, 181, 183}));
    EXPECT_EQ(numbers.size(), 146097u * 7);
    const auto text = Listing(numbers);
    EXPECT_EQ(CheckListing(text, kBulkFirstDate, numbers.codes()), 146097);
    // The first line is 1 January 1800: year 00, month 1 + 20 = 21, day 01, code 171, check digit
    // 9.
    EXPECT_EQ(text.substr(0, 11), "0021011719\n");
}

// As a worked example, take "0001010003": the weighted sum is 1×5 + 1×9 = 14, and 14 mod 11 = 3.
// For "9932310006" the sum is 18+36+24+10+30+9 = 127, and 127 mod 11 = 6. The months show the
// century offsets: +20 for the 1800s, +0 for the 1900s, +40 for the 2000s and +60 for the 2100s.
TEST(BulkGeneration, CenturyEdgesAndLeapDays) {
    // Check digits worked out by hand from the weights 2 4 8 5 10 9 7 3 6.
    struct Case {
        Date from, to;
        std::string text;  // the numbers with code 000 ("Благоевград", male, the first code)
    } cases[] = {
        {{1899, 12, 31}, {1900, 1, 1}, "9932310006\n0001010003\n"},
        {{1999, 12, 31}, {2000, 1, 1}, "9912310001\n0041010002\n"},
        {{2099, 12, 31}, {2100, 1, 1}, "9952310000\n0061010007\n"},
        {{1904, 2, 29}, {1904, 2, 29}, "0402290006\n"},
        {{2000, 2, 29}, {2000, 2, 29}, "0042290000\n"},
        {{1804, 2, 29}, {1804, 2, 29}, "0422290000\n"},
        {{2104, 2, 29}, {2104, 2, 29}, "0462290000\n"},
    };
    // Region place 0, sex 0: 22 codes a day, starting at 000, as the stride of 22 lines below
    // assumes.
    BulkFilter codeZero{{0}, 0};
    for (const auto& c : cases) {
        auto numbers = Numbers(c.from, c.to, codeZero);
        std::string firsts;
        const auto text = Listing(numbers);
        // Stepping 22 lines at a time picks the first number of each date, whose code is 000.
        for (std::size_t at = 0; at < text.size(); at += 22 * kBulkLineBytes)
            firsts += text.substr(at, kBulkLineBytes);
        EXPECT_EQ(firsts, c.text);
    }
    // No 29 February in 1900 or 2100: 28 February is followed by 1 March.
    for (int year : {1900, 2100}) {
        // Two dates with 22 codes each. If 29 February were listed, CheckListing's hand walk from
        // 28 February to 1 March would fail to decode it.
        const auto text = Listing(Numbers({year, 2, 28}, {year, 3, 1}, codeZero));
        EXPECT_EQ(text.size(), 2 * 22 * kBulkLineBytes);
        EXPECT_EQ(CheckListing(text, {year, 2, 28},
                               Numbers({year, 2, 28}, {year, 2, 28}, codeZero).codes()),
                  2);
    }
}

// Only dates from 1901 to 2099 are used, since the window generator refuses years outside that
// range. The window takes a male flag, so sex 0 maps to true.
TEST(BulkGeneration, TheSameNumbersAsTheWindowsGenerator) {
    // For dates the window accepts, every region and sex lists what the window lists.
    for (const Date d :
         {Date{1901, 1, 1}, Date{1990, 1, 1}, Date{2004, 2, 29}, Date{2099, 12, 31}}) {
        for (int region = 0; region < 28; ++region) {
            for (int sex : {0, 1}) {
                const auto window = GenerateNumbers({std::to_string(d.day), std::to_string(d.month),
                                                     std::to_string(d.year), region, sex == 0},
                                                    tavrix::core::BulgarianDateSettings());
                std::string expected;
                // The window's list is joined with a line end after every number, as the bulk
                // lines are.
                for (const auto& n : window->numbers) expected += n + '\n';
                EXPECT_EQ(Listing(Numbers(d, d, {{region}, sex})), expected)
                    << d.year << ' ' << region << ' ' << sex;
            }
        }
    }
}

TEST(BulkGeneration, FiltersGiveTheirCodesAscending) {
    // Regions in any order and repeated: the codes of the date come ascending, once each.
    const auto numbers = Numbers({1990, 5, 5}, {1990, 5, 6}, {{27, 4, 27, 5}, std::nullopt});
    std::vector<int> expected;
    for (int c = 170; c <= 217; ++c) expected.push_back(c);
    for (int c = 904; c <= 925; ++c) expected.push_back(c);
    EXPECT_EQ(numbers.codes(), expected);
    EXPECT_EQ(numbers.size(), 2 * expected.size());
    EXPECT_EQ(CheckListing(Listing(numbers), {1990, 5, 5}, expected), 2);

    // An empty region list means every region. Sex 0 keeps the 463 even codes, half of the 926.
    const auto men = Numbers({1990, 5, 5}, {1990, 5, 5}, {{}, 0});
    EXPECT_EQ(men.codes().size(), 463u);
    EXPECT_TRUE(
        std::all_of(men.codes().begin(), men.codes().end(), [](int c) { return c % 2 == 0; }));
    EXPECT_EQ(Numbers({1990, 5, 5}, {1990, 5, 5}, {{}, 1}).codes().size(), 463u);
}

TEST(BulkGeneration, CountsInClosedForm) {
    // 146097 days × 926 = 135285822.
    EXPECT_EQ(Numbers(kBulkFirstDate, kBulkLastDate).size(), 135285822u);
    // 1901 to 2099 is 199 years with 49 leap years, so 72684 days × 926 = 67305384.
    EXPECT_EQ(Numbers({1901, 1, 1}, {2099, 12, 31}).size(), 67305384u);
    EXPECT_EQ(Numbers({2000, 1, 1}, {2000, 1, 1}).size(), 926u);
    // Region 20, female: 49 codes × 365 days.
    EXPECT_EQ(Numbers({1990, 1, 1}, {1990, 12, 31}, {{20}, 1}).size(), 365u * 49);
}

// Dates outside 1800 to 2199 and dates that do not exist, such as 29 February 2001 and 31 April,
// are the same refusal kind. A start after the end is a separate kind, and region places must lie
// in 0 to 27 and sex in 0 to 1.
TEST(BulkGeneration, RefusedRanges) {
    struct Case {
        Date from, to;
        BulkFilter filter;
        tavrix::core::RefusalKind problem;
    } cases[] = {
        {{1799, 12, 31}, {1800, 1, 1}, {}, tavrix::core::RefusalKind::DateOutsideSpan},
        {{2199, 12, 31}, {2200, 1, 1}, {}, tavrix::core::RefusalKind::DateOutsideSpan},
        {{2001, 2, 29}, {2001, 3, 1}, {}, tavrix::core::RefusalKind::DateOutsideSpan},
        {{1990, 4, 31}, {1990, 5, 1}, {}, tavrix::core::RefusalKind::DateOutsideSpan},
        {{2000, 1, 2}, {2000, 1, 1}, {}, tavrix::core::RefusalKind::EmptyRange},
        {{2000, 1, 1},
         {2000, 1, 1},
         {{28}, std::nullopt},
         tavrix::core::RefusalKind::UnknownRegion},
        {{2000, 1, 1},
         {2000, 1, 1},
         {{-1}, std::nullopt},
         tavrix::core::RefusalKind::UnknownRegion},
        {{2000, 1, 1}, {2000, 1, 1}, {{}, 2}, tavrix::core::RefusalKind::UnknownSex},
    };
    for (const auto& c : cases) {
        EXPECT_TRUE(BulkNumbers::Make(c.from, c.to, c.filter).Refused(c.problem))
            << c.from.year << '-' << c.from.month << '-' << c.from.day;
    }
}

// A region is accepted by its Cyrillic name in any case, by its Latin name, or by a decimal place
// of one or two digits ("07" but not "007"). Surrounding spaces and other spellings are refused.
TEST(BulkGeneration, RegionPlaces) {
    struct Case {
        std::string_view text;
        std::optional<int> place;
    } cases[] = {
        {"Благоевград", 0},
        {"Варна", 2},
        {"Ямбол", 27},
        {"Добрич", 23},
        {"0", 0},
        {"27", 27},
        {"07", 7},
        {"28", {}},
        {"-1", {}},
        {"", {}},
        {"007", {}},
        {"Атлантида", {}},
        // Any case, and the official Latin transliteration.
        {"варна", 2},
        {"ВАРНА", 2},
        {"вАРНА", 2},
        {"велико търново", 3},
        {"СОФИЯ-ГРАД", 20},
        {"sofia-grad", 20},
        {"sofiya-grad", {}},
        {"kurdzhali", {}},
        {"velikotarnovo", {}},
        {"Varna ", {}},
        {"atlantida", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(RegionPlaceOf(c.text), c.place) << c.text;
}

// Every region by its name in the official Bulgarian transliteration, as road signs and maps
// write it, in any case.
TEST(BulkGeneration, RegionPlacesInLatinLetters) {
    // The 28 names in region-place order, so an index here is the expected place.
    constexpr std::array<std::string_view, 28> kLatin{
        "Blagoevgrad", "Burgas",    "Varna",      "Veliko Tarnovo", "Vidin",        "Vratsa",
        "Gabrovo",     "Kardzhali", "Kyustendil", "Lovech",         "Montana",      "Pazardzhik",
        "Pernik",      "Pleven",    "Plovdiv",    "Razgrad",        "Ruse",         "Silistra",
        "Sliven",      "Smolyan",   "Sofia-grad", "Sofia-okrag",    "Stara Zagora", "Dobrich",
        "Targovishte", "Haskovo",   "Shumen",     "Yambol"};
    for (std::size_t place = 0; place < kLatin.size(); ++place) {
        std::string upper(kLatin[place]), lower(kLatin[place]);
        // The cast to unsigned char keeps std::toupper and std::tolower defined for any char
        // value.
        for (auto& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        for (auto& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        for (const auto& text : {std::string(kLatin[place]), upper, lower})
            EXPECT_EQ(RegionPlaceOf(text), static_cast<int>(place)) << text;
    }
}

// Full words and single Latin letters are accepted. A single Cyrillic letter, a plural or an
// English word is refused.
TEST(BulkGeneration, SexWordsInAnyCase) {
    struct Case {
        std::string_view text;
        std::optional<int> sex;
    } cases[] = {
        {"мъж", 0},  {"Мъж", 0},   {"МЪЖ", 0},  {"m", 0},     {"M", 0},  {"mazh", 0},
        {"жена", 1}, {"Жена", 1},  {"ЖЕНА", 1}, {"f", 1},     {"F", 1},  {"zhena", 1},
        {"", {}},    {"мъже", {}}, {"w", {}},   {"male", {}}, {"ж", {}}, {"0", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(SexIndexOfWord(c.text), c.sex) << c.text;
}

TEST(BulkGeneration, NumberAtAgreesWithTheListing) {
    // The range crosses the 1899 to 1900 century edge, with the codes of regions 3 and 20 on each
    // date.
    const auto numbers = Numbers({1899, 12, 30}, {1900, 1, 2}, {{3, 20}, std::nullopt});
    const auto text = Listing(numbers);
    ASSERT_EQ(text.size(), numbers.size() * kBulkLineBytes);
    // NumberAt(p) must write the same 10 digits as line p of the listing, for every position.
    for (std::uint64_t p = 0; p < numbers.size(); ++p) {
        char digits[10];
        numbers.NumberAt(p, digits);
        ASSERT_EQ(std::string_view(digits, 10), text.substr(p * kBulkLineBytes, 10)) << p;
    }
}

TEST(SeededRandom, IsSplitMix64) {
    // The published first outputs of SplitMix64 from seed 0.
    SeededRandom random(0);
    EXPECT_EQ(random.Next64(), 0xE220A8397B1DCDAFu);
    EXPECT_EQ(random.Next64(), 0x6E789E6AA1B965F4u);
    EXPECT_EQ(random.Next64(), 0x06C45D188009454Fu);
}

namespace {

// Collects draws until Next returns no value.
std::vector<std::uint64_t> Draw(std::uint64_t population, std::uint64_t count, std::uint64_t seed) {
    DistinctSample sample(population, count, seed);
    std::vector<std::uint64_t> drawn;
    while (const auto p = sample.Next()) drawn.push_back(*p);
    return drawn;
}

}  // namespace

// The count 0 and the full population each allow only one set, so a different seed is expected to
// change the draw only in the other cases. The pair 500 and 501 out of 1000 covers counts at and
// just above half the population.
TEST(DistinctSample, DistinctAscendingReproducible) {
    // Small draws are made up front, large ones by selection: both ways.
    struct Case {
        std::uint64_t population, count;
    } cases[] = {{1000, 5}, {1000, 500},       {1000, 501},      {1000, 1000},
                 {1000, 0}, {135285822, 1000}, {3000000, 300000}};
    for (const auto& c : cases) {
        const auto drawn = Draw(c.population, c.count, 7);
        ASSERT_EQ(drawn.size(), c.count);
        // A pair with the earlier value greater than or equal to the later one would mean the draw
        // is not strictly ascending. Finding none also proves every value is distinct.
        EXPECT_TRUE(std::adjacent_find(drawn.begin(), drawn.end(), std::greater_equal<>()) ==
                    drawn.end());
        if (!drawn.empty()) {
            EXPECT_LT(drawn.back(), c.population);
        }
        EXPECT_EQ(Draw(c.population, c.count, 7), drawn);
        if (c.count != 0 && c.count != c.population) {
            EXPECT_NE(Draw(c.population, c.count, 8), drawn) << c.population << ' ' << c.count;
        }
    }
}

// With 3000 seeds and a probability of 0.3 per position, the expectation is 900 and the deviation
// is √(3000 × 0.3 × 0.7) ≈ 25. The bound of 120 is about 4.8 deviations, and a count of 7 mirrors
// this with 2100.
TEST(DistinctSample, EveryPositionEquallyLikely) {
    // 3000 draws of 3 (drawn up front) and of 7 (selection) out of 10: each position is drawn
    // 900 and 2100 times in expectation, with a standard deviation of 25.
    for (std::uint64_t count : {3u, 7u}) {
        std::vector<int> times(10);
        std::set<std::vector<std::uint64_t>> sets;
        for (std::uint64_t seed = 0; seed < 3000; ++seed) {
            const auto drawn = Draw(10, count, seed);
            for (auto p : drawn) ++times[p];
            sets.insert(drawn);
        }
        for (int p = 0; p < 10; ++p)
            EXPECT_NEAR(times[static_cast<std::size_t>(p)], 300 * static_cast<int>(count), 120)
                << count << ": " << p;
        EXPECT_EQ(sets.size(), 120u);  // every one of the C(10, 3) = C(10, 7) = 120 sets occurs
    }
}
