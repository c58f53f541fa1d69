#include "cli/Arguments.h"

#include "core/Calendar.h"
#include "core/Integers.h"

namespace tavrix::cli {

std::optional<core::BirthDate> ParseIsoDate(std::string_view text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const core::BirthDate d{core::ReadNumber(text.substr(0, 4)),
                            core::ReadNumber(text.substr(5, 2)),
                            core::ReadNumber(text.substr(8, 2))};
    if (!core::DateExists(d.year, d.month, d.day)) return std::nullopt;
    return d;
}

void PrintLine(std::FILE* to, std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), to);
    std::fputc('\n', to);
}

int UsageError(std::FILE* err, std::string_view message) {
    std::fputs("tavrix-cli: ", err);
    PrintLine(err, message);
    return 2;
}

core::DateSettings EnvironmentDateSettings() {
    const auto settings = core::SystemDateSettings().Read();
    return settings ? *settings : core::BulgarianDateSettings();
}

}  // namespace tavrix::cli
