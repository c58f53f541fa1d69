#include "core/CivilNumber.h"

#include <algorithm>

#include "core/Calendar.h"
#include "core/Integers.h"

namespace tavrix::core {
namespace {

constexpr std::array<int, 9> kWeights{2, 4, 8, 5, 10, 9, 7, 3, 6};

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// A blank (or anything else that is not a digit) counts as 0 in the weighted sum.
constexpr int DigitAt(std::string_view text, std::size_t i) {
    return i < text.size() && IsDigit(text[i]) ? text[i] - '0' : 0;
}

}  // namespace

int CheckDigitOf(std::string_view firstNine) noexcept {
    int sum = 0;
    for (std::size_t i = 0; i < kWeights.size(); ++i) sum += kWeights[i] * DigitAt(firstNine, i);
    const int r = sum % 11;
    return r == 10 ? 0 : r;
}

bool IsValidCivilNumber(std::string_view text) noexcept {
    if (text.size() < 10) return false;
    if (DigitAt(text, 2) == 0 && DigitAt(text, 3) == 0) return false;
    if (DigitAt(text, 4) == 0 && DigitAt(text, 5) == 0) return false;
    return DigitAt(text, 9) == CheckDigitOf(text);
}

namespace {

// The birth date of the three two-digit fields as read (year of the century, month code, day),
// or the kind of its refusal: no message is made here, as the bulk check needs none.
struct Fields {
    Date date;
    RefusalKind refusal;
    bool ok;
};
Fields BirthDateOfFields(int yy, int code, int day) noexcept {
    int century = 0;
    int month = 0;
    if (code >= 1 && code <= 12) {
        century = 1900, month = code;
    } else if (code >= 21 && code <= 32) {
        century = 1800, month = code - 20;
    } else if (code >= 41 && code <= 52) {
        century = 2000, month = code - 40;
    } else if (code >= 61 && code <= 72) {
        century = 2100, month = code - 60;
    }
    if (day < 1 || day > 31 || month == 0) return {{}, RefusalKind::BadBirthDate, false};

    const Date date{century + yy, month, day};
    // Only code 02 is tested here; the other centuries' February is left to the calendar.
    if (code == 2 && !IsLeapYear(date.year) && day > 28)
        return {{}, RefusalKind::CommonYearFebruary29, false};
    return {date, {}, true};
}

}  // namespace

Result<Date> DecodeBirthDate(std::string_view text) {
    const auto fields =
        BirthDateOfFields(ReadNumber(text.substr(0, 2)),
                          ReadNumber(text.substr(std::min<std::size_t>(2, text.size()), 2)),
                          ReadNumber(text.substr(std::min<std::size_t>(4, text.size()), 2)));
    if (!fields.ok) return fields.refusal;
    return fields.date;
}

std::string_view RegionOfCode(int code) noexcept {
    for (const auto& row : RegionTable)
        if (code >= row.first && code <= row.last) return row.name;
    return {};
}

bool IsCompleteNumber(std::string_view text) noexcept {
    const auto trimmed = TrimBlanks(text);
    if (trimmed.size() != 10) return false;
    for (char c : trimmed)
        if (!IsDigit(c)) return false;
    return true;
}

}  // namespace tavrix::core

namespace tavrix::core {

namespace {

// Both public reads in one body, so the bulk check pays for no second step: with `mustExist`
// a day beyond its month's end is refused NoSuchDate.
template <bool mustExist>
Result<CivilNumber> Parse(std::string_view text) {
    const auto number = text.size() == 10 ? text : TrimBlanks(text);
    if (number.size() != 10) return RefusalKind::Incomplete;
    // Ten known digits need no blank handling, so the check is written out without loops or
    // early exits: this runs for every line of a bulk check.
    const auto* p = reinterpret_cast<const unsigned char*>(number.data());
    const unsigned d0 = p[0] - 48u, d1 = p[1] - 48u, d2 = p[2] - 48u, d3 = p[3] - 48u,
                   d4 = p[4] - 48u, d5 = p[5] - 48u, d6 = p[6] - 48u, d7 = p[7] - 48u,
                   d8 = p[8] - 48u, d9 = p[9] - 48u;
    // A byte below '0' wraps round to a large number, so one comparison per digit suffices.
    const bool notDigit = (d0 > 9) | (d1 > 9) | (d2 > 9) | (d3 > 9) | (d4 > 9) | (d5 > 9) |
                          (d6 > 9) | (d7 > 9) | (d8 > 9) | (d9 > 9);
    if (notDigit) return RefusalKind::Incomplete;
    const unsigned sum =
        2 * d0 + 4 * d1 + 8 * d2 + 5 * d3 + 10 * d4 + 9 * d5 + 7 * d6 + 3 * d7 + 6 * d8;
    const unsigned r = sum % 11;
    const bool checkFails = ((d2 | d3) == 0) | ((d4 | d5) == 0) | (d9 != r % 10);
    if (checkFails) return RefusalKind::BadCheckDigit;
    // The fields as DecodeBirthDate and RegionOf read them, from the digits already at hand.
    const auto fields =
        BirthDateOfFields(static_cast<int>(d0 * 10 + d1), static_cast<int>(d2 * 10 + d3),
                          static_cast<int>(d4 * 10 + d5));
    if (!fields.ok) return fields.refusal;
    if constexpr (mustExist) {
        if (!DateExists(fields.date)) return RefusalKind::NoSuchDate;
    }
    CivilNumber parsed;
    std::copy(number.begin(), number.end(), parsed.digits.begin());
    parsed.date = fields.date;
    parsed.sex = d8 % 2 == 0 ? Sex::Male : Sex::Female;
    parsed.code = static_cast<int>(d6 * 100 + d7 * 10 + d8);
    parsed.region = RegionOfCode(parsed.code);
    return parsed;
}

}  // namespace

Result<CivilNumber> ParseCivilNumber(std::string_view text) {
    return Parse<false>(text);
}

Result<CivilNumber> CheckCivilNumber(std::string_view text) {
    return Parse<true>(text);
}

}  // namespace tavrix::core
