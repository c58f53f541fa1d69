#pragma once
// The first steps every reading of a number shares: the birth date decoded, then its weekday,
// which is where a date that does not exist is refused.

#include <string_view>

#include "core/Date.h"
#include "core/Result.h"

namespace tavrix::core {

struct DateSettings;

struct DecodedPerson {
    Date birth;
    int weekday = 0;  // 0 (Sunday) to 6
};

// Refuses as DecodeBirthDate does; then NoDateSettings (no message) when the settings could not
// be read; then NoSuchDate with the date conversion's message.
Result<DecodedPerson> DecodePerson(std::string_view number, const Result<DateSettings>& settings);

}  // namespace tavrix::core
