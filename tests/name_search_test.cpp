/*
 * Checks LatinSpelling, which writes Cyrillic text in lower-case Latin letters by the official
 * system, and FindNames, which returns the dictionary indices of entries whose whole name matches
 * a query typed in either script, in any case, padded with spaces, or with Latin letters or a
 * digit standing for look-alike Cyrillic ones. Found entries are read back through
 * NamesDictionary.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "names/NameSearch.h"
#include "names/NamesDictionary.h"

using namespace tavrix::names;

// The whole-alphabet case gives every letter's spelling in order, for example щ as sht, ъ as a and
// ь as y; Latin letters are lower-cased and digits and spaces pass through.
TEST(NameSearch, LatinSpellingByTheOfficialSystem) {
    struct Case {
        std::string_view cyrillic, latin;
    } cases[] = {
        {"ЖИВКО", "zhivko"},
        {"ЦВЕТАНА", "tsvetana"},
        {"ЙОРДАНКА", "yordanka"},
        {"ЩЕРЮ", "shteryu"},
        {"ЧАВДАР", "chavdar"},
        {"ШИШМАН", "shishman"},
        {"ХРИСТО", "hristo"},
        {"ВЪЛКО", "valko"},     // ъ gives a
        {"АЛЬОША", "alyosha"},  // ь gives y
        {"ЯНА", "yana"},
        {"ФИЛИП", "filip"},
        {"ГЕОРГИ", "georgi"},
        {"БОЖИДАР", "bozhidar"},
        {"ЮЛИЯ", "yulia"},  // ия at the end of a word gives ia
        {"АНА-МАРИЯ", "ana-maria"},
        {"Мария-Магдалена", "maria-magdalena"},
        {"ИЯНА", "iyana"},  // but not inside a word
        {"Търговище", "targovishte"},
        {"Стара Загора", "stara zagora"},
        {"абвгдежзийклмнопрстуфхцчшщъьюя", "abvgdezhziyklmnoprstufhtschshshtayyuya"},
        {"Tavrix 1.5", "tavrix 1.5"},
    };
    for (const auto& c : cases) EXPECT_EQ(LatinSpelling(c.cyrillic), c.latin) << c.cyrillic;
}

namespace {

// The names and meanings of the entries found.
std::vector<std::string> Found(std::string_view query) {
    // Name and meaning are joined by a tab so that two entries with the same name can be told
    // apart.
    std::vector<std::string> entries;
    for (auto i : FindNames(query)) {
        const auto e = NamesDictionary(i);
        entries.push_back(std::string(e.name) + "\t" + std::string(e.meaning));
    }
    return entries;
}

std::vector<std::string> NamesFound(std::string_view query) {
    std::vector<std::string> names;
    for (auto i : FindNames(query)) names.emplace_back(NamesDictionary(i).name);
    return names;
}

}  // namespace

// A name listed twice in the results stands for two dictionary entries. A longer or shorter name
// never matches, and spellings outside the official system, such as j for й or c for ц, find
// nothing.
TEST(NameSearch, FindsWholeNamesInAnyCaseAndInLatin) {
    using Names = std::vector<std::string>;
    struct Case {
        std::string_view query;
        Names names;
    } cases[] = {
        {"ИВАН", {"ИВАН"}},
        {"иван", {"ИВАН"}},
        {"  Иван ", {"ИВАН"}},
        {"ivan", {"ИВАН"}},
        {"IVAN", {"ИВАН"}},
        {"yordanka", {"ЙОРДАНКА"}},
        {"tsvetana", {"ЦВЕТАНА"}},
        {"zhivko", {"ЖИВКО"}},
        {"Valko", {"ВЪЛКО"}},
        {"alyosha", {"АЛЬОША"}},
        {"maria", {"МАРИЯ"}},
        {"mariya", {"МАРИЯ"}},  // the letter-by-letter spelling too
        {"ana-maria", {"АНА-МАРИЯ"}},
        {"yulia", {"ЮЛИЯ"}},
        {"ИBAН", {"ИВАН"}},  // Latin B and A typed for В and А
        {"3орница", {"ЗОРНИЦА"}},
        {"вера", {"ВЕРА", "ВЕРА"}},
        {"mira", {"МИРА", "МИРА"}},
        // Not found: only whole names, only the official spelling.
        {"ива", {"ИВА"}},
        {"ивано", {}},
        {"ivann", {}},
        {"jordanka", {}},
        {"cvetana", {}},
        {"", {}},
        {"   ", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(NamesFound(c.query), c.names) << c.query;
}

// Both БОРИС entries come back in dictionary order, at adjacent indices, and the Latin query
// returns the very same pair.
TEST(NameSearch, BothEntriesOfANameThatStandsTwice) {
    const auto boris = Found("борис");
    ASSERT_EQ(boris.size(), 2u);
    EXPECT_TRUE(boris[0].starts_with("БОРИС\tславянско име")) << boris[0];
    EXPECT_TRUE(boris[1].starts_with("БОРИС\tпрабългарско име")) << boris[1];
    EXPECT_EQ(Found("boris"), boris);
    const auto first = FindNames("boris");
    EXPECT_EQ(first[1], first[0] + 1);  // dictionary order
}
