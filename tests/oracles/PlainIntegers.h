#pragma once
// The two readings of a whole number written out plainly, digit by digit in a wide integer: the
// oracle that the tests and the fuzz targets hold core/Integers against.

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>

namespace tavrix::oracle {

// Blanks and tabs skipped, then the digits that follow, saturating at INT_MAX; 0 without any.
inline int PlainReadNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(value);
}

// The whole text, blanks around it allowed, as an optionally signed integer that fits an int;
// nothing otherwise.
inline std::optional<int> PlainWholeInteger(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) return std::nullopt;
    long long value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > INT_MAX) return std::nullopt;
    }
    return static_cast<int>(negative ? -value : value);
}

}  // namespace tavrix::oracle
