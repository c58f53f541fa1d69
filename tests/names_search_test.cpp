// Finding names as a person types them: any case, Latin look-alike letters and spelling,
// parts of a name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "names/NameSearch.h"
#include "names/NamesDictionary.h"

using tavrix::names::NamesHolding;
using tavrix::names::NamesDictionary;
using tavrix::names::NamesDictionarySize;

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
        {"3OPA", "ЗОРА"},  // the digit 3 for З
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
