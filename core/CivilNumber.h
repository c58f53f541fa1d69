#pragma once
// The Bulgarian civil number (ЕГН): layout, check digit, century coding, sex and region.
// Every function takes the ten-character text of the number field.

#include <array>
#include <string_view>

#include "core/Date.h"
#include "core/Result.h"
#include "core/Text.h"

namespace tavrix::core {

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

// The ninth digit's parity: even for a man, odd for a woman.
enum class Sex : unsigned char { Male, Female };
// "Мъж" or "Жена".
constexpr std::string_view SexWord(Sex sex) {
    return sex == Sex::Male ? std::string_view{"Мъж"} : std::string_view{"Жена"};
}
// "male" or "female": the word of the machine-readable outputs.
constexpr std::string_view SexKey(Sex sex) {
    return sex == Sex::Male ? std::string_view{"male"} : std::string_view{"female"};
}

// The check digit the first nine digits call for (a blank counts as 0).
int CheckDigitOf(std::string_view firstNine) noexcept;

// True when the number passes the check-digit rule, month code "00" and day "00" excluded.
// A blank counts as the digit 0; fewer than ten characters never pass.
bool IsValidCivilNumber(std::string_view text) noexcept;

// Day, month and century from positions 1-6. A day beyond its month's end (31 April) still
// stands here; only February of a 19xx common year is checked against the calendar. Refuses
// with BadBirthDate or CommonYearFebruary29 (the kind alone). The plain rule: the parse below
// reads the same fields from digits it already holds.
Result<Date> DecodeBirthDate(std::string_view text);

// The region of a code 0..999; empty for 926..999 and anything outside the table.
std::string_view RegionOfCode(int code) noexcept;

// Exactly ten ASCII digits once trimmed. A blank inside (a digit deleted from the middle of
// the field) makes the number incomplete: it is neither checked nor decoded.
bool IsCompleteNumber(std::string_view text) noexcept;

}  // namespace tavrix::core

namespace tavrix::core {

// A civil number read once: everything later steps need from its digits.
struct CivilNumber {
    std::array<char, 10> digits{};
    Date date;  // may name a day beyond its month's end (31 April), see ParseCivilNumber
    Sex sex = Sex::Male;
    int code = 0;             // positions 7-9, 0..999
    std::string_view region;  // empty for codes 926..999

    std::string_view Digits() const { return {digits.data(), digits.size()}; }
};

// One pass over the text, refusing in this order: Incomplete (not ten digits once trimmed, a
// blank inside included), BadCheckDigit, BadBirthDate or CommonYearFebruary29 (as
// DecodeBirthDate refuses). A day beyond its month's end stands, since the profile shows such a
// birth date before it refuses it. Written for bulk checking: its refusals carry their kind
// alone, without a message.
Result<CivilNumber> ParseCivilNumber(std::string_view text);

// ParseCivilNumber, then NoSuchDate for a day beyond its month's end: a number whose birth date
// exists.
Result<CivilNumber> CheckCivilNumber(std::string_view text);

}  // namespace tavrix::core
