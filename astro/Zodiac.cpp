/*
 * Finds the zodiac sign from one row per month giving the last day of the earlier sign and the
 * indices of the earlier and later signs. Only the month is validated.
 */
#include "astro/Zodiac.h"

#include <array>

#include "astro/SignTable.h"

namespace tavrix::astro {
namespace {

struct MonthCut {
    int cutoff;  // last day of the earlier sign
    int earlier;
    int later;
};

// Indexed by month - 1.
constexpr std::array<MonthCut, 12> kCuts{{
    {21, 9, 10},
    {19, 10, 11},
    {20, 11, 0},
    {20, 0, 1},
    {20, 1, 2},
    {20, 2, 3},
    {21, 3, 4},
    {22, 4, 5},
    {23, 5, 6},
    {22, 6, 7},
    {22, 7, 8},
    {21, 8, 9},
}};

}  // namespace

ZodiacResult ZodiacSign(const core::Date& birth) noexcept {
    const int day = birth.day, month = birth.month;
    if (month < 1 || month > 12) return {std::nullopt, kZodiacError};
    const auto& cut = kCuts[static_cast<std::size_t>(month - 1)];
    // 21 January (cut-off 21) gives 9, Capricorn, and 22 January gives 10, Aquarius. A day of zero
    // or below counts as the earlier sign.
    const int sign = day <= cut.cutoff ? cut.earlier : cut.later;
    return {static_cast<Sign>(sign), SignNames[static_cast<std::size_t>(sign)]};
}

}  // namespace tavrix::astro
