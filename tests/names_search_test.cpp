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
