#pragma once
// The JSON line of `check --json` for one number.

#include <string>
#include <string_view>

#include "core/CivilNumber.h"

namespace tavrix::cli {

using CheckResult = core::Result<core::CivilNumber>;

// The status word of a check: valid, incomplete, bad-check-digit, bad-date, no-such-date.
std::string_view CheckStatusName(const CheckResult& check);

// {"number":...,"status":...} and, for a valid number, "birth_date" (YYYY-MM-DD), "sex" ("Мъж"
// or "Жена") and "region" (null for the codes 926..999), then a line break. `given` is the line
// or argument as it came, blanks included; when it is not well-formed UTF-8, "number" is followed
// by "number_valid_utf8":false and "number_hex", its bytes in hexadecimal. The line is handed to
// `put` (any callable taking a std::string_view) in pieces, so a bulk check copies them straight
// into its output.
template <class Put>
void PutCheckJson(Put&& put, std::string_view given, const CheckResult& check);

// The same line appended to a text.
void AppendCheckJson(std::string& out, std::string_view given, const CheckResult& check);

namespace check_json {

bool IsTenDigits(std::string_view text);
// `text` as a JSON string with its quotes.
std::string Quoted(std::string_view text);
// The object's start up to the closing quote of its last string, for a number that is not ten
// digits: {"number":"..." and, when `given` is not well-formed UTF-8, ,"number_valid_utf8":false,
// "number_hex":"... Valid until the next call on the thread.
std::string_view NumberFields(std::string_view given);
// What follows the number's closing quote up to the line end, for any number: the status and,
// for a valid one, the date, the sex and the region. Valid until the next call on the thread.
std::string_view Tail(const CheckResult& check);

}  // namespace check_json

template <class Put>
void PutCheckJson(Put&& put, std::string_view given, const CheckResult& check) {
    if (check_json::IsTenDigits(given)) {
        // Most lines are ten digits, which need no escaping: three pieces in all.
        put(std::string_view("{\"number\":\""));
        put(given);
    } else {
        put(check_json::NumberFields(given));
    }
    put(check_json::Tail(check));
}

}  // namespace tavrix::cli
