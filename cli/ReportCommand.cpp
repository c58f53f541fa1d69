/*
 * Runs the report command. The options pick text or HTML, the date and the destination.
 * ReportFileOf builds the file's bytes from the number, the date, the locale-written time and
 * fixed date settings. The bytes then go either atomically into the named file or to standard
 * output.
 */
#include "cli/ReportCommand.h"

#include <array>
#include <clocale>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "cli/Output.h"
#include "core/AtomicFile.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "report/DateTimeLine.h"
#include "report/Report.h"

namespace tavrix::cli {
namespace {

// The date and time as the environment's locale writes them: its date, a space, its time; the
// numeric form where the report's code page cannot hold that text.
std::string NowText(const core::DateTime& now) {
    const char* previous = std::setlocale(LC_TIME, nullptr);
    // Copied at once, because the string setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string saved = previous ? previous : "C";
    std::setlocale(LC_TIME, "");
    std::string line = report::CLibraryDateTimeLine(now);
    // The earlier time locale is put back so that nothing after this call sees the environment's.
    std::setlocale(LC_TIME, saved.c_str());
    return line;
}

}  // namespace

namespace {
constexpr std::array<KnownOption, 3> kOptions{{{"--html"}, {"--today", true}, {"--output", true}}};
}  // namespace

int RunReport(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    const auto given = ParseOneNumber(args, kOptions, "report");
    if (!given) return UsageError(err, given.refusal().message);
    const bool html = given->parsed.Has("--html");
    const auto output = given->parsed.Value("--output");

    core::DateTime now = core::SystemClock().Now();
    // --today replaces only the date; the time of day stays the clock's.
    if (given->today) now.date = *given->today;
    const auto file = report::ReportFileOf(
        given->number, html ? report::ReportFormat::Html : report::ReportFormat::Text, now.date,
        NowText(now), core::FixedDateSettings(EnvironmentDateSettings()));
    if (!file) {
        // Only an encoding refusal carries the program's prefix; other refusals print their
        // message as it is.
        const bool encoding = file.refusal().kind == core::RefusalKind::CannotEncode;
        PrintLine(err, (encoding ? "tavrix-cli: " : "") + file.refusal().message);
        return 1;
    }
    const std::string& bytes = file->bytes;
    if (output) {
        const std::string path(*output);
        const auto written = core::WriteFileAtomically(path, bytes);
        if (!written.ok()) {
            PrintLine(err, "tavrix-cli: cannot write " + path + ": " + written.refusal().message);
            return 1;
        }
        return 0;
    }
    Output stdOut(out);
    stdOut.Write(bytes);
    return Finish(stdOut, err, 0);
}

}  // namespace tavrix::cli
