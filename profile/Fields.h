#pragma once
// The fields of a profile and what every output needs to know of each: the one table of keys,
// labels and report tabs.

#include <array>
#include <cstddef>
#include <string_view>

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

// What every output needs to know of a field: its stable English key (the JSON, the page), the
// label people read, and the tabs after the label that line the text report's values up.
struct FieldInfo {
    Field field;
    std::string_view key;
    std::string_view label;
    std::string_view textTabs;
};

inline constexpr std::array<FieldInfo, kFieldCount> kFields{{
    {Field::BirthDate, "birth_date", "Рожденна дата", "\t\t"},
    {Field::Weekday, "weekday", "Ден на раждане", "\t\t"},
    {Field::Sex, "sex", "Пол", "\t\t\t"},
    {Field::Age, "age", "Възраст", "\t\t"},
    {Field::Region, "region", "Област", "\t\t\t"},
    {Field::Sign, "sign", "Зодия", "\t\t\t"},
    {Field::Horoscopes, "horoscopes", "Хороскопи", "\t\t"},
    {Field::Motto, "motto", "Девиз", "\t\t\t"},
    {Field::Keyword, "keyword", "Ключова дума", "\t\t"},
    {Field::Element, "element", "Елемент", "\t\t"},
    {Field::Planet, "planet", "Планета", "\t\t"},
    {Field::Numbers, "numbers", "Специфични числа", "\t"},
    {Field::FatefulYears, "fateful_years", "Съдбоносни год.", "\t"},
    {Field::CriticalDays, "critical_days", "Критични дни", "\t\t"},
    {Field::SignWeekday, "sign_weekday", "Ден от седмицата", "\t"},
    {Field::Colour, "colour", "Цвят", "\t\t\t"},
    {Field::Stones, "stones", "Камък", "\t\t\t"},
    {Field::Marriage, "marriage", "Брак", "\t\t\t"},
    {Field::SexLife, "sex_life", "Секс", "\t\t\t"},
    {Field::Plants, "plants", "Растения", "\t\t"},
    {Field::Food, "food", "Храна", "\t\t\t"},
    {Field::Aroma, "aroma", "Аромат", "\t\t\t"},
    {Field::Metal, "metal", "Метал", "\t\t\t"},
    {Field::Temperament, "temperament", "Темперамент", "\t\t"},
    {Field::Organs, "organs", "Специфични органи", "\t"},
    {Field::PositiveTraits, "positive_traits", "Положителни черти", "\t"},
    {Field::NegativeTraits, "negative_traits", "Отрицателни черти", "\t"},
    {Field::Professions, "professions", "Професии", "\t\t"},
    {Field::FamousPeople, "famous_people", "Известни личности", "\t"},
    {Field::GeneralInfo, "general_info", "Обща информация", "\t"},
    {Field::DayText, "day_text", "Инф. за рожд. дата", "\t"},
    {Field::PastLife, "past_life", "Предишен живот", "\t"},
}};

// Each field has its row at its own place, with a key and a label.
constexpr bool EveryFieldListed() {
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (static_cast<std::size_t>(kFields[i].field) != i || kFields[i].key.empty() ||
            kFields[i].label.empty() || kFields[i].textTabs.empty())
            return false;
    return kFields.back().field == Field::PastLife;
}
static_assert(EveryFieldListed(), "kFields must list every Field in its order");

constexpr const FieldInfo& InfoOf(Field field) {
    return kFields[static_cast<std::size_t>(field)];
}
constexpr std::string_view Label(Field field) {
    return InfoOf(field).label;
}
constexpr std::string_view Key(Field field) {
    return InfoOf(field).key;
}

// A sign's reference record from its weekday to its general description, in the order the
// profile and the all-signs listing show it.
inline constexpr std::array kSignFactFields{
    Field::SignWeekday,    Field::Colour,      Field::Stones,       Field::Marriage,
    Field::SexLife,        Field::Plants,      Field::Food,         Field::Aroma,
    Field::Metal,          Field::Temperament, Field::Organs,       Field::PositiveTraits,
    Field::NegativeTraits, Field::Professions, Field::FamousPeople, Field::GeneralInfo,
};

// The five other horoscopes, in the order of ProfileValues::horoscopes.
struct HoroscopeInfo {
    std::string_view key;
    std::string_view name;
};
inline constexpr std::array<HoroscopeInfo, 5> kHoroscopes{{
    {"chinese", "Китайски"},
    {"native_american", "Индиански"},
    {"tree", "Дървесен"},
    {"egyptian", "Египетски"},
    {"scandinavian", "Скандинавски"},
}};

// The biorhythm cycles, in the order of astro::kBiorhythmCycles: the key and the word a chart's
// legend gives each.
struct CycleInfo {
    std::string_view key;
    std::string_view name;
};
inline constexpr std::array<CycleInfo, 3> kCycles{{
    {"physical", "физически"},
    {"emotional", "емоционален"},
    {"intellectual", "интелектуален"},
}};

}  // namespace tavrix::profile
