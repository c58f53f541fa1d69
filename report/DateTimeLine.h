#pragma once
// The last line of both reports: when they were written.

#include <string>
#include <string_view>

#include "core/Clock.h"

namespace tavrix::report {

// The date and time as the user's locale writes them (`localeText`, its short date, a space,
// its long time), when Windows-1251 can hold that text. Where it cannot (a Greek "μ.μ.", a
// Japanese "年") or the locale gave nothing, the numeric "dd.MM.yyyy HH:mm:ss" of `now`: the
// report is still written.
std::string DateTimeLine(std::string_view localeText, const core::DateTime& now);

// DateTimeLine of the text the C library writes for `now` as "%x %X" in its current LC_TIME.
std::string CLibraryDateTimeLine(const core::DateTime& now);

}  // namespace tavrix::report
