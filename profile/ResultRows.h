#pragma once
// What the result list shows, first as whole entries (a field, its label, its whole value) and
// then as the desktop list's rows: each value wrapped at 67 characters, a row with an empty label
// continuing the one above.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Fields.h"

namespace tavrix::profile {

struct ResultEntry {
    std::optional<Field> field;  // nothing for the blank entries that space the all-signs listing
    std::string_view label;      // a static text
    // The whole value. Its paragraphs are separated by line feeds (the texts hold none of their
    // own): the past-life reading has eight, each starting a row of its own.
    std::string text;
    friend bool operator==(const ResultEntry&, const ResultEntry&) = default;
};
using ResultEntries = std::vector<ResultEntry>;

struct ResultRow {
    std::string label;
    std::string value;
    std::size_t entry = 0;  // the entry the row belongs to
    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};
using ResultRows = std::vector<ResultRow>;

// A value of this many characters or more is broken over several rows.
inline constexpr std::size_t kRowCharacters = 67;

// Appends the value under the label. A value of 67 characters or more is cut into pieces of at
// most 67 characters, each ending after the last blank it holds; the first piece carries the
// label, the others an empty one. A run of 67 characters without a blank is cut at 67.
void AddResultRow(ResultRows& rows, std::string_view label, std::string_view value,
                  std::size_t entry = 0);

// Hands each row of these entries to a sink as it is cut, without making the rows: its label
// (empty on a continuation row), its piece of the value, and its entry's index.
using RowSink =
    std::function<void(std::string_view label, std::string_view value, std::size_t entry)>;
void ForEachRow(const ResultEntries& entries, const RowSink& sink);

// The desktop list's rows of these entries: each paragraph wrapped, the first under the entry's
// label and each further one under a blank label (" ").
ResultRows RowsOf(const ResultEntries& entries);

// "label|value", the form the command line prints a row in.
std::string RowText(const ResultRow& row);

}  // namespace tavrix::profile
