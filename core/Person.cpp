/*
 * Decodes the birth date, then its weekday under the user's date settings, stopping at the first
 * refusal.
 */
#include "core/Person.h"

#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/DateSettings.h"

namespace tavrix::core {

Result<DecodedPerson> DecodePerson(std::string_view number, const Result<DateSettings>& settings) {
    auto birth = DecodeBirthDate(number);
    if (!birth) return std::move(birth).refusal();
    // Checked after the date, so a bad number reports its own refusal first.
    if (!settings) return settings.refusal();
    auto weekday = WeekdayOfBirth(*birth, *settings);
    if (!weekday) return std::move(weekday).refusal();
    return DecodedPerson{*birth, *weekday};
}

}  // namespace tavrix::core
