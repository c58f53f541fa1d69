#pragma once
// The result list's rows: a person's profile rendered row by row, and the code's bonus listing
// of all twelve signs.

#include <string_view>

#include "core/Date.h"
#include "core/Result.h"
#include "profile/ProfileValues.h"
#include "profile/ResultRows.h"

namespace tavrix::core {
struct DateSettings;
}

namespace tavrix::profile {

// The code that lists all signs instead of a person.
inline constexpr std::string_view kAllSignsCode = "5184739260";
inline constexpr std::string_view kAllSignsMessage = "Бонус - всички зодии!\n";

// Every row of a profile, wrapped at 67 characters.
ResultRows ProfileRows(const ProfileValues& values);

// The values of a number that has passed the check digit, and the rows the list shows for
// them. Refused as ProfileValuesOf refuses; for NoSuchDate the rows still hold the birth date,
// since the list shows it before the refusal.
struct Profile {
    core::Result<ProfileValues> values;
    ResultRows rows;
};
Profile ComposeProfile(std::string_view number, const core::Date& today,
                       const core::Result<core::DateSettings>& settings);

// The reference data of all twelve signs, then the texts of every day of the month.
ResultRows AllSignsRows();

}  // namespace tavrix::profile
