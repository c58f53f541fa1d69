// The bulk generator on any short range, filter and buffer size: the writer's lines, filled a
// buffer at a time, are the numbers NumberAt gives position by position; every number is valid
// and decodes to its date (walked by hand), its code and its sex; and a sample of the range is
// of the size asked, ascending, inside the range.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "generator/BulkGeneration.h"

using namespace tavrix;

namespace {

// The next day, by the calendar's month lengths only.
core::Date NextDay(core::Date d) {
    if (++d.day > core::DaysInMonth(d.year, d.month)) {
        d.day = 1;
        if (++d.month > 12) d.month = 1, ++d.year;
    }
    return d;
}

// Reads the input a byte at a time; zeros once it is used up.
struct Bytes {
    const std::uint8_t* data;
    std::size_t size;
    std::uint8_t Next() {
        if (size == 0) return 0;
        --size;
        return *data++;
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Bytes in{data, size};
    // A first date anywhere in 1800..2199 (a day a little past the month's end is no date at
    // all), a range of up to 40 days (past the last date too), regions, sex, a buffer size.
    core::Date from{1800 + (in.Next() << 8 | in.Next()) % 400, 1 + in.Next() % 12,
                    1 + in.Next() % 31};
    core::Date to = from;
    const int span = in.Next() % 41;
    if (core::DateExists(from))
        for (int i = 0; i < span; ++i) to = NextDay(to);
    generator::BulkFilter filter;
    const int regions = in.Next() % 4;
    for (int i = 0; i < regions; ++i) filter.regions.push_back(in.Next() % 30 - 1);
    const std::uint8_t sex = in.Next() % 4;
    if (sex < 2) filter.sex = sex;
    if (sex == 3) filter.sex = 2;  // no such sex
    const std::size_t capacity = 1 + static_cast<std::size_t>(in.Next() << 8 | in.Next()) % 3000;
    if (in.Next() & 1) std::swap(from, to);  // now and then a range the wrong way round

    const auto numbers = generator::BulkNumbers::Make(from, to, filter);
    const bool badRegion = std::any_of(filter.regions.begin(), filter.regions.end(),
                                       [](int r) { return r < 0 || r >= 28; });
    auto inSpan = [](const core::Date& d) {
        return core::DateExists(d) && d.year >= 1800 && d.year <= 2199;
    };
    const bool goodDates = inSpan(from) && inSpan(to);
    if (!numbers) {
        FUZZ_CHECK(
            !goodDates || badRegion || sex == 3 || numbers.Refused(core::RefusalKind::EmptyRange),
            "a good range refused");
        return 0;
    }
    FUZZ_CHECK(goodDates && !badRegion && sex != 3, "a bad range or filter taken");

    // The codes a date takes, from the filter by the region table.
    std::vector<int> codes;
    for (int code = 0; code < 1000; ++code) {
        bool inRegion = filter.regions.empty() ? code <= 925 : false;
        for (const int r : filter.regions) {
            const auto& range = core::RegionTable[static_cast<std::size_t>(r)];
            inRegion = inRegion || (code >= range.first && code <= range.last);
        }
        if (inRegion && (!filter.sex || code % 2 == *filter.sex)) codes.push_back(code);
    }
    FUZZ_CHECK(numbers->codes() == codes, "the codes of a date");

    // The whole listing, through buffers of the chosen size.
    generator::BulkWriter writer(*numbers);
    std::string listing;
    std::vector<char> buffer(capacity);
    for (std::size_t n; (n = writer.Fill(buffer.data(), buffer.size())) > 0;) {
        FUZZ_CHECK(n % generator::kBulkLineBytes == 0 && n <= capacity, "a cut line");
        listing.append(buffer.data(), n);
        if (listing.size() > numbers->size() * generator::kBulkLineBytes) break;
    }
    FUZZ_CHECK(capacity < generator::kBulkLineBytes || writer.done(), "the writer stopped early");
    if (capacity < generator::kBulkLineBytes) {
        FUZZ_CHECK(listing.empty(), "a line in a buffer too small for one");
        return 0;
    }
    FUZZ_CHECK(listing.size() == numbers->size() * generator::kBulkLineBytes, "the listing's size");

    core::Date date = from;
    for (std::uint64_t p = 0; p < numbers->size(); ++p) {
        const std::size_t day = static_cast<std::size_t>(p / codes.size());
        const int code = codes[static_cast<std::size_t>(p % codes.size())];
        if (p > 0 && p % codes.size() == 0) date = NextDay(date);
        char digits[10];
        numbers->NumberAt(p, digits);
        const std::string_view line(listing.data() + p * generator::kBulkLineBytes, 10);
        FUZZ_CHECK(line == std::string_view(digits, 10), "Fill and NumberAt differ");
        FUZZ_CHECK(listing[p * generator::kBulkLineBytes + 10] == '\n', "no line feed");
        const auto check = core::CheckCivilNumber(line);
        FUZZ_CHECK(check.ok(), "a listed number is not valid");
        FUZZ_CHECK(check->date == date, "a number of another date");
        FUZZ_CHECK(std::stoi(std::string(line.substr(6, 3))) == code, "a number of another code");
        FUZZ_CHECK(static_cast<int>(check->sex) == code % 2, "a number of the other sex");
        FUZZ_CHECK(static_cast<std::int64_t>(day) < numbers->days(), "past the last day");
    }
    FUZZ_CHECK(numbers->size() == 0 || date == to, "the last date");

    // A sample of the range.
    const std::uint64_t population = numbers->size();
    const std::uint64_t count =
        population == 0 ? 0
                        : static_cast<std::uint64_t>(in.Next() << 8 | in.Next()) % (population + 1);
    const auto seed = static_cast<std::uint64_t>(in.Next() << 8 | in.Next());
    generator::DistinctSample sample(population, count, seed);
    std::uint64_t drawn = 0;
    std::optional<std::uint64_t> previous;
    while (const auto next = sample.Next()) {
        FUZZ_CHECK(*next < population, "a sample outside the range");
        FUZZ_CHECK(!previous || *next > *previous, "a sample not ascending");
        previous = next;
        FUZZ_CHECK(++drawn <= count, "too large a sample");
    }
    FUZZ_CHECK(drawn == count, "too small a sample");
    return 0;
}
