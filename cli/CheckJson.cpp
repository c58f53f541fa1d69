#include "cli/CheckJson.h"

#include <array>
#include <cstdint>
#include <cstring>

#include "core/Json.h"
#include "core/RefusalWords.h"

namespace tavrix::cli {
namespace {

void AppendDigits(std::string& out, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

}  // namespace

std::string_view CheckStatusName(const CheckResult& check) {
    return check ? std::string_view("valid") : core::KindWord(check.refusal().kind);
}

namespace check_json {

// A word at a time: two overlapping words of eight bytes, each byte 0x30..0x39 exactly when its
// high half is 3 and adding 6 keeps it so. A byte of 0xFA or more carries into the next one, but
// its own high half fails already.
bool IsTenDigits(std::string_view text) {
    if (text.size() != 10) return false;
    constexpr std::uint64_t kHigh = 0xF0F0F0F0F0F0F0F0ull;
    constexpr std::uint64_t kSix = 0x0606060606060606ull;
    constexpr std::uint64_t kThrees = 0x3333333333333333ull;
    std::uint64_t a, b;
    std::memcpy(&a, text.data(), 8);
    std::memcpy(&b, text.data() + 2, 8);
    const auto digits = [](std::uint64_t x) {
        return ((x & kHigh) | (((x + kSix) & kHigh) >> 4)) == kThrees;
    };
    return digits(a) && digits(b);
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    core::AppendJsonString(quoted, text);
    return quoted;
}

std::string_view NumberFields(std::string_view given) {
    thread_local std::string fields;  // keeps its room from line to line
    fields = "{\"number\":";
    if (core::AppendJsonString(fields, given)) {
        fields.pop_back();  // the quote that Tail() begins with
    } else {
        // Bytes that are not UTF-8 read as U+FFFD in "number": the bytes themselves follow, so
        // that two different lines never give the same record.
        fields += ",\"number_valid_utf8\":false,\"number_hex\":\"";
        core::AppendHex(fields, given);
    }
    return fields;
}

std::string_view Tail(const CheckResult& check) {
    if (!check) {
        // Made once from the wording table.
        static const auto tails = [] {
            std::array<std::string, core::kRefusalWordings.size()> made;
            for (std::size_t i = 0; i < made.size(); ++i)
                made[i] =
                    "\",\"status\":\"" + std::string(core::kRefusalWordings[i].word) + "\"}\n";
            return made;
        }();
        return tails[static_cast<std::size_t>(check.refusal().kind)];
    }
    // Built anew for each valid number in a buffer that keeps its room from line to line.
    thread_local std::string tail;
    tail = "\",\"status\":\"valid\",\"birth_date\":\"";
    AppendDigits(tail, check->date.year, 4);
    tail += '-';
    AppendDigits(tail, check->date.month, 2);
    tail += '-';
    AppendDigits(tail, check->date.day, 2);
    tail += "\",\"sex\":";
    core::AppendJsonString(tail, core::SexWord(check->sex));
    tail += ",\"region\":";
    if (check->region.empty()) {
        tail += "null";
    } else {
        core::AppendJsonString(tail, check->region);
    }
    tail += "}\n";
    return tail;
}

}  // namespace check_json

void AppendCheckJson(std::string& out, std::string_view given, const CheckResult& check) {
    PutCheckJson([&out](std::string_view piece) { out += piece; }, given, check);
}

}  // namespace tavrix::cli
