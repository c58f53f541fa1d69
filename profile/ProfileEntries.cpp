/*
 * Builds the entries of the result list for one person's profile and for the all-signs listing.
 * Each entry holds a field tag, its label and its whole text, and wrapping is left to whatever
 * turns entries into rows. Most texts come from FieldText; this file words the age, the
 * horoscopes, the numbers and the past life itself. AllSignsEntries reuses one default
 * ProfileValues and changes only its sign, so it asks only for texts that come from the sign's
 * record.
 */
#include "profile/ProfileEntries.h"

#include "astro/SignTable.h"

namespace tavrix::profile {
namespace {

// The label always comes from the field's own Label, so an entry's label and its field tag cannot
// disagree.
void Add(ResultEntries& entries, Field field, std::string value) {
    entries.push_back({field, Label(field), std::move(value)});
}

void Add(ResultEntries& entries, const ProfileValues& v, Field field) {
    Add(entries, field, FieldText(v, field));
}

// A blank entry of the all-signs listing, which spaces its blocks.
void AddSpacer(ResultEntries& entries, std::string_view blank) {
    // A spacer has no field tag, so the JSON writes null for its field. The same blank string
    // serves as both its label and its text.
    entries.push_back({std::nullopt, blank, std::string(blank)});
}

// "Ден 1" to "Ден 31", the labels of the listing's day texts.
const std::array<std::string, 31> kDayLabels = [] {
    std::array<std::string, 31> labels;
    for (std::size_t d = 0; d < labels.size(); ++d) labels[d] = "Ден " + std::to_string(d + 1);
    return labels;
}();

std::string AgeText(const ProfileValues& v) {
    // Below one year the list leaves out the day count.
    std::string text = std::to_string(v.ageYears) + " г.";
    // Examples: 0 years gives just "0 г."; 5 years and 1900 days gives "5 г. (1900 дена)". A
    // negative age also skips the day count.
    if (v.ageYears >= 1) text += " (" + std::to_string(v.ageDays) + " дена)";
    return text;
}

std::string HoroscopesText(const ProfileValues& v) {
    std::string text;
    for (std::size_t i = 0; i < v.horoscopes.size(); ++i) {
        if (i > 0) text += ",   ";
        // kHoroscopes supplies the names and is paired by index with v.horoscopes, so both must
        // keep the same order.
        text.append(kHoroscopes[i].name).append(": ").append(v.horoscopes[i]);
    }
    return text;
}

std::string NumbersText(const ProfileValues& v) {
    const auto& r = v.Record();
    return "Планетно - " + std::string(r.PlanetaryNumber) + ".  Зодиакално - " +
           std::string(r.ZodiacalNumber) + ".  Щастливо - " + std::string(r.LuckyNumbers) +
           ".  Лична год.- " + std::to_string(v.personalYear);
}

}  // namespace

ResultEntries ProfileEntries(const ProfileValues& v) {
    ResultEntries entries;
    // Reserving one slot per field means the vector does not reallocate as the profile entries are
    // added.
    entries.reserve(kFieldCount);
    for (auto field : {Field::BirthDate, Field::Weekday, Field::Sex}) Add(entries, v, field);
    Add(entries, Field::Age, AgeText(v));
    Add(entries, v, Field::Region);
    Add(entries, v, Field::Sign);
    Add(entries, Field::Horoscopes, HoroscopesText(v));
    for (auto field : {Field::Motto, Field::Keyword, Field::Element, Field::Planet})
        Add(entries, v, field);
    Add(entries, Field::Numbers, NumbersText(v));
    Add(entries, v, Field::FatefulYears);
    Add(entries, v, Field::CriticalDays);
    for (auto field : kSignFactFields) Add(entries, v, field);
    Add(entries, v, Field::DayText);
    // A reading exists only when PastLifeDetailsOf gave details. Its sentences become one entry
    // joined by newlines, which ForEachRow later splits into rows, with a blank label after the
    // first.
    if (v.pastLife) {
        std::string text;
        for (const auto& sentence : v.pastLife->sentences) {
            if (!text.empty()) text += '\n';
            text += sentence;
        }
        Add(entries, Field::PastLife, std::move(text));
    }
    return entries;
}

ResultEntries AllSignsEntries() {
    ResultEntries entries;
    ProfileValues v;
    // v keeps its default number and dates. Only fields that depend on the sign give meaningful
    // text here.
    for (std::size_t s = 0; s < astro::SignTable.size(); ++s) {
        v.sign = static_cast<astro::Sign>(s);
        const auto& r = v.Record();
        Add(entries, Field::Sign, std::string(astro::SignCaptions[s]));
        AddSpacer(entries, " ");
        for (auto field : {Field::Motto, Field::Keyword, Field::Element, Field::Planet})
            Add(entries, v, field);
        // The listing orders the numbers as planetary, lucky, zodiacal and omits the personal
        // year, which needs a birth date.
        Add(entries, Field::Numbers,
            "Планетно - " + std::string(r.PlanetaryNumber) + ",   Щастливо - " +
                std::string(r.LuckyNumbers) + ",   Зодиакално - " + std::string(r.ZodiacalNumber));
        Add(entries, v, Field::FatefulYears);
        for (auto field : kSignFactFields) Add(entries, v, field);
        // Four spacers separate one sign's block from the next.
        for (int i = 0; i < 4; ++i) AddSpacer(entries, " ");
    }
    Add(entries, Field::DayText, "  ");
    for (std::size_t d = 1; d <= astro::DayOfMonthTexts.size(); ++d) {
        // Each day text is preceded by a spacer. Its label comes from kDayLabels with index d - 1,
        // because d counts from 1.
        AddSpacer(entries, "  ");
        entries.push_back(
            {Field::DayText, kDayLabels[d - 1], std::string(astro::DayOfMonthTexts[d - 1])});
    }
    return entries;
}

}  // namespace tavrix::profile
