#pragma once
// The rows of the result list: a label and a value each; a row with an empty label continues
// the value above it.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tavrix::profile {

struct ResultRow {
    std::string label;
    std::string value;
    friend bool operator==(const ResultRow&, const ResultRow&) = default;
};
using ResultRows = std::vector<ResultRow>;

// A value of this many characters or more is broken over several rows.
inline constexpr std::size_t kRowCharacters = 67;

// Appends the value under the label. A value of 67 characters or more is cut into pieces of at
// most 67 characters, each ending after the last blank it holds; the first piece carries the
// label, the others an empty one. A run of 67 characters without a blank is cut at 67.
void AddResultRow(ResultRows& rows, std::string_view label, std::string_view value);

// "label|value", the form the command line prints a row in.
std::string RowText(const ResultRow& row);

}  // namespace tavrix::profile
