#pragma once
// The two report formats: every value of a profile written as plain text or as an HTML page.
// Pure: the texts come back as UTF-8 with "\n" line ends; ReportFileBytes turns one into the
// file's bytes.

#include <array>
#include <string>
#include <string_view>

#include "core/Result.h"
#include "pastlife/PastLife.h"
#include "profile/ProfileValues.h"

namespace tavrix::core {
class DateSettingsSource;
}

namespace tavrix::report {

// The plain-text report. `now` is the current date and time as the platform writes it.
std::string WriteTextReport(const profile::ProfileValues& values, std::string_view now);

// The HTML page; values are written as they are, without escaping.
std::string WriteHtmlReport(const profile::ProfileValues& values, std::string_view now);

// The past-life reading as the report's one line.
std::string PastLifeLine(const std::array<std::string, pastlife::kPastLifeSentences>& sentences);

// A report's text as the file holds it: Windows-1251, every line break as CR LF. Refused with
// CannotEncode for a character the code page cannot hold.
core::Result<std::string> ReportFileBytes(std::string_view text);

enum class ReportFormat { Text, Html };

struct ReportFile {
    profile::ProfileValues values;  // the person, whose sign and sex the window then shows
    std::string bytes;
};

// The saving flow, the same for every front end: the field's text, the format, and the current
// date (`today`) and time as the platform writes it (`nowText`, see DateTimeLine) give the
// file's bytes. Refused as profile::SavableNumber and profile::ProfileToSave refuse, then with
// CannotEncode.
core::Result<ReportFile> ReportFileOf(std::string_view field, ReportFormat format,
                                      const core::Date& today, std::string_view nowText,
                                      const core::DateSettingsSource& settings);

}  // namespace tavrix::report
