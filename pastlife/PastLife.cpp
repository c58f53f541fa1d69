#include "pastlife/PastLife.h"

#include <array>
#include <cstddef>

#include "data/Texts.h"

namespace tavrix::pastlife {

namespace {

constexpr int kFirstYear = 1901;
constexpr int kLastYear = 1999;

// Over 1901..1999 the calendar letters repeat every 28 years; entry 0 belongs to 1901. The
// letters M..S name leap years, T..Z common years, each by the weekday of 1 January.
constexpr std::string_view kLetterCycle = "YXWOTZYQVUTSXWVNZYXPUTZRWVUM";
static_assert(kLetterCycle.size() == 28);

// Each row is a permutation of the seven leap or the seven common letters; together with the
// past-life sex rule it always holds the letter of the birth year.
struct MonthRows {
    std::string_view maleRow;
    char maleLetter;
    std::string_view femaleRow;
    char femaleLetter;
};
// Indexed by the month 1..12 less one.
constexpr std::array<MonthRows, 12> kMonthRows{{
    {"VTWZXYU", 'C', "OMPSQRN", 'A'},
    {"RPSOMNQ", 'D', "YWZVTUX", 'C'},
    {"YWZVTUX", 'B', "SQMPNOR", 'D'},
    {"OMPSQRN", 'A', "UZVYWXT", 'B'},
    {"WUXTYZV", 'D', "QORNSMP", 'C'},
    {"MRNQOPS", 'C', "ZXTWUVY", 'A'},
    {"UZVYWXT", 'A', "OMPSQRN", 'B'},
    {"RPSOMNQ", 'B', "XVYUZTW", 'D'},
    {"TYUXVWZ", 'B', "NSORPQM", 'D'},
    {"PNQMRSO", 'A', "VTWZXYU", 'B'},
    {"YWZVTUX", 'C', "SQMPNOR", 'C'},
    {"NSORPQM", 'D', "TYUXVWZ", 'A'},
}};

// The day bands of one row position: band k runs from firstDays[k] up to the day before the
// next start (the last one up to 31) and selects the k-th territory number of the sex's list.
struct DayBands {
    std::size_t count;
    std::array<int, 6> firstDays;
    std::array<int, 6> male;
    std::array<int, 6> female;
};
// Indexed by the row position 1..7 less one. Every territory number occurs exactly once.
constexpr std::array<DayBands, 7> kTerritoryChoice{{
    {6, {1, 3, 10, 17, 24, 31}, {5, 46, 37, 48, 65, 6}, {22, 17, 36, 59, 51, 9}},
    {5, {1, 8, 15, 22, 29}, {28, 58, 10, 38, 11}, {40, 2, 64, 56, 35}},
    {5, {1, 4, 11, 18, 25}, {29, 53, 30, 69, 1}, {19, 67, 13, 32, 31}},
    {5, {1, 7, 14, 21, 28}, {74, 4, 47, 20, 26}, {15, 49, 12, 39, 33}},
    {5, {1, 5, 12, 19, 26}, {23, 21, 44, 16, 43}, {42, 60, 24, 3, 52}},
    {5, {1, 6, 13, 20, 27}, {34, 27, 14, 41, 50}, {18, 25, 57, 45, 62}},
    {6, {1, 2, 9, 16, 23, 30}, {73, 63, 66, 54, 61, 72}, {8, 55, 70, 68, 71, 7}},
}};

// Indexed by the territory number 1..74 less one. The names are shown as they stand, odd
// spellings and lower-case initials included.
constexpr std::array<std::string_view, 74> kTerritories{
    "Аляска",                              // 1
    "Юкон",                                // 2
    "Северна Канада",                      // 3
    "Онтарио",                             // 4
    "Квебек",                              // 5
    "Лабрадор",                            // 6
    "Ню фаундланд",                        // 7
    "Гренландия",                          // 8
    "Северозападна Америка",               // 9
    "Югозападна Америка",                  // 10
    "Централна Северна Америка",           // 11
    "Централна Южна Америка",              // 12
    "Североизточна Америка",               // 13
    "Югоизточна Америка",                  // 14
    "Арктика",                             // 15
    "Шотландия",                           // 16
    "Северна Англия",                      // 17
    "Централна Англия",                    // 18
    "Южна Англия",                         // 19
    "Уелс",                                // 20
    "Ирландия",                            // 21
    "Северна Европа",                      // 22
    "Франция",                             // 23
    "Испания",                             // 24
    "Португалия",                          // 25
    "Австрия",                             // 26
    "Германия",                            // 27
    "Украйна",                             // 28
    "Италия",                              // 29
    "Турция",                              // 30
    "Западна Русия",                       // 31
    "Сибир",                               // 32
    "Централна Русия",                     // 33
    "Гърция",                              // 34
    "Иран",                                // 35
    "Саудитска Арабия",                    // 36
    "Полша",                               // 37
    "Унгария",                             // 38
    "бивша Югославия",                     // 39
    "Румъния",                             // 40
    "България",                            // 41
    "Изрел",                               // 42
    "Тибет",                               // 43
    "Бирма",                               // 44
    "Тайлад",                              // 45
    "Южен Китай",                          // 46
    "Монголия",                            // 47
    "Северен Китай",                       // 48
    "Корея",                               // 49
    "Северна Япония",                      // 50
    "Южна Япония",                         // 51
    "Суматра",                             // 52
    "Бурнео",                              // 53
    "Филипините",                          // 54
    "Нова Гвинея",                         // 55
    "Северна Австралия",                   // 56
    "Западна Австралия",                   // 57
    "Източна Австралия",                   // 58
    "Южна Африка",                         // 59
    "Северна Нова Зеландия",               // 60
    "Южна Нова Зеландия",                  // 61
    "Австралия",                           // 62
    "Северна Индия",                       // 63
    "Централна Индия",                     // 64
    "Южна Индия",                          // 65
    "Египет",                              // 66
    "Северна Африка",                      // 67
    "Източна Африка",                      // 68
    "Централна Африка",                    // 69
    "Южна Африка",                         // 70
    "Мексико",                             // 71
    "Кипър",                               // 72
    "северната част на Латинска Америка",  // 73
    "южната част на Латинска Америка",     // 74
};

// The approximate year of the past birth, by calendar letter and month; the leading zero is
// part of the stored value and is turned into a blank when shown.
struct YearRow {
    char letter;
    std::array<std::string_view, 12> years;  // January to December
};
constexpr std::array<YearRow, 14> kYears{{
    {'M',
     {"1850", "1400", "1125", "1025", "0700", "0700", "1800", "1475", "1800", "1300", "1175",
      "1100"}},
    {'N',
     {"0925", "1875", "0425", "1850", "1750", "1350", "0800", "0675", "0825", "1825", "1525",
      "0875"}},
    {'O',
     {"1725", "1675", "0875", "0700", "1325", "1825", "1775", "0800", "1075", "1650", "0900",
      "1625"}},
    {'P',
     {"1450", "0500", "1800", "1000", "0800", "0550", "1650", "1700", "1325", "0725", "1100",
      "1550"}},
    {'Q',
     {"1000", "1450", "0950", "0425", "1700", "1525", "1350", "1100", "1625", "1225", "1725",
      "1025"}},
    {'R',
     {"0975", "1375", "1200", "1275", "0450", "0825", "1375", "1350", "0700", "0925", "0925",
      "0725"}},
    {'S',
     {"1225", "0625", "1250", "1425", "0925", "1150", "1475", "0750", "1300", "1575", "0600",
      "1125"}},
    {'T',
     {"1175", "1400", "1825", "1275", "1750", "0975", "1850", "1150", "1600", "1875", "1525",
      "1850"}},
    {'U',
     {"0900", "0900", "0775", "1050", "1375", "1675", "1075", "1500", "0825", "0725", "1025",
      "1500"}},
    {'V',
     {"1225", "0750", "1825", "1400", "1150", "1325", "1675", "1275", "1475", "1600", "0950",
      "1200"}},
    {'W',
     {"0575", "1675", "0775", "0475", "1700", "1450", "0850", "1725", "1775", "1025", "1775",
      "0400"}},
    {'X',
     {"1800", "1575", "1425", "1575", "1550", "1200", "1600", "1200", "1300", "0375", "0775",
      "1250"}},
    {'Y',
     {"1075", "1250", "1000", "1650", "0950", "1825", "1550", "1425", "0800", "1750", "1075",
      "0875"}},
    {'Z',
     {"0975", "0525", "1175", "0850", "1575", "1125", "1775", "1350", "0700", "0650", "1350",
      "1050"}},
}};

struct Profession {
    std::string_view code;  // month letter A..D and row position 1..7
    std::string_view text;
};
constexpr std::array<Profession, 28> kProfessions{{
    {"A1", "златотърсач, предприемач"},
    {"A2", "философ, мислител"},
    {"A3", "проектант, инженер, майстор"},
    {"A4", "аптекар, алхимик, правещ отрови"},
    {"A5", "моряк, готвач, дърводелец"},
    {"A6", "бижутер, часовникар"},
    {"A7", "лекар, хирург, билкар"},
    {"B1", "строител на пътища, мостове, пристанища"},
    {"B2", "картограф, астролог, астроном"},
    {"B3", "занаятчия, механик"},
    {"B4", "войн, ловец, рибар, изпълнител на жертвоприношения"},
    {"B5", "художник, магъосник, гадател"},
    {"B6", "мореплавател, обущар"},
    {"B7", "строител на къщи, храмове, катедрали"},
    {"C1", "пастир, кавалерист, лесничей"},
    {"C2", "водач, майор, капитан"},
    {"C3", "библиотекар, свещеник, пазител на реликви"},
    {"C4", "артист, музикант, поет, танцъор"},
    {"C5", "моряк, търговец, комисионер"},
    {"C6", "монах, пчелар, самотен ловец"},
    {"C7", "писател, драматург, организатор на ритуали"},
    {"D1", "дресъор, ловец на малки животни, птици, насекоми"},
    {"D2", "проповедник, издател, писач на древни надписи"},
    {"D3", "земеделец, тъкач, шивач"},
    {"D4", "драматург, диригент, композитор, поет музикант"},
    {"D5", "банкер, лихвар, съдия"},
    {"D6", "учител, математик, геолог"},
    {"D7", "танцъор, певец, актъор"},
}};

constexpr std::string_view kMaleSentence = "В твоя предишен живот ти си бил мъж.";
constexpr std::string_view kFemaleSentence = "В твоя предишен живот ти си бил жена!";

// The fixed texts around the looked-up values.
constexpr std::string_view kBornIn = "Ти си бил роден някъде в територията на съвремна ";
constexpr std::string_view kAbout = " приблизително около ";
constexpr std::string_view kYearEnd = " година.";
constexpr std::string_view kProfessionStart = "Твоята професия е била ";
constexpr std::string_view kProfessionEnd = ".";
constexpr std::string_view kProfileHeading = "Твоя кратък психологичен профил в миналия живот: ";
constexpr std::string_view kLessonHeading = "Урока, които твоя минал живот носи: ";
constexpr std::string_view kClosing = "Спомни ли си сега?";

// The paragraphs are picked by position, so the embedded files must keep their row order:
// profiles by row then odd/even, lessons by row then the three day ranges.
constexpr bool IsRow(std::string_view field, int row) {
    return field.size() == 1 && field[0] == static_cast<char>('0' + row);
}
constexpr bool ProfilesInOrder() {
    if (data::kPastLifeProfiles.size() != 14) return false;
    for (std::size_t i = 0; i < 14; ++i) {
        const auto& r = data::kPastLifeProfiles[i];
        if (!IsRow(r[0], static_cast<int>(i / 2) + 1) || r[1] != (i % 2 == 0 ? "odd" : "even"))
            return false;
    }
    return true;
}
constexpr bool LessonsInOrder() {
    constexpr std::array<std::string_view, 3> days{"1-11", "12-21", "22-31"};
    if (data::kPastLifeLessons.size() != 21) return false;
    for (std::size_t i = 0; i < 21; ++i) {
        const auto& r = data::kPastLifeLessons[i];
        if (!IsRow(r[0], static_cast<int>(i / 3) + 1) || r[1] != days[i % 3]) return false;
    }
    return true;
}
static_assert(ProfilesInOrder(), "pastlife_profiles.tsv: 14 rows, by row then odd, even");
static_assert(LessonsInOrder(), "pastlife_lessons.tsv: 21 rows, by row then 1-11, 12-21, 22-31");

std::string_view ProfessionOf(std::string_view code) {
    for (const auto& p : kProfessions)
        if (p.code == code) return p.text;
    return {};
}

std::string_view YearOf(char letter, int month) {
    for (const auto& row : kYears)
        if (row.letter == letter) return row.years[static_cast<std::size_t>(month - 1)];
    return {};
}

int TerritoryOf(const DayBands& bands, bool male, int day) {
    // The last band whose first day is not after the birth day.
    std::size_t band = 0;
    for (std::size_t k = 1; k < bands.count; ++k)
        if (bands.firstDays[k] <= day) band = k;
    return male ? bands.male[band] : bands.female[band];
}

}  // namespace

std::optional<PastLifeDetails> PastLifeDetailsOf(const core::Date& birth) {
    if (birth.year < kFirstYear || birth.year > kLastYear) return std::nullopt;
    if (birth.month < 1 || birth.month > 12 || birth.day < 1 || birth.day > 31) return std::nullopt;

    PastLifeDetails d;
    // Within the range the last two digits are divisible by 4 exactly in the leap years.
    const int yy = birth.year % 100;
    const bool evenMonth = birth.month % 2 == 0;
    d.male = evenMonth == (yy % 4 == 0);
    d.letter = kLetterCycle[static_cast<std::size_t>((birth.year - kFirstYear) % 28)];

    const auto& rows = kMonthRows[static_cast<std::size_t>(birth.month - 1)];
    const std::string_view row = d.male ? rows.maleRow : rows.femaleRow;
    const char monthLetter = d.male ? rows.maleLetter : rows.femaleLetter;
    const auto found = row.find(d.letter);
    if (found == std::string_view::npos) return std::nullopt;  // the tables rule this out
    d.rowPosition = static_cast<int>(found) + 1;
    const auto p = found;  // the row position less one, as an index

    d.territory = TerritoryOf(kTerritoryChoice[p], d.male, birth.day);
    d.territoryName = kTerritories[static_cast<std::size_t>(d.territory - 1)];

    d.professionCode = {monthLetter, static_cast<char>('0' + d.rowPosition)};
    d.profession = ProfessionOf(d.professionCode);

    d.yearText = std::string(YearOf(d.letter, birth.month));
    if (!d.yearText.empty() && d.yearText[0] == '0') d.yearText[0] = ' ';

    d.profile = data::kPastLifeProfiles[p * 2 + (d.territory % 2 == 0 ? 1 : 0)][2];
    const std::size_t dayRange = birth.day < 12 ? 0 : birth.day < 22 ? 1 : 2;
    d.lesson = data::kPastLifeLessons[p * 3 + dayRange][2];
    d.sexSentence = d.male ? kMaleSentence : kFemaleSentence;
    return d;
}

std::array<std::string, kPastLifeSentences> PastLifeSentences(const PastLifeDetails& d) {
    return {
        std::string(d.sexSentence),
        std::string(kBornIn) + std::string(d.territoryName) + std::string(kAbout) + d.yearText +
            std::string(kYearEnd),
        std::string(kProfessionStart) + std::string(d.profession) + std::string(kProfessionEnd),
        std::string(kProfileHeading),
        std::string(d.profile),
        std::string(kLessonHeading),
        std::string(d.lesson),
        std::string(kClosing),
    };
}

}  // namespace tavrix::pastlife
