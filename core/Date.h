#pragma once
// A calendar date as the civil number and the calculators read it: four-digit year, month
// 1..12, day 1..31. It may name a day that does not exist (31 April), since a civil number can.

#include <chrono>

namespace tavrix::core {

struct Date {
    int year = 0;
    int month = 0;
    int day = 0;
    friend bool operator==(const Date&, const Date&) = default;

    // Precondition: the fields are in range for <chrono> (a day that does not exist is allowed).
    std::chrono::year_month_day Ymd() const {
        return std::chrono::year{year} / std::chrono::month{static_cast<unsigned>(month)} /
               std::chrono::day{static_cast<unsigned>(day)};
    }
};

}  // namespace tavrix::core
