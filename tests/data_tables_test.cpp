// Every embedded data table: its size, the lengths of its texts, and the form every text must
// have (one line, Windows-1251, nothing that HTML would read as markup).

#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "core/Text.h"
#include "data/Texts.h"

using tavrix::core::EncodeWindows1251;
using tavrix::core::Utf8Length;

namespace {

// Checks one text column of a table. It tests the row count first, then for each row the length
// bounds (both inclusive), the absence of markup and line characters, Windows-1251 encodability
// and the absence of NUL bytes.
template <typename Table>
void ExpectTexts(const char* name, const Table& table, std::size_t column, std::size_t rows,
                 std::size_t shortest, std::size_t longest) {
    // A fatal failure here returns from this helper only, so the calling test still goes on to its
    // next table.
    ASSERT_EQ(table.size(), rows) << name;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const auto text = table[r][column];
        // Failure messages carry the table name and a row number counted from one.
        SCOPED_TRACE(std::string(name) + " row " + std::to_string(r + 1));
        // The bounds apply to what Utf8Length returns, not to the byte size of the view.
        const auto length = Utf8Length(text);
        EXPECT_GE(length, shortest);
        EXPECT_LE(length, longest);
        // Any of these six characters fails the row: the three HTML markup characters, tab and the
        // two line-break characters.
        EXPECT_EQ(text.find_first_of("<>&\t\r\n"), std::string_view::npos) << text;
        const auto encoded = EncodeWindows1251(text);
        // The refusal message is read only when the encoding failed.
        EXPECT_TRUE(encoded.ok()) << (encoded ? "" : encoded.refusal().message);
        // The right-hand side is read as a C string, which stops at its first NUL, so a view
        // holding a NUL byte is longer than it and the equality fails.
        EXPECT_EQ(text, std::string(text.data(), text.size()).c_str()) << "holds a NUL";
    }
}

// Sign names in the order the sign tables' rows must follow: row s holds sign s.
constexpr std::array<std::string_view, 12> kSigns{"Овен",    "Телец",   "Близнаци", "Рак",
                                                  "Лъв",     "Дева",    "Везни",    "Скорпион",
                                                  "Стрелец", "Козирог", "Водолей",  "Риби"};

}  // namespace

using namespace tavrix::data;

// Columns 2 to 5 of kSignTexts are four separate texts per sign. The other sign tables keep their
// one text in column 2, and the day and god tables keep theirs in column 1.
TEST(SignData, EveryTextWithinItsLengths) {
    ExpectTexts("stones", kSignTexts, 2, 12, 109, 270);
    ExpectTexts("marriage", kSignTexts, 3, 12, 56, 415);
    ExpectTexts("food", kSignTexts, 4, 12, 104, 469);
    ExpectTexts("professions", kSignTexts, 5, 12, 72, 213);
    ExpectTexts("famous people", kSignFamous, 2, 12, 356, 582);
    ExpectTexts("general info", kSignGeneral, 2, 12, 1054, 1413);
    ExpectTexts("sex life", kSignSexLife, 2, 12, 597, 733);
    ExpectTexts("day of month", kDayOfMonth, 1, 31, 406, 815);
    ExpectTexts("egyptian gods", kEgyptianGods, 1, 24, 33, 170);
}

// Column 0 is the key and column 1 the sign name. Sign keys count from 0, while day keys count
// from 1.
TEST(SignData, RowsInSignOrder) {
    for (std::size_t s = 0; s < 12; ++s) {
        // Each pointer is the start of row s of one table, so the same two checks run on all four
        // sign tables.
        for (const auto* table :
             {&kSignTexts[s][0], &kSignFamous[s][0], &kSignGeneral[s][0], &kSignSexLife[s][0]}) {
            EXPECT_EQ(table[0], std::to_string(s));
            EXPECT_EQ(table[1], kSigns[s]);
        }
    }
    for (std::size_t d = 0; d < kDayOfMonth.size(); ++d)
        EXPECT_EQ(kDayOfMonth[d][0], std::to_string(d + 1));
}

