#include "cli/ReportCommand.h"

#include <clocale>
#include <ctime>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "core/AtomicFile.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "report/DateTimeLine.h"
#include "report/Report.h"

namespace tavrix::cli {
namespace {

// The date and time as the environment's locale writes them: its date, a space, its time; the
// numeric form where the report's code page cannot hold that text.
std::string NowText(const core::DateTime& now) {
    std::tm tm{};
    tm.tm_year = now.date.year - 1900;
    tm.tm_mon = now.date.month - 1;
    tm.tm_mday = now.date.day;
    tm.tm_hour = now.hour;
    tm.tm_min = now.minute;
    tm.tm_sec = now.second;
    const char* previous = std::setlocale(LC_TIME, nullptr);
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_TIME, "");
    char text[128];
    const std::size_t n = std::strftime(text, sizeof text, "%x %X", &tm);
    std::setlocale(LC_TIME, saved.c_str());
    return report::DateTimeLine(std::string_view(text, n), now);
}

}  // namespace

int RunReport(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    std::optional<std::string_view> number;
    std::optional<core::BirthDate> today;
    std::optional<std::string> output;
    bool html = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--html") {
            html = true;
        } else if (args[i] == "--today" && i + 1 < args.size()) {
            if (today) return UsageError(err, "--today given twice");
            today = ParseIsoDate(args[++i]);
            if (!today) return UsageError(err, "--today wants an existing date as YYYY-MM-DD");
        } else if (args[i] == "--output" && i + 1 < args.size()) {
            if (output) return UsageError(err, "--output given twice");
            output = std::string(args[++i]);
        } else if (!number && !args[i].starts_with("--")) {
            number = args[i];
        } else {
            return UsageError(err, "unexpected argument '" + std::string(args[i]) + "'");
        }
    }
    if (!number) return UsageError(err, "report wants a NUMBER");
    if (!core::IsCompleteNumber(*number) || !core::IsValidCivilNumber(core::TrimBlanks(*number))) {
        PrintLine(err, "Напиши валидно ЕГН за да има какво да запиша ...");
        return 1;
    }

    const core::SystemClock system;
    core::DateTime now = system.Now();
    if (today) now.date = *today;
    const core::FixedClock clock(now);
    const auto settings = EnvironmentDateSettings();
    const auto result = report::ReportValuesOf(core::TrimBlanks(*number), clock, &settings);
    if (result.outcome != report::ReportValuesResult::Outcome::Decoded) {
        PrintLine(err, result.message);
        return 1;
    }
    const std::string nowText = NowText(now);
    const auto bytes =
        report::ReportFileBytes(html ? report::WriteHtmlReport(result.values, nowText)
                                     : report::WriteTextReport(result.values, nowText));
    if (!bytes.ok()) {
        PrintLine(err, "tavrix-cli: " + bytes.error);
        return 1;
    }
    if (output) {
        const auto written = core::WriteFileAtomically(*output, bytes.bytes);
        if (!written.ok()) {
            PrintLine(
                err, "tavrix-cli: cannot write " + *output + ": " + core::FileWriteReason(written));
            return 1;
        }
        return 0;
    }
    Output stdOut(out);
    stdOut.Put(bytes.bytes);
    return Finish(stdOut, err, 0);
}

}  // namespace tavrix::cli
