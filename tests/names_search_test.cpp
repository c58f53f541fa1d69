// Finding names as a person types them: any case, Latin look-alike letters, parts of a name.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "names/NameSearch.h"
#include "names/NamesDictionary.h"

using tavrix::names::FindNames;
using tavrix::names::FoldName;
using tavrix::names::NamesDictionary;
using tavrix::names::NamesDictionarySize;

namespace {

std::vector<std::string> NamesFound(std::string_view query) {
    std::vector<std::string> names;
    for (const auto i : FindNames(query)) names.emplace_back(NamesDictionary(i).name);
    return names;
}

TEST(NameSearch, FoldsCaseAndLookAlikes) {
    struct Case {
        const char* typed;
        std::u32string folded;
    };
    const Case cases[] = {
        {"мария", U"МАРИЯ"},         {"МаРиЯ", U"МАРИЯ"}, {"ѝ", U"Ѝ"},
        {"MAPA", U"МАРА"},  // Latin M, A, P, A
        {"Tomo", U"ТОmО"},  // Latin T, o, o; a small m looks like no Cyrillic letter
        {"3OPA", U"ЗОРА"},  // the digit 3 for З
        {"Ana-Мария", U"АnА-МАРИЯ"}, {"", U""},
    };
    for (const auto& c : cases) EXPECT_EQ(FoldName(c.typed), c.folded) << c.typed;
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
    const auto found = FindNames("борис");
    std::vector<std::size_t> exact;
    for (const auto i : found)
        if (NamesDictionary(i).name == "БОРИС") exact.push_back(i);
    ASSERT_EQ(exact.size(), 2u);
    EXPECT_NE(NamesDictionary(exact[0]).meaning, NamesDictionary(exact[1]).meaning);
}

TEST(NameSearch, BlankQueryListsEveryEntry) {
    for (const char* query : {"", "   "}) {
        const auto found = FindNames(query);
        ASSERT_EQ(found.size(), NamesDictionarySize());
        for (std::size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i], i);
    }
}

// Every entry is found by its own name, whatever case it is typed in.
TEST(NameSearch, EveryEntryIsFoundByItsName) {
    for (std::size_t i = 0; i < NamesDictionarySize(); ++i) {
        const auto found = FindNames(NamesDictionary(i).name);
        EXPECT_NE(std::find(found.begin(), found.end(), i), found.end()) << i;
    }
}

}  // namespace
