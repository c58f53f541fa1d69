#pragma once
// Every valid civil number for one birth date, birth region and sex.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateSettings.h"
#include "core/Result.h"

namespace tavrix::generator {

inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;

// What the generator window holds when its button is pressed.
struct GeneratorInput {
    std::string day, month, year;  // the fields' texts
    int region = -1;               // index into the region table, -1 when none is chosen
    bool male = true;
};

struct GeneratedNumbers {
    std::vector<std::string> numbers;  // ten digits each, in ascending code order
    std::string dayText, monthText;    // what the day and month fields show afterwards
};

// Checks the fields in order and lists the numbers: male numbers take the even codes of the
// region's range, female the odd ones. Refused, with the message the window shows, for a field
// that is not a whole number (BadInteger), a date that does not exist or settings that could not
// be read (NoSuchDate), or a date outside the ranges (BadBirthDate).
core::Result<GeneratedNumbers> GenerateNumbers(const GeneratorInput& input,
                                               const core::Result<core::DateSettings>& settings);

}  // namespace tavrix::generator
