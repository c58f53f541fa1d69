#pragma once
// The user's short-date order and separator, which the weekday step writes the birth date in.

#include <string>

#include "core/Result.h"

namespace tavrix::core {

enum class DateOrder { MonthDayYear = 0, DayMonthYear = 1, YearMonthDay = 2 };

struct DateSettings {
    DateOrder order = DateOrder::DayMonthYear;
    std::string separator = ".";
};

// The Bulgarian settings: day-month-year with ".".
inline DateSettings BulgarianDateSettings() {
    return {};
}

// Where the settings come from; refused with NoDateSettings when the platform cannot tell.
class DateSettingsSource {
  public:
    virtual ~DateSettingsSource() = default;
    virtual Result<DateSettings> Read() const = 0;
};

// Settings read off a date pattern such as "dd.MM.yyyy", "%d.%m.%Y" or "M/d/yy": the order of
// the day, month and year fields and the text between the first two.
Result<DateSettings> DateSettingsFromPattern(const std::string& pattern);

// Reads the C library's LC_TIME date format of the environment's locale.
class SystemDateSettings final : public DateSettingsSource {
  public:
    Result<DateSettings> Read() const override;
};

// Always gives the same settings (or the same refusal); for tests and fixed callers.
class FixedDateSettings final : public DateSettingsSource {
  public:
    explicit FixedDateSettings(Result<DateSettings> settings = BulgarianDateSettings())
        : settings_(std::move(settings)) {}
    Result<DateSettings> Read() const override { return settings_; }

  private:
    Result<DateSettings> settings_;
};

}  // namespace tavrix::core
