#pragma once
// The past-life reading: a short story (past-life sex, territory, approximate year, profession,
// profile and lesson) derived from the birth date alone, for births in the years 1901..1999.
// The same birth date always yields the same reading; the person's own sex plays no part.

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "core/Date.h"

namespace tavrix::pastlife {

// Every lookup of one reading. The views point into static tables and stay valid for the
// program's lifetime.
struct PastLifeDetails {
    bool male = false;               // the past-life sex, not the person's own
    char letter = 0;                 // calendar letter of the birth year, 'M'..'Z'
    int rowPosition = 0;             // 1..7: position of the letter in the month row
    int territory = 0;               // 1..74
    std::string_view territoryName;  // 59 and 70 share a name
    std::string professionCode;      // month letter and row position, "D1"
    std::string_view profession;
    std::string yearText;  // always four characters; a leading zero shows as a blank (" 925")
    std::string_view profile;
    std::string_view lesson;
    std::string_view sexSentence;
};

// The lookups for a birth date; nothing for a year outside 1901..1999, a month outside 1..12
// or a day outside 1..31. A day beyond its month's end (31 April) is read like any other day,
// since the civil number lets such a date stand.
std::optional<PastLifeDetails> PastLifeDetailsOf(const core::Date& birth);

// The reading's eight sentences, in order: the past-life sex, where and when, the profession,
// the profile's heading, the profile, the lesson's heading, the lesson, the closing question.
// How they are laid out (a block of rows, one line) is the caller's business.
inline constexpr std::size_t kPastLifeSentences = 8;
std::array<std::string, kPastLifeSentences> PastLifeSentences(const PastLifeDetails& details);

}  // namespace tavrix::pastlife
