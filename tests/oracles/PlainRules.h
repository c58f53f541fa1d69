#pragma once
// The civil number's rules written out plainly, one after another, as a person would apply them
// by hand: the oracle that the tests and the fuzz targets hold the fast code against. Nothing
// here may call the code it checks, only the core's own plain rules (DecodeBirthDate,
// IsValidCivilNumber, DateExists, RegionOfCode), which have tests of their own.

#include <cstdio>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Calendar.h"
#include "core/CivilNumber.h"

namespace tavrix::oracle {

// The check digit by the weights 2, 4, 8, 5, 10, 9, 7, 3, 6; a remainder of 10 gives 0, and
// anything that is not a digit counts as 0.
inline int PlainCheckDigit(std::string_view nine) {
    const int weights[9] = {2, 4, 8, 5, 10, 9, 7, 3, 6};
    int sum = 0;
    for (std::size_t i = 0; i < 9 && i < nine.size(); ++i)
        if (nine[i] >= '0' && nine[i] <= '9') sum += weights[i] * (nine[i] - '0');
    return sum % 11 == 10 ? 0 : sum % 11;
}

// Precondition for both: ten digits. Even ninth digit: a man.
inline core::Sex PlainSex(std::string_view number) {
    return (number[8] - '0') % 2 == 0 ? core::Sex::Male : core::Sex::Female;
}
// Positions 7-9 as a number.
inline int PlainCode(std::string_view number) {
    return (number[6] - '0') * 100 + (number[7] - '0') * 10 + (number[8] - '0');
}

// What checking a typed number finds.
struct PlainVerdict {
    std::optional<core::RefusalKind> refusal;  // nothing for a valid number
    core::Date date;                           // the rest for a valid number only
    core::Sex sex = core::Sex::Male;
    int code = 0;
    std::string_view region;
};

inline PlainVerdict PlainRefusal(core::RefusalKind kind) {
    PlainVerdict verdict;
    verdict.refusal = kind;
    return verdict;
}

inline PlainVerdict PlainCheck(std::string_view text) {
    if (!core::IsCompleteNumber(text)) return PlainRefusal(core::RefusalKind::Incomplete);
    const auto number = core::TrimBlanks(text);
    if (!core::IsValidCivilNumber(number)) return PlainRefusal(core::RefusalKind::BadCheckDigit);
    const auto decoded = core::DecodeBirthDate(number);
    if (!decoded) return PlainRefusal(decoded.refusal().kind);
    if (!core::DateExists(*decoded)) return PlainRefusal(core::RefusalKind::NoSuchDate);
    const int code = PlainCode(number);
    return {std::nullopt, *decoded, PlainSex(number), code, core::RegionOfCode(code)};
}

// The echo of a line as check's records show it, byte by byte: the control characters (C0, DEL
// and C1 as UTF-8) and the backslash escaped.
inline std::string PlainEcho(const std::string& line) {
    std::string echo;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        const bool c1 = c == 0xC2 && i + 1 < line.size() &&
                        (static_cast<unsigned char>(line[i + 1]) & 0xE0) == 0x80;
        char hex[16];
        if (c == '\\') {
            echo += "\\\\";
        } else if (c == '\t') {
            echo += "\\t";
        } else if (c == '\n') {
            echo += "\\n";
        } else if (c == '\r') {
            echo += "\\r";
        } else if (c < 0x20 || c == 0x7F) {
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            echo += hex;
        } else if (c1) {
            std::snprintf(hex, sizeof hex, "\\x%02x\\x%02x", c,
                          static_cast<unsigned char>(line[++i]));
            echo += hex;
        } else {
            echo += line[i];
        }
    }
    return echo;
}

// The record `tavrix-cli check` writes for one line of input, CR before the line feed dropped:
// the echoed line, a tab, the status and, for a valid number, the date, the sex and the region.
// A line longer than `longestLine` bytes is echoed by its first 16 bytes (less a character cut
// there) and its length, and is incomplete.
inline std::string PlainCheckRecord(std::string line, std::size_t longestLine,
                                    bool* valid = nullptr) {
    if (valid) *valid = false;
    if (line.size() > longestLine) {
        std::size_t cut = 16;
        while (cut > 13 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80) --cut;
        return PlainEcho(line.substr(0, cut)) + "... (" + std::to_string(line.size()) +
               " bytes)\tincomplete\n";
    }
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const auto verdict = PlainCheck(line);
    const std::string echo = PlainEcho(line);
    if (valid) *valid = !verdict.refusal;
    if (verdict.refusal) {
        switch (*verdict.refusal) {
            case core::RefusalKind::Incomplete:
                return echo + "\tincomplete\n";
            case core::RefusalKind::BadCheckDigit:
                return echo + "\tbad-check-digit\n";
            case core::RefusalKind::NoSuchDate:
                return echo + "\tno-such-date\n";
            default:
                return echo + "\tbad-date\n";
        }
    }
    char date[16];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d", verdict.date.year, verdict.date.month,
                  verdict.date.day);
    return echo + "\tvalid\t" + date + "\t" + (verdict.sex == core::Sex::Male ? "Мъж" : "Жена") +
           "\t" + std::string(verdict.region) + "\n";
}

// The lines of a text as a plain split on line feeds gives them: a last line without a line
// feed counts, an empty text has none.
inline std::vector<std::string> PlainLines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
        lines.push_back(text.substr(start, nl - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

}  // namespace tavrix::oracle
