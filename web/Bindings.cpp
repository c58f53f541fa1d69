// The web edition's one door into the program. The page (app.js) calls these functions of the
// WebAssembly module; every call into the domain libraries is made in this file, so the page
// never decides anything the desktop program decides.
//
// A call leaves its answer in one place that the page reads at once through the getters at the
// end (tavrix_message, tavrix_text...): texts are UTF-8, the report is its file's bytes. The
// page runs on one thread, so one answer at a time is enough.

#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "astro/Numbers.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/DateSettings.h"
#include "core/RefusalWords.h"
#include "generator/Generation.h"
#include "names/NameSearch.h"
#include "names/NamesDictionary.h"
#include "profile/NumberEntry.h"
#include "profile/ProfileJson.h"
#include "report/DateTimeLine.h"
#include "report/Report.h"
#include "web/AboutText.h"

namespace {

using namespace tavrix;

struct Answer {
    std::string message;             // what to show the user, or nothing
    std::string text;                // a JSON object, lines joined by "\n", or a report's bytes
    std::string dayText, monthText;  // the generator's date fields afterwards
    std::string kind;                // a refusal's kind word
};
Answer answer;

// The browser's short-date order (0 month-day-year, 1 day-month-year, 2 year-month-day) and
// separator, which the page reads off the browser's locale.
core::DateSettings SettingsOf(int order, const char* separator) {
    core::DateSettings settings;
    if (order >= 0 && order <= 2) settings.order = static_cast<core::DateOrder>(order);
    if (separator && *separator) settings.separator = separator;
    return settings;
}

const char* Joined(std::string&& text) {
    answer.text = std::move(text);
    return answer.text.c_str();
}

}  // namespace

