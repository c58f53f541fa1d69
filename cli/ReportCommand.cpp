#include "cli/ReportCommand.h"

#include <array>
#include <clocale>
#include <cstring>
#include <ctime>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "core/CivilNumber.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "profile/ProfileValues.h"
#include "report/Report.h"

namespace tavrix::cli {
namespace {

// The date and time as the environment's locale writes them: its date, a space, its time.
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
    return std::string(text, n);
}

// Writes the bytes whole or not at all: into a file beside the target, then renamed over it.
bool WriteFile(const std::string& path, const std::string& bytes, std::string& error) {
    const std::string temporary = path + ".tavrix-part";
    std::FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) {
        error = std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    const bool closed = std::fclose(f) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

namespace {
constexpr std::array<OptionSpec, 3> kOptions{{{"--html"}, {"--today", true}, {"--output", true}}};
}  // namespace

int RunReport(const std::vector<std::string_view>& args, std::FILE* out, std::FILE* err) {
    const auto parsed = ParseArguments(args, kOptions);
    if (!parsed) return UsageError(err, parsed.refusal().message);
    const auto today = TodayOption(*parsed);
    if (!today) return UsageError(err, today.refusal().message);
    if (parsed->operands.size() > 1)
        return UsageError(err, "unexpected argument '" + std::string(parsed->operands[1]) + "'");
    if (parsed->operands.empty()) return UsageError(err, "report wants a NUMBER");
    const bool html = parsed->Has("--html");
    const auto output = parsed->Value("--output");

    const auto number = profile::NumberFromField(parsed->operands[0], profile::FieldUse::Save);
    if (!number) {
        PrintLine(err, number.refusal().message);
        return 1;
    }
    core::DateTime now = core::SystemClock().Now();
    if (*today) now.date = **today;
    const auto values = profile::ProfileValuesOf(*number, now.date, EnvironmentDateSettings());
    if (!values) {
        PrintLine(err, values.refusal().message);
        return 1;
    }
    const std::string nowText = NowText(now);
    const auto bytes = report::ReportFileBytes(html ? report::WriteHtmlReport(*values, nowText)
                                                    : report::WriteTextReport(*values, nowText));
    if (!bytes) {
        PrintLine(err, "tavrix-cli: " + bytes.refusal().message);
        return 1;
    }
    if (output) {
        const std::string path(*output);
        std::string error;
        if (!WriteFile(path, *bytes, error)) {
            PrintLine(err, "tavrix-cli: cannot write " + path + ": " + error);
            return 1;
        }
        return 0;
    }
    const bool written = std::fwrite(bytes->data(), 1, bytes->size(), out) == bytes->size();
    return written && std::fflush(out) == 0 ? 0 : 1;
}

}  // namespace tavrix::cli
