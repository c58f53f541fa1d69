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

std::string_view CheckStatusName(const CheckResult& check) {
    if (check) return "valid";
    switch (check.refusal().kind) {
        case core::RefusalKind::BadCheckDigit:
            return "bad-check-digit";
        case core::RefusalKind::BadBirthDate:
        case core::RefusalKind::CommonYearFebruary29:
            return "bad-date";
        case core::RefusalKind::NoSuchDate:
            return "no-such-date";
        default:
            return "incomplete";
    }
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

std::string_view Tail(const CheckResult& check) {
    if (!check) {
        switch (check.refusal().kind) {
            case core::RefusalKind::BadCheckDigit:
                return "\",\"status\":\"bad-check-digit\"}\n";
            case core::RefusalKind::BadBirthDate:
            case core::RefusalKind::CommonYearFebruary29:
                return "\",\"status\":\"bad-date\"}\n";
            case core::RefusalKind::NoSuchDate:
                return "\",\"status\":\"no-such-date\"}\n";
            default:
                return "\",\"status\":\"incomplete\"}\n";
        }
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
    AppendJsonString(tail, check->sex);
    tail += ",\"region\":";
    if (check->region.empty()) {
        tail += "null";
    } else {
        AppendJsonString(tail, check->region);
    }
    tail += "}\n";
    return tail;
}

}  // namespace check_json

void AppendCheckJson(std::string& out, std::string_view given, const CheckResult& check) {
    PutCheckJson([&out](std::string_view piece) { out += piece; }, given, check);
}

}  // namespace tavrix::cli
