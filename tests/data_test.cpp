// Every embedded data table: its size, the lengths of its texts, and the form every text must
// have (one line, Windows-1251, nothing that HTML would read as markup).

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/Text.h"
#include "data/Texts.h"

using tavrix::core::EncodeWindows1251;
using tavrix::core::Utf8Length;

namespace {

// Runs the same checks on every row of one column: row count, length bounds, forbidden characters,
// Windows-1251 encoding and NUL bytes.
template <typename Table>
void ExpectTexts(const char* name, const Table& table, std::size_t column, std::size_t rows,
                 std::size_t shortest, std::size_t longest) {
    // An ASSERT failure leaves only this helper, so a wrong row count skips the rows but not the
    // next table in the test.
    ASSERT_EQ(table.size(), rows) << name;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const auto text = table[r][column];
        SCOPED_TRACE(std::string(name) + " row " + std::to_string(r + 1));
        const auto length = Utf8Length(text);
        EXPECT_GE(length, shortest);
        EXPECT_LE(length, longest);
        // find_first_of returns npos only if none of '<', '>', '&', tab, carriage return or line
        // feed occurs.
        EXPECT_EQ(text.find_first_of("<>&\t\r\n"), std::string_view::npos) << text;
        const auto encoded = EncodeWindows1251(text);
        EXPECT_TRUE(encoded.ok()) << (encoded ? "" : encoded.refusal().message);
        // A std::string keeps embedded NULs, but its c_str() ends at the first one, so any NUL
        // makes the two sides differ in length.
        EXPECT_EQ(text, std::string(text.data(), text.size()).c_str()) << "holds a NUL";
    }
}

// Entry s is the name expected in column 1 of row s of every sign table.
constexpr std::array<std::string_view, 12> kSigns{"Овен",    "Телец",   "Близнаци", "Рак",
                                                  "Лъв",     "Дева",    "Везни",    "Скорпион",
                                                  "Стрелец", "Козирог", "Водолей",  "Риби"};

}  // namespace

using namespace tavrix::data;

// Each call gives the table name for messages, then the text column, the row count, and the
// inclusive lower and upper length bounds.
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

TEST(SignData, RowsInSignOrder) {
    for (std::size_t s = 0; s < 12; ++s) {
        for (const auto* table :
             {&kSignTexts[s][0], &kSignFamous[s][0], &kSignGeneral[s][0], &kSignSexLife[s][0]}) {
            // Sign keys run from "0" to "11", while the day keys below run from "1" to "31".
            EXPECT_EQ(table[0], std::to_string(s));
            EXPECT_EQ(table[1], kSigns[s]);
        }
    }
    for (std::size_t d = 0; d < kDayOfMonth.size(); ++d)
        EXPECT_EQ(kDayOfMonth[d][0], std::to_string(d + 1));
}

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
        // Advancing p by one after each hit keeps the search from finding the same occurrence
        // again.
        for (std::size_t p = 0; (p = stones.find("родените от ", p)) != std::string_view::npos; ++p)
            ++count;
        EXPECT_EQ(count, 3u) << stones;
    }
}

TEST(SignData, EgyptianGodsOpenWithTheirNames) {
    constexpr std::array<std::string_view, 24> kOpenings{
        "Бог КХЕПРИ.",     "Бог КХНУМ.",  "Бог СЕТ.",     "Бог МААТ.",  "Бог АНУБИС.",
        "Бог УСПЕС.",      "Бог ИЗИДА.",  "Бог ИХИ.",     "Бог БАСТ.",  "Бог ТОТ.",
        "Бог ХОНСУ.",      "Бог БЕНУ.",   "Бог ХАТОР.",   "Бог НУН.",   "Бог ОЗИРИС.",
        "Бог ПТАХ.",       "Бог ТЕФНУТ.", "Бог АМОН РА.", "Бог МУТ.",   "Бог ХАПИ.",
        "Бог КХОР (Хор).", "Бог СЕБЕК.",  "Бог СЕКХМЕТ.", "Бог МАФДЕТ."};
    for (std::size_t g = 0; g < kOpenings.size(); ++g) {
        const auto text = kEgyptianGods[g][1];
        // The opening must be followed by a space, so a text may not end at its opening.
        EXPECT_TRUE(text.starts_with(std::string(kOpenings[g]) + " ")) << text;
        // One to four sentences after the opening.
        const auto rest = text.substr(kOpenings[g].size());
        std::size_t sentences = 0;
        // Each '.', '!' or '?' counts as one sentence end. rest begins after the opening's own
        // full stop.
        for (char c : rest) sentences += (c == '.' || c == '!' || c == '?');
        EXPECT_GE(sentences, 1u) << text;
        EXPECT_LE(sentences, 4u) << text;
    }
}

// Checks the table size, the length bounds of each name and meaning, that each meaning can be
// encoded, the order of names, how many names repeat, and two known entries.
TEST(NamesData, TheDictionary) {
    ASSERT_EQ(kNames.size(), 1761u);
    const std::string alphabet = "АБВГДЕЖЗИЙКЛМНОПРСТУФХЦЧШЩЪЬЮЯ";
    // Letters as their places in the alphabet, the hyphen first: the window lists the names in
    // this order and never sorts them itself.
    auto key = [&](std::string_view name) {
        std::vector<int> k;
        for (std::size_t i = 0; i < name.size();) {
            if (name[i] == '-') {
                k.push_back(-1);
                ++i;
                continue;
            }
            // Each letter of the alphabet string is two bytes in UTF-8, so at / 2 turns a byte
            // offset into a letter index. For example, "В" at byte 4 gives 2.
            const auto at = alphabet.find(std::string(name.substr(i, 2)));
            EXPECT_NE(at, std::string::npos) << name;
            k.push_back(static_cast<int>(at / 2));
            i += 2;
        }
        return k;
    };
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
            // Neighbouring names are compared as integer vectors, so a hyphen (-1) sorts before
            // every letter and equal names may stand next to each other.
            EXPECT_LE(key(kNames[i - 1][0]), key(name));
        }
        ++seen[name];
    }
    int twice = 0;
    // Only names found on exactly two rows count toward twice.
    for (const auto& [name, count] : seen) twice += count == 2;
    EXPECT_EQ(twice, 5);
    // The first name must begin with the letter А, whose UTF-8 form is the two bytes compared
    // here.
    EXPECT_EQ(kNames[0][0].substr(0, 2), "А");
    bool adrian = false, yastreb = false;
    for (const auto& row : kNames) {
        adrian |= row[0] == "АДРИАН" && row[1] == "Адриан е името на известен римски император.";
        yastreb |= row[0] == "ЯСТРЕБ" && row[1] == "от птицата ястреб.";
    }
    EXPECT_TRUE(adrian);
    EXPECT_TRUE(yastreb);
}
