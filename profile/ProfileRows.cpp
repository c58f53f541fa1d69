/*
 * Renders a profile, and the all-signs listing, directly as wrapped rows of the result list
 * through AddResultRow. AddResultRow cuts each value into pieces below the row width and puts the
 * label only on the first piece. ComposeProfile first computes the values with ProfileValuesOf,
 * then builds the rows from them. When that refuses with NoSuchDate, it still decodes the birth
 * date so the list can show that one row before the refusal.
 */
#include "profile/ProfileRows.h"

#include "astro/SignTable.h"
#include "core/Calendar.h"
#include "core/CivilNumber.h"
#include "core/DateSettings.h"

namespace tavrix::profile {
namespace {

// The rows of a sign's reference record from its weekday to its general description; the
// profile and the all-signs listing show them in the same order.
constexpr std::array kSignFacts{
    Field::SignWeekday,    Field::Colour,      Field::Stones,       Field::Marriage,
    Field::SexLife,        Field::Plants,      Field::Food,         Field::Aroma,
    Field::Metal,          Field::Temperament, Field::Organs,       Field::PositiveTraits,
    Field::NegativeTraits, Field::Professions, Field::FamousPeople, Field::GeneralInfo,
};

void Add(ResultRows& rows, const ProfileValues& v, Field field) {
    AddResultRow(rows, Label(field), FieldText(v, field));
}

std::string AgeText(const ProfileValues& v) {
    // Below one year the list leaves out the day count.
    std::string text = std::to_string(v.ageYears) + " г.";
    // Below one year the day count is dropped: 0 years gives "0 г.", while 3 years and 1200 days
    // gives "3 г. (1200 дена)".
    if (v.ageYears >= 1) text += " (" + std::to_string(v.ageDays) + " дена)";
    return text;
}

std::string HoroscopesText(const ProfileValues& v) {
    std::string text;
    for (std::size_t i = 0; i < v.horoscopes.size(); ++i) {
        if (i > 0) text += ",   ";
        // Names and values are paired by index, and every name after the first is preceded by the
        // separator.
        text.append(kHoroscopeNames[i]).append(": ").append(v.horoscopes[i]);
    }
    return text;
}

std::string NumbersText(const ProfileValues& v) {
    const auto& r = v.Sign();
    return "Планетно - " + std::string(r.PlanetaryNumber) + ".  Зодиакално - " +
           std::string(r.ZodiacalNumber) + ".  Щастливо - " + std::string(r.LuckyNumbers) +
           ".  Лична год.- " + std::to_string(v.personalYear);
}

}  // namespace

ResultRows ProfileRows(const ProfileValues& v) {
    ResultRows rows;
    // This is only a capacity hint; wrapping decides how many rows are actually added.
    rows.reserve(128);
    for (auto field : {Field::BirthDate, Field::Weekday, Field::Sex}) Add(rows, v, field);
    AddResultRow(rows, Label(Field::Age), AgeText(v));
    Add(rows, v, Field::Region);
    Add(rows, v, Field::Sign);
    AddResultRow(rows, Label(Field::Horoscopes), HoroscopesText(v));
    for (auto field : {Field::Motto, Field::Keyword, Field::Element, Field::Planet})
        Add(rows, v, field);
    AddResultRow(rows, Label(Field::Numbers), NumbersText(v));
    Add(rows, v, Field::FatefulYears);
    Add(rows, v, Field::CriticalDays);
    for (auto field : kSignFacts) Add(rows, v, field);
    Add(rows, v, Field::DayText);
    if (v.pastLife) {
        // A block: the label on its first row, a blank one on the others.
        bool first = true;
        // Each sentence is wrapped on its own, so a long sentence continues on rows with an empty
        // label.
        for (const auto& sentence : *v.pastLife) {
            AddResultRow(rows, first ? Label(Field::PastLife) : " ", sentence);
            first = false;
        }
    }
    return rows;
}

Profile ComposeProfile(std::string_view number, const core::Date& today,
                       const core::Result<core::DateSettings>& settings) {
    // Rows start empty and stay empty for every refusal except NoSuchDate.
    Profile p{ProfileValuesOf(number, today, settings), {}};
    if (p.values) {
        p.rows = ProfileRows(*p.values);
    } else if (p.values.Refused(core::RefusalKind::NoSuchDate)) {
        // When DecodeBirthDate gives nothing, the refused profile shows no rows at all.
        if (const auto birth = core::DecodeBirthDate(number))
            AddResultRow(p.rows, Label(Field::BirthDate), core::BirthDateText(*birth));
    }
    return p;
}

ResultRows AllSignsRows() {
    ResultRows rows;
    ProfileValues v;
    for (std::size_t s = 0; s < astro::SignTable.size(); ++s) {
        // v keeps its default number and dates, so only texts from the sign's record make sense
        // here.
        v.signIndex = static_cast<int>(s);
        const auto& r = v.Sign();
        AddResultRow(rows, Label(Field::Sign), astro::SignCaptions[s]);
        AddResultRow(rows, " ", " ");
        for (auto field : {Field::Motto, Field::Keyword, Field::Element, Field::Planet})
            Add(rows, v, field);
        // Unlike the profile, the order is planetary, lucky, zodiacal, with no personal year.
        AddResultRow(rows, Label(Field::Numbers),
                     "Планетно - " + std::string(r.PlanetaryNumber) + ",   Щастливо - " +
                         std::string(r.LuckyNumbers) + ",   Зодиакално - " +
                         std::string(r.ZodiacalNumber));
        Add(rows, v, Field::FatefulYears);
        for (auto field : kSignFacts) Add(rows, v, field);
        // Four blank rows separate one sign's block from the next.
        for (int i = 0; i < 4; ++i) AddResultRow(rows, " ", " ");
    }
    AddResultRow(rows, Label(Field::DayText), "  ");
    for (std::size_t d = 1; d <= astro::DayOfMonthTexts.size(); ++d) {
        AddResultRow(rows, "  ", "  ");
        // d runs from 1, so "Ден 1" labels the text at index 0.
        AddResultRow(rows, "Ден " + std::to_string(d), astro::DayOfMonthTexts[d - 1]);
    }
    return rows;
}

}  // namespace tavrix::profile
