#pragma once
// Every valid civil number of a range of birth dates, in bulk: listed a buffer at a time,
// counted without listing, or sampled. The dates run from 1800 to 2199, the whole span of the
// month coding; each date takes the region codes the filter lets through, ascending.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "core/CivilNumber.h"

namespace tavrix::generator {

inline constexpr core::Date kBulkFirstDate{1800, 1, 1};
inline constexpr core::Date kBulkLastDate{2199, 12, 31};

// Ten digits and a line break: every listed number takes this many bytes.
inline constexpr std::size_t kBulkLineBytes = 11;

// Which numbers a date takes.
struct BulkFilter {
    std::vector<int> regions;  // places in core::RegionTable; empty: all 28
    std::optional<int> sex;    // 0 man (even codes), 1 woman (odd codes); none: both
};

// The place 0..27 of a region in core::RegionTable, from its name or from the place written
// in decimal; nothing for anything else. The name may be written in any case, in Cyrillic or in
// the official Latin transliteration that the names dictionary reads ("varna", "Veliko Tarnovo",
// "sofia-grad").
std::optional<int> RegionPlaceOf(std::string_view text);

// 0 for a man, 1 for a woman, from the words the program writes for them ("Мъж", "Жена") or their
// letters "m" and "f", in any case and in Cyrillic or Latin letters ("мъж", "MAZH", "F"); nothing
// for anything else.
std::optional<int> SexIndexOfWord(std::string_view text);

// The numbers of every date from `from` to `to`, both included, in listing order: by date, then
// by code. Position p is date p / codes().size() with the code codes()[p % codes().size()].
class BulkNumbers {
  public:
    // Checks the dates and the filter first. Refused DateOutsideSpan (a date before
    // kBulkFirstDate, after kBulkLastDate, or not a date at all), EmptyRange (`from` after `to`),
    // UnknownSex, or UnknownRegion (a place outside 0..27), the kind alone.
    static core::Result<BulkNumbers> Make(const core::Date& from, const core::Date& to,
                                          const BulkFilter& filter);

    // The number of days times the codes of a day: what `--count` prints.
    std::uint64_t size() const { return static_cast<std::uint64_t>(days_) * codes_.size(); }
    std::int64_t days() const { return days_; }
    // The region codes each date takes, ascending.
    const std::vector<int>& codes() const { return codes_; }
    // Days since 1970-01-01 of the first date.
    std::int64_t firstDay() const { return firstDay_; }

    // The ten digits of the number at `position` (< size()).
    void NumberAt(std::uint64_t position, char digits[10]) const;

  private:
    BulkNumbers() = default;
    std::int64_t firstDay_ = 0;
    std::int64_t days_ = 0;
    std::vector<int> codes_;
};

// Writes the whole listing, in order, into buffers the caller hands over: lines of ten digits
// and '\n', never a line cut at a buffer's end. Keeps about 110 KB of its own whatever the
// range: the lines of a date are copied from one of eleven prepared blocks (one for each
// remainder of the date digits' weighted sum), and only the six date digits are written per line.
class BulkWriter {
  public:
    explicit BulkWriter(const BulkNumbers& numbers);

    // Fills `buffer` with as many whole lines as fit in `capacity` bytes and returns the bytes
    // written; 0 once every number is out (or when `capacity` holds no line).
    std::size_t Fill(char* buffer, std::size_t capacity);
    bool done() const { return day_ >= lastDay_ || codeCount_ == 0; }

  private:
    void StartDate();

    std::vector<char> blocks_;  // 11 blocks of codeCount_ lines, date digits left out
    std::size_t codeCount_ = 0;
    std::int64_t day_ = 0;      // days since 1970-01-01 of the date being written
    std::int64_t lastDay_ = 0;  // one past the last date
    std::size_t nextCode_ = 0;  // lines of the date already written
    char datePart_[6] = {};
    const char* block_ = nullptr;  // the block of the current date's remainder
};

// A pseudo-random source that gives the same sequence for the same seed on every platform and
// library (SplitMix64), with its own mapping to a range.
class SeededRandom {
  public:
    explicit SeededRandom(std::uint64_t seed) : state_(seed) {}
    std::uint64_t Next64();
    // Uniform in 0..bound-1, bound >= 1: Lemire's multiply-and-reject, so no value is favoured.
    std::uint32_t Below(std::uint32_t bound);

  private:
    std::uint64_t state_;
};

// Draws `count` distinct positions out of 0..population-1, every set of `count` positions equally
// likely, and hands them out ascending. Small draws are made up front (at most 4 MB of
// positions); larger ones choose position by position (selection sampling), keeping nothing.
class DistinctSample {
  public:
    // count <= population < 2^32.
    DistinctSample(std::uint64_t population, std::uint64_t count, std::uint64_t seed);

    // The next drawn position, or nothing once all are out.
    std::optional<std::uint64_t> Next();

  private:
    static constexpr std::uint64_t kMostHeld = std::uint64_t{1} << 20;
    SeededRandom random_;
    std::uint32_t population_;
    std::uint32_t count_;
    bool selecting_;
    std::vector<std::uint32_t> drawn_;  // ascending, when drawn up front
    std::uint32_t handedOut_ = 0;
    std::uint32_t scanned_ = 0;  // positions looked at so far, when selecting
};

}  // namespace tavrix::generator
