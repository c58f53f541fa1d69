#pragma once
// The signs of five further horoscopes of a birth date. Each returns a constant text; "Грешка!"
// for a month outside 1..12 or a day outside 1..31.

#include <string_view>

#include "core/Date.h"

namespace tavrix::astro {

inline constexpr std::string_view kHoroscopeError = "Грешка!";

// The Chinese year is taken to begin on 1 February.
std::string_view ChineseSign(const core::Date& birth) noexcept;
std::string_view IndianSign(const core::Date& birth) noexcept;
std::string_view TreeSign(const core::Date& birth) noexcept;
// The god's whole text, opening with "Бог ...".
std::string_view EgyptianSign(const core::Date& birth) noexcept;
std::string_view ScandinavianSign(const core::Date& birth) noexcept;

}  // namespace tavrix::astro
