/*
 * Computes the personal-year number from the day and month, and the biorhythm critical days of
 * today's month. Those days are derived from the number of days lived before the month's first
 * day. CriticalDays chains CriticalDaysOfMonth and CriticalDaysText.
 */
#include "astro/Numbers.h"

#include <array>

#include "core/Calendar.h"

namespace tavrix::astro {
namespace {

int DigitSum(int n) {
    int sum = 0;
    // Returns 0 for zero or a negative n.
    for (; n > 0; n /= 10) sum += n % 10;
    return sum;
}

}  // namespace

int PersonalYear(const core::Date& birth) noexcept {
    const int sum = DigitSum(birth.day) + DigitSum(birth.month) + 4;
    // For example, 29 December gives 2 + 9 + 1 + 2 + 4 = 18, reduced once to 9. A sum of 9 or
    // below is kept as it is.
    return sum <= 9 ? sum : DigitSum(sum);
}

CriticalDayNumbers CriticalDaysOfMonth(const core::Date& birth, const core::Date& today) {
    CriticalDayNumbers result;
    result.daysBefore = core::DaysBetween(birth, {today.year, today.month, 1});
    const int n = result.daysBefore;
    const int lastDay = core::DaysInMonth(today.year, today.month);
    for (std::size_t c = 0; c < kBiorhythmCycles.size(); ++c) {
        const auto [p, h] = kBiorhythmCycles[c];
        // Day D lies n + D - 1 days after birth, so a cycle restarts where that is a multiple of
        // p. For p = 23 and n = 100, 100 % 23 = 8 gives r = 16, and 100 + 15 = 115 = 5 × 23. When
        // n % p is 0, r is p + 1 and r - p = 1 catches day 1.
        const int r = p + 1 - n % p;  // the first fresh start after day 1
        // Since h < p, the five candidates are already ascending. Only those within 1..lastDay are
        // kept.
        for (int day : {r - p, r - h, r, r + h, r + p})
            if (day >= 1 && day <= lastDay) result.days[c].push_back(day);
    }
    return result;
}

std::string CriticalDays(const core::Date& birth, const core::Date& today) {
    return CriticalDaysText(CriticalDaysOfMonth(birth, today));
}

std::string CriticalDaysText(const CriticalDayNumbers& numbers) {
    std::array<std::string, 3> lists;
    for (std::size_t c = 0; c < lists.size(); ++c)
        for (int day : numbers.days[c]) lists[c] += std::to_string(day) + ", ";
    std::string text = "За - физическо: " + lists[0] + "   емоционално: " + lists[1] +
                       "   интелектуално: " + lists[2];
    while (!text.empty() && (text.back() == ' ' || text.back() == ',')) text.pop_back();
    return text;
}

}  // namespace tavrix::astro
