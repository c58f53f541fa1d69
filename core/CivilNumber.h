#pragma once
// The Bulgarian civil number (ЕГН): layout, check digit, century coding, sex and region.
// Every function takes the ten-character text of the number field.

#include <array>
#include <optional>
#include <string_view>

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

struct BirthDate {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const BirthDate&, const BirthDate&) = default;
};

// Either a birth date or the message with which the number is refused.
struct DecodedBirthDate {
    BirthDate date;
    std::string_view refusal;  // empty when the date stands
    bool ok() const { return refusal.empty(); }
};

// The check digit the first nine digits call for (a blank counts as 0).
int CheckDigitOf(std::string_view firstNine) noexcept;

// True when the number passes the check-digit rule, month code "00" and day "00" excluded.
// A blank counts as the digit 0; fewer than ten characters never pass.
bool IsValidCivilNumber(std::string_view text) noexcept;

// Day, month and century from positions 1-6. A day beyond its month's end (31 April) still
// stands here; only February of a 19xx common year is checked against the calendar.
DecodedBirthDate DecodeBirthDate(std::string_view text) noexcept;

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

// What a complete check of one typed number finds, in the order the checks run.
enum class NumberStatus {
    Valid,          // passes the check digit, decodes, and the date exists
    Incomplete,     // not ten digits once trimmed (a blank inside included)
    BadCheckDigit,  // refused with kBadCheckDigitMessage
    BadDate,        // refused by DecodeBirthDate
    NoSuchDate,     // decodes, but the day is beyond its month's end
};

struct NumberCheck {
    NumberStatus status = NumberStatus::Incomplete;
    BirthDate date;           // for Valid only
    std::string_view sex;     // for Valid only
    std::string_view region;  // for Valid only; empty for codes 926..999
};

NumberCheck CheckCivilNumber(std::string_view text) noexcept;

}  // namespace tavrix::core
