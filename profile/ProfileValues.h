#pragma once
// Every value of a person's profile, computed once from the number and today's date. The list,
// the reports and the command line's JSON only render these values; the labels they write come
// from one table.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"
#include "core/Result.h"
#include "pastlife/PastLife.h"

namespace tavrix::core {
struct DateSettings;
}
namespace tavrix::astro {
struct SignRecord;
}

namespace tavrix::profile {

// The profile's values in the order every output shows them.
enum class Field : unsigned char {
    BirthDate,
    Weekday,
    Sex,
    Age,
    Region,
    Sign,
    Horoscopes,
    Motto,
    Keyword,
    Element,
    Planet,
    Numbers,
    FatefulYears,
    CriticalDays,
    SignWeekday,
    Colour,
    Stones,
    Marriage,
    SexLife,
    Plants,
    Food,
    Aroma,
    Metal,
    Temperament,
    Organs,
    PositiveTraits,
    NegativeTraits,
    Professions,
    FamousPeople,
    GeneralInfo,
    DayText,
    PastLife,
};
inline constexpr std::size_t kFieldCount = 32;

// The label of each field, indexed by Field.
inline constexpr std::array<std::string_view, kFieldCount> kLabels{
    "Рожденна дата",
    "Ден на раждане",
    "Пол",
    "Възраст",
    "Област",
    "Зодия",
    "Хороскопи",
    "Девиз",
    "Ключова дума",
    "Елемент",
    "Планета",
    "Специфични числа",
    "Съдбоносни год.",
    "Критични дни",
    "Ден от седмицата",
    "Цвят",
    "Камък",
    "Брак",
    "Секс",
    "Растения",
    "Храна",
    "Аромат",
    "Метал",
    "Темперамент",
    "Специфични органи",
    "Положителни черти",
    "Отрицателни черти",
    "Професии",
    "Известни личности",
    "Обща информация",
    "Инф. за рожд. дата",
    "Предишен живот",
};
constexpr std::string_view Label(Field field) {
    return kLabels[static_cast<std::size_t>(field)];
}

// The names of the five other horoscopes, in the order of ProfileValues::horoscopes.
inline constexpr std::array<std::string_view, 5> kHoroscopeNames{
    "Китайски", "Индиански", "Дървесен", "Египетски", "Скандинавски"};

struct ProfileValues {
    std::string number;  // the ten digits
    core::Date birth;
    int weekday = 0;   // of the birth, 0 (Sunday) to 6
    int sexIndex = 0;  // 0 man, 1 woman
    int ageYears = 0;  // negative for a birth after today
    int ageDays = 0;
    std::string_view region;                     // empty for codes 926..999
    int signIndex = 0;                           // 0 (Aries) to 11
    std::array<std::string_view, 5> horoscopes;  // Chinese, Indian, tree, Egyptian, Scandinavian
    int personalYear = 0;
    std::string criticalDays;
    // The past-life reading's sentences; births in 1901..1999 only.
    std::optional<std::array<std::string, pastlife::kPastLifeSentences>> pastLife;

    const astro::SignRecord& Sign() const;
};

// The text of a field that reads the same in every output: all but Age, Horoscopes, Numbers
// and PastLife, which each output writes its own way (those give an empty text here).
std::string FieldText(const ProfileValues& values, Field field);

// The values of a number that has passed the check digit. Refused as core::DecodePerson
// refuses: a bad birth date, no date settings, or a date that does not exist.
core::Result<ProfileValues> ProfileValuesOf(std::string_view number, const core::Date& today,
                                            const core::Result<core::DateSettings>& settings);

// What the number field is being read for: typing it in, or saving its report.
enum class FieldUse { Show, Save };

// The step from the field's text to a number worth a profile: ten digits that pass the check
// digit, returned trimmed. Refused Incomplete (silently when typing) or BadCheckDigit ("Грешен
// ЕГН !"); when saving, both with kNothingToSaveMessage.
inline constexpr std::string_view kNothingToSaveMessage =
    "Напиши валидно ЕГН за да има какво да запиша ...";
core::Result<std::string_view> NumberFromField(std::string_view field, FieldUse use);

}  // namespace tavrix::profile
