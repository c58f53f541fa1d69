#include "profile/ProfileValues.h"

#include "astro/Horoscopes.h"
#include "astro/Numbers.h"
#include "astro/SignTable.h"
#include "astro/Zodiac.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/DateSettings.h"
#include "core/Person.h"

namespace tavrix::profile {

const astro::SignRecord& ProfileValues::Sign() const {
    return astro::SignTable[static_cast<std::size_t>(signIndex)];
}

std::string FieldText(const ProfileValues& v, Field field) {
    const auto& r = v.Sign();
    const auto sign = static_cast<std::size_t>(v.signIndex);
    switch (field) {
        case Field::BirthDate:
            return core::BirthDateText(v.birth);
        case Field::Weekday:
            return std::string(core::WeekdayNames[static_cast<std::size_t>(v.weekday)]);
        case Field::Sex:
            return std::string(core::SexWords[static_cast<std::size_t>(v.sexIndex)]);
        case Field::Region:
            return std::string(v.region);
        case Field::Sign:
            return std::string(astro::SignNames[sign]);
        case Field::Motto:
            return std::string(r.Motto);
        case Field::Keyword:
            return std::string(r.Keyword);
        case Field::Element:
            return std::string(r.Element);
        case Field::Planet:
            return std::string(r.Planet);
        case Field::FatefulYears:
            return std::string(r.FatefulYears);
        case Field::CriticalDays:
            return v.criticalDays;
        case Field::SignWeekday:
            return std::string(r.Weekday);
        case Field::Colour:
            return std::string(r.Colour);
        case Field::Stones:
            return std::string(r.Stones);
        case Field::Marriage:
            return std::string(r.Marriage);
        case Field::SexLife:
            return std::string(astro::SexLifeTexts[sign]);
        case Field::Plants:
            return std::string(r.Plants);
        case Field::Food:
            return std::string(r.Food);
        case Field::Aroma:
            return std::string(r.Aroma);
        case Field::Metal:
            return std::string(r.Metal);
        case Field::Temperament:
            return std::string(r.Temperament);
        case Field::Organs:
            return std::string(r.Organs);
        case Field::PositiveTraits:
            return std::string(r.PositiveTraits);
        case Field::NegativeTraits:
            return std::string(r.NegativeTraits);
        case Field::Professions:
            return std::string(r.Professions);
        case Field::FamousPeople:
            return std::string(r.FamousPeople);
        case Field::GeneralInfo:
            return std::string(r.GeneralInfo);
        case Field::DayText:
            return std::string(astro::DayOfMonthTexts[static_cast<std::size_t>(v.birth.day - 1)]);
        case Field::Age:
        case Field::Horoscopes:
        case Field::Numbers:
        case Field::PastLife:
            break;
    }
    return {};
}

core::Result<ProfileValues> ProfileValuesOf(std::string_view number, const core::Date& today,
                                            const core::Result<core::DateSettings>& settings) {
    auto person = core::DecodePerson(number, settings);
    if (!person) return person.refusal();
    const core::Date b = person->birth;

    ProfileValues v;
    v.number = std::string(number);
    v.birth = b;
    v.weekday = person->weekday;
    v.sexIndex = core::SexIndexOf(number).value_or(0);
    v.ageYears = core::AgeInYears(b, today);
    v.ageDays = core::DaysBetween(b, today);
    v.region = core::RegionOf(number);
    v.signIndex = astro::ZodiacSign(b).index.value_or(0);
    v.horoscopes = {astro::ChineseSign(b), astro::IndianSign(b), astro::TreeSign(b),
                    astro::EgyptianSign(b), astro::ScandinavianSign(b)};
    v.personalYear = astro::PersonalYear(b);
    v.criticalDays = astro::CriticalDays(b, today);
    if (const auto details = pastlife::PastLifeDetailsOf(b))
        v.pastLife = pastlife::PastLifeSentences(*details);
    return v;
}

core::Result<std::string_view> NumberFromField(std::string_view field, FieldUse use) {
    const bool complete = core::IsCompleteNumber(field);
    const auto number = core::TrimBlanks(field);
    const bool valid = complete && core::IsValidCivilNumber(number);
    if (valid) return number;
    const auto kind = complete ? core::RefusalKind::BadCheckDigit : core::RefusalKind::Incomplete;
    if (use == FieldUse::Save) return core::Refusal{kind, std::string(kNothingToSaveMessage)};
    return kind == core::RefusalKind::BadCheckDigit ? core::RefusalOf(kind)
                                                    : core::Refusal{kind, {}};
}

}  // namespace tavrix::profile
