#include "cli/CheckJson.h"

#include "cli/Json.h"

namespace tavrix::cli {
namespace {

void AppendDigits(std::string& out, int value, int width) {
    char digits[8];
    for (int i = width - 1; i >= 0; --i, value /= 10)
        digits[i] = static_cast<char>('0' + value % 10);
    out.append(digits, static_cast<std::size_t>(width));
}

}  // namespace

std::string_view CheckStatusName(core::NumberStatus status) {
    switch (status) {
        case core::NumberStatus::Valid:
            return "valid";
        case core::NumberStatus::Incomplete:
            return "incomplete";
        case core::NumberStatus::BadCheckDigit:
            return "bad-check-digit";
        case core::NumberStatus::BadDate:
            return "bad-date";
        case core::NumberStatus::NoSuchDate:
            return "no-such-date";
    }
    return "incomplete";
}

namespace check_json {

bool IsTenDigits(std::string_view text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    AppendJsonString(quoted, text);
    return quoted;
}

std::string_view Tail(const core::NumberCheck& check) {
    switch (check.status) {
        case core::NumberStatus::Valid:
            break;
        case core::NumberStatus::Incomplete:
            return "\",\"status\":\"incomplete\"}\n";
        case core::NumberStatus::BadCheckDigit:
            return "\",\"status\":\"bad-check-digit\"}\n";
        case core::NumberStatus::BadDate:
            return "\",\"status\":\"bad-date\"}\n";
        case core::NumberStatus::NoSuchDate:
            return "\",\"status\":\"no-such-date\"}\n";
    }
    // Built anew for each valid number in a buffer that keeps its room from line to line.
    thread_local std::string tail;
    tail = "\",\"status\":\"valid\",\"birth_date\":\"";
    AppendDigits(tail, check.date.year, 4);
    tail += '-';
    AppendDigits(tail, check.date.month, 2);
    tail += '-';
    AppendDigits(tail, check.date.day, 2);
    tail += "\",\"sex\":";
    AppendJsonString(tail, check.sex);
    tail += ",\"region\":";
    if (check.region.empty()) {
        tail += "null";
    } else {
        AppendJsonString(tail, check.region);
    }
    tail += "}\n";
    return tail;
}

}  // namespace check_json

void AppendCheckJson(std::string& out, std::string_view given, const core::NumberCheck& check) {
    PutCheckJson([&out](std::string_view piece) { out += piece; }, given, check);
}

}  // namespace tavrix::cli
