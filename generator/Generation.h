#pragma once
// Every valid civil number for one birth date, birth region and sex.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateSettings.h"

namespace tavrix::generator {

inline constexpr int kFirstYear = 1901;
inline constexpr int kLastYear = 2099;

// What the generator window holds when its button is pressed.
struct GeneratorInput {
    std::string day, month, year;  // the fields' texts
    int region = -1;               // index into the region table, -1 when none is chosen
    bool male = true;
};

struct GeneratorResult {
    std::string refusal;               // the message shown; empty when the numbers stand
    std::vector<std::string> numbers;  // ten digits each, in ascending code order
    std::string dayText, monthText;    // what the day and month fields show afterwards
    bool ok() const { return refusal.empty(); }
};

// Checks the fields in order (whole integers as core::ReadWholeInteger reads them, an existing
// date, the ranges) and lists the numbers: male numbers take the even codes of the region's
// range, female the odd ones. No settings (they could not be read) refuse the date.
GeneratorResult GenerateNumbers(const GeneratorInput& input,
                                const std::optional<core::DateSettings>& settings);

}  // namespace tavrix::generator
