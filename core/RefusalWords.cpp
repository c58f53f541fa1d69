/*
 * Turns refusal kinds into worded refusals, and an impossible birth date into its message.
 */
#include "core/RefusalWords.h"

#include "core/Calendar.h"

namespace tavrix::core {

Refusal WordedRefusal(RefusalKind kind) {
    return {kind, std::string(WordingOf(kind).message)};
}

std::string NoSuchDateMessage(const Date& date, const DateSettings& settings) {
    return "'" + ShortDateText(date, settings) + "' is not a valid date";
}

}  // namespace tavrix::core
