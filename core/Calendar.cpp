/*
 * Calendar arithmetic over std::chrono's civil calendar: leap years, month lengths, whether a date
 * exists, day counts and ages between dates, short and Bulgarian birth-date text, and the weekday.
 */
#include "core/Calendar.h"

#include <chrono>

#include "core/Clock.h"
#include "core/DateSettings.h"

namespace tavrix::core {
namespace {

namespace chr = std::chrono;

int DaysFrom(chr::year_month_day from, chr::year_month_day to) {
    return static_cast<int>((chr::sys_days{to} - chr::sys_days{from}).count());
}

}  // namespace

bool IsLeapYear(int year) noexcept {
    return chr::year{year}.is_leap();
}

int DaysInMonth(int year, int month) noexcept {
    // A month outside 1..12 yields 1 rather than failing; otherwise, e.g., 2024 and 2 give 29.
    if (month < 1 || month > 12) return 1;
    const chr::year_month_day_last last{
        chr::year{year}, chr::month_day_last{chr::month{static_cast<unsigned>(month)}}};
    return static_cast<int>(static_cast<unsigned>(last.day()));
}

bool DateExists(const Date& date) noexcept {
    return date.month >= 1 && date.month <= 12 && date.day >= 1 &&
           date.day <= DaysInMonth(date.year, date.month);
}

int DaysBetween(const Date& birth, const Date& later) noexcept {
    if (birth.year > later.year) return 0;
    const auto to = later.Ymd();
    // A real birth date on or before the later date gives the plain difference: 2000-01-01 to
    // 2000-01-31 is 30.
    if (DateExists(birth) && chr::sys_days{birth.Ymd()} <= chr::sys_days{to})
        return DaysFrom(birth.Ymd(), to);
    // The birth date is never met going back, so every day down to 1 January of the birth
    // year is counted.
    return DaysFrom(Date{birth.year, 1, 1}.Ymd(), to) + 1;
}

int AgeInYears(const Date& birth, const Date& today) noexcept {
    int age = today.year - birth.year;
    // The age is one year less until the birthday comes: someone born 2000-05-10 is 23 on
    // 2024-05-09.
    if (today.month < birth.month || (today.month == birth.month && today.day < birth.day)) --age;
    return age;
}

std::string ShortDateText(const Date& date, const DateSettings& settings) {
    const std::string d = std::to_string(date.day);
    const std::string m = std::to_string(date.month);
    const std::string y = std::to_string(date.year);
    const std::string& s = settings.separator;
    // Numbers are not zero-padded: day 5, month 3, year 2024 with "." in day-month-year order
    // gives 5.3.2024.
    switch (settings.order) {
        case DateOrder::MonthDayYear:
            return m + s + d + s + y;
        case DateOrder::YearMonthDay:
            return y + s + m + s + d;
        case DateOrder::DayMonthYear:
            break;
    }
    return d + s + m + s + y;
}

std::string BirthDateText(const Date& date) {
    // A month outside 1..12 leaves the name empty, so day 5, month 0, year 2024 gives "5, , 2024
    // г.".
    const bool named = date.month >= 1 && date.month <= 12;
    return std::to_string(date.day) + ", " +
           std::string(named ? MonthNames[static_cast<std::size_t>(date.month)] : "") + ", " +
           std::to_string(date.year) + " г.";
}

Weekday WeekdayOf(const Date& date) noexcept {
    const chr::weekday wd{chr::sys_days{date.Ymd()}};
    // c_encoding numbers Sunday 0 through Saturday 6, and that number becomes the Weekday.
    return static_cast<Weekday>(wd.c_encoding());
}

}  // namespace tavrix::core
