/*
 * Writes the outcome of entering a number as one JSON object, appended to the caller's string
 * through core::JsonWriter. AppendEntryJson writes the given text and an outcome word, then a
 * refusal, all-signs or profile object depending on the outcome, and finally the entries the list
 * shows. Profile and AllSigns share Sign, SignRecord, SignFacts and Numbers, so a sign reads the
 * same in both. TablesJson writes the static tables on its own. Every BeginObject or BeginArray
 * here is matched by its End call, and each Key is followed by exactly one value.
 */
#include "profile/ProfileJson.h"

#include <array>
#include <cstddef>

#include "astro/Numbers.h"
#include "astro/SignTable.h"
#include "core/Calendar.h"
#include "core/Json.h"
#include "core/RefusalWords.h"

namespace tavrix::profile {
namespace {

using core::JsonWriter;

// These are the same four record texts, in the same order, that the list shows after the
// horoscopes.
constexpr std::array kSignTexts{Field::Motto, Field::Keyword, Field::Element, Field::Planet};

// Dates are zero-padded, so year 1985, month 3, day 7 becomes "1985-03-07". A negative snprintf
// result gives an empty string.
std::string IsoDate(const core::Date& date) {
    char text[16];
    const int n =
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return {text, static_cast<std::size_t>(n > 0 ? n : 0)};
}

// The key and the name are looked up with the same index, so they always describe one sign.
void Sign(JsonWriter& w, astro::Sign sign) {
    w.BeginObject()
        .Key("code")
        .String(astro::SignKeys[astro::IndexOf(sign)])
        .Key("name")
        .String(astro::SignNames[astro::IndexOf(sign)])
        .EndObject();
}

// The texts of a sign's record that need no person.
void SignRecord(JsonWriter& w, const ProfileValues& v) {
    // Keys come from Key(field) and texts from FieldText, so the JSON text matches what the list
    // shows.
    for (auto field : kSignTexts) w.Key(Key(field)).String(FieldText(v, field));
}
void SignFacts(JsonWriter& w, const ProfileValues& v) {
    // FatefulYears comes before the sign facts, as it does in the list.
    w.Key(Key(Field::FatefulYears)).String(FieldText(v, Field::FatefulYears));
    for (auto field : kSignFactFields) w.Key(Key(field)).String(FieldText(v, field));
}

void Numbers(JsonWriter& w, const astro::SignRecord& r) {
    w.Key("planetary").String(r.PlanetaryNumber);
    w.Key("zodiacal").String(r.ZodiacalNumber);
    w.Key("lucky").String(r.LuckyNumbers);
}

void PastLife(JsonWriter& w, const PastLifeReading& reading) {
    const auto& d = reading.details;
    w.BeginObject();
    w.Key("sex").String(d.male ? "male" : "female");
    w.Key("territory").BeginObject();
    w.Key("number").Number(d.territory).Key("name").String(d.territoryName);
    w.EndObject();
    long long year = 0;
    // Every digit is kept in order and everything else is skipped. So "c. 1743" gives 1743,
    // "17-43" also gives 1743, and a text with no digits gives 0.
    for (char c : d.yearText)
        if (c >= '0' && c <= '9') year = year * 10 + (c - '0');
    w.Key("year").Number(year);
    w.Key("profession").BeginObject();
    w.Key("code").String(d.professionCode).Key("name").String(d.profession);
    w.EndObject();
    w.Key("profile").String(d.profile);
    w.Key("lesson").String(d.lesson);
    w.Key("sentences").BeginArray();
    for (const auto& sentence : reading.sentences) w.String(sentence);
    w.EndArray();
    w.EndObject();
}

// The keys follow the list's order of fields. Age, horoscopes, numbers and critical days are
// written as structured values rather than as the list's wording.
void Profile(JsonWriter& w, const ProfileValues& v) {
    w.BeginObject();
    w.Key(Key(Field::BirthDate)).String(IsoDate(v.Birth()));
    w.Key(Key(Field::Weekday)).BeginObject();
    w.Key("iso").Number(core::IsoWeekdayNumber(v.weekday));
    w.Key("name").String(core::WeekdayName(v.weekday));
    w.EndObject();
    w.Key(Key(Field::Sex)).BeginObject();
    w.Key("code")
        .String(core::SexKey(v.number.sex))
        .Key("name")
        .String(core::SexWord(v.number.sex));
    w.EndObject();
    w.Key(Key(Field::Age)).BeginObject();
    w.Key("years").Number(v.ageYears).Key("days").Number(v.ageDays);
    w.EndObject();
    w.Key(Key(Field::Region)).BeginObject();
    w.Key("code").Number(v.number.code).Key("name").StringOrNull(v.number.region);
    w.EndObject();
    w.Key(Key(Field::Sign));
    Sign(w, v.sign);
    w.Key(Key(Field::Horoscopes)).BeginObject();
    // Horoscope keys from kHoroscopes are paired by index with v.horoscopes.
    for (std::size_t i = 0; i < kHoroscopes.size(); ++i)
        w.Key(kHoroscopes[i].key).String(v.horoscopes[i]);
    w.EndObject();
    SignRecord(w, v);
    w.Key(Key(Field::Numbers)).BeginObject();
    Numbers(w, v.Record());
    w.Key("personal_year").Number(v.personalYear);
    w.EndObject();
    w.Key(Key(Field::CriticalDays)).BeginObject();
    // The critical days belong to today's month, so that year and month are written alongside
    // them. Each cycle's array is matched by index to criticalDays.days.
    w.Key("year").Number(v.today.year).Key("month").Number(v.today.month);
    for (std::size_t c = 0; c < kCycles.size(); ++c) {
        w.Key(kCycles[c].key).BeginArray();
        for (int day : v.criticalDays.days[c]) w.Number(day);
        w.EndArray();
    }
    w.EndObject();
    SignFacts(w, v);
    w.Key(Key(Field::DayText)).String(FieldText(v, Field::DayText));
    // The past_life key is always present and holds null when the birth gave no reading.
    w.Key(Key(Field::PastLife));
    if (v.pastLife) {
        PastLife(w, *v.pastLife);
    } else {
        w.Null();
    }
    w.EndObject();
}

void AllSigns(JsonWriter& w) {
    w.BeginObject();
    w.Key("message").String(kAllSignsMessage);
    w.Key("signs").BeginArray();
    // As in AllSignsEntries, only the sign of v is set, so only sign-based texts are written.
    ProfileValues v;
    for (std::size_t s = 0; s < astro::SignTable.size(); ++s) {
        v.sign = static_cast<astro::Sign>(s);
        w.BeginObject();
        w.Key(Key(Field::Sign));
        Sign(w, v.sign);
        w.Key("caption").String(astro::SignCaptions[s]);
        SignRecord(w, v);
        w.Key(Key(Field::Numbers)).BeginObject();
        Numbers(w, v.Record());
        w.EndObject();
        SignFacts(w, v);
        w.EndObject();
    }
    w.EndArray();
    w.Key("day_texts").BeginArray();
    // Array index 0 holds the text for day 1.
    for (const auto text : astro::DayOfMonthTexts) w.String(text);
    w.EndArray();
    w.EndObject();
}

void Entries(JsonWriter& w, const ResultEntries& entries) {
    w.BeginArray();
    for (const auto& entry : entries) {
        w.BeginObject();
        w.Key("field");
        // Spacer entries carry no field tag and get a null field.
        if (entry.field) {
            w.String(Key(*entry.field));
        } else {
            w.Null();
        }
        w.Key("label").String(entry.label);
        w.Key("text").String(entry.text);
        w.EndObject();
    }
    w.EndArray();
}

std::string_view OutcomeWord(NumberEntry::Outcome outcome) {
    switch (outcome) {
        // Nothing and Refused share the word "refused"; the refusal's kind tells them apart. The
        // return after the switch covers values outside the enum.
        case NumberEntry::Outcome::Nothing:
        case NumberEntry::Outcome::Refused:
            return "refused";
        case NumberEntry::Outcome::AllSigns:
            return "all-signs";
        case NumberEntry::Outcome::Profile:
            return "profile";
    }
    return "refused";
}

}  // namespace

void AppendEntryJson(std::string& out, std::string_view given, const NumberEntry& entry,
                     std::string_view incompleteMessage) {
    JsonWriter w(out);
    w.BeginObject();
    bool wellFormed = true;
    // String clears wellFormed when given is not valid UTF-8.
    w.Key("number").String(given, wellFormed);
    if (!wellFormed) {
        // Bytes that are not UTF-8 read as U+FFFD: the bytes themselves follow, as check gives
        // them.
        std::string hex;
        core::AppendHex(hex, given);
        w.Key("number_valid_utf8").Bool(false).Key("number_hex").String(hex);
    }
    w.Key("outcome").String(OutcomeWord(entry.outcome));
    switch (entry.outcome) {
        // Nothing carries no refusal of its own, so the Incomplete kind and the caller's message
        // stand in for it.
        case NumberEntry::Outcome::Nothing:
            w.Key("refusal").BeginObject();
            w.Key("kind").String(core::KindWord(core::RefusalKind::Incomplete));
            w.Key("message").String(incompleteMessage);
            w.EndObject();
            break;
        case NumberEntry::Outcome::Refused:
            w.Key("refusal").BeginObject();
            // entry.refusal is dereferenced, so a Refused entry must carry one.
            w.Key("kind").String(core::KindWord(entry.refusal->kind));
            w.Key("message").String(entry.refusal->message);
            w.EndObject();
            break;
        case NumberEntry::Outcome::AllSigns:
            w.Key("all_signs");
            AllSigns(w);
            break;
        case NumberEntry::Outcome::Profile:
            w.Key("profile");
            // A Profile entry must carry values, which are dereferenced here.
            Profile(w, *entry.values);
            break;
    }
    // The entries array is written for every outcome, including refusals.
    w.Key("entries");
    Entries(w, entry.entries);
    w.EndObject();
}

// Builds its own string, unlike AppendEntryJson, which appends to the caller's.
std::string TablesJson() {
    std::string out;
    JsonWriter w(out);
    w.BeginObject();
    w.Key("signs").BeginArray();
    for (std::size_t s = 0; s < astro::SignTable.size(); ++s) Sign(w, static_cast<astro::Sign>(s));
    w.EndArray();
    w.Key("sexes").BeginArray();
    for (auto sex : {core::Sex::Male, core::Sex::Female})
        w.BeginObject()
            .Key("code")
            .String(core::SexKey(sex))
            .Key("name")
            .String(core::SexWord(sex))
            .EndObject();
    w.EndArray();
    w.Key("cycles").BeginArray();
    // kCycles supplies key and name, and astro::kBiorhythmCycles supplies the period for the same
    // index, so the two tables must stay aligned.
    for (std::size_t c = 0; c < kCycles.size(); ++c)
        w.BeginObject()
            .Key("code")
            .String(kCycles[c].key)
            .Key("name")
            .String(kCycles[c].name)
            .Key("period")
            .Number(astro::kBiorhythmCycles[c].period)
            .EndObject();
    w.EndArray();
    w.EndObject();
    return out;
}

}  // namespace tavrix::profile
