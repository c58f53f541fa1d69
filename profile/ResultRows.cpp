#include "profile/ResultRows.h"

#include "core/Text.h"

namespace tavrix::profile {

void AddResultRow(ResultRows& rows, std::string_view label, std::string_view value,
                  std::size_t entry) {
    // A piece ends at the 67th character, cut back to just after the last blank before it; a
    // value with fewer characters left is the last piece.
    bool first = true;
    for (;;) {
        const std::size_t end = core::Utf8Offset(value, kRowCharacters);
        if (end == value.size() && core::Utf8Length(value) < kRowCharacters) {
            if (first || !value.empty())
                rows.push_back(
                    {std::string(first ? label : std::string_view{}), std::string(value), entry});
            return;
        }
        const std::size_t space = value.substr(0, end).rfind(' ');
        const std::size_t cut = space == std::string_view::npos ? end : space + 1;
        rows.push_back({std::string(first ? label : std::string_view{}),
                        std::string(value.substr(0, cut)), entry});
        value.remove_prefix(cut);
        first = false;
    }
}

std::string ResultEntry::Text() const {
    std::string text;
    for (const auto& paragraph : paragraphs) {
        if (!text.empty()) text += '\n';
        text += paragraph;
    }
    return text;
}

ResultRows RowsOf(const ResultEntries& entries) {
    ResultRows rows;
    rows.reserve(entries.size() * 2);
    for (std::size_t e = 0; e < entries.size(); ++e) {
        const auto& entry = entries[e];
        bool first = true;
        for (const auto& paragraph : entry.paragraphs) {
            AddResultRow(rows, first ? std::string_view(entry.label) : std::string_view(" "),
                         paragraph, e);
            first = false;
        }
    }
    return rows;
}

std::string RowText(const ResultRow& row) {
    return row.label + '|' + row.value;
}

}  // namespace tavrix::profile
