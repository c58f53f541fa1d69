#include "profile/ProfileComposer.h"

#include "astro/Horoscopes.h"
#include "astro/Numbers.h"
#include "astro/SignTable.h"
#include "astro/Zodiac.h"
#include "core/Calendar.h"
#include "core/Clock.h"
#include "core/DateSettings.h"
#include "core/Person.h"
#include "pastlife/PastLife.h"

namespace tavrix::profile {
namespace {

std::string Str(int value) {
    return std::to_string(value);
}

// The rows of a sign's reference record from its weekday to its general description; the
// profile and the all-signs listing show them in the same order.
void AddSignFacts(ResultRows& rows, const astro::SignRecord& r, std::string_view sexLife) {
    AddResultRow(rows, "Ден от седмицата", r.Weekday);
    AddResultRow(rows, "Цвят", r.Colour);
    AddResultRow(rows, "Камък", r.Stones);
    AddResultRow(rows, "Брак", r.Marriage);
    AddResultRow(rows, "Секс", sexLife);
    AddResultRow(rows, "Растения", r.Plants);
    AddResultRow(rows, "Храна", r.Food);
    AddResultRow(rows, "Аромат", r.Aroma);
    AddResultRow(rows, "Метал", r.Metal);
    AddResultRow(rows, "Темперамент", r.Temperament);
    AddResultRow(rows, "Специфични органи", r.Organs);
    AddResultRow(rows, "Положителни черти", r.PositiveTraits);
    AddResultRow(rows, "Отрицателни черти", r.NegativeTraits);
    AddResultRow(rows, "Професии", r.Professions);
    AddResultRow(rows, "Известни личности", r.FamousPeople);
    AddResultRow(rows, "Обща информация", r.GeneralInfo);
}

}  // namespace

Profile ComposeProfile(std::string_view number, const core::Clock& clock,
                       const core::DateSettingsSource& dateSettings) {
    Profile p;
    p.rows.reserve(128, 24 * 1024);
    const core::BirthDate today = clock.Today();

    const auto settings = dateSettings.Read();
    const auto person = core::DecodePerson(number, settings ? &*settings : nullptr);
    p.outcome = person.outcome;
    p.message = person.message;
    if (p.outcome == ProfileOutcome::Refused || p.outcome == ProfileOutcome::NoDateSettings)
        return p;
    const auto birth = person.birth;
    const int y = birth.year, m = birth.month, d = birth.day;
    p.birth = birth;
    AddResultRow(p.rows, "Рожденна дата", core::BirthDateText(birth));
    if (p.outcome == ProfileOutcome::NoSuchDate) return p;
    AddResultRow(p.rows, "Ден на раждане",
                 core::WeekdayNames[static_cast<std::size_t>(person.weekday)]);

    p.sex = core::SexIndexOf(number);
    AddResultRow(p.rows, "Пол", core::SexOf(number));

    const int age = core::AgeInYears(y, m, d, clock);
    if (age >= 1) {
        const int days = core::DaysBetween(y, m, d, today.year, today.month, today.day);
        AddResultRow(p.rows, "Възраст", Str(age) + " г. (" + Str(days) + " дена)");
    } else {
        AddResultRow(p.rows, "Възраст", Str(age) + " г.");
    }
    AddResultRow(p.rows, "Област", core::RegionOf(number));

    const auto zodiac = astro::ZodiacSign(m, d);
    p.sign = zodiac.index;
    AddResultRow(p.rows, "Зодия", zodiac.name);
    const std::string sep = ",   ";
    AddResultRow(p.rows, "Хороскопи",
                 "Китайски: " + std::string(astro::ChineseSign(y, m)) + sep +
                     "Индиански: " + std::string(astro::IndianSign(d, m)) + sep +
                     "Дървесен: " + std::string(astro::TreeSign(d, m)) + sep +
                     "Египетски: " + std::string(astro::EgyptianSign(d, m)) + sep +
                     "Скандинавски: " + std::string(astro::ScandinavianSign(d, m)));

    const auto sign = static_cast<std::size_t>(zodiac.index.value_or(0));
    const auto& r = astro::SignTable[sign];
    AddResultRow(p.rows, "Девиз", r.Motto);
    AddResultRow(p.rows, "Ключова дума", r.Keyword);
    AddResultRow(p.rows, "Елемент", r.Element);
    AddResultRow(p.rows, "Планета", r.Planet);
    AddResultRow(p.rows, "Специфични числа",
                 "Планетно - " + std::string(r.PlanetaryNumber) + ".  Зодиакално - " +
                     std::string(r.ZodiacalNumber) + ".  Щастливо - " +
                     std::string(r.LuckyNumbers) + ".  Лична год.- " +
                     Str(astro::PersonalYear(d, m)));
    AddResultRow(p.rows, "Съдбоносни год.", r.FatefulYears);
    AddResultRow(p.rows, "Критични дни", astro::CriticalDays(y, m, d, today.year, today.month));
    AddSignFacts(p.rows, r, astro::SexLifeTexts[sign]);
    AddResultRow(p.rows, "Инф. за рожд. дата",
                 astro::DayOfMonthTexts[static_cast<std::size_t>(d - 1)]);

    for (const auto& entry : pastlife::PastLifeReading(birth, false).entries)
        AddResultRow(p.rows, entry.label, entry.value);
    return p;
}

ResultRows AllSignsRows() {
    ResultRows rows;
    for (std::size_t s = 0; s < astro::SignTable.size(); ++s) {
        const auto& r = astro::SignTable[s];
        AddResultRow(rows, "Зодия", astro::SignCaptions[s]);
        AddResultRow(rows, " ", " ");
        AddResultRow(rows, "Девиз", r.Motto);
        AddResultRow(rows, "Ключова дума", r.Keyword);
        AddResultRow(rows, "Елемент", r.Element);
        AddResultRow(rows, "Планета", r.Planet);
        AddResultRow(rows, "Специфични числа",
                     "Планетно - " + std::string(r.PlanetaryNumber) + ",   Щастливо - " +
                         std::string(r.LuckyNumbers) + ",   Зодиакално - " +
                         std::string(r.ZodiacalNumber));
        AddResultRow(rows, "Съдбоносни год.", r.FatefulYears);
        AddSignFacts(rows, r, astro::SexLifeTexts[s]);
        for (int i = 0; i < 4; ++i) AddResultRow(rows, " ", " ");
    }
    AddResultRow(rows, "Инф. за рожд. дата", "  ");
    for (std::size_t d = 1; d <= astro::DayOfMonthTexts.size(); ++d) {
        AddResultRow(rows, "  ", "  ");
        AddResultRow(rows, "Ден " + std::to_string(d), astro::DayOfMonthTexts[d - 1]);
    }
    return rows;
}

}  // namespace tavrix::profile