extern "C" {

// The number-entry flow for the field's text, with today's date: the JSON object that
// `tavrix-cli profile --json` prints for it (its "outcome", "refusal", "profile" or "all_signs",
// and the "entries" the list shows), in the text. The page acts on the outcome and shows the
// refusal's message, if any; an incomplete number's message is empty, as the window's.
EMSCRIPTEN_KEEPALIVE const char* tavrix_enter(const char* field, int year, int month, int day,
                                              int order, const char* separator) {
    answer = {};
    const std::string_view text = field ? field : "";
    const auto entry = profile::EnterNumber(text, {year, month, day},
                                            core::FixedDateSettings(SettingsOf(order, separator)));
    std::string json;
    profile::AppendEntryJson(json, text, entry, {});
    return Joined(std::move(json));
}

// The tables the page draws with (the signs, the sexes, the biorhythm cycles) as one JSON object.
EMSCRIPTEN_KEEPALIVE const char* tavrix_tables() {
    return Joined(profile::TablesJson());
}

// The biorhythm chart of the field's number for today's month: the very critical days its
// profile's "Критични дни" row lists, for the page to mark on the curves it draws. Returns 0
// with the lines: daysBefore, the month's length, the chart's title ("Януари 2025 г."), then
// one for each cycle in the order of astro::kBiorhythmCycles, its days separated by blanks; 1
// when the number has no birth date to count from or today is no date.
EMSCRIPTEN_KEEPALIVE int tavrix_biorhythm(const char* field, int year, int month, int day) {
    answer = {};
    const auto checked = core::CheckCivilNumber(field ? field : "");
    const core::Date today{year, month, day};
    if (!checked || !core::DateExists(today)) return 1;
    const astro::CriticalDayNumbers numbers = astro::CriticalDaysOfMonth(checked->date, today);
    answer.text = std::to_string(numbers.daysBefore) + '\n' +
                  std::to_string(core::DaysInMonth(year, month)) + '\n';
    answer.text.append(core::MonthNames[static_cast<std::size_t>(month)]);
    answer.text += ' ' + std::to_string(year) + " г.";
    for (const auto& days : numbers.days) {
        answer.text += '\n';
        for (std::size_t i = 0; i < days.size(); ++i) {
            if (i) answer.text += ' ';
            answer.text += std::to_string(days[i]);
        }
    }
    return 0;
}

// Whether the field holds a number worth saving; 0 with the message to show when not.
EMSCRIPTEN_KEEPALIVE int tavrix_savable(const char* field) {
    answer = {};
    const auto number = profile::SavableNumber(field ? field : "");
    if (number) return 1;
    answer.message = number.refusal().message;
    return 0;
}

// The text report (html 0) or the HTML page (html 1) of the field's number, with the current
// date and time. Returns 0 with the file's bytes in the text; else 1 with the refusal's kind word
// (as check --json words it) and its message, which is empty where the list is emptied silently.
EMSCRIPTEN_KEEPALIVE int tavrix_report(const char* field, int html, int year, int month, int day,
                                       int hour, int minute, int second, int order,
                                       const char* separator) {
    answer = {};
    const core::DateTime now{{year, month, day}, hour, minute, second};
    // The module's C library knows only the POSIX locale, which is also what tavrix-cli
    // writes where the environment names no other.
    auto file = report::ReportFileOf(field ? field : "",
                                     html ? report::ReportFormat::Html : report::ReportFormat::Text,
                                     now.date, report::CLibraryDateTimeLine(now),
                                     core::FixedDateSettings(SettingsOf(order, separator)));
    if (!file) {
        answer.message = file.refusal().message;
        answer.kind = std::string(core::KindWord(file.refusal().kind));
        return 1;
    }
    answer.text = std::move(file->bytes);
    return 0;
}

// Every valid number for the generator's fields, region (0..27, -1 none) and sex. Returns 0
// with the numbers in the text and the date fields' new texts, or 1 with the refusal.
EMSCRIPTEN_KEEPALIVE int tavrix_generate(const char* dayField, const char* monthField,
                                         const char* yearField, int region, int male, int order,
                                         const char* separator) {
    answer = {};
    generator::GeneratorInput input;
    input.day = dayField ? dayField : "";
    input.month = monthField ? monthField : "";
    input.year = yearField ? yearField : "";
    input.region = region;
    input.male = male != 0;
    const auto result = generator::GenerateNumbers(input, SettingsOf(order, separator));
    if (!result) {
        answer.message = result.refusal().message;
        return 1;
    }
    for (const auto& n : result->numbers) {
        if (!answer.text.empty()) answer.text += '\n';
        answer.text += n;
    }
    answer.dayText = result->dayText;
    answer.monthText = result->monthText;
    return 0;
}

// The region names in the order of their code ranges, one a line.
EMSCRIPTEN_KEEPALIVE const char* tavrix_regions() {
    std::string text;
    for (const auto& region : core::RegionTable) {
        if (!text.empty()) text += '\n';
        text.append(region.name);
    }
    return Joined(std::move(text));
}

// Every name of the dictionary in its order, one a line.
EMSCRIPTEN_KEEPALIVE const char* tavrix_names() {
    std::string text;
    for (std::size_t i = 0; i < names::NamesDictionarySize(); ++i) {
        if (i) text += '\n';
        text.append(names::NamesDictionary(i).name);
    }
    return Joined(std::move(text));
}

// The positions of the names that hold the query, in decimal, one a line.
EMSCRIPTEN_KEEPALIVE const char* tavrix_find_names(const char* query) {
    std::string text;
    for (const auto i : names::NamesHolding(query ? query : "")) {
        if (!text.empty()) text += '\n';
        text += std::to_string(i);
    }
    return Joined(std::move(text));
}

// The meaning of the entry at a position; empty for a position outside the dictionary.
EMSCRIPTEN_KEEPALIVE const char* tavrix_meaning(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= names::NamesDictionarySize())
        return Joined({});
    return Joined(std::string(names::NamesDictionary(static_cast<std::size_t>(index)).meaning));
}

EMSCRIPTEN_KEEPALIVE const char* tavrix_about() {
    return Joined(std::string(kAboutText));
}

EMSCRIPTEN_KEEPALIVE const char* tavrix_message() {
    return answer.message.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tavrix_kind() {
    return answer.kind.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tavrix_text() {
    return answer.text.c_str();
}
EMSCRIPTEN_KEEPALIVE int tavrix_text_size() {
    return static_cast<int>(answer.text.size());
}
EMSCRIPTEN_KEEPALIVE const char* tavrix_day_text() {
    return answer.dayText.c_str();
}
EMSCRIPTEN_KEEPALIVE const char* tavrix_month_text() {
    return answer.monthText.c_str();
}

}  // extern "C"
