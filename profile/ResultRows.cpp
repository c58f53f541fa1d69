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
            if (first || !value.empty())
                rows.push_back(
                    {std::string(first ? label : std::string_view{}), std::string(value)});
            return;
        }
        const std::size_t space = value.substr(0, end).rfind(' ');
        const std::size_t cut = space == std::string_view::npos ? end : space + 1;
        rows.push_back(
            {std::string(first ? label : std::string_view{}), std::string(value.substr(0, cut))});
        value.remove_prefix(cut);
        first = false;
    }
}

std::string RowText(const ResultRow& row) {
    return row.label + '|' + row.value;
}

}  // namespace tavrix::profile
