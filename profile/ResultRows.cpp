#include "profile/ResultRows.h"

#include "core/Text.h"

namespace tavrix::profile {
namespace {

// The rows of one value under its label, handed to `sink`. A piece ends at the 67th character,
// cut back to just after the last blank before it; a value with fewer characters left is the
// last piece.
void WrapValue(std::string_view label, std::string_view value, std::size_t entry,
               const RowSink& sink) {
    bool first = true;
    for (;;) {
        const std::size_t end = core::Utf8Offset(value, kRowCharacters);
        if (end == value.size() && core::Utf8Length(value) < kRowCharacters) {
            if (first || !value.empty()) sink(first ? label : std::string_view{}, value, entry);
            return;
        }
        const std::size_t space = value.substr(0, end).rfind(' ');
        const std::size_t cut = space == std::string_view::npos ? end : space + 1;
        sink(first ? label : std::string_view{}, value.substr(0, cut), entry);
        value.remove_prefix(cut);
        first = false;
    }
}

}  // namespace

void AddResultRow(ResultRows& rows, std::string_view label, std::string_view value,
                  std::size_t entry) {
    WrapValue(label, value, entry, [&rows](std::string_view l, std::string_view v, std::size_t e) {
        rows.push_back({std::string(l), std::string(v), e});
    });
}

void ForEachRow(const ResultEntries& entries, const RowSink& sink) {
    for (std::size_t e = 0; e < entries.size(); ++e) {
        std::string_view text = entries[e].text;
        std::string_view label = entries[e].label;
        for (;;) {
            const auto end = text.find('\n');
            WrapValue(label, text.substr(0, end), e, sink);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
            label = " ";
        }
    }
}

ResultRows RowsOf(const ResultEntries& entries) {
    ResultRows rows;
    rows.reserve(entries.size() * 2);
    ForEachRow(entries, [&rows](std::string_view label, std::string_view value, std::size_t e) {
        rows.push_back({std::string(label), std::string(value), e});
    });
    return rows;
}

std::string RowText(const ResultRow& row) {
    return row.label + '|' + row.value;
}

}  // namespace tavrix::profile
