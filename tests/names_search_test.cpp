// Finding names as a person types them: any case, Latin look-alike letters and spelling,
// parts of a name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "names/NameSearch.h"
#include "names/NamesDictionary.h"

using tavrix::names::NamesDictionary;
using tavrix::names::NamesDictionarySize;
using tavrix::names::NamesHolding;

namespace {

std::vector<std::string> NamesFound(std::string_view query) {
    std::vector<std::string> names;
    for (const auto i : NamesHolding(query)) names.emplace_back(NamesDictionary(i).name);
    return names;
}

TEST(NameSearch, PartsInAnyCaseAndLookAlikes) {
    struct Case {
        const char* typed;
        const char* first;  // the first entry found
    } cases[] = {
        {"мария", "АНА-МАРИЯ"}, {"МаРиЯ", "АНА-МАРИЯ"}, {"MAPA", "МАРА"},  // Latin M, A, P, A
        {"3OPA", "ЗОРА"},                                                  // the digit 3 for З
        {"tsvet", "ЦВЕТА"},
    };
    for (const auto& c : cases) {
        const auto found = NamesFound(c.typed);
        ASSERT_FALSE(found.empty()) << c.typed;
        EXPECT_EQ(found.front(), c.first) << c.typed;
    }
}

TEST(NameSearch, FindsPartsOfNamesInDictionaryOrder) {
    EXPECT_EQ(NamesFound("адриан"), (std::vector<std::string>{"АДРИАН", "АДРИАНА"}));
    EXPECT_EQ(NamesFound("ястр"), (std::vector<std::string>{"ЯСТРЕБ"}));
    EXPECT_EQ(NamesFound(" ястреб "), (std::vector<std::string>{"ЯСТРЕБ"}));
    // Latin letters that look Cyrillic find the Cyrillic names.
    EXPECT_EQ(NamesFound("MAPA").front(), "МАРА");
    // A double name is found by either part.
    const auto maria = NamesFound("мария");
    EXPECT_NE(std::find(maria.begin(), maria.end(), "АНА-МАРИЯ"), maria.end());
    EXPECT_TRUE(NamesFound("QQ").empty());
}

TEST(NameSearch, ANameThatStandsTwiceIsFoundTwice) {
    const auto found = NamesHolding("борис");
    std::vector<std::size_t> exact;
    for (const auto i : found)
        if (NamesDictionary(i).name == "БОРИС") exact.push_back(i);
    ASSERT_EQ(exact.size(), 2u);
    EXPECT_NE(NamesDictionary(exact[0]).meaning, NamesDictionary(exact[1]).meaning);
}

TEST(NameSearch, BlankQueryListsEveryEntry) {
    for (const char* query : {"", "   "}) {
        const auto found = NamesHolding(query);
        ASSERT_EQ(found.size(), NamesDictionarySize());
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], i);
    }
}

// Every entry is found by its own name, whatever case it is typed in.
TEST(NameSearch, EveryEntryIsFoundByItsName) {
    for (std::size_t i = 0; i < NamesDictionarySize(); ++i) {
        const auto found = NamesHolding(NamesDictionary(i).name);
        EXPECT_NE(std::find(found.begin(), found.end(), i), found.end()) << i;
    }
}

}  // namespace

// A Cyrillic letter typed as a letter and a combining mark, as some keyboards and pasted texts
// give it, finds what the one letter finds (Unicode's composed form, NFC). A mark that composes
// with nothing stays, and finds nothing.
TEST(NameSearch, LettersWithCombiningMarksAsTheComposedLetter) {
    struct Case {
        std::string decomposed;
        std::string composed;
    } cases[] = {
        {"\xD0\x98\xCC\x86", "Й"},                    // И U+0306
        {"\xD0\xB8\xCC\x86", "й"},                    // и U+0306
        {"А\xD0\x98\xCC\x86ДЪН", "АЙДЪН"},            // inside a name
        {"АВКСЕНТИ\xD0\x98\xCC\x86", "АВКСЕНТИЙ"},    // at its end
        {"\xD0\xB0\xD0\xB8\xCC\x86\xD0\xB3", "айг"},  // small letters
        {"\xD0\x95\xCC\x88", "Ё"},                    // Е U+0308
        {"\xD0\x98\xCC\x80", "Ѝ"},                    // И U+0300
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NamesHolding(c.decomposed), NamesHolding(c.composed)) << c.composed;
        EXPECT_EQ(tavrix::names::FindNames(c.decomposed), tavrix::names::FindNames(c.composed))
            << c.composed;
    }
    EXPECT_FALSE(NamesHolding("\xD0\x98\xCC\x86").empty());
    EXPECT_EQ(NamesFound("А\xD0\x98\xCC\x86ДЪН"), (std::vector<std::string>{"АЙДЪН"}));
    // A name with Й is not found by a plain И, and a stress mark on a vowel composes with nothing.
    EXPECT_TRUE(tavrix::names::FindNames("А\xD0\x98ДЪН").empty());
    EXPECT_TRUE(tavrix::names::FindNames("А\xCC\x81ЙДЪН").empty());
}

// Whole names, by their Cyrillic or their official Latin spelling.
namespace whole_names {
using namespace tavrix::names;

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

TEST(NameSearch, BothEntriesOfANameThatStandsTwice) {
    const auto boris = Found("борис");
    ASSERT_EQ(boris.size(), 2u);
    EXPECT_TRUE(boris[0].starts_with("БОРИС\tславянско име")) << boris[0];
    EXPECT_TRUE(boris[1].starts_with("БОРИС\tпрабългарско име")) << boris[1];
    EXPECT_EQ(Found("boris"), boris);
    const auto first = FindNames("boris");
    EXPECT_EQ(first[1], first[0] + 1);  // dictionary order
}
}  // namespace whole_names
