/*
 * Reads the window's three field texts and refuses in a fixed order: a field that is not a whole
 * number, then a missing date or unread settings, then a date outside the ranges. Otherwise it
 * returns the day and month texts padded to two digits and, when a region is chosen, one ten-digit
 * number per code of the sex's parity.
 */
#include "generator/Generation.h"

#include <cstdio>

#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/Integers.h"

namespace tavrix::generator {

core::Result<GeneratedNumbers> GenerateNumbers(const GeneratorInput& input,
                                               const core::Result<core::DateSettings>& settings) {
    using core::RefusalKind;
    const auto day = core::ReadWholeInteger(input.day);
    const auto month = core::ReadWholeInteger(input.month);
    const auto year = core::ReadWholeInteger(input.year);
    if (!day || !month || !year)
        return core::Refusal{RefusalKind::BadInteger, "Невалидни стойности!"};
    // Existence is checked before the ranges, so 31 February gives NoSuchDate, not BadBirthDate.
    if (!settings || !core::DateExists({*year, *month, *day}))
        return core::Refusal{RefusalKind::NoSuchDate, "Няма такава дата!"};
    if (*month < 1 || *month > 12 || *year < kFirstYear || *year > kLastYear || *day < 1 ||
        *day > 31)
        return core::Refusal{RefusalKind::BadBirthDate,
                             "Невалидна дата!\nден = 1..31, месец = 1..12, година = 1901...2099"};
    GeneratedNumbers result;

    // The fields show the day and the month in two digits afterwards.
    result.dayText = input.day.size() == 1 ? "0" + input.day : input.day;
    // From 2000 on the month is always rewritten, so "004" becomes "04"; before 2000 only a
    // one-character month is padded.
    result.monthText = *year >= 2000 || input.month.size() == 1
                           ? std::string(1, static_cast<char>('0' + *month / 10)) +
                                 static_cast<char>('0' + *month % 10)
                           : input.month;

    // With no region chosen, the padded texts come back with an empty list.
    if (input.region < 0 || input.region >= static_cast<int>(core::RegionTable.size()))
        return result;
    // For 2005-03-07, 40 is added to the month, giving "054307"; years before 2000 keep the plain
    // month.
    const int monthCode = *year >= 2000 ? *month + 40 : *month;
    char date[16];
    std::snprintf(date, sizeof date, "%02d%02d%02d", *year % 100, monthCode, *day);
    const auto& range = core::RegionTable[static_cast<std::size_t>(input.region)];
    const int parity = input.male ? 0 : 1;
    for (int code = range.first; code <= range.last; ++code) {
        if (code % 2 != parity) continue;
        char nine[24];
        std::snprintf(nine, sizeof nine, "%s%03d", date, code);
        std::string number(nine);
        // The check digit comes from the nine digits already in the string.
        number += static_cast<char>('0' + core::CheckDigitOf(number));
        result.numbers.push_back(std::move(number));
    }
    return result;
}

}  // namespace tavrix::generator
