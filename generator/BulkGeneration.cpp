#include "generator/BulkGeneration.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstring>

#include "core/Calendar.h"
#include "names/NameSearch.h"

namespace tavrix::generator {
namespace {

namespace chr = std::chrono;

// The weights of the nine digits before the check digit.
constexpr std::array<int, 9> kWeights{2, 4, 8, 5, 10, 9, 7, 3, 6};

std::int64_t DaysSinceEpoch(const core::Date& date) {
    const chr::year_month_day ymd{chr::year{date.year},
                                  chr::month{static_cast<unsigned>(date.month)},
                                  chr::day{static_cast<unsigned>(date.day)}};
    return chr::sys_days{ymd}.time_since_epoch().count();
}

bool InBulkSpan(const core::Date& date) {
    if (!core::DateExists(date)) return false;
    const auto day = DaysSinceEpoch(date);
    return day >= DaysSinceEpoch(kBulkFirstDate) && day <= DaysSinceEpoch(kBulkLastDate);
}

// The six date digits of a day (year within the century, month code, day of the month) and
// their part of the weighted sum, modulo 11.
int DateDigits(std::int64_t daysSinceEpoch, char digits[6]) {
    const chr::year_month_day ymd{chr::sys_days{chr::days{daysSinceEpoch}}};
    const int year = static_cast<int>(ymd.year());
    // The century in the month code: 18xx + 20, 19xx as it is, 20xx + 40, 21xx + 60.
    constexpr std::array<int, 4> kMonthOffset{20, 0, 40, 60};
    const int monthCode = static_cast<int>(static_cast<unsigned>(ymd.month())) +
                          kMonthOffset[static_cast<std::size_t>(year / 100 - 18)];
    const int values[3] = {year % 100, monthCode,
                           static_cast<int>(static_cast<unsigned>(ymd.day()))};
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        const int tens = values[i] / 10, units = values[i] % 10;
        digits[2 * i] = static_cast<char>('0' + tens);
        digits[2 * i + 1] = static_cast<char>('0' + units);
        sum += kWeights[static_cast<std::size_t>(2 * i)] * tens +
               kWeights[static_cast<std::size_t>(2 * i + 1)] * units;
    }
    return sum % 11;
}

// The three code digits and their part of the weighted sum, modulo 11.
int CodeDigits(int code, char digits[3]) {
    const int values[3] = {code / 100, code / 10 % 10, code % 10};
    int sum = 0;
    for (int i = 0; i < 3; ++i) {
        digits[i] = static_cast<char>('0' + values[i]);
        sum += kWeights[static_cast<std::size_t>(6 + i)] * values[i];
    }
    return sum % 11;
}

// The check digit of a weighted sum: its remainder modulo 11, 10 giving 0.
char CheckDigit(int sum) {
    return static_cast<char>('0' + sum % 11 % 10);
}

}  // namespace

std::optional<int> RegionPlaceOf(std::string_view text) {
    // The Latin spelling is lower-case: it makes case and alphabet alike.
    const std::string key = names::LatinSpelling(text);
    for (std::size_t i = 0; i < core::RegionTable.size(); ++i)
        if (names::LatinSpelling(core::RegionTable[i].name) == key) return static_cast<int>(i);
    if (text.empty() || text.size() > 2) return std::nullopt;
    int place = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        place = place * 10 + (c - '0');
    }
    if (place >= static_cast<int>(core::RegionTable.size())) return std::nullopt;
    return place;
}

std::optional<int> SexIndexOfWord(std::string_view text) {
    const std::string key = names::LatinSpelling(text);
    for (auto sex : {core::Sex::Male, core::Sex::Female}) {
        const int index = sex == core::Sex::Male ? 0 : 1;
        if (key == names::LatinSpelling(core::SexWord(sex)) || key == (index == 0 ? "m" : "f"))
            return index;
    }
    return std::nullopt;
}

core::Result<BulkNumbers> BulkNumbers::Make(const core::Date& from, const core::Date& to,
                                            const BulkFilter& filter) {
    using core::RefusalKind;
    if (!InBulkSpan(from) || !InBulkSpan(to)) return RefusalKind::DateOutsideSpan;
    BulkNumbers numbers;
    numbers.firstDay_ = DaysSinceEpoch(from);
    numbers.days_ = DaysSinceEpoch(to) - numbers.firstDay_ + 1;
    if (numbers.days_ <= 0) return RefusalKind::EmptyRange;
    if (filter.sex && *filter.sex != 0 && *filter.sex != 1) return RefusalKind::UnknownSex;

    std::vector<bool> chosen(core::RegionTable.size(), filter.regions.empty());
    for (int place : filter.regions) {
        if (place < 0 || place >= static_cast<int>(core::RegionTable.size()))
            return RefusalKind::UnknownRegion;
        chosen[static_cast<std::size_t>(place)] = true;
    }
    // The table is ordered by code, so walking it gives the codes ascending.
    for (std::size_t i = 0; i < core::RegionTable.size(); ++i) {
        if (!chosen[i]) continue;
        for (int code = core::RegionTable[i].first; code <= core::RegionTable[i].last; ++code)
            if (!filter.sex || code % 2 == *filter.sex) numbers.codes_.push_back(code);
    }
    return numbers;
}

