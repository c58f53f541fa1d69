#include "cli/CheckJson.h"

#include <array>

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

bool IsTenDigits(std::string_view text) {
    if (text.size() != 10) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    core::AppendJsonString(quoted, text);
    return quoted;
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
