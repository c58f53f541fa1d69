#include "report/DateTimeLine.h"

#include <cstdio>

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

}  // namespace tavrix::report
