#pragma once
// The personal year and the biorhythm critical days.

#include <string>

#include "core/Date.h"

namespace tavrix::astro {

// 1..10, from the day and month of birth alone: the digits of the day and the month written one
// after the other, plus 4, reduced once to one digit when two.
int PersonalYear(const core::Date& birth) noexcept;

// The days of today's month on which each of the three cycles (23, 28 and 33 days, starting
// together on the day of birth) starts afresh or crosses its axis halfway, for example
// "За - физическо: 9, 20,    емоционално: 11, 25,    интелектуално: 13, 29".
// Days past the month's last day are never listed.
std::string CriticalDays(const core::Date& birth, const core::Date& today);

}  // namespace tavrix::astro
