/*
 * Reads the user's short-date order and separator out of a date pattern, in Qt or C strftime
 * style, and off the environment's locale where the platform offers nl_langinfo. FieldAt scans one
 * field or one other character at a time, and DateSettingsFromPattern strings the field letters
 * together in the order found; for "dd.MM.yyyy" they are "dmy" with the separator ".".
 */
#include "core/DateSettings.h"

#include <clocale>
#include <string_view>
#if __has_include(<langinfo.h>)
#include <langinfo.h>
#define TAVRIX_HAVE_LANGINFO 1
#endif

namespace tavrix::core {
namespace {

// 'd', 'm' or 'y' for a character that starts a field of the pattern, 0 otherwise. Qt patterns
// use d/M/y; C patterns use %d/%e/%m/%y/%Y.
char FieldAt(std::string_view pattern, std::size_t& i) {
    const char c = pattern[i];
    // A '%' as the pattern's last character falls through to the plain-character case and is
    // skipped.
    if (c == '%' && i + 1 < pattern.size()) {
        const char k = pattern[i + 1];
        i += 2;
        if (k == 'd' || k == 'e') return 'd';
        if (k == 'm') return 'm';
        if (k == 'y' || k == 'Y') return 'y';
        return 0;
    }
    // A run of the same letter is one field, so "yyyy" and "y" both give 'y'.
    if (c == 'd' || c == 'M' || c == 'y') {
        while (i < pattern.size() && pattern[i] == c) ++i;
        return c == 'M' ? 'm' : c;
    }
    // Every path advances i, so the caller's loop always ends.
    ++i;
    return 0;
}

}  // namespace

Result<DateSettings> DateSettingsFromPattern(const std::string& pattern) {
    std::string fields;
    std::string separator;
    std::size_t afterFirst = 0;
    for (std::size_t i = 0; i < pattern.size() && fields.size() < 3;) {
        const std::size_t start = i;
        const char field = FieldAt(pattern, i);
        // Not a field: i has already moved past the character, so the scan simply goes on.
        if (field == 0) continue;
        // The separator is what lies between the end of the first field and the start of the
        // second: "M/d/yy" gives "/".
        if (fields.size() == 1) separator = pattern.substr(afterFirst, start - afterFirst);
        fields += field;
        afterFirst = i;
    }
    const Refusal unknown{RefusalKind::NoDateSettings, {}};
    // Fewer than two fields, or two fields that touch ("ddMMyyyy"), leave no separator and are
    // refused.
    if (separator.empty()) return unknown;
    if (fields == "mdy") return DateSettings{DateOrder::MonthDayYear, separator};
    if (fields == "dmy") return DateSettings{DateOrder::DayMonthYear, separator};
    if (fields == "ymd") return DateSettings{DateOrder::YearMonthDay, separator};
    return unknown;
}

Result<DateSettings> SystemDateSettings::Read() const {
#ifdef TAVRIX_HAVE_LANGINFO
    // The environment's LC_TIME, read without changing the process's locale for good.
    const char* previous = std::setlocale(LC_TIME, nullptr);
    // Copied, since the next setlocale call may overwrite the string it returned.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_TIME, "");
    const char* format = nl_langinfo(D_FMT);
    std::string pattern = format ? format : "";
    std::setlocale(LC_TIME, saved.c_str());
    return DateSettingsFromPattern(pattern);
#else
    return BulgarianDateSettings();
#endif
}

}  // namespace tavrix::core
