#pragma once
// What the result list shows, first as whole entries (a field, its label, its whole value) and
// then as the desktop list's rows: each value wrapped at 67 characters, a row with an empty label
// continuing the one above.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Fields.h"

namespace tavrix::profile {

struct ResultEntry {
    std::optional<Field> field;  // nothing for the blank entries that space the all-signs listing
    std::string label;
    // The whole value. The past-life reading has eight paragraphs, each starting a row of its
    // own; every other value has one.
    std::vector<std::string> paragraphs;

    // The paragraphs joined by line feeds.
    std::string Text() const;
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

// The desktop list's rows of these entries: each paragraph wrapped, the first under the entry's
// label and each further one under a blank label (" ").
ResultRows RowsOf(const ResultEntries& entries);

// "label|value", the form the command line prints a row in.
std::string RowText(const ResultRow& row);

}  // namespace tavrix::profile
