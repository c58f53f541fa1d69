#include "core/Integers.h"

#include <charconv>
#include <limits>
#include <system_error>

namespace tavrix::core {
namespace {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

int ReadNumber(std::string_view field) noexcept {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    // from_chars would take a minus sign, which this reading stops at.
    if (i == field.size() || !IsDigit(field[i])) return 0;
    int value = 0;
    const auto [end, error] = std::from_chars(field.data() + i, field.data() + field.size(), value);
    (void)end;
    return error == std::errc::result_out_of_range ? std::numeric_limits<int>::max() : value;
}

std::optional<int> ReadWholeInteger(std::string_view text) noexcept {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The magnitude alone: a second sign is not part of a number here.
    if (text.empty() || !IsDigit(text.front())) return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return negative ? -value : value;
}

}  // namespace tavrix::core
