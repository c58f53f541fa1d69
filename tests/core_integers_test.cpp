/*
 * Tests two integer readers. ReadNumber skips leading blanks and tabs, reads the digits that
 * follow, accepts no sign, and saturates at INT_MAX. ReadWholeInteger needs the whole text to be
 * one signed decimal, with only spaces around it, and gives nullopt for anything else or anything
 * too large. Two tables fix the edge cases. A random test then compares both readers with the
 * plain versions for 200000 texts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <random>
#include <string>

#include "core/Integers.h"
#include "oracles/PlainIntegers.h"

using tavrix::core::ReadNumber;
using tavrix::core::ReadWholeInteger;

namespace {

using tavrix::oracle::PlainReadNumber;
using tavrix::oracle::PlainWholeInteger;

}  // namespace

// A text that is empty, or whose first character after the blanks is not a digit, reads as 0.
// Leading zeros never push a value toward overflow: thirty digits still read as 42.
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

// A sign may appear only once, directly before the digits. Anything after the digits other than
// spaces refuses the whole text, even a second number.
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
        // Lengths run from 0 to 23, so empty and all-blank texts are drawn as well.
        std::string text(random() % 24, ' ');
        // One draw in two picks only among the ten digits and the other among all fifteen
        // characters, so about five characters in six are digits.
        for (char& c : text) c = alphabet[random() % (random() % 2 ? 10 : alphabet.size())];
        ASSERT_EQ(ReadNumber(text), PlainReadNumber(text)) << '"' << text << '"';
        ASSERT_EQ(ReadWholeInteger(text), PlainWholeInteger(text)) << '"' << text << '"';
    }
}
