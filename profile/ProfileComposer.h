#pragma once
// Turns a civil number into the result rows of the main window's list, and the code's bonus
// listing of all twelve signs. Pure: the window shows what this returns.

#include <optional>
#include <string>
#include <string_view>

#include "core/CivilNumber.h"
#include "core/Person.h"
#include "profile/ResultRows.h"

namespace tavrix::core {
class Clock;
class DateSettingsSource;
}  // namespace tavrix::core

namespace tavrix::profile {

// The code that lists all signs instead of a person.
inline constexpr std::string_view kAllSignsCode = "5184739260";
inline constexpr std::string_view kAllSignsMessage = "Бонус - всички зодии!\n";

// Decoded: every row of the profile. Refused: show `message`, then reset the results.
// NoDateSettings: reset silently. NoSuchDate: `message` goes to the general error display and
// the birth-date row stays.
using ProfileOutcome = core::DecodedPerson::Outcome;

struct Profile {
    ProfileOutcome outcome = ProfileOutcome::Decoded;
    std::string message;
    ResultRows rows;
    core::BirthDate birth;    // set once the birth date is decoded
    std::optional<int> sign;  // the new current sign, once the sign row is reached
    std::optional<int> sex;   // the new current sex, once the sex row is reached
};

// The profile of a number that has passed the check digit. Today is read once from the clock
// for the age in days and the critical days; the age in years reads the clock again.
Profile ComposeProfile(std::string_view number, const core::Clock& clock,
                       const core::DateSettingsSource& dateSettings);

// The reference data of all twelve signs, then the texts of every day of the month.
ResultRows AllSignsRows();

}  // namespace tavrix::profile
