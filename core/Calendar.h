#pragma once
// Gregorian calendar arithmetic over <chrono>: years with four digits, months 1..12, weekdays
// 0 (Sunday) to 6 (Saturday).

#include <array>
#include <string>
#include <string_view>

#include "core/Date.h"
#include "core/Result.h"

namespace tavrix::core {

struct DateSettings;

// The days of the week in the C library's order, 0 (Sunday) to 6.
enum class Weekday : unsigned char {
    Sunday,
    Monday,
    Tuesday,
    Wednesday,
    Thursday,
    Friday,
    Saturday
};

// Indexed by Weekday.
inline constexpr std::array<std::string_view, 7> WeekdayNames{
    "Неделя", "Понеделник", "Вторник", "Сряда", "Четвъртък", "Петък", "Събота"};
constexpr std::string_view WeekdayName(Weekday day) {
    return WeekdayNames[static_cast<std::size_t>(day)];
}
// 1 (Monday) to 7 (Sunday), as ISO 8601 numbers them.
constexpr int IsoWeekdayNumber(Weekday day) {
    return day == Weekday::Sunday ? 7 : static_cast<int>(day);
}

// Indexed by the month 1..12; entry 0 is unused.
inline constexpr std::array<std::string_view, 13> MonthNames{
    "",    "Януари", "Февруари",  "Март",     "Април",   "Май",     "Юни",
    "Юли", "Август", "Септември", "Октомври", "Ноември", "Декември"};

bool IsLeapYear(int year) noexcept;

// 28..31; any month outside 1..12 gives 1.
int DaysInMonth(int year, int month) noexcept;

// Days from the birth date to the later date (an existing date). A birth date after the later
// date counts as far back as 1 January of the birth year (the day of the year of the later
// date), and a birth year after the later year gives 0, as the old day-by-day count did.
int DaysBetween(const Date& birth, const Date& later) noexcept;

// Completed years from the birth date to today; negative for a future birth.
int AgeInYears(const Date& birth, const Date& today) noexcept;

// Day, month and year without leading zeros, in the user's order, joined by the separator:
// 5.3.1985 for day-month-year with ".".
std::string ShortDateText(const Date& date, const DateSettings& settings);

// The weekday of a date. Precondition: DateExists(date).
Weekday WeekdayOf(const Date& date) noexcept;

// The birth date as the profile and the reports show it: "5, Март, 1985 г.".
std::string BirthDateText(const Date& date);

// True when the date exists in the Gregorian calendar.
bool DateExists(const Date& date) noexcept;

}  // namespace tavrix::core
