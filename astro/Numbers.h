#pragma once
// The personal year and the biorhythm critical days.

#include <array>
#include <string>
#include <vector>

#include "core/Date.h"

namespace tavrix::astro {

// 1..10, from the day and month of birth alone: the digits of the day and the month written one
// after the other, plus 4, reduced once to one digit when two.
int PersonalYear(const core::Date& birth) noexcept;

// The three biorhythm cycles, in the order they are always listed: physical, emotional,
// intellectual. All start together on the day of birth.
struct BiorhythmCycle {
    int period;  // days
    int half;    // days from a fresh start to the crossing of the axis halfway, rounded down
};
inline constexpr std::array<BiorhythmCycle, 3> kBiorhythmCycles{{{23, 11}, {28, 14}, {33, 16}}};

// The critical days of today's month, as numbers: for each cycle, in ascending order, the days on
// which it starts afresh or crosses its axis halfway. `daysBefore` is the number of days from the
// birth to the first of the month, so day D lies daysBefore + D - 1 days after the birth. Days
// past the month's last day are never listed; no list is empty.
struct CriticalDayNumbers {
    int daysBefore = 0;
    std::array<std::vector<int>, 3> days;  // indexed like kBiorhythmCycles
};
CriticalDayNumbers CriticalDaysOfMonth(const core::Date& birth, const core::Date& today);

// The same days as one text, for example
// "За - физическо: 9, 20,    емоционално: 11, 25,    интелектуално: 13, 29".
std::string CriticalDaysText(const CriticalDayNumbers& numbers);
std::string CriticalDays(const core::Date& birth, const core::Date& today);

}  // namespace tavrix::astro
