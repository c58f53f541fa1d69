#pragma once
// The words a person or a program reads for each kind of refusal, in one table shared by the
// window, tavrix-cli and the web page. The computation only says which kind went wrong.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/Result.h"

namespace tavrix::core {

struct Date;
struct DateSettings;

struct RefusalWording {
    RefusalKind kind;
    // The stable English word of the machine-readable outputs (check's STATUS, the JSON "kind").
    std::string_view word;
    // What the number field shows for it; empty where the message depends on more than the kind
    // (a date, a file, a character) or where nothing is shown.
    std::string_view message;
};

inline constexpr std::array<RefusalWording, static_cast<std::size_t>(RefusalKind::Count)>
    kRefusalWordings{{
        {RefusalKind::Incomplete, "incomplete", ""},
        {RefusalKind::BadCheckDigit, "bad-check-digit", "Грешен ЕГН !"},
        {RefusalKind::BadBirthDate, "bad-date", "Грешка в рожденната дата!"},
        {RefusalKind::CommonYearFebruary29, "bad-date",
         "Грешка в рожденната дата!\n(високосна година - февруари > 28 дена!!!)"},
        {RefusalKind::NoSuchDate, "no-such-date", ""},
        {RefusalKind::NoDateSettings, "no-date-settings", ""},
        {RefusalKind::BadInteger, "bad-integer", ""},
        {RefusalKind::CannotEncode, "cannot-encode", ""},
        {RefusalKind::CannotWrite, "cannot-write", ""},
        {RefusalKind::BadArgument, "bad-argument", ""},
        {RefusalKind::DateOutsideSpan, "date-outside-span", ""},
        {RefusalKind::EmptyRange, "empty-range", ""},
        {RefusalKind::UnknownRegion, "unknown-region", ""},
        {RefusalKind::UnknownSex, "unknown-sex", ""},
    }};

// Every kind has its row, at its own place: a new kind fails to build until it is worded.
constexpr bool EveryKindWorded() {
    for (std::size_t i = 0; i < kRefusalWordings.size(); ++i)
        if (static_cast<std::size_t>(kRefusalWordings[i].kind) != i ||
            kRefusalWordings[i].word.empty())
            return false;
    return true;
}
static_assert(EveryKindWorded(), "kRefusalWordings must list every RefusalKind in its order");

constexpr const RefusalWording& WordingOf(RefusalKind kind) {
    return kRefusalWordings[static_cast<std::size_t>(kind)];
}
constexpr std::string_view KindWord(RefusalKind kind) {
    return WordingOf(kind).word;
}

// The refusal of that kind with the number field's message for it.
Refusal WordedRefusal(RefusalKind kind);

// The message for a birth date that names no day of the calendar, in the user's short-date
// form: "'31.4.1990' is not a valid date".
std::string NoSuchDateMessage(const Date& date, const DateSettings& settings);

// What saving says when the field holds no valid number.
inline constexpr std::string_view kNothingToSaveMessage =
    "Напиши валидно ЕГН за да има какво да запиша ...";

}  // namespace tavrix::core
