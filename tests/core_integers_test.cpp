#include "core/Integers.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>

using tavrix::core::ReadNumber;
using tavrix::core::ReadWholeInteger;

namespace {

// The two readings written out plainly, digit by digit in a wide integer.
int PlainReadNumber(const std::string& text) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = std::min<long long>(value * 10 + (text[i] - '0'), INT_MAX);
    return static_cast<int>(value);
}

std::optional<int> PlainWholeInteger(std::string text) {
    while (!text.empty() && text.front() == ' ') text.erase(0, 1);
    while (!text.empty() && text.back() == ' ') text.pop_back();
    bool negative = false;
    if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
        negative = text[0] == '-';
        text.erase(0, 1);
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

}  // namespace

TEST(Integers, ReadNumberIsLenientAndSaturates) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"", 0},
        {"75", 75},
        {"  \t07x", 7},
        {"12 3", 12},
        {"-5", 0},  // no sign
        {"+5", 0},
        {"x12", 0},
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"9999999999", INT_MAX},
        {"000000000000000000000000000042", 42},
        {"99999999999999999999999999999999x", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadNumber(c.text), c.value) << c.text;
}

TEST(Integers, WholeIntegerTakesTheWholeTextOnly) {
    struct Case {
        const char* text;
        std::optional<int> value;
    } cases[] = {
        {"12", 12},
        {"  +12 ", 12},
        {"-0", 0},
        {"-2147483647", -2147483647},
        {"2147483647", INT_MAX},
        {"2147483648", std::nullopt},
        {"-2147483648", std::nullopt},  // its magnitude does not fit
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"+", std::nullopt},
        {"--1", std::nullopt},
        {"+-1", std::nullopt},
        {"1 2", std::nullopt},
        {"\t1", std::nullopt},  // only spaces around it
        {"12a", std::nullopt},
        {"0x10", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ReadWholeInteger(c.text), c.value) << c.text;
}

// Random texts over the characters that matter, against the plain readings.
TEST(Integers, AgreeWithThePlainReadings) {
    const std::string alphabet = "0123456789 \t+-x";  // digits first, drawn half the time
    std::mt19937 random(8);
    for (int round = 0; round < 200000; ++round) {
        std::string text(random() % 24, ' ');
        for (char& c : text) c = alphabet[random() % (random() % 2 ? 10 : alphabet.size())];
        ASSERT_EQ(ReadNumber(text), PlainReadNumber(text)) << '"' << text << '"';
        ASSERT_EQ(ReadWholeInteger(text), PlainWholeInteger(text)) << '"' << text << '"';
    }
}