// Pins three texts word for word, then checks a shape shared by every stones text.
TEST(SignData, TheQuotedTexts) {
    EXPECT_EQ(kSignTexts[2][2],
              "родените от 22 до 31 май - златен топаз. родените от 1 до 11 юни - жълтеникав "
              "берил. родените от 12 до 21 юни - кехлибар");
    EXPECT_EQ(kSignTexts[0][3],
              "Пълна хармония с Лъв и Стрелец. Много добро разбирателство с Близнак и Водолей.");
    EXPECT_EQ(kSignTexts[4][5],
              "директор, началник, управител, мениджър, висш чиновник, актьор, моделиер");
    // Every stones text gives three decades, in calendar order.
    for (const auto& row : kSignTexts) {
        const auto stones = row[2];
        std::size_t count = 0;
        // Each search resumes one byte past the last match, so every occurrence is counted once.
        for (std::size_t p = 0; (p = stones.find("родените от ", p)) != std::string_view::npos; ++p)
            ++count;
        EXPECT_EQ(count, 3u) << stones;
    }
}

// Row g of kEgyptianGods must open with opening g followed by a space, and what follows must hold
// one to four sentence ends.
TEST(SignData, EgyptianGodsOpenWithTheirNames) {
    constexpr std::array<std::string_view, 24> kOpenings{
        "Бог КХЕПРИ.",     "Бог КХНУМ.",  "Бог СЕТ.",     "Бог МААТ.",  "Бог АНУБИС.",
        "Бог УСПЕС.",      "Бог ИЗИДА.",  "Бог ИХИ.",     "Бог БАСТ.",  "Бог ТОТ.",
        "Бог ХОНСУ.",      "Бог БЕНУ.",   "Бог ХАТОР.",   "Бог НУН.",   "Бог ОЗИРИС.",
        "Бог ПТАХ.",       "Бог ТЕФНУТ.", "Бог АМОН РА.", "Бог МУТ.",   "Бог ХАПИ.",
        "Бог КХОР (Хор).", "Бог СЕБЕК.",  "Бог СЕКХМЕТ.", "Бог МАФДЕТ."};
    for (std::size_t g = 0; g < kOpenings.size(); ++g) {
        const auto text = kEgyptianGods[g][1];
        EXPECT_TRUE(text.starts_with(std::string(kOpenings[g]) + " ")) << text;
        // One to four sentences after the opening.
        const auto rest = text.substr(kOpenings[g].size());
        std::size_t sentences = 0;
        // Sentences are counted by their end marks: an ellipsis counts as three, and a final
        // sentence with no mark counts as none.
        for (char c : rest) sentences += (c == '.' || c == '!' || c == '?');
        EXPECT_GE(sentences, 1u) << text;
        EXPECT_LE(sentences, 4u) << text;
    }
}

// Checks the names dictionary: its size, each entry's lengths and encoding, its order under the
// alphabet key below, how many names repeat, and two entries word for word.
TEST(NamesData, TheDictionary) {
    ASSERT_EQ(kNames.size(), 1761u);
    // Each letter here is two bytes in UTF-8, so a letter found at byte offset at has the index at
    // / 2.
    const std::string alphabet = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ";
    // Letters as their places in the alphabet, the hyphen first: the window lists the names in
    // this order and never sorts them itself.
    auto key = [&](std::string_view name) {
        std::vector<int> k;
        // Reads one byte for a hyphen and two for a letter. Any other byte, such as a space or a
        // Latin letter, fails the lookup below and reports the name.
        for (std::size_t i = 0; i < name.size();) {
            if (name[i] == '-') {
                k.push_back(-1);
                ++i;
                continue;
            }
            // For example, "АБ" gives the key {0, 1} and "А-Б" gives {0, -1, 1}.
            const auto at = alphabet.find(std::string(name.substr(i, 2)));
            EXPECT_NE(at, std::string::npos) << name;
            k.push_back(static_cast<int>(at / 2));
            i += 2;
        }
        return k;
    };
    // Counts how many rows hold each name.
    std::map<std::string_view, int> seen;
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        const auto name = kNames[i][0];
        const auto meaning = kNames[i][1];
        SCOPED_TRACE(std::string(name));
        EXPECT_GE(Utf8Length(name), 2u);
        EXPECT_LE(Utf8Length(name), 15u);
        EXPECT_GE(Utf8Length(meaning), 6u);
        EXPECT_LE(Utf8Length(meaning), 184u);
        EXPECT_TRUE(EncodeWindows1251(meaning).ok());
        EXPECT_EQ(meaning.find_first_of("<>&\t"), std::string_view::npos);
        if (i > 0) {
            // Vectors compare element by element, so a name sorts before any longer name it
            // begins. Equal keys pass, so a repeated name must sit on adjacent rows.
            EXPECT_LE(key(kNames[i - 1][0]), key(name));
        }
        ++seen[name];
    }
    int twice = 0;
    // Exactly five names must occur on exactly two rows each. A name on three rows does not add to
    // twice.
    for (const auto& [name, count] : seen) twice += count == 2;
    EXPECT_EQ(twice, 5);
    // substr(0, 2) takes the two bytes of the first letter.
    EXPECT_EQ(kNames[0][0].substr(0, 2), "А");
    bool adrian = false, yastreb = false;
    for (const auto& row : kNames) {
        // The |= accumulates across rows, so a matching entry anywhere in the table sets the flag.
        adrian |= row[0] == "АДРИАН" && row[1] == "Адриан е името на известен римски император.";
        yastreb |= row[0] == "ЯСТРЕБ" && row[1] == "от птицата ястреб.";
    }
    EXPECT_TRUE(adrian);
    EXPECT_TRUE(yastreb);
}

