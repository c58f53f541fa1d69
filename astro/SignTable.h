#pragma once
// The constant reference data of the twelve signs, indexed by the sign index 0 (Aries) to 11
// (Pisces), and the texts for each day of the month of birth.

#include <array>
#include <cstddef>
#include <string_view>

namespace tavrix::astro {

inline constexpr int kSignCount = 12;

// The signs in the order of the zodiac, from Aries; the tables below are indexed by it.
enum class Sign : unsigned char {
    Aries,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};
constexpr std::size_t IndexOf(Sign sign) {
    return static_cast<std::size_t>(sign);
}

// The 23 fields of a sign, in their fixed order. Numbers are texts and are shown as stored.
struct SignRecord {
    std::string_view Motto;
    std::string_view Keyword;
    std::string_view Element;
    std::string_view Planet;
    std::string_view PlanetaryNumber;
    std::string_view ZodiacalNumber;
    std::string_view Weekday;
    std::string_view Temperament;
    std::string_view Colour;
    std::string_view Stones;
    std::string_view Metal;
    std::string_view PositiveTraits;
    std::string_view NegativeTraits;
    std::string_view Organs;
    std::string_view FamousPeople;
    std::string_view Aroma;
    std::string_view LuckyNumbers;
    std::string_view FatefulYears;
    std::string_view Marriage;
    std::string_view Plants;
    std::string_view Food;
    std::string_view GeneralInfo;
    std::string_view Professions;
};

extern const std::array<SignRecord, kSignCount> SignTable;
extern const std::array<std::string_view, kSignCount> SexLifeTexts;
// The entry for a birth on day d of any month is DayOfMonthTexts[d - 1].
extern const std::array<std::string_view, 31> DayOfMonthTexts;

inline constexpr std::array<std::string_view, kSignCount> SignNames{
    "Овен",  "Телец",    "Близнаци", "Рак",     "Лъв",     "Дева",
    "Везни", "Скорпион", "Стрелец",  "Козирог", "Водолей", "Риби"};

inline constexpr std::array<std::string_view, kSignCount> SignCaptions{
    "[ОВЕН]",  "[ТЕЛЕЦ]",    "[БЛИЗНАЦИ]", "[РАК]",     "[ЛЪВ]",     "[ДЕВА]",
    "[ВЕЗНИ]", "[СКОРПИОН]", "[СТРЕЛЕЦ]",  "[КОЗИРОГ]", "[ВОДОЛЕЙ]", "[РИБИ]"};

// The stable English word of each sign, for the machine-readable outputs and the names of the
// pictures ("sign-aries", "glyph-aries").
inline constexpr std::array<std::string_view, kSignCount> SignKeys{
    "aries", "taurus",  "gemini",      "cancer",    "leo",      "virgo",
    "libra", "scorpio", "sagittarius", "capricorn", "aquarius", "pisces"};

inline const SignRecord& RecordOf(Sign sign) {
    return SignTable[IndexOf(sign)];
}

}  // namespace tavrix::astro
