#pragma once
// The number-entry flow: what the field's text leads to, for every front end alike. The window,
// tavrix-cli and the web page only show its outcome.

#include <optional>
#include <string_view>

#include "core/Date.h"
#include "core/Result.h"
#include "profile/ProfileValues.h"
#include "profile/ResultRows.h"

namespace tavrix::core {
class DateSettingsSource;
}

namespace tavrix::profile {

// The code that lists all signs instead of a person.
inline constexpr std::string_view kAllSignsCode = "5184739260";
inline constexpr std::string_view kAllSignsMessage = "Бонус - всички зодии!\n";

struct NumberEntry {
    enum class Outcome {
        Nothing,   // not ten digits yet (or a blank inside): whatever is shown stays
        AllSigns,  // the bonus code: kAllSignsMessage, then the listing; the field is emptied
        Refused,   // see refusal
        Profile,   // values and their entries
    };
    Outcome outcome = Outcome::Nothing;
    // Refused: its kind and the message to show. An empty message resets the list silently
    // (NoDateSettings). NoSuchDate keeps the birth date's entry in the list and shows its
    // message as an error; every other refusal empties the list.
    std::optional<core::Refusal> refusal;
    std::optional<ProfileValues> values;  // Profile
    ResultEntries entries;                // what the list shows
};

// The field's text (blanks around it allowed), today's date, and where the user's short-date
// settings come from (read only for a number that reaches its weekday).
NumberEntry EnterNumber(std::string_view field, const core::Date& today,
                        const core::DateSettingsSource& settings);

// The step before asking where to save: the field's ten digits when they pass the check digit,
// or a refusal (Incomplete or BadCheckDigit) with "Напиши валидно ЕГН за да има какво да запиша
// ...". A bad birth date is refused later, by the profile's own step.
core::Result<std::string_view> SavableNumber(std::string_view field);

// The profile of the field's number as typing it computes it, for a report: refused with its
// message as EnterNumber refuses, but for Incomplete and BadCheckDigit, which SavableNumber's
// message words.
core::Result<ProfileValues> ProfileToSave(std::string_view field, const core::Date& today,
                                          const core::DateSettingsSource& settings);

}  // namespace tavrix::profile