void BulkNumbers::NumberAt(std::uint64_t position, char digits[10]) const {
    const std::uint64_t perDate = codes_.size();
    const int dateSum =
        DateDigits(firstDay_ + static_cast<std::int64_t>(position / perDate), digits);
    const int codeSum =
        CodeDigits(codes_[static_cast<std::size_t>(position % perDate)], digits + 6);
    digits[9] = CheckDigit(dateSum + codeSum);
}

BulkWriter::BulkWriter(const BulkNumbers& numbers)
    : codeCount_(numbers.codes().size()),
      day_(numbers.firstDay()),
      lastDay_(numbers.firstDay() + numbers.days()) {
    // Block r holds every code's line for a date whose digits sum to r modulo 11.
    blocks_.resize(11 * codeCount_ * kBulkLineBytes);
    char* line = blocks_.data();
    for (int r = 0; r < 11; ++r) {
        for (int code : numbers.codes()) {
            std::memset(line, '0', 6);
            const int codeSum = CodeDigits(code, line + 6);
            line[9] = CheckDigit(r + codeSum);
            line[10] = '\n';
            line += kBulkLineBytes;
        }
    }
    if (!done()) StartDate();
}

void BulkWriter::StartDate() {
    const int r = DateDigits(day_, datePart_);
    block_ = blocks_.data() + static_cast<std::size_t>(r) * codeCount_ * kBulkLineBytes;
    nextCode_ = 0;
}

std::size_t BulkWriter::Fill(char* buffer, std::size_t capacity) {
    const std::size_t dateBytes = codeCount_ * kBulkLineBytes;
    char* p = buffer;
    char* const end = buffer + capacity;
    while (!done()) {
        if (nextCode_ == 0 && static_cast<std::size_t>(end - p) >= dateBytes) {
            // A whole date: the block, then the date digits over each line.
            std::memcpy(p, block_, dateBytes);
            for (char* line = p; line != p + dateBytes; line += kBulkLineBytes)
                std::memcpy(line, datePart_, 6);
            p += dateBytes;
        } else {
            // The end of the buffer cuts the date: line by line, as far as whole lines go.
            while (nextCode_ < codeCount_ && static_cast<std::size_t>(end - p) >= kBulkLineBytes) {
                std::memcpy(p, block_ + nextCode_ * kBulkLineBytes, kBulkLineBytes);
                std::memcpy(p, datePart_, 6);
                p += kBulkLineBytes;
                ++nextCode_;
            }
            if (nextCode_ < codeCount_) break;
        }
        if (++day_ < lastDay_) StartDate();
    }
    return static_cast<std::size_t>(p - buffer);
}

std::uint64_t SeededRandom::Next64() {
    state_ += 0x9E3779B97F4A7C15u;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
    return z ^ (z >> 31);
}

std::uint32_t SeededRandom::Below(std::uint32_t bound) {
    std::uint64_t m = (Next64() >> 32) * bound;
    auto low = static_cast<std::uint32_t>(m);
    if (low < bound) {
        // Reject the few products that would favour the lowest values.
        const std::uint32_t threshold = static_cast<std::uint32_t>(-bound) % bound;
        while (low < threshold) {
            m = (Next64() >> 32) * bound;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::uint32_t>(m >> 32);
}

DistinctSample::DistinctSample(std::uint64_t population, std::uint64_t count, std::uint64_t seed)
    : random_(seed),
      population_(static_cast<std::uint32_t>(population)),
      count_(static_cast<std::uint32_t>(std::min(count, population))),
      selecting_(count_ > kMostHeld || count_ > population_ / 2) {
    if (selecting_) return;
    // Uniform draws with repetition until `count` distinct ones are in. Relabelling the
    // positions changes nothing in how this runs, so every set of `count` is equally likely;
    // with count at most half the population each round keeps at least half of its draws.
    drawn_.reserve(count_);
    while (drawn_.size() < count_) {
        for (std::size_t i = drawn_.size(); i < count_; ++i)
            drawn_.push_back(random_.Below(population_));
        // Sorted in place: no second buffer beside the positions.
        std::sort(drawn_.begin(), drawn_.end());
        drawn_.erase(std::unique(drawn_.begin(), drawn_.end()), drawn_.end());
    }
}

std::optional<std::uint64_t> DistinctSample::Next() {
    if (!selecting_) {
        if (handedOut_ == drawn_.size()) return std::nullopt;
        return drawn_[handedOut_++];
    }
    // Each position is taken with the chance (still wanted) / (still to look at): Knuth's
    // selection sampling, exact in integers.
    while (handedOut_ < count_) {
        const std::uint32_t position = scanned_++;
        if (random_.Below(population_ - position) < count_ - handedOut_) {
            ++handedOut_;
            return position;
        }
    }
    return std::nullopt;
}

}  // namespace tavrix::generator
