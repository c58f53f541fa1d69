/*
 * Maps a birth date to the signs of five horoscopes through constant tables keyed by Key(month,
 * day). The Indian and tree signs go through Lookup over sorted start dates. The Egyptian sign
 * uses its own start list into a data table, the Scandinavian one splits the month into three
 * parts, and the Chinese one uses the year alone. Every function except ChineseSign first returns
 * kHoroscopeError for a month outside 1..12 or a day outside 1..31.
 */
#include "astro/Horoscopes.h"

#include <array>

#include "data/Texts.h"

namespace tavrix::astro {
namespace {

// Only the ranges are checked, not the month's real length, so 31 February passes and is looked up
// like any other key.
constexpr bool InDomain(int day, int month) {
    return month >= 1 && month <= 12 && day >= 1 && day <= 31;
}

// A date as one ordered key: 15 March is 315.
constexpr int Key(int month, int day) {
    // The month dominates because a day is always below 100: 31 January is 131, below 1 February's
    // 201.
    return month * 100 + day;
}

struct Span {
    int start;  // Key() of the first day
    std::string_view name;
};

// The entry whose span holds the date: the last one starting on or before it; dates before the
// first start belong to the last entry, whose span runs over the new year.
template <std::size_t N>
constexpr std::string_view Lookup(const std::array<Span, N>& spans, int day, int month) {
    // Starts from the last entry, so a key before every start stays with it. With kIndian, 10
    // January (110) is below the first start, 120, and gives "Дива гъска", as 25 December (1225 ≥
    // 1222) does.
    const int key = Key(month, day);
    std::string_view found = spans.back().name;
    // Relies on the spans being in ascending order of start: the last start at or below the key
    // wins.
    for (const auto& span : spans)
        if (span.start <= key) found = span.name;
    return found;
}

// Indexed by (year - 1900) mod 12, so 1900 gives "Плъх".
constexpr std::array<std::string_view, 12> kChinese{"Плъх",    "Бивол", "Тигър", "Заек",
                                                    "Дракон",  "Змия",  "Кон",   "Коза",
                                                    "Маймуна", "Петел", "Куче",  "Глиган"};

constexpr std::array<Span, 12> kIndian{{
    {Key(1, 20), "Видра"},
    {Key(2, 19), "Пума"},
    {Key(3, 21), "Червен орел"},
    {Key(4, 21), "Бобър"},
    {Key(5, 21), "Елен"},
    {Key(6, 22), "Кълвач"},
    {Key(7, 23), "Моруна"},
    {Key(8, 23), "Кафява мечка"},
    {Key(9, 23), "Гарван"},
    {Key(10, 23), "Змия"},
    {Key(11, 23), "Северен елен"},
    {Key(12, 22), "Дива гъска"},
}};

// The first start, 1 January (101), is at or below every valid key, so the fallback to the last
// entry never applies here. Several trees recur under separate spans.
constexpr std::array<Span, 36> kTree{{
    {Key(1, 1), "Орех"},       {Key(1, 11), "Бреза"},      {Key(1, 21), "Бор"},
    {Key(1, 30), "Люляк"},     {Key(2, 9), "Маслина"},     {Key(2, 19), "Палма"},
    {Key(3, 1), "Липа"},       {Key(3, 11), "Кестен"},     {Key(3, 21), "Череша"},
    {Key(3, 31), "Дъб"},       {Key(4, 10), "Върба"},      {Key(4, 20), "Орех"},
    {Key(5, 1), "Бреза"},      {Key(5, 11), "Лиственица"}, {Key(5, 21), "Люляк"},
    {Key(6, 1), "Маслина"},    {Key(6, 11), "Бор"},        {Key(6, 22), "Липа"},
    {Key(7, 2), "Кестен"},     {Key(7, 13), "Палма"},      {Key(7, 23), "Дъб"},
    {Key(8, 3), "Върба"},      {Key(8, 13), "Череша"},     {Key(8, 24), "Бреза"},
    {Key(9, 3), "Лиственица"}, {Key(9, 13), "Орех"},       {Key(9, 23), "Маслина"},
    {Key(10, 3), "Бор"},       {Key(10, 14), "Люляк"},     {Key(10, 24), "Кестен"},
    {Key(11, 3), "Палма"},     {Key(11, 13), "Липа"},      {Key(11, 22), "Върба"},
    {Key(12, 2), "Череша"},    {Key(12, 12), "Дъб"},       {Key(12, 22), "Лиственица"},
}};

// First day of gods 2..24 and then god 1 (21 December, running over the new year); the texts
// are the data table's rows 1..24.
constexpr std::array<int, 24> kEgyptianStarts{
    Key(1, 2),  Key(1, 20),  Key(2, 2),  Key(2, 18),  Key(3, 3),  Key(3, 20),
    Key(4, 3),  Key(4, 20),  Key(5, 2),  Key(5, 21),  Key(5, 31), Key(6, 21),
    Key(7, 2),  Key(7, 22),  Key(8, 3),  Key(8, 23),  Key(8, 31), Key(9, 23),
    Key(10, 2), Key(10, 23), Key(11, 4), Key(11, 22), Key(12, 1), Key(12, 21)};

// The column of each kEgyptianGods row that holds the god's text.
constexpr std::size_t kEgyptianText = 1;

// Per month: days 1-10, 11-20 (February 11-19), 21 to the end (February 20-29).
constexpr std::array<std::array<std::string_view, 3>, 12> kScandinavian{{
    {"ПЕРУНИКА - нежност", "АМАРИЛИС - благодарност", "ГЕРБЕР - вечност"},
    {"ЗЮМБЮЛ - забава", "ПАРИЧКА - скръб", "МИМОЗА - срамежливост"},
    {"НАРЦИС - егоизъм", "ЛИЛИЯ - младост", "ЛЮТИЧЕ - пламенност"},
    {"ЦИНИЯ - честолюбие", "ХОРТЕНЗИЯ - хладност", "ГЕРГИНА - признателност"},
    {"МОМИНА СЪЛЗА – завърнало се щастие", "ТУБЕРОЗА - недоверие", "ЖАСМИН - любезност"},
    {"АЗАЛИЯ - консервативност", "МАРГАРИТКА - невинност", "ЛАЛЕ – обяснение в любов"},
    {"ВОДНА ЛИЛИЯ - съвършенство", "ТЕМЕНУЖКА - скромност", "ШИПКА - поетичност"},
    {"СЛЪНЧОГЛЕД - жизнерадостност", "РОЗА – любов, мълчание, изневяра", "ГАРДЕНИЯ - аскетизъм"},
    {"КАРАМФИЛ – любов, печал, презрение, добродетел", "ЗДРАВЕЦ - веселост",
     "БЯЛ ИМЕЛ - изисканост"},
    {"КАМЕЛИЯ - артистичност", "ЛЮЛЯК – първи вълнения в любовта",
     "ФРЕЗИЯ – безсрашие, настойчивост"},
    {"ОРХИДЕЯ – загадъчност и мистика", "БОЖУР - срамежливост", "ГЛАДИОЛА - трудолюбие"},
    {"ГЛУХАРЧЕ - топлота", "ЛОТОС – божествено откровение", "ЕДЕЛВАЙС – неземна любов"},
}};

}  // namespace

std::string_view ChineseSign(const core::Date& birth) noexcept {
    // A January birth counts toward the year before. The month is not checked, so any other month
    // value keeps the year as it is.
    const int y = birth.month == 1 ? birth.year - 1 : birth.year;
    // Adding 12 before the second modulo keeps the index in 0..11 for years before 1900: 1899
    // gives (-1 + 12) % 12 = 11, "Глиган".
    const int index = ((y - 1900) % 12 + 12) % 12;
    return kChinese[static_cast<std::size_t>(index)];
}

std::string_view IndianSign(const core::Date& birth) noexcept {
    const int day = birth.day, month = birth.month;
    if (!InDomain(day, month)) return kHoroscopeError;
    return Lookup(kIndian, day, month);
}

std::string_view TreeSign(const core::Date& birth) noexcept {
    const int day = birth.day, month = birth.month;
    if (!InDomain(day, month)) return kHoroscopeError;
    return Lookup(kTree, day, month);
}

std::string_view EgyptianSign(const core::Date& birth) noexcept {
    const int day = birth.day, month = birth.month;
    if (!InDomain(day, month)) return kHoroscopeError;
    const int key = Key(month, day);
    std::size_t god = 0;  // god 1 unless a later start has passed
    // The last start is left out of the loop because it wraps to god 1. For 20 January (120),
    // starts 102 and 120 are passed, so god = 2. For 1 January (101), no start is passed and god
    // stays 0.
    for (std::size_t i = 0; i + 1 < kEgyptianStarts.size(); ++i)
        if (kEgyptianStarts[i] <= key) god = i + 1;
    // Keys from 21 December on would otherwise get row 23, from the 1 December start; they go back
    // to row 0. For example, 15 December stays at 23 and 25 December becomes 0.
    if (key >= kEgyptianStarts.back()) god = 0;
    return data::kEgyptianGods[god][kEgyptianText];
}

std::string_view ScandinavianSign(const core::Date& birth) noexcept {
    const int day = birth.day, month = birth.month;
    if (!InDomain(day, month)) return kHoroscopeError;
    // February's middle part ends on the 19th, other months' on the 20th. For example, 15 February
    // gives part 1, "ПАРИЧКА - скръб", and 20 February gives part 2. A day past the month's real
    // end still falls in part 2.
    const int secondThird = month == 2 ? 19 : 20;
    const std::size_t third = day <= 10 ? 0 : day <= secondThird ? 1 : 2;
    return kScandinavian[static_cast<std::size_t>(month - 1)][third];
}

}  // namespace tavrix::astro
