#include "report/DateTimeLine.h"

#include <cstdio>
#include <ctime>

#include "core/Text.h"

namespace tavrix::report {

std::string DateTimeLine(std::string_view localeText, const core::DateTime& now) {
    if (!localeText.empty() && core::EncodeWindows1251(localeText).ok())
        return std::string(localeText);
    char numeric[64];
    std::snprintf(numeric, sizeof numeric, "%02d.%02d.%04d %02d:%02d:%02d", now.date.day,
                  now.date.month, now.date.year, now.hour, now.minute, now.second);
    return numeric;
}

std::string CLibraryDateTimeLine(const core::DateTime& now) {
    std::tm tm{};
    tm.tm_year = now.date.year - 1900;
    tm.tm_mon = now.date.month - 1;
    tm.tm_mday = now.date.day;
    tm.tm_hour = now.hour;
    tm.tm_min = now.minute;
    tm.tm_sec = now.second;
    char text[128];
    const std::size_t n = std::strftime(text, sizeof text, "%x %X", &tm);
    return DateTimeLine(std::string_view(text, n), now);
}

}  // namespace tavrix::report