namespace {

// The text of the row whose key column holds `key`; the first such row when a key repeats.
template <typename Table>
std::string_view TextOf(const Table& table, std::size_t keyColumn, std::string_view key,
                        std::size_t textColumn) {
    // Returns the first matching row. A missing key records a nonfatal failure and yields an empty
    // view, so that case's check for the right wording then fails as well.
    for (const auto& row : table)
        if (row[keyColumn] == key) return row[textColumn];
    ADD_FAILURE() << "no row " << key;
    return {};
}

// The past-life paragraph of a row and its second key (the parity, or the band of days).
template <typename Table>
std::string_view PastLife(const Table& table, std::string_view row, std::string_view second) {
    // Matches both column 0 and column 1 and returns column 2. kPastLifeProfiles and
    // kPastLifeLessons share this row shape.
    for (const auto& r : table)
        if (r[0] == row && r[1] == second) return r[2];
    ADD_FAILURE() << "no paragraph " << row << ' ' << second;
    return {};
}

// Also true when part is empty, since finding an empty view returns 0.
bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

}  // namespace

// Wordings that once were wrong: each text holds the right one and none of the wrong one.
TEST(TextCorrections, RightWordingsOnly) {
    // where labels failures and text is the looked-up text. right must occur in it and wrong must
    // not. A text checked against several wrong wordings gets one case for each.
    struct Case {
        const char* where;
        std::string_view text;
        std::string_view right;
        std::string_view wrong;
    } cases[] = {
        {"ИВАН", TextOf(kNames, 0, "ИВАН", 1),
         "едно от най-разпространените мъжки имена в България", "най-разпространеното мъжко"},
        {"КАЛОЯН", TextOf(kNames, 0, "КАЛОЯН", 1), "прозвище на цар Йоаница (Калоян)", "Йоан I"},
        {"КАЛОЯН", TextOf(kNames, 0, "КАЛОЯН", 1), "прозвище на цар Йоаница (Калоян)",
         "цар Калоян (Йоаница)"},
        {"ПРОХОР", TextOf(kNames, 0, "ПРОХОР", 1), "водач на хора, запевач (гр. прохорос)",
         "предводител на хора"},
        {"ПРОХОР", TextOf(kNames, 0, "ПРОХОР", 1), "водач на хора, запевач (гр. прохорос)",
         "водач на хор (хоро)"},
        {"БОРИЛ", TextOf(kNames, 0, "БОРИЛ", 1), "бор-, \"боря се\"", "борь"},
        {"БОРИС", TextOf(kNames, 0, "БОРИС", 1), "бор-, \"боря се\"", "борь"},
        {"БОРИСЛАВ", TextOf(kNames, 0, "БОРИСЛАВ", 1), "бор-, \"боря се\"", "борь"},
        {"БОРЯН", TextOf(kNames, 0, "БОРЯН", 1), "бор-, \"боря се\"", "борь"},
        {"БОРЯНА", TextOf(kNames, 0, "БОРЯНА", 1), "бор-, \"боря се\"", "борь"},
        {"Скорпион famous", kSignFamous[7][2], "Езра Паунд", "Ездра"},
        {"Овен famous", kSignFamous[0][2], "Робърт Дауни младши", "Дауни-"},
        {"day 8", TextOf(kDayOfMonth, 0, "8", 1), "родени на 8-о число", "-мо"},
        {"day 27", TextOf(kDayOfMonth, 0, "27", 1), "родени на 27-о число", "-мо"},
        {"day 28", TextOf(kDayOfMonth, 0, "28", 1), "Родените на 28-о число", "-мо"},
        {"past life 1 odd", PastLife(kPastLifeProfiles, "1", "odd"), "Умял си да довеждаш",
         "Умеел"},
        {"past life 7 even", PastLife(kPastLifeProfiles, "7", "even"), "Умял си да постигаш",
         "Умеел"},
        {"past life 4 odd", PastLife(kPastLifeProfiles, "4", "odd"), "Ценил си труда", "Ценял"},
        {"past life 4 odd", PastLife(kPastLifeProfiles, "4", "odd"),
         "която е стъпвала здраво на земята", "която стъпва здраво"},
        {"past life 6 odd", PastLife(kPastLifeProfiles, "6", "odd"), "докато не си разбрал как",
         "разбереш"},
        {"lesson 3, days 22-31", PastLife(kPastLifeLessons, "3", "22-31"),
         "с онези, които имат нужда от него.", "имат нужда."},
        {"Дева general", kSignGeneral[5][2], "Като приятелка е искрена", "Като приятел е"},
        {"Дева general", kSignGeneral[5][2], "Девата е надеждна и съвестна", "надежден и съвестен"},
        {"Скорпион sex life", kSignSexLife[7][2], "а предателство той рядко прощава",
         "а предателството рядко"},
        {"Дева food", kSignTexts[5][4], "храненето набързо", "бързи обороти"},
        {"УСПЕС", kEgyptianGods[5][1], "Под знака на Успес са родените от 3 до 19 март", "Серкет"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        EXPECT_TRUE(Contains(c.text, c.right)) << c.text;
        EXPECT_FALSE(Contains(c.text, c.wrong)) << c.text;
    }
}

// Each language is abbreviated one way in the names' meanings: "евр.", "араб.", "итал.",
// "сръб.", never another spelling of the same abbreviation.
TEST(TextCorrections, OneAbbreviationPerLanguage) {
    constexpr std::array<std::string_view, 4> kOtherSpellings{"ивр.", "ар.", "ит.", "срб."};
    std::size_t hebrew = 0, arabic = 0;
    for (const auto& row : kNames) {
        // The leading space lets an abbreviation at the very start of a meaning match the form
        // preceded by a space.
        const std::string text = " " + std::string(row[1]);
        SCOPED_TRACE(std::string(row[0]));
        // Requiring a space or '(' before the spelling keeps a longer word that merely ends in the
        // same letters from being flagged.
        for (const auto other : kOtherSpellings)
            for (const char* before : {" ", "("})
                EXPECT_FALSE(Contains(text, before + std::string(other))) << text;
        // Each row adds at most one to a count, however often it uses the abbreviation.
        hebrew += Contains(text, " евр.") || Contains(text, "(евр.");
        arabic += Contains(text, " араб.") || Contains(text, "(араб.");
    }
    // The lower bounds show the preferred spellings are actually in use, not merely that the other
    // spellings are absent.
    EXPECT_GE(hebrew, 50u);
    EXPECT_GE(arabic, 50u);
}

// A day written in digits takes the ending of its spoken ordinal: 1-во, 2-ро, 3-то, 4-то,
// 5-о ... 20-о, 21-во; "осмо" and "седмо" give 8-о and 7-о, not "-мо".
TEST(TextCorrections, DayOrdinalEndings) {
    // 11 to 19 always take "о"; otherwise the last digit decides. So 21 gives "во", 22 gives "ро",
    // 23 and 24 give "то", and 8 and 30 fall to the default "о".
    auto ending = [](int day) -> std::string {
        if (day >= 11 && day <= 19) return "о";
        switch (day % 10) {
            case 1:
                return "во";
            case 2:
                return "ро";
            case 3:
            case 4:
                return "то";
            default:
                return "о";
        }
    };
    int written = 0;
    for (const auto& row : kDayOfMonth) {
        // The day is parsed from the key column, which RowsInSignOrder ties to the row's position.
        const int day = std::stoi(std::string(row[0]));
        const auto text = row[1];
        // The leading space stops the search for day 8 from matching the "8-" inside " 18-" or "
        // 28-".
        const std::string digits = " " + std::to_string(day) + "-";
        for (std::size_t p = 0; (p = text.find(digits, p)) != std::string_view::npos; ++p) {
            // The ending must be followed by a space and "число", so day 21 must read " 21-во
            // число".
            EXPECT_TRUE(text.substr(p + digits.size()).starts_with(ending(day) + " число")) << text;
            ++written;
        }
    }
    // At least 25 written days over all 31 rows, so the test cannot pass by finding no digits at
    // all.
    EXPECT_GE(written, 25);
}
