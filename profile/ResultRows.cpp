#include "profile/ResultRows.h"

#include "core/Text.h"

namespace tavrix::profile {

void AddResultRow(ResultRows& rows, std::string_view label, std::string_view value) {
    // A piece ends at the 67th character, cut back to just after the last blank before it; a
    // value with fewer characters left is the last piece.
    bool first = true;
    for (;;) {
        const std::size_t end = core::Utf8Offset(value, kRowCharacters);
        if (end == value.size() && core::Utf8Length(value) < kRowCharacters) {
            if (first || !value.empty()) rows.Append(first ? label : std::string_view{}, value);
            return;
        }
        const std::size_t space = value.substr(0, end).rfind(' ');
        const std::size_t cut = space == std::string_view::npos ? end : space + 1;
        rows.Append(first ? label : std::string_view{}, value.substr(0, cut));
        value.remove_prefix(cut);
        first = false;
    }
}

SplitRow SplitResultRow(std::string_view row) noexcept {
    const auto bar = row.find('|');
    if (bar == std::string_view::npos) return {row, {}};
    return {row.substr(0, bar), row.substr(bar + 1)};
}

}  // namespace tavrix::profile
