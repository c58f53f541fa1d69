#pragma once
// Every value of a person's profile, computed once from the parsed number and today's date. The
// list, the reports, the JSON and the page only render these values; the labels they write come
// from one table.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "astro/Numbers.h"
#include "astro/SignTable.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/Date.h"
#include "core/Result.h"
#include "pastlife/PastLife.h"
#include "profile/Fields.h"

namespace tavrix::profile {

struct PastLifeReading {
    pastlife::PastLifeDetails details;
    std::array<std::string, pastlife::kPastLifeSentences> sentences;
};

struct ProfileValues {
    core::CivilNumber number;
    core::Date today;  // the day the profile was computed for: age and critical days
    core::Weekday weekday = core::Weekday::Sunday;
    int ageYears = 0;  // negative for a birth after today
    int ageDays = 0;
    astro::Sign sign = astro::Sign::Aries;
    std::array<std::string_view, 5> horoscopes;  // indexed like kHoroscopes
    int personalYear = 0;
    astro::CriticalDayNumbers criticalDays;  // of today's month
    // Births in 1901..1999 only.
    std::optional<PastLifeReading> pastLife;

    const core::Date& Birth() const { return number.date; }
    const astro::SignRecord& Record() const { return astro::RecordOf(sign); }
};

// The text of a field that reads the same in every output: all but Age, Horoscopes, Numbers
// and PastLife, which each output writes its own way (those give an empty text here).
std::string FieldText(const ProfileValues& values, Field field);

// The values of a parsed number whose birth date exists (core::CheckCivilNumber's, or a
// ParseCivilNumber's once core::DateExists holds).
ProfileValues ProfileValuesOf(const core::CivilNumber& number, const core::Date& today);

}  // namespace tavrix::profile
