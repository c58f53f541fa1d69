#pragma once
// The zodiac sign of a birth date, from its month and day alone (the year plays no part).

#include <optional>
#include <string_view>

#include "astro/SignTable.h"
#include "core/Date.h"

namespace tavrix::astro {

inline constexpr std::string_view kZodiacError = "грешка";

struct ZodiacResult {
    std::optional<Sign> sign;  // nothing for a month outside 1..12
    std::string_view name;     // the sign's name, or "грешка"
};

// A day at or below the month's cut-off belongs to the earlier sign, any day above it to the
// later one; the month's length plays no part.
ZodiacResult ZodiacSign(const core::Date& birth) noexcept;

}  // namespace tavrix::astro
