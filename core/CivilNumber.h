#pragma once
// The Bulgarian civil number (ЕГН): layout, check digit, century coding, sex and region.
// Every function takes the ten-character text of the number field.

#include <array>
#include <optional>
#include <string_view>

#include "core/Date.h"
#include "core/Result.h"

namespace tavrix::core {

inline constexpr std::string_view kBadCheckDigitMessage = "Грешен ЕГН !";
inline constexpr std::string_view kBadBirthDateMessage = "Грешка в рожденната дата!";
inline constexpr std::string_view kCommonYearFebruaryMessage =
    "Грешка в рожденната дата!\n(високосна година - февруари > 28 дена!!!)";

// Both bounds included; the table is ordered by code, which is also how it is searched.
struct RegionRange {
    int first;
    int last;
    std::string_view name;
};
inline constexpr std::array<RegionRange, 28> RegionTable{{
    {0, 43, "Благоевград"},       {44, 93, "Бургас"},         {94, 139, "Варна"},
    {140, 169, "Велико Търново"}, {170, 184, "Видин"},        {185, 217, "Враца"},
    {218, 233, "Габрово"},        {234, 281, "Кърджали"},     {282, 301, "Кюстендил"},
    {302, 319, "Ловеч"},          {320, 341, "Монтана"},      {342, 377, "Пазарджик"},
    {378, 395, "Перник"},         {396, 435, "Плевен"},       {436, 501, "Пловдив"},
    {502, 527, "Разград"},        {528, 555, "Русе"},         {556, 575, "Силистра"},
    {576, 601, "Сливен"},         {602, 623, "Смолян"},       {624, 721, "София-град"},
    {722, 751, "София-окръг"},    {752, 789, "Стара Загора"}, {790, 821, "Добрич"},
    {822, 843, "Търговище"},      {844, 871, "Хасково"},      {872, 903, "Шумен"},
    {904, 925, "Ямбол"},
}};

// Indexed by the sex index: 0 man, 1 woman.
inline constexpr std::array<std::string_view, 2> SexWords{"Мъж", "Жена"};


// The check digit the first nine digits call for (a blank counts as 0).
int CheckDigitOf(std::string_view firstNine) noexcept;

// True when the number passes the check-digit rule, month code "00" and day "00" excluded.
// A blank counts as the digit 0; fewer than ten characters never pass.
bool IsValidCivilNumber(std::string_view text) noexcept;

// Day, month and century from positions 1-6. A day beyond its month's end (31 April) still
// stands here; only February of a 19xx common year is checked against the calendar. Refuses
// with BadBirthDate or CommonYearFebruary29 and the message the user sees.
Result<Date> DecodeBirthDate(std::string_view text);

// The refusal of that kind with the message the number field shows for it (empty for kinds
// whose message depends on more than the kind).
Refusal RefusalOf(RefusalKind kind);

// 0 for an even ninth digit (a man), 1 for an odd one; nothing when it is not a digit.
std::optional<int> SexIndexOf(std::string_view text) noexcept;
// "Мъж", "Жена", or empty when the ninth character is not a digit.
std::string_view SexOf(std::string_view text) noexcept;

// The region of a code 0..999; empty for 926..999 and anything outside the table.
std::string_view RegionOfCode(int code) noexcept;
// The region of positions 7-9.
std::string_view RegionOf(std::string_view text) noexcept;

// Leading and trailing blanks and control characters removed.
std::string_view TrimBlanks(std::string_view text) noexcept;

// Exactly ten ASCII digits once trimmed. A blank inside (a digit deleted from the middle of
// the field) makes the number incomplete: it is neither checked nor decoded.
bool IsCompleteNumber(std::string_view text) noexcept;

}  // namespace tavrix::core

namespace tavrix::core {

// What a complete check of a valid number finds.
struct CheckedNumber {
    Date date;
    std::string_view sex;
    std::string_view region;  // empty for codes 926..999
};

// The checks in the order they run: Incomplete (not ten digits once trimmed, a blank inside
// included), BadCheckDigit, BadBirthDate or CommonYearFebruary29 (as DecodeBirthDate refuses),
// NoSuchDate (decodes, but the day is beyond its month's end). Written for bulk checking: its
// refusals carry their kind alone, without a message.
Result<CheckedNumber> CheckCivilNumber(std::string_view text);

}  // namespace tavrix::core
