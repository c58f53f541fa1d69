/*
 * Computes every value of a profile once, and gives the text of each field that reads the same in
 * every output. ProfileValuesOf takes a parsed number and today's date and fills in the weekday,
 * the age, the sign, the five horoscopes, the personal year, the critical days and, when one
 * exists, the past-life reading. FieldText then maps a Field to text, drawn from the number, from
 * the sign's record or from the tables indexed by sign.
 */
#include "profile/ProfileValues.h"

#include <cassert>

#include "astro/Horoscopes.h"
#include "astro/Numbers.h"
#include "astro/SignTable.h"
#include "astro/Zodiac.h"
#include "core/Calendar.h"

namespace tavrix::profile {

std::string FieldText(const ProfileValues& v, Field field) {
    // The record and the sign index are looked up once before the switch; only some cases use
    // them.
    const auto& r = v.Record();
    const auto sign = astro::IndexOf(v.sign);
    switch (field) {
        case Field::BirthDate:
            return core::BirthDateText(v.Birth());
        case Field::Weekday:
            return std::string(core::WeekdayName(v.weekday));
        case Field::Sex:
            return std::string(core::SexWord(v.number.sex));
        case Field::Region:
            return std::string(v.number.region);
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
            return astro::CriticalDaysText(v.criticalDays);
        case Field::SignWeekday:
            return std::string(r.Weekday);
        case Field::Colour:
            return std::string(r.Colour);
        case Field::Stones:
            return std::string(r.Stones);
        case Field::Marriage:
            return std::string(r.Marriage);
        case Field::SexLife:
            // This text comes from a separate table indexed by sign rather than from the record.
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
            // A day of 1..31 becomes index 0..30, so day 7 reads the text at index 6.
            return std::string(astro::DayOfMonthTexts[static_cast<std::size_t>(v.Birth().day - 1)]);
        // Each output words these fields itself, so they fall through to the empty text.
        case Field::Age:
        case Field::Horoscopes:
        case Field::Numbers:
        case Field::PastLife:
            break;
    }
    // This is reached for the four fields above and for any value outside the enum.
    return {};
}

ProfileValues ProfileValuesOf(const core::CivilNumber& number, const core::Date& today) {
    const core::Date& b = number.date;
    ProfileValues v;
    v.number = number;
    v.today = today;
    v.weekday = core::WeekdayOf(b);
    // A birth after today gives a negative age.
    v.ageYears = core::AgeInYears(b, today);
    v.ageDays = core::DaysBetween(b, today);
    // A parsed number's month is 1..12, which always has a sign.
    const auto zodiac = astro::ZodiacSign(b);
    assert(zodiac.sign);
    // The assert checks for a sign only in debug builds; otherwise a missing sign falls back to
    // Aries.
    v.sign = zodiac.sign.value_or(astro::Sign::Aries);
    // The order must match kHoroscopes, which the outputs pair with this array by index.
    v.horoscopes = {astro::ChineseSign(b), astro::IndianSign(b), astro::TreeSign(b),
                    astro::EgyptianSign(b), astro::ScandinavianSign(b)};
    v.personalYear = astro::PersonalYear(b);
    // Critical days are computed for today's month, not for the month of birth.
    v.criticalDays = astro::CriticalDaysOfMonth(b, today);
    // The sentences are built from the details before the details are moved into the reading.
    if (auto details = pastlife::PastLifeDetailsOf(b)) {
        auto sentences = pastlife::PastLifeSentences(*details);
        v.pastLife = PastLifeReading{std::move(*details), std::move(sentences)};
    }
    return v;
}

}  // namespace tavrix::profile
