#include "profile/NumberEntry.h"

#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/DateSettings.h"
#include "core/RefusalWords.h"
#include "core/Text.h"
#include "profile/ProfileEntries.h"

namespace tavrix::profile {
namespace {

// The profile of a parsed number, or why typing it shows none.
core::Result<ProfileValues> ProfileOfParsed(const core::CivilNumber& number,
                                            const core::Date& today,
                                            const core::DateSettingsSource& settings) {
    const auto read = settings.Read();
    if (!read) return core::Refusal{core::RefusalKind::NoDateSettings};
    if (!core::DateExists(number.date))
        return core::Refusal{core::RefusalKind::NoSuchDate,
                             core::NoSuchDateMessage(number.date, *read)};
    return ProfileValuesOf(number, today);
}

}  // namespace

NumberEntry EnterNumber(std::string_view field, const core::Date& today,
                        const core::DateSettingsSource& settings) {
    NumberEntry entry;
    const auto parsed = core::ParseCivilNumber(field);
    if (parsed.Refused(core::RefusalKind::Incomplete)) return entry;
    if (core::TrimBlanks(field) == kAllSignsCode) {
        entry.outcome = NumberEntry::Outcome::AllSigns;
        entry.entries = AllSignsEntries();
        return entry;
    }
    if (!parsed) {
        entry.outcome = NumberEntry::Outcome::Refused;
        entry.refusal = core::WordedRefusal(parsed.refusal().kind);
        return entry;
    }
    auto values = ProfileOfParsed(*parsed, today, settings);
    if (!values) {
        entry.outcome = NumberEntry::Outcome::Refused;
        entry.refusal = values.refusal();
        // The list shows the birth date before it refuses a day beyond its month's end.
        if (values.Refused(core::RefusalKind::NoSuchDate))
            entry.entries.push_back(
                {Field::BirthDate, Label(Field::BirthDate), core::BirthDateText(parsed->date)});
        return entry;
    }
    entry.outcome = NumberEntry::Outcome::Profile;
    entry.entries = ProfileEntries(*values);
    entry.values = std::move(*values);
    return entry;
}

core::Result<std::string_view> SavableNumber(std::string_view field) {
    const auto number = core::TrimBlanks(field);
    if (core::IsCompleteNumber(number) && core::IsValidCivilNumber(number)) return number;
    const auto kind = core::IsCompleteNumber(number) ? core::RefusalKind::BadCheckDigit
                                                     : core::RefusalKind::Incomplete;
    return core::Refusal{kind, std::string(core::kNothingToSaveMessage)};
}

core::Result<ProfileValues> ProfileToSave(std::string_view field, const core::Date& today,
                                          const core::DateSettingsSource& settings) {
    const auto parsed = core::ParseCivilNumber(field);
    if (!parsed) {
        const auto kind = parsed.refusal().kind;
        if (kind == core::RefusalKind::Incomplete || kind == core::RefusalKind::BadCheckDigit)
            return core::Refusal{kind, std::string(core::kNothingToSaveMessage)};
        return core::WordedRefusal(kind);
    }
    return ProfileOfParsed(*parsed, today, settings);
}

}  // namespace tavrix::profile
